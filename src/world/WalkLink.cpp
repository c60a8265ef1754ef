#include "world/WalkLink.h"

#include <utility>

namespace {
TWalkLink& WalkLinkRef() {
  static TWalkLink link;
  return link;
}
}  // namespace

TWalkLink SetWalkLink(TWalkLink Link_) { return std::exchange(WalkLinkRef(), std::move(Link_)); }

void WalkLinkReport(int32_t X, int32_t Y) {
  if (WalkLinkRef().ReportWalk) WalkLinkRef().ReportWalk(X, Y);
}

void WalkLinkSendStop(int32_t X, int32_t Y, int32_t Dir) {
  if (WalkLinkRef().SendStop) WalkLinkRef().SendStop(X, Y, Dir);
}
