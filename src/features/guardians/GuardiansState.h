#pragma once
// The windows of the guardians for one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include <array>
#include <cstdint>

#include "world/session/GameSession.h"

class TQor_God_Angel;
class TQor_God_Angel_Point;

struct TGuardiansState : TFeatureState {
  // The open windows, or null.
  TQor_God_Angel* wb_God_Angel = nullptr;
  TQor_God_Angel_Point* wb_God_Angel_Point = nullptr;
  // The two guardian-god records as message 169/186 brings them, 24 bytes each: god
  // kind (0 none), level, six effect points, experience, piety, free points, flowers,
  // the enshrinement date-time (an 8-byte double, non-zero while enshrined) and the
  // possession value. The slot (1, 2) chosen before the guardian window opens. The item
  // rules and the guardian lists ask them (TGuardianSlotAsked and its kin).
  std::array<std::array<uint8_t, 24>, 2> FGuardianRecords{};
  uint8_t FGuardianSlot = 0;
  // The record of slot 1 or 2; null for another slot.
  const uint8_t* Record(int Slot) const {
    return Slot < 1 || Slot > 2 ? nullptr : FGuardianRecords[static_cast<size_t>(Slot - 1)].data();
  }
};

// The state of the current session; null outside the world.
inline TGuardiansState* GuardiansState() { return SessionState<TGuardiansState>(); }
