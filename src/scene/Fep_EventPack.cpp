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

bool TFep_EventPack::ConditionsMet(int32_t) const {
  SceneNotBuilt("map object conditions");
  return true;
}

bool TFep_EventPack::Happen(TObject*, int32_t) {
  SceneNotBuilt("map object events");
  return false;
}
