#pragma once
// The slot machines live with the point mall above the world; an NPC, an event effect
// and a bag item open them. The client shell installs the openers at start-up;
// without them each is reported as not built and nothing opens.
#include <cstdint>
#include <functional>

struct TSlotMachineLink {
  // The ring machine's prize chooser.
  std::function<void()> OpenPrizeChooser;
  // The event slot machine of variant 1..9, or the machine a ticket item defines.
  std::function<void(int32_t VariantOrItem)> OpenEventMachine;
};

// Installs the link; returns the previous one.
TSlotMachineLink SetSlotMachineLink(TSlotMachineLink Link);

void OpenSlotPrizeChooser();
void OpenEventSlotMachine(int32_t VariantOrItem);
