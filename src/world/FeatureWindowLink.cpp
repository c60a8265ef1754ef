#include "world/FeatureWindowLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TFeatureWindowLink& LinkRef() {
  static TFeatureWindowLink link;
  return link;
}
}  // namespace

TFeatureWindowLink SetFeatureWindowLink(TFeatureWindowLink link) { return std::exchange(LinkRef(), std::move(link)); }
const TFeatureWindowLink& FeatureWindowLink() { return LinkRef(); }

void OpenOwnChildMenu() {
  if (LinkRef().OwnChildClicked) return LinkRef().OwnChildClicked();
  NotBuilt("features/children", "the own child's command menu");
}

bool BarbecueWindowOpen() {
  if (LinkRef().BarbecueOpen) return LinkRef().BarbecueOpen();
  NotBuilt("features/outdoor", "the barbecue window's state");
  return false;
}

uint8_t RememberedItemTag() {
  if (LinkRef().RememberedItemTag) return LinkRef().RememberedItemTag();
  NotBuilt("hud", "the command panel's remembered item tag");
  return 0;
}
