#include "world/WalkLink.h"

#include <utility>

namespace {
TWalkLink& Link() {
  static TWalkLink link;
  return link;
}
}  // namespace

TWalkLink SetWalkLink(TWalkLink Link_) { return std::exchange(Link(), std::move(Link_)); }

void WalkLinkReport(int32_t X, int32_t Y) {
  if (Link().ReportWalk) Link().ReportWalk(X, Y);
}

void WalkLinkSendStop(int32_t X, int32_t Y, int32_t Dir) {
  if (Link().SendStop) Link().SendStop(X, Y, Dir);
}
