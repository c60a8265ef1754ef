#pragma once
// What crafting keeps for one stay in the world: when the last single craft closed the
// recipe window (single crafts are at most one per 1,500 ms), and the organisation's
// dragon holy beast as the beast crafts read it (its 24 slots in six groups of four,
// 0 empty, and its level). Made at world entry by the game session.
#include <array>
#include <cstdint>
#include <optional>

#include "world/session/GameSession.h"

class TFep_ComChooseForm1;
class TFep_ComChooseForm2;

struct TCraftingState : TFeatureState {
  std::optional<uint32_t> FLastCraftTime;
  std::array<uint16_t, 24> FDragonSlots{};
  uint8_t FDragonLevel = 0;

  // The crafting windows, lent by the session while they live.
  // The open window, or null.
  TFep_ComChooseForm2* wb_ComChooseForm2 = nullptr;
  // The open window, or null.
  TFep_ComChooseForm1* wb_ComChooseForm1 = nullptr;
};

// Crafting's state of the current session; null outside the world.
inline TCraftingState* CraftingState() { return SessionState<TCraftingState>(); }
