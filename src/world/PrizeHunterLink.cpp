/*
 * Raises the counter service as a game event and reports it as not built when RaiseGameEvent
 * returns false.
 */
#include "world/PrizeHunterLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

void RunPrizeHunterCounter(int32_t Service) {
  if (!RaiseGameEvent(TPrizeHunterCounterAsked{Service})) NotBuilt("features/contests", "the bounty hunter's counter");
}
