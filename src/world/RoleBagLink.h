#pragma once
// What the bag's drop (and the contest map's battle) reads of the stage controller and
// changes in the bag window, both above the world: the client shell installs the link
// at start-up. Without one (in tests that do not install it) drops are allowed, no
// contest runs, no item is activated and the bag window's layout change is logged as
// not there.
#include <cstdint>
#include <functional>

struct TRoleBagLink {
  std::function<bool()> NoDrop;     // the stage controller's no-drop state
  std::function<bool()> InContest;  // the stage controller's contest flag
  // The activation check of the activatable items; true refuses (it shows its notice).
  std::function<bool(uint16_t, uint16_t, uint8_t)> ItemActivated;
  // The bag window's slot layout (1 with the waist pouch carrier, 2 without).
  std::function<void(int)> ArrangeBagWindow;
};

// Installs the link; returns the previous one.
TRoleBagLink SetRoleBagLink(TRoleBagLink link);
const TRoleBagLink& RoleBagLink();
