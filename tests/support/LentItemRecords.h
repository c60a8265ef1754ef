#pragma once
// Item records lent to the global item table for one test: each item number given
// gets a record of its own (kind and equipment slot), taken back when this goes.
#include <array>
#include <cstdint>
#include <memory>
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

// The global item table emptied for one test and given back when this goes: a test
// whose counts depend on which items are known must not see the records an earlier
// test of the same process loaded from its demo folder.
class TBlankItemTable {
 public:
  TBlankItemTable() : FSaved(std::make_unique<TSaved>()) {
    FSaved->Table = ItemTable;
    FSaved->Index = ItemIndexMap;
    FSaved->Count = ItemCount;
    ItemTable.fill(ItemRecord{});
    ItemIndexMap.fill(0);
    ItemCount = 0;
  }
  ~TBlankItemTable() {
    ItemTable = FSaved->Table;
    ItemIndexMap = FSaved->Index;
    ItemCount = FSaved->Count;
  }
  TBlankItemTable(const TBlankItemTable&) = delete;
  TBlankItemTable& operator=(const TBlankItemTable&) = delete;

 private:
  struct TSaved {
    std::array<ItemRecord, ItemTableSize> Table{};
    std::array<uint16_t, 65536> Index{};
    uint16_t Count = 0;
  };
  std::unique_ptr<TSaved> FSaved;
};
