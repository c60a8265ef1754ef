#pragma once
// The walk over a character's three flash-picture players (slots 1-3): a start takes
// the player already showing the id, or else the first one that shows nothing, and
// answers what that player's start answers (false when all three show other ids); a
// stop ends the first player that holds the id; a find answers that player's slot,
// 0 when none holds the id. Any player type with CanDraw, Key, Start (id, value) and
// Clear serves, so that the walk does not depend on how a player draws.
#include <array>
#include <cstdint>

template <class TPlayer>
bool StartFlashSlot(const std::array<TPlayer*, 3>& Slots, int32_t Id, int32_t Value) {
  TPlayer* chosen = nullptr;
  for (TPlayer* p : Slots)
    if (p && p->CanDraw() && static_cast<int32_t>(p->Key()) == Id) {
      chosen = p;
      break;
    }
  if (!chosen)
    for (TPlayer* p : Slots)
      if (p && !p->CanDraw()) {
        chosen = p;
        break;
      }
  return chosen ? chosen->Start(Id, Value) : false;
}

template <class TPlayer>
int FindFlashSlot(const std::array<TPlayer*, 3>& Slots, int32_t Id) {
  for (int i = 0; i < 3; ++i)
    if (Slots[static_cast<size_t>(i)] && static_cast<int32_t>(Slots[static_cast<size_t>(i)]->Key()) == Id) return i + 1;
  return 0;
}

template <class TPlayer>
bool StopFlashSlot(const std::array<TPlayer*, 3>& Slots, int32_t Id) {
  const int slot = FindFlashSlot(Slots, Id);
  if (slot == 0) return false;
  Slots[static_cast<size_t>(slot - 1)]->Clear();
  return true;
}
