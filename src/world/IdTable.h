#pragma once
// A table of records kept in fixed slots and found by their 16-bit id: the sect and
// organisation tables. Slots up to Top may be empty.
#include <array>
#include <cstdint>
#include <memory>

template <class TRecord, int32_t Slots>
class TIdTable {
 public:
  static constexpr int32_t kSlots = Slots;

  // Lowest slot below Top whose record has this id; -1 when none.
  int32_t IndexOfId(uint16_t Id) const {
    for (int32_t i = 0; i < Top; ++i) {
      const TRecord* r = Items[static_cast<size_t>(i)].get();
      if (r && r->Id == Id) return i;
    }
    return -1;
  }
  // The record; null outside 0..Top-1 or for an empty slot.
  TRecord* GetByIndex(int32_t Index) const {
    return Index >= 0 && Index < Top ? Items[static_cast<size_t>(Index)].get() : nullptr;
  }

  int32_t Top = 0;    // one past the highest slot in use
  int32_t Count = 0;  // records held
  std::array<std::unique_ptr<TRecord>, Slots> Items;
};
