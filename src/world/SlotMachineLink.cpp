/*
 * Hands each request to the session as an event and calls NotBuilt when RaiseGameEvent returns
 * false.
 */
#include "world/SlotMachineLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

void OpenSlotPrizeChooser() {
  if (!RaiseGameEvent(TSlotPrizeChooserAsked{})) NotBuilt("features/mall", "the slot-machine prize chooser");
}

void OpenEventSlotMachine(int32_t VariantOrItem) {
  if (!RaiseGameEvent(TEventSlotMachineAsked{VariantOrItem})) NotBuilt("features/mall", "the event slot machine");
}
