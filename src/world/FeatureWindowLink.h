#pragma once
// What the world asks of windows that live with their feature above it: a click on
// the own child opens the child's command menu, and a click on a campfire asks for a
// barbecue only while no barbecue window is up, and the teleport request carries the
// item tag the command panel remembers. The client shell installs the link at
// start-up; without one both are reported as not built, the click opens nothing and
// no barbecue window counts as up.
#include <cstdint>
#include <functional>

struct TFeatureWindowLink {
  std::function<void()> OwnChildClicked;
  std::function<bool()> BarbecueOpen;
  std::function<uint8_t()> RememberedItemTag;
};

// Installs the link; returns the previous one.
TFeatureWindowLink SetFeatureWindowLink(TFeatureWindowLink link);
const TFeatureWindowLink& FeatureWindowLink();

// The link's answers with their defaults.
void OpenOwnChildMenu();
bool BarbecueWindowOpen();
// 0 (no tag) without a command panel.
uint8_t RememberedItemTag();
