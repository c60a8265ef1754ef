#pragma once
// What the festival zodiac guess keeps for one stay in the world: the server marked
// the player a winner of the coming draw, and the draw band congratulates him once.
#include "world/session/GameModule.h"

struct TChanceState : TFeatureState {
  bool ZodiacWinner = false;
};
