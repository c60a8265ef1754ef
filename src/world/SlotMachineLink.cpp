#include "world/SlotMachineLink.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace {
TSlotMachineLink& SlotMachineLinkRef() {
  static TSlotMachineLink link;
  return link;
}
}  // namespace

TSlotMachineLink SetSlotMachineLink(TSlotMachineLink Link) { return std::exchange(SlotMachineLinkRef(), std::move(Link)); }

void OpenSlotPrizeChooser() {
  if (SlotMachineLinkRef().OpenPrizeChooser) return SlotMachineLinkRef().OpenPrizeChooser();
  NotBuilt("features/mall", "the slot-machine prize chooser");
}

void OpenEventSlotMachine(int32_t VariantOrItem) {
  if (SlotMachineLinkRef().OpenEventMachine) return SlotMachineLinkRef().OpenEventMachine(VariantOrItem);
  NotBuilt("features/mall", "the event slot machine");
}
