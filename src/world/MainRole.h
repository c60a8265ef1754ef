#pragma once
// The sprite composer. Created once by the first display start; its three caches of
// unpacked frames are bounded by byte budgets set right after by the memory class.
#include <cstdint>

class Tmainrole {
 public:
  int32_t FBodyBudget = 0;    // figure bodies
  int32_t FPartBudget = 0;    // equipment parts of player figures
  int32_t FSpriteBudget = 0;  // creature sprites
};

extern Tmainrole* wb_MainRole;
