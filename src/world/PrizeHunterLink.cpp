#include "world/PrizeHunterLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
std::function<void(int32_t)>& PrizeHunterOpener() {
  static std::function<void(int32_t)> opener;
  return opener;
}
}  // namespace

void SetPrizeHunterOpener(std::function<void(int32_t Service)> Opener) { PrizeHunterOpener() = std::move(Opener); }

void RunPrizeHunterCounter(int32_t Service) {
  if (PrizeHunterOpener()) return PrizeHunterOpener()(Service);
  NotBuilt("features/contests", "the bounty hunter's counter");
}
