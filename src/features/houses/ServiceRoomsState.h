#pragma once
// What the house service windows keep for one stay in the world: the character's
// alchemy kind and the two switches the furnace reads, and the guns the gun loading
// window serves. Made at world entry by the game session.
#include <cstdint>
#include <string>
#include <vector>

#include "world/session/GameSession.h"

// One gun of the command panel's gun list, as the loading window reads it.
struct TServiceGun {
  std::string Name;
  std::string Range;
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t Loaded = 0;
  uint8_t Free = 0;
};

struct TServiceRoomsState : TFeatureState {
  // 0 none, 1 tool refining, 2 pill refining.
  uint8_t AlchemyKind = 0;
  // The privilege that lets the furnace take a whole order at once.
  uint8_t AlchemyPrivilege = 0;
  // The practice switch: low-level alchemists refine without the material checks.
  uint8_t PracticeSwitch = 0;
  // The guns by their 1-based place in the list.
  std::vector<TServiceGun> Guns;
};

// The service rooms' state of the current session; null outside the world.
inline TServiceRoomsState* ServiceRoomsState() { return SessionState<TServiceRoomsState>(); }
