#pragma once
// The slot machines live with the point mall above the world; an NPC, an event effect
// and a bag item open them through the session's events, which the mall's module
// answers. Outside the world each is reported as not built and nothing opens.
#include <cstdint>

// The ring machine's prize chooser.
void OpenSlotPrizeChooser();
// The event slot machine of variant 1..9, or the machine a ticket item defines.
void OpenEventSlotMachine(int32_t VariantOrItem);
