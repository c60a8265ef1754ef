#pragma once
// The own character's record. Only what the network client reads of it so far.
#include <array>
#include <cstdint>

class Twb_Role {
 public:
  // The character's birth record as the server sent it; the fifth and sixth bytes
  // are the month and day the character sheet shows. The session check bytes mix
  // single bytes of it in.
  std::array<uint8_t, 8> FBirthData{};

  // The race course: the route (1..4), the next checkpoint (1..75) and whether the
  // finish still counts. The contest messages start a race; the walk report
  // advances it.
  uint8_t FRaceRoute = 0;
  uint8_t FRaceCheckpoint = 0;
  uint8_t FRaceFinishOpen = 0;

  // Points left on the account, shown on request.
  int32_t FRemainingPoints = 0;
};

// The own role during the game stage; null outside it. Owned by its creator.
extern Twb_Role* wb_Role1;
