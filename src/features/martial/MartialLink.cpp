#include "features/martial/MartialLink.h"

#include "engine/util/NotBuilt.h"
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
  // The stage counts the online time in 5,000 ms units.
  TOnlineUnitsAsked ask;
  if (RaiseGameEvent(ask)) return static_cast<int32_t>(uint64_t{ask.Units} * 5 / 3600);
  NotBuilt("shell", "the online hours");
  return 0;
}

void MartialSendPractice(int32_t Art, int32_t Kind) {
  if (!RaiseGameEvent(TPracticeSent{Art, Kind})) NotBuilt("shell", "the practice request");
}
