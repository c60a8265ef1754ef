#pragma once
// The attack request that the command panel's clicks and the control panel's camp
// battles send.
#include <cstdint>

// Prepares the fight set-up for Target (an NPC number when Player is false: the
// request carries it as number + 100,000,000) with fight kind Kind, then sends the
// attack with the set-up and NpcKey (the NPC's map object, 0 for players).
void StartAttack(int32_t target, uint8_t kind, uint8_t mode, bool player, uint8_t flag, int32_t npcKey);
// One of the used entries of the own bag's third section holds the item.
bool ThirdBagSectionHolds(uint16_t item);
