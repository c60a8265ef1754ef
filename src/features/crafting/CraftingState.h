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
  // The control panel's crafting mode (1..7), which picks the crafting masters' sets,
  // and the headquarters facility table's entries 1..8 (the facility kind, 0 none, and
  // its level). No server message fills them: the masters' sets and the facilities'
  // levels are never chosen, and their lists hold what they list without them.
  struct TFacility {
    uint8_t Kind = 0, Level = 0;
  };
  uint8_t FPanelMode = 0;
  std::array<TFacility, 8> FHqFacilities{};

  // The crafting windows, lent by the session while they live.
  // The open window, or null.
  TFep_ComChooseForm2* wb_ComChooseForm2 = nullptr;
  // The open window, or null.
  TFep_ComChooseForm1* wb_ComChooseForm1 = nullptr;
};

// Crafting's state of the current session; null outside the world.
inline TCraftingState* CraftingState() { return SessionState<TCraftingState>(); }
