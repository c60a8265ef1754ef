#pragma once
// The demo character's kite (kDemoKite, core/DemoRole.h): worn from the start, it is
// spent two minutes into the game, and the server says so with 190/23 and no new kite
// (the client shows "风筝已损坏" and the kite leaves slot 3). It hangs on the core's tick
// step "maze", after the items' ageing and wear.
#include <cstdint>

#include "devserver/DevFeature.h"

class TDevKite final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // While in the world with walkers, the milliseconds since the entry.
  void SendKiteSpent(uint64_t elapsedMs);

 private:
  bool FKiteSpentSent = false;
};
