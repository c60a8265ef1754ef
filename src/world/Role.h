#pragma once
// The own character's record. Only what other parts read of it so far: the network
// client and the timed effects.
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

  // The effect-state flag word the server sets; the timed effects test it bit by bit.
  int32_t FEffectFlags = 0;

  // The own character id, given once when the world is created.
  uint32_t FId = 0;
  // Combat experience (attribute 43), the part below 2,000,000,000.
  uint32_t FCombatExp = 0;
  // A remembered place (1..10) picked for the next teleport; 0 when none.
  uint8_t FTeleportPlace = 0;
  // 1 while the money is locked: the bank does not open.
  uint8_t FMoneyLock = 0;
  // The item number of the tool in the hand (0: none).
  uint16_t FHeldTool = 0;
  // Takes the tool item into the hand again, as before an item command.
  void RetakeTool(uint16_t item) { FHeldTool = item; }
};

// The own role during the game stage; null outside it. Owned by its creator.
extern Twb_Role* wb_Role1;
