// The shared rules of items leaving the bag: which kinds may be given or banked, the
// set-aside mark of a pending offer, and which bag entries a selecting window offers.
#include <gtest/gtest.h>

#include "engine/tables/ItemTable.h"
#include "items/ItemTransfer.h"
#include "support/LentItemRecords.h"
#include "world/Role.h"

namespace {

// Sets up bag entries by hand and checks which are let out of the bag, freed of their mark or
// offered for selection. Define gives an item number its type and handling class, Put writes an
// entry with a chosen state, and StateAt reads that state back after a call. An item must be
// defined before a clear can find it, because its type decides the section searched. The lent
// records and the role are built anew for each test, so no mark carries over.
class ItemTransfer : public ::testing::Test {
 protected:
  // An item of a bag type (section) and a handling class.
  void Define(uint16_t item, uint8_t type, uint8_t handling = 0) { FRecords.Define(item, type).HandlingClass = handling; }
  // The entry is written straight into the section. Used rises to at + 1 and is not lowered, so a
  // put at 3 makes it 4; Count grows on each call, so an index should be filled once. The default
  // value 7 and tag 2 are those the clears ask for.
  void Put(int section, size_t at, uint16_t item, uint8_t state, uint16_t value = 7, uint8_t tag = 2) {
    TRoleBagSection& bag = FRole.Bag(section);
    bag.Entries[at] = TRoleBagEntry{item, value, tag, 1, state, 0};
    bag.Used = std::max<int32_t>(bag.Used, static_cast<int32_t>(at + 1));
    ++bag.Count;
  }
  uint8_t StateAt(int section, size_t at) { return FRole.Bag(section).Entries[at].State; }

  TLentItemRecords FRecords{200};
  Twb_Role FRole;
};

TEST_F(ItemTransfer, TheHandlingClassDecidesByMode) {
  struct Case {
    uint8_t Handling;
    bool Give, Bank, Other;
  };
  // Class 9 is the one row where giving and banking differ. Classes 11 and 13 on either side of 12
  // show that 12 is refused alone and not as part of a range.
  const Case cases[] = {{4, false, false, true},  {5, false, false, true}, {8, false, false, true},
                        {9, false, true, true},   {12, false, false, true}, {0, true, true, true},
                        {3, true, true, true},    {11, true, true, true},  {13, true, true, true}};
  uint16_t item = 700;
  for (const Case& c : cases) {
    Define(item, 20, c.Handling);
    EXPECT_EQ(IsItemTransferable(item, kItemTransferGive), c.Give) << int{c.Handling};
    EXPECT_EQ(IsItemTransferable(item, kItemTransferBank), c.Bank) << int{c.Handling};
    EXPECT_EQ(IsItemTransferable(item, 2), c.Other) << int{c.Handling};
    EXPECT_EQ(IsItemTransferable(item, -1), c.Other) << int{c.Handling};
    // A fresh number per row, 700 to 708, so no row reads a record defined for an earlier one.
    ++item;
  }
}

TEST_F(ItemTransfer, AClearFreesTheLowestSetAsideMatchAndNeverTheItemBarsEntry) {
  Define(800, 20);  // section 3
  // All four entries share the item and the value; the state and the tag leave just 2 and 3 as
  // matches.
  Put(3, 0, 800, 20);
  Put(3, 1, 800, 21, 7, 3);  // another tag
  Put(3, 2, 800, 21);
  Put(3, 3, 800, 21);
  EXPECT_TRUE(ClearBagSlotMark(FRole, 800, 7, 2));
  EXPECT_EQ(StateAt(3, 0), 20);
  EXPECT_EQ(StateAt(3, 1), 21);
  EXPECT_EQ(StateAt(3, 2), 0);
  EXPECT_EQ(StateAt(3, 3), 21);
  // The second call moves on to entry 3. The third finds no match, returns false and changes
  // nothing.
  EXPECT_TRUE(ClearBagSlotMark(FRole, 800, 7, 2));
  EXPECT_EQ(StateAt(3, 3), 0);
  EXPECT_FALSE(ClearBagSlotMark(FRole, 800, 7, 2));
  EXPECT_EQ(StateAt(3, 0), 20);
  EXPECT_EQ(StateAt(3, 1), 21);
}

TEST_F(ItemTransfer, AClearLooksOnlyInTheItemsOwnSection) {
  Define(801, 12);  // section 2
  Define(802, 41);  // section 5: never searched
  // Both entries match in item, value, tag and state, so the section alone decides which one is
  // freed.
  Put(1, 0, 801, 21);
  Put(2, 0, 801, 21);
  FRole.Bag(4).Entries[0] = TRoleBagEntry{802, 7, 2, 1, 21, 0};
  FRole.Bag(4).Used = 1;
  EXPECT_TRUE(ClearBagSlotMark(FRole, 801, 7, 2));
  EXPECT_EQ(StateAt(1, 0), 21);
  EXPECT_EQ(StateAt(2, 0), 0);
  EXPECT_FALSE(ClearBagSlotMark(FRole, 802, 7, 2));
  EXPECT_FALSE(ClearBagSlotMark(FRole, 999, 7, 2));  // no record
}

// The selecting windows offer what the bag itself calls available: the cargo numbers
// end at 47160 (47161, the convoy's own cargo, is the figure's and the load's only).
TEST_F(ItemTransfer, AnEntryIsOfferedWhenFilledUnmarkedAndNoCargo) {
  Define(810, 20);
  struct Case {
    int Section;
    uint16_t Item;
    uint8_t State;
    bool Available;
  } const cases[] = {{3, 810, 0, true},    {3, 810, 128, true},  {3, 810, 144, false}, {3, 810, 20, false},
                     {3, 810, 21, false},  {3, 810, 15, true},   {3, 0, 0, false},     {3, 47040, 0, false},
                     {3, 47147, 0, false}, {3, 47160, 0, false}, {3, 47161, 0, true}, {3, 47162, 0, true},
                     {3, 47146, 0, true},  {1, 47040, 0, true},  {2, 810, 0, true},    {4, 810, 144, false}};
  for (const Case& c : cases) {
    TRoleBagSection& bag = FRole.Bag(c.Section);
    bag.Entries[0] = TRoleBagEntry{c.Item, 1, 1, 1, c.State, 0};
    bag.Used = 1;
    EXPECT_EQ(IsBagEntryAvailable(FRole, c.Section, 0), c.Available) << c.Section << " " << c.Item << " " << int{c.State};
    bag.Entries[0] = TRoleBagEntry{};
  }
  // A good entry lies in section 1, so the refusals below come from the section number or the
  // index.
  FRole.Bag(1).Entries[0] = TRoleBagEntry{810, 1, 1, 1, 0, 0};
  EXPECT_FALSE(IsBagEntryAvailable(FRole, 0, 0));
  EXPECT_FALSE(IsBagEntryAvailable(FRole, 5, 0));
  EXPECT_FALSE(IsBagEntryAvailable(FRole, 1, 515));
  EXPECT_FALSE(IsBagEntryAvailable(FRole, 1, -1));
}

}  // namespace
