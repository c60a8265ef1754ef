#include "scene/SceneLinks.h"

#include "net/requests/MovementRequests.h"
#include "scene/B_WeatherManager.h"
#include "scene/Fep_EventPack.h"
#include "scene/ParticleSystem.h"
#include "scene/SceneCtrl.h"

namespace {
ISceneLinks gDefaults;
ISceneLinks* gSceneLinks = nullptr;
}  // namespace

void ISceneLinks::UpdateClock() {
  if (wb_SceneCtrl) wb_SceneCtrl->UpdateClock();
}

void ISceneLinks::UpdateDaylight() {
  if (wb_SceneCtrl) wb_SceneCtrl->UpdateDaylight();
}

void ISceneLinks::SendRestDone() {
  if (wb_MsgSender) SendScenePing2(*wb_MsgSender);
}

ISceneLinks& SceneLinks() { return gSceneLinks ? *gSceneLinks : gDefaults; }

ISceneLinks* SetSceneLinks(ISceneLinks* links) {
  ISceneLinks* old = gSceneLinks;
  gSceneLinks = links;
  return old;
}

void ISceneLinks::StepParticles() {
  if (wb_ParticleSystem) wb_ParticleSystem->Update();
}

void ISceneLinks::ContinueEvent(int32_t outcome, int32_t effect) {
  if (wb_EventPack) wb_EventPack->ContinueEvent(outcome, effect);
}

void ISceneLinks::ApplyWeatherFor(int32_t map) {
  if (map >= 0 && map <= 0xFFFF) ApplyWeatherOnMapChange(static_cast<uint16_t>(map));
}
