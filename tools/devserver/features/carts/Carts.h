#pragma once
// The demo carriage line on the local server: each round of the scenario's [carts] on
// its map, coach 103 stands at station 1 (185/1) and coach 104 comes in at the map's
// top (185/6), arrives at the second station (185/2), and after half the round coach
// 103 leaves (185/3) and is taken off at the map's edge (185/7). Boarding (99 01,
// 99 03) seats the player in coach 103 (185/4); getting off (99 02, 99 04) lets the
// player out where the coach stands (185/2); a ticket bought (99 05) comes into the
// bag.
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevCarts final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // While in the world, the steady clock's milliseconds.
  void TickCarts(uint64_t nowMs);
  void OnCartRequest(const std::string& m);

 private:
  uint64_t FRoundStart = 0;  // 0: no round yet
  int FStep = 0;             // what of the round has been sent
  bool FPlayerAboard = false;
};
