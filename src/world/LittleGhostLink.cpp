/*
 * Raises the item's use as an event, reporting it when unanswered.
 */
#include "world/LittleGhostLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

void UseLittleGhostItem() {
  if (!RaiseGameEvent(TLittleGhostItemUsed{})) NotBuilt("features/pets", "the little-ghost window from its item");
}
