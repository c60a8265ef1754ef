#include "features/martial/MartialLink.h"

#include "engine/util/NotBuilt.h"
#include "scene/SceneLinks.h"
#include "world/session/GameEvents.h"

bool MartialRestrictedServer() {
  TRestrictedServerAsked ask;
  if (RaiseGameEvent(ask)) return ask.Restricted;
  NotBuilt("shell", "the restricted-server flag");
  return false;
}

bool MartialOnlineHoursSwitch() {
  TOnlineHoursSwitchAsked ask;
  if (RaiseGameEvent(ask)) return ask.On;
  NotBuilt("shell", "the online-hours switch");
  return false;
}

int32_t MartialOnlineHours() {
  return static_cast<int32_t>(uint64_t{scene_links::OnlineUnits()} * 75 / 3600);
}

void MartialSendPractice(int32_t Art, int32_t Kind) {
  if (!RaiseGameEvent(TPracticeSent{Art, Kind})) NotBuilt("shell", "the practice request");
}
