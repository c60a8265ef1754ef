#pragma once
// What the participants of battle kind 19 bought in the battle-zone shop: for each
// participant slot 1..14 twelve entries (active, item number), which the contest
// figure and the overlays of the battle read for the items' effects. No message fills
// the table nor the units' contest slot, so those effects never show
// (docs/limits.md).
#include <array>
#include <cstdint>

struct TContestShopTable {
  static constexpr int32_t kSlots = 14, kEntries = 12;
  struct TEntry {
    uint8_t Active = 0;
    uint16_t Item = 0;
  };
  // Slot 1..14; null for any other.
  const std::array<TEntry, kEntries>* Row(int32_t Slot) const {
    return Slot >= 1 && Slot <= kSlots ? &Rows[static_cast<size_t>(Slot - 1)] : nullptr;
  }
  std::array<std::array<TEntry, kEntries>, kSlots> Rows{};
};
