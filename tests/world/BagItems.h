#pragma once
// A world with a small item table: each item number given gets a record of its own
// (kind, weight, full wear), lent for the test and taken back afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "WorldFixture.h"
#include "engine/tables/ItemTable.h"
#include "world/Role.h"

class BagItems : public WorldFixture {
 protected:
  void TearDown() override {
    for (auto it = FSaved.rbegin(); it != FSaved.rend(); ++it) {
      ItemTable[it->Index] = it->Record;
      ItemIndexMap[it->Item] = it->MapValue;
    }
    WorldFixture::TearDown();
  }
  // Gives the item a record of the kind (which picks its section).
  ItemRecord& Define(uint16_t item, uint8_t kind, uint8_t weight = 0, uint8_t fullWear = 100) {
    const uint16_t index = static_cast<uint16_t>(100 + FSaved.size());
    FSaved.push_back({item, index, ItemIndexMap[item], ItemTable[index]});
    ItemRecord& r = ItemTable[index];
    r = ItemRecord{};
    r.Number = item;
    r.Kind = kind;
    r.Weight = weight;
    r.FullValue = fullWear;
    ItemIndexMap[item] = index;
    return r;
  }
  // Writes an entry at a position, as the role data would.
  void Put(int section, size_t at, uint16_t item, uint8_t wear, uint8_t state = 0, uint16_t value = 3) {
    TRoleBagSection& bag = role.Bag(section);
    bag.Entries[at] = TRoleBagEntry{item, value, wear, 1, state, 0};
    bag.Used = std::max<int32_t>(bag.Used, static_cast<int32_t>(at + 1));
    ++bag.Count;
    ++role.FBagCount;
  }
  static constexpr uint8_t kKind1 = 5, kKind2 = 12, kKind3 = 20, kKind4 = 34, kKind5 = 41;

  Twb_Role role;

 private:
  struct Saved {
    uint16_t Item;
    uint16_t Index;
    uint16_t MapValue;
    ItemRecord Record;
  };
  std::vector<Saved> FSaved;
};
