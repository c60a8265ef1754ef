#pragma once
// The own character's record. Only the fields that other parts use so far are here;
// the character subsystem fills in the rest.
#include <cstdint>

class Twb_Role {
 public:
  // The effect-state flag word the server sets; the timed effects test it bit by bit.
  int32_t FEffectFlags = 0;
};

// The one own-character record; null outside the game.
extern Twb_Role* wb_Role1;
