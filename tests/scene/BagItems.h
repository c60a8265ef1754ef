#pragma once
// A world with a small item table: each item number given gets a record of its own
// (kind, weight, full wear), lent for the test and taken back afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "WorldFixture.h"
#include "engine/tables/ItemTable.h"
#include "support/LentItemRecords.h"
#include "world/Role.h"

class BagItems : public WorldFixture {
 protected:
  void TearDown() override {
    FRecords.reset();
    WorldFixture::TearDown();
  }
  // Gives the item a record of the kind (which picks its section).
  ItemRecord& Define(uint16_t item, uint8_t kind, uint8_t weight = 0, uint8_t fullWear = 100) {
    ItemRecord& r = FRecords->Define(item, kind);
    r.Weight = weight;
    r.FullValue = fullWear;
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
  std::unique_ptr<TLentItemRecords> FRecords = std::make_unique<TLentItemRecords>(100);
};
