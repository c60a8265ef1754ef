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
  // The record of this id (the lowest slot), or null.
  TRecord* Find(uint16_t Id) const { return GetByIndex(IndexOfId(Id)); }

  // A new empty record of this id: at Top when no slot below it is free, else in the
  // lowest free slot. An existing record of the same id is not looked for. -1 and
  // nothing stored when every slot is taken.
  int32_t Add(uint16_t Id) {
    int32_t slot = -1;
    if (Top == Count) {
      if (Top >= Slots) return -1;
      slot = Top++;
    } else {
      for (int32_t i = 0; i < Top && slot < 0; ++i)
        if (!Items[static_cast<size_t>(i)]) slot = i;
      if (slot < 0) return -1;  // counts out of step: refuse rather than overwrite
    }
    Items[static_cast<size_t>(slot)] = std::make_unique<TRecord>();
    Items[static_cast<size_t>(slot)]->Id = Id;
    ++Count;
    return slot;
  }
  // Frees the lowest record of this id; Top then drops to one past the highest slot
  // still in use. False when no record has the id.
  bool RemoveId(uint16_t Id) {
    const int32_t slot = IndexOfId(Id);
    if (slot < 0) return false;
    Items[static_cast<size_t>(slot)].reset();
    --Count;
    while (Top > 0 && !Items[static_cast<size_t>(Top - 1)]) --Top;
    return true;
  }

  int32_t Top = 0;    // one past the highest slot in use
  int32_t Count = 0;  // records held
  std::array<std::unique_ptr<TRecord>, Slots> Items;
};
