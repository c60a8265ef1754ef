#include "features/martial/MartialLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TMartialLink& MartialLinkRef() {
  static TMartialLink link;
  return link;
}
}  // namespace

TMartialLink SetMartialLink(TMartialLink Link) { return std::exchange(MartialLinkRef(), std::move(Link)); }

bool MartialRestrictedServer() {
  if (MartialLinkRef().RestrictedServer) return MartialLinkRef().RestrictedServer();
  NotBuilt("shell", "the restricted-server flag");
  return false;
}

bool MartialOnlineHoursSwitch() {
  if (MartialLinkRef().OnlineHoursSwitch) return MartialLinkRef().OnlineHoursSwitch();
  NotBuilt("shell", "the online-hours switch");
  return false;
}

int32_t MartialOnlineHours() {
  if (MartialLinkRef().OnlineHours) return MartialLinkRef().OnlineHours();
  NotBuilt("shell", "the online hours");
  return 0;
}

void MartialSendPractice(int32_t Art, int32_t Kind) {
  if (MartialLinkRef().SendPractice) return MartialLinkRef().SendPractice(Art, Kind);
  NotBuilt("shell", "the practice request");
}
