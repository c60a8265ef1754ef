#pragma once
// The shows over the scenario's map (its [effects] shows = on): after the entry, each
// when the player is free, sky lanterns (184/1) at 2 s, light overlays (50/130) at
// 3 s, a firework show (177/6) at 5 s, one group of fireworks (177/1) at 30 s and the
// two first walkers' wedding (174/6) at 40 s. An overlay's expiry (9F 3A 03) is
// answered with its deletion (50/130 kind 3).
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

class TDevShows final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void TickShows(uint64_t elapsedMs);
  bool OnOverlayExpired(const std::string& m);

 private:
  int FShowSteps = 0;
};
