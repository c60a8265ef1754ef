#pragma once
// Item records lent to the global item table for one test: each item number given
// gets a record of its own (kind and equipment slot), taken back when this goes.
#include <cstdint>
#include <vector>

#include "engine/tables/ItemTable.h"

class TLentItemRecords {
 public:
  explicit TLentItemRecords(uint16_t firstIndex) : FFirstIndex(firstIndex) {}
  ~TLentItemRecords() {
    for (auto it = FLent.rbegin(); it != FLent.rend(); ++it) {
      ItemTable[it->Index] = it->Record;
      ItemIndexMap[it->Item] = it->MapValue;
    }
  }
  TLentItemRecords(const TLentItemRecords&) = delete;
  TLentItemRecords& operator=(const TLentItemRecords&) = delete;

  ItemRecord& Define(uint16_t item, uint8_t kind, uint8_t equipSlot = 0) {
    const auto index = static_cast<uint16_t>(FFirstIndex + FLent.size());
    FLent.push_back({item, index, ItemIndexMap[item], ItemTable[index]});
    ItemRecord& r = ItemTable[index];
    r = ItemRecord{};
    r.Number = item;
    r.Kind = kind;
    r.EquipSlot = equipSlot;
    ItemIndexMap[item] = index;
    return r;
  }

 private:
  struct TLent {
    uint16_t Item, Index, MapValue;
    ItemRecord Record;
  };
  uint16_t FFirstIndex;
  std::vector<TLent> FLent;
};
