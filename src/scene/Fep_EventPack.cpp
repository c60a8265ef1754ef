#include "scene/Fep_EventPack.h"

#include "scene/SceneLinks.h"

bool TFep_EventPack::StartEvent(int32_t, TObject*) {
  SceneNotBuilt("event start");
  return false;
}

std::string TFep_EventPack::GetText(int32_t textNo) const {
  if (textNo < 0) return {};
  SceneNotBuilt("event texts");
  return {};
}
