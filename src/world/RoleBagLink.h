#pragma once
// What the bag's drop (and the contest map's battle) reads of the stage controller and
// changes in the bag window, both above the world, and the items' activation rule: named
// events of the game session that the stage and the items answer. Outside the world
// drops are allowed, no contest runs, no item is refused and the bag window's layout
// change is logged as not there.
#include <cstdint>

// The server's command lock (TCommandsLockedAsked) and the stage's contest flag.
bool CommandsLocked();
bool RoleBagInContest();
// The activation check of the activatable items; true refuses (it shows its notice).
bool RoleBagItemActivated(uint16_t Item, uint16_t Value, uint8_t Tag);
// The bag window's slot layout (1 with the waist pouch carrier, 2 without).
void ArrangeBagWindow(int Layout);
