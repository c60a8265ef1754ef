#pragma once
// What the contest query windows keep for one stay in the world: the hero-board group
// (0 none chosen, else 1..3) the player last opened in the conference pop-up, which
// the martial-arts history request carries.
#include <cstdint>

#include "world/session/GameModule.h"

struct TContestQueryState : TFeatureState {
  uint8_t HeroBoardGroup = 0;
};

// The group of the current stay; 0 outside the world.
uint8_t ContestHeroBoardGroup();
void SetContestHeroBoardGroup(uint8_t Group);
