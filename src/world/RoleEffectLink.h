#pragma once
// What the own figure's equipment looks tell the stage: an effect put on (Ended false,
// before the slot is written) or taken off (Ended true, with the number the slot
// held). Only the own figure's looks are told; another character's looks never reach
// the stage. It is a named event of the game session that the stage answers; outside
// the world nothing is told.
#include <cstdint>

void NoteRoleEffectChange(int32_t Effect, bool Ended);
