#include "features/martial/MartialLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TMartialLink& LinkRef() {
  static TMartialLink link;
  return link;
}
}  // namespace

TMartialLink SetMartialLink(TMartialLink Link) { return std::exchange(LinkRef(), std::move(Link)); }

bool MartialRestrictedServer() {
  if (LinkRef().RestrictedServer) return LinkRef().RestrictedServer();
  NotBuilt("shell", "the restricted-server flag");
  return false;
}

bool MartialOnlineHoursSwitch() {
  if (LinkRef().OnlineHoursSwitch) return LinkRef().OnlineHoursSwitch();
  NotBuilt("shell", "the online-hours switch");
  return false;
}

int32_t MartialOnlineHours() {
  if (LinkRef().OnlineHours) return LinkRef().OnlineHours();
  NotBuilt("shell", "the online hours");
  return 0;
}

void MartialSendPractice(int32_t Art, int32_t Kind) {
  if (LinkRef().SendPractice) return LinkRef().SendPractice(Art, Kind);
  NotBuilt("shell", "the practice request");
}
