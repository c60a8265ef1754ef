// Adding, removing, finding and marking bag entries; the bag's limits; random
// operations against a reference bag.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <tuple>

#include "BagItems.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "world/Man.h"
#include "world/RoleSettings.h"

namespace {

// Drives the bag through adding, removing and marking, with one defined item for each of the
// sections 1 to 5. An item's record decides its section, so Define has to come before the first
// add. An entry is matched by item, value, state and wear together. The last test repeats random
// adds and removes against a simple count by those four keys and checks the counters after every
// step.
class RoleBag : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    Define(kSword, kKind1);
    Define(kCloth, kKind2);
    Define(kPill, kKind3);
    Define(kHerb, kKind4);
    Define(kPet, kKind5);
  }
  static constexpr uint16_t kSword = 600, kCloth = 601, kPill = 602, kHerb = 603, kPet = 604;
};

TEST_F(RoleBag, TheBagHoldsAt515ItemsEvenWithRoomInTheSection) {
  // 514 entries in section 2 and one in section 1 reach the limit of 515, which counts the whole
  // bag. Section 1 is nearly empty when the next add is refused.
  for (int i = 0; i < 514; ++i) ASSERT_TRUE(role.AddBagItem(kCloth, 1, 0, 9));
  EXPECT_TRUE(role.AddBagItem(kSword, 1, 0, 9));
  EXPECT_EQ(role.FBagCount, 515);
  EXPECT_EQ(role.FLastAddedSection, 1);
  EXPECT_FALSE(role.AddBagItem(kSword, 1, 0, 9));  // section 1 holds one entry only
  EXPECT_EQ(role.Bag(1).Count, 1);
  EXPECT_FALSE(role.AddBagItem(999, 1, 0, 9));  // no record, no section
}

TEST_F(RoleBag, AFreedMiddleEntryIsReusedAndTheUsedLengthStays) {
  for (uint8_t w = 1; w <= 3; ++w) ASSERT_TRUE(role.AddBagItem(kPill, 7, 0, w));
  // State 20 with the price mark 0x80 on top. The removal below asks for plain 20 and still finds
  // it, so the mark is masked off before comparing.
  role.Bag(3).Entries[1].State = 0x80 | 20;
  ASSERT_TRUE(role.RemoveBagItem(kPill, 7, 20, 2));  // the price mark never matches
  ASSERT_TRUE(role.AddBagItem(kPill, 8, 4, 5));
  const TRoleBagEntry& e = role.Bag(3).Entries[1];
  EXPECT_EQ(std::tie(e.Item, e.Value, e.Wear, e.Filled, e.State), std::make_tuple(kPill, uint16_t{8}, uint8_t{5}, uint8_t{1}, uint8_t{4}));
  // Used is the length that has been in use, holes included. Filling the hole raises Count back to
  // 3 and leaves Used alone.
  EXPECT_EQ(role.Bag(3).Used, 3);
  EXPECT_EQ(role.Bag(3).Count, 3);
  EXPECT_EQ(role.FLastAddedSection, 3);
  ASSERT_TRUE(role.AddBagItem(kPet, 1, 0, 1));
  EXPECT_EQ(role.FLastAddedSection, 3);  // section 5 leaves it
}

TEST_F(RoleBag, NothingIsWrittenPastTheLastEntry) {
  TRoleBagSection& bag = role.Bag(2);
  bag.Used = TRoleBagSection::kEntries;
  for (auto& e : bag.Entries) e.Item = kCloth;
  // At 500 the counters alone would allow another entry, so the refusal has to come from the
  // search finding no free one. The counters must then stay as they were.
  bag.Count = 500;  // counters that disagree with the entries
  role.FBagCount = 500;
  EXPECT_FALSE(role.AddBagItem(kCloth, 1, 0, 1));
  EXPECT_EQ(bag.Used, TRoleBagSection::kEntries);
  EXPECT_EQ(role.FBagCount, 500);
}

TEST_F(RoleBag, RemovingAReservedEntryClearsTheBarSlotOfTheListedItemsOnly) {
  Define(16013, kKind1);
  Define(45002, kKind3);
  Put(1, 0, 16013, 4, 20);
  Put(3, 0, kPill, 4, 20);
  Put(3, 1, 45002, 4, 20);
  role.FItemBar[2] = TRoleItemBarSlot{16013, 3, 4, 1, 9, 1, 1};
  role.FItemBar[3] = TRoleItemBarSlot{kPill, 3, 4, 1, 0, 1, 1};
  role.FItemBar[4] = TRoleItemBarSlot{45002, 3, 4, 1, 1, 1, 1};
  // The state has to match: asking for 0 does not take an entry in state 20.
  EXPECT_FALSE(role.RemoveBagItem(16013, 3, 0, 4));  // state 0 leaves the reserved entry
  EXPECT_TRUE(role.RemoveBagItem(16013, 3, 20, 4));
  EXPECT_EQ(role.FItemBar[2].Item, 0);  // bound by number: the position does not count
  EXPECT_TRUE(role.RemoveBagItem(kPill, 3, 20, 4));
  // This item is not among the listed ones, so its bar slot outlives the bag entry.
  EXPECT_EQ(role.FItemBar[3].Item, kPill);
  // Asks for five where one entry matches; what is there is removed and the total reaches 0.
  role.RemoveBagItems(45002, 3, 5, 20, 4);
  EXPECT_EQ(role.FItemBar[4].Item, 0);
  EXPECT_EQ(role.FBagCount, 0);
}

TEST_F(RoleBag, AStoredSlotOnAnotherPageBringsItsPageUpAndIsEmptiedThere) {
  Define(16016, kKind1);
  TItemBarPages pages{};
  int shown = 2;
  TModuleSession world;
  // The role reaches the stored pages and the shown page number through these answers, so the test
  // reads the outcome from its own locals. Page n is kept at index n - 1.
  const TItemBarPagesAnswer stored(world.Modules, &pages, shown);
  const TShownPageAnswer walks(world.Modules, shown);
  const TRoleItemBarSlot slot{16016, 3, 4, 1, 0, 1, 3};
  pages[2][5] = slot;
  pages[2][0] = TRoleItemBarSlot{kPill, 3, 4, 1, 0, 1, 3};  // keeps page 3 from being empty
  Put(1, 0, 16016, 4, 20);
  Put(1, 1, 16016, 4, 20);
  // Two entries match and one is removed. The other stays in the bag but loses its reserved state
  // when the bar slot is emptied.
  EXPECT_TRUE(role.RemoveBagItem(16016, 3, 20, 4));
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(pages[2][5].Item, 0);
  EXPECT_EQ(role.FItemBar[5].Item, 0);
  EXPECT_EQ(role.FItemBar[0].Item, kPill);
  // Emptying the bar slot let go of the other reserved entry.
  EXPECT_EQ(role.Bag(1).Entries[1].State, 0);
  // On the page on show the shown slot is emptied in place.
  role.Bag(1).Entries[1].State = 20;
  // The second round starts with page 3 already up, so the stored slot and the shown slot are both
  // filled again and no page change is expected.
  pages[2][5] = slot;
  role.FItemBar[5] = slot;
  EXPECT_TRUE(role.RemoveBagItem(16016, 3, 20, 4));
  EXPECT_EQ(shown, 3);
  EXPECT_EQ(pages[2][5].Item, 0);
  EXPECT_EQ(role.FItemBar[5].Item, 0);
}

TEST_F(RoleBag, AnItemOfSpecialKind1WaitsForAPendingEquip) {
  Define(11178, kKind1);
  role.FEquip[4].State = 18;
  EXPECT_FALSE(role.AddBagItem(11178, 1000, 0, 1));
  role.FEquip[4].State = 0;
  ASSERT_TRUE(role.AddBagItem(11178, 1000, 18, 1));
  // A pending equip holds back adding this item but not removing it.
  role.FEquip[4].State = 18;
  // Worth 1000: sought in state 18 whatever state is asked for.
  EXPECT_TRUE(role.RemoveBagItem(11178, 1000, 0, 1));
}

TEST_F(RoleBag, StatesPricesAndAvailability) {
  Define(47040, kKind3);
  Define(47161, kKind3);
  Define(51501, kKind5);
  ItemRecord& high = Define(605, 44);  // section 3, kind above 39
  (void)high;
  Put(3, 0, kPill, 4, 0x80 | 20);
  Put(3, 1, kPill, 5, 0);
  Put(3, 2, 47040, 1, 0);
  Put(3, 3, 605, 1, 0x80);
  Put(1, 0, kSword, 1, 16);
  EXPECT_TRUE(role.ClearBagItemState(kPill, 3, 20, 4));
  // 0x80 | 20 becomes 0x80: clearing the state touches the lower bits and leaves the price alone.
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0x80);  // the mark stays
  EXPECT_FALSE(role.ClearBagItemState(kPill, 3, 20, 5));
  role.SetBagItemPrice(kPill, 3, 77, 5);
  // Setting a price also sets the mark, which by itself does not make an entry unavailable.
  EXPECT_EQ(role.Bag(3).Entries[1].State, 0x80);
  EXPECT_EQ(role.Bag(3).Entries[1].Price, 77u);
  EXPECT_TRUE(role.IsBagEntryAvailable(3, 1));
  EXPECT_TRUE(role.IsPricedBagEntryAvailable(3, 1));
  EXPECT_FALSE(role.IsBagEntryAvailable(3, 2));  // escort cargo
  EXPECT_TRUE(role.IsBagEntryAvailable(3, 3));
  EXPECT_FALSE(role.IsPricedBagEntryAvailable(3, 3));  // kind 44
  EXPECT_FALSE(role.IsBagEntryAvailable(1, 0));        // state 16
  // Positions run from 0 to 514, so 515 is the first one past the end and gives false.
  EXPECT_FALSE(role.IsBagEntryAvailable(3, 515));
  EXPECT_FALSE(role.IsBagEntryAvailable(5, 0));
  EXPECT_TRUE(role.IsEscorting());
  // Start values that no found entry can have, so a search that leaves them unset is noticed.
  int32_t pos = -1, section = -1;
  role.Bag(3).Entries[1].State = 20;
  EXPECT_TRUE(role.FindReservedBagEntry(kPill, 3, 5, pos, section));
  EXPECT_EQ(std::make_pair(pos, section), std::make_pair(1, 3));
  role.DeleteBagEntry(3, 1);  // reserved: stays
  role.DeleteBagEntry(3, 2);
  // A position past the end is ignored.
  role.DeleteBagEntry(3, 600);
  EXPECT_EQ(role.Bag(3).Entries[1].Item, kPill);
  EXPECT_EQ(role.Bag(3).Entries[2].Item, 0);
  // The deleted entry was the cargo that made the role count as escorting.
  EXPECT_FALSE(role.IsEscorting());
  Put(5, 0, 51501, 1);  // cargo by boat counts too
  EXPECT_TRUE(role.IsEscorting());
}

TEST_F(RoleBag, PickUpsAndDropsEndOnTheServersWord) {
  ASSERT_TRUE(role.AddBagItem(kPill, 3, 3, 9));
  ASSERT_TRUE(role.AddBagItem(kPill, 3, 3, 9));
  // The entries are identical, so which is settled depends on state 3: confirming the first sets
  // it to 0, and the refusal then falls on the second and removes it.
  role.ResolvePendingPickUp(kPill, 3, true, 9);
  role.ResolvePendingPickUp(kPill, 3, false, 9);
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0);
  EXPECT_EQ(role.Bag(3).Entries[1].Item, 0);
  // State 19 is a drop waiting for an answer. A refusal returns the entry to 0, a confirmation
  // removes it.
  role.Bag(3).Entries[0].State = 19;
  role.ResolveDropRequest(kPill, 3, false, 9);
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0);
  role.ResolveDropRequest(kPill, 3, true, 9);  // none in state 19: the one in state 0
  EXPECT_EQ(role.FBagCount, 0);
}

TEST_F(RoleBag, GroupRemovalClearsEveryAreaOfTheMask) {
  Define(700, kKind1).UseEffectKind = 3;
  Define(701, kKind2).UseEffectKind = 3;
  Put(1, 0, 700, 1);
  Put(2, 0, 701, 1);
  Put(1, 1, kSword, 1);
  role.FEquip[5] = TRoleEquipSlot{700, 1, 1, 0};
  role.FItemBar[0] = TRoleItemBarSlot{700, 1, 1, 1, 0, 1, 1};
  // Bit 1 selects section 1 and bit 64 the worn equipment; 3 is the group, matched against
  // UseEffectKind. The bar slot keeps its item, as its area is not in the mask.
  role.RemoveItemsOfGroup(1 | 64, 3, 0);
  EXPECT_EQ(role.Bag(1).Entries[0].Filled, 0);  // cleared whole
  EXPECT_EQ(role.Bag(2).Entries[0].Item, 701);  // section 2 not in the mask
  EXPECT_EQ(role.FEquip[5].Item, 0);
  EXPECT_EQ(role.FItemBar[0].Item, 700);
  // What remains is 701, outside the mask, and the sword, outside the group.
  EXPECT_EQ(role.FBagCount, 2);
}

TEST_F(RoleBag, AppendedPortableBankRecordsItsPosition) {
  Twb_Man* own = AddOwn(7);
  Define(48012, kKind3);
  Put(3, 0, kPill, 1);
  ASSERT_TRUE(role.AddBagItem(48012, 1, 0, 1));
  // The item lands behind the pill, at position 1, and the own character remembers that position.
  EXPECT_EQ(own->FBankItemBagPos, 1);
  role.Bag(3).Entries[0].Item = 0;
  // The entry was emptied by hand, so both counters have to follow. Used stays 2, which makes
  // position 0 a hole that the next add fills.
  --role.Bag(3).Count;
  --role.FBagCount;
  ASSERT_TRUE(role.AddBagItem(48012, 1, 0, 1));
  EXPECT_EQ(own->FBankItemBagPos, 0);
}

// Random adds and removes against a reference multiset: the counters always agree,
// and Count <= Used <= 515 in every section.
TEST_F(RoleBag, RandomOperationsAgreeWithAReferenceBag) {
  const uint16_t items[] = {kSword, kCloth, kPill, kHerb, kPet};
  // The fixed seed gives the same sequence on every run, so a failing step can be repeated.
  std::mt19937 rng(46);
  std::map<std::tuple<uint16_t, uint16_t, uint8_t, uint8_t>, int> ref;
  int total = 0;
  for (int step = 0; step < 6000; ++step) {
    const uint16_t item = items[rng() % 5];
    const uint16_t value = static_cast<uint16_t>(rng() % 2);
    const uint8_t wear = static_cast<uint8_t>(rng() % 2);
    const uint8_t state = (rng() % 4 == 0) ? 20 : 0;
    const auto key = std::make_tuple(item, value, wear, state);
    // Three adds to two removes on average, so over 6000 steps the bag fills up and the limit of
    // 515 is really met.
    if (rng() % 5 < 3) {
      const bool added = role.AddBagItem(item, value, state, wear);
      ASSERT_EQ(added, total < 515);
      if (added) ++ref[key], ++total;
    } else {
      const bool removed = role.RemoveBagItem(item, value, state, wear);
      // Looking up a key not seen before creates it with 0, so the removal is then expected to
      // fail.
      ASSERT_EQ(removed, ref[key] > 0);
      if (removed) --ref[key], --total;
    }
    ASSERT_EQ(role.FBagCount, total);
    int sum = 0;
    for (int s = 1; s <= 5; ++s) {
      const TRoleBagSection& bag = role.Bag(s);
      // Count may be lower than Used, since removals in the middle leave holes.
      ASSERT_LE(bag.Count, bag.Used);
      ASSERT_LE(bag.Used, 515);
      sum += bag.Count;
    }
    ASSERT_EQ(sum, total);
  }
}

}  // namespace
