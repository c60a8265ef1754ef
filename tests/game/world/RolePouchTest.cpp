// The waist pouch's moves with their refusals, requests and confirmations, and the
// medicine chest's counts.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "EquipWorld.h"

namespace {

// Exercises moves between bag and waist pouch, checking the request bytes, the local state and the
// bag counters after each one. A move changes bag and pouch at once and leaves the piece in a
// waiting state, 22 in the pouch or 5 in the bag; a confirmation naming the same item, value and
// wear sets it to 0. Sent() hands over the requests gathered since it was last read, so each check
// sees only the newest ones. The later tests cover the medicine chest's counts and a long random
// walk over equipment and pouch together.
class RolePouch : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    Define(kPill, kKind3, 1);
    Define(kHerb, kKind4, 2);
    Define(kMedicine, kKind3, 1);
    Define(kUniform, kKind2, 1);
    // The handling class is what makes this item refuse storage; it is otherwise defined like the
    // pill.
    Define(kKept, kKind3, 1).HandlingClass = 8;
    role.FArmStrength = 10;  // carries 50
  }
  // Builds the expected request, with item and value low byte first. Sub-code 14 puts in and 15
  // takes out: Move(14, 28001, 3, 7) gives 98 0E 61 6D 03 00 07, since 28001 is 0x6D61.
  static std::string Move(int sub, uint16_t item, uint16_t value, uint8_t wear) {
    return B({0x98, sub, item & 0xFF, item >> 8, value & 0xFF, value >> 8, wear});
  }
  static constexpr uint16_t kPill = 28001, kHerb = 34001, kMedicine = 28168, kUniform = 58404, kKept = 28002;
};

TEST_F(RolePouch, IntoAnEmptySlotTheTotalFallsByOne) {
  Put(3, 0, kPill, 7);
  Put(3, 1, kPill, 8);
  // The entry is emptied before any answer arrives, so the count drops from 2 to 1 here. The slot
  // remembers section 3 as its source, which is where a later take-out returns the piece.
  role.PutIntoPouch(2, 3, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{Move(14, kPill, 3, 7)});
  EXPECT_EQ(role.FBagCount, 1);
  EXPECT_EQ(role.Bag(3).Count, 1);
  EXPECT_EQ(role.Bag(3).Entries[0].Item, 0);
  const TRolePouchSlot& s = role.FPouch[2];
  EXPECT_EQ(std::make_tuple(s.Item, s.Value, s.Wear, s.State, s.Source),
            std::make_tuple(kPill, uint16_t{3}, uint8_t{7}, uint8_t{22}, uint8_t{3}));
  // The server confirms the put-in.
  role.ConfirmPouchSlot(kPill, 3, 7);
  EXPECT_EQ(role.FPouch[2].State, 0);
}

TEST_F(RolePouch, IntoAnOccupiedSlotTheTakeOutGoesFirstAndTheTotalStays) {
  role.FPouch[0] = TRolePouchSlot{kHerb, 5, 9, 0, 4};
  Put(3, 0, kPill, 7);
  // One piece leaves the bag and one comes back, so the count stays 1. The herb goes to section 4,
  // the source stored in its slot, and not to the section the pill came from.
  role.PutIntoPouch(0, 3, 0);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Move(15, kHerb, 5, 9), Move(14, kPill, 3, 7)}));
  EXPECT_EQ(role.FBagCount, 1);
  // A reference into the bag, so the last check below sees the state after the confirmation.
  const TRoleBagEntry& back = role.Bag(4).Entries[0];
  EXPECT_EQ(std::make_tuple(back.Item, back.Value, back.Wear, back.State),
            std::make_tuple(kHerb, uint16_t{5}, uint8_t{9}, uint8_t{5}));
  EXPECT_EQ(role.FPouch[0].Item, kPill);
  role.ConfirmBagEntryFromPouch(kHerb, 5, 9);
  EXPECT_EQ(back.State, 0);
}

TEST_F(RolePouch, PutInRefusals) {
  // A null Notice means the refusal is silent, and the check then expects no notice at all.
  const struct {
    const char* Name;
    uint16_t Item;
    uint8_t State;
    std::function<void()> Arrange;
    const char* Notice;
  } cases[] = {
      {"within 500 ms", kPill, 0, [this] { role.FEquipTime = wb_NowTime - 10; }, nullptr},
      {"entry in use", kPill, 17, nullptr, nullptr},
      {"kept item", kKept, 0, nullptr, "此物品不可存放"},
      {"slot waiting", kPill, 0, [this] { role.FPouch[0] = TRolePouchSlot{kHerb, 1, 1, 22, 4}; }, nullptr},
      {"too heavy to take the slot's item", kPill, 0,
       [this] {
         role.FPouch[0] = TRolePouchSlot{kHerb, 1, 1, 0, 4};
         role.FArmStrength = 0;
       },
       "负重超载，无法拿霹雳腰包上的东西"},
      {"the bag cannot take the slot's item", kPill, 0,
       [this] {
         role.FPouch[0] = TRolePouchSlot{kHerb, 1, 1, 0, 4};
         role.FBagCount = Twb_Role::kBagLimit;  // the freed entry brings it to 514 ...
         role.FBagCount += 1;                   // ... still full
       },
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    role.ClearBag();
    role.FPouch = {};
    role.FArmStrength = 10;
    Later();
    Put(3, 0, c.Item, 7, c.State);
    // Arrange runs after the resets and after Put, which would otherwise overwrite what it sets
    // up. The total is read after it because the last case changes FBagCount itself.
    if (c.Arrange) c.Arrange();
    const int32_t total = role.FBagCount;
    role.PutIntoPouch(0, 3, 0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(role.FBagCount, total);
    EXPECT_EQ(role.Bag(3).Entries[0].Item, c.Item);
  }
}

TEST_F(RolePouch, TakeOutRules) {
  const struct {
    const char* Name;
    uint16_t Item;
    uint16_t Map;
    std::function<void()> Arrange;
    const char* Notice;
  } cases[] = {
      {"uniform on the contest map", kUniform, 1755, nullptr, "特殊场景,请装备统一装备"},
      {"uniform on the arena maps", kUniform, 1710, nullptr, "特殊场景,不能取出此物品"},
      {"medicine on map 1750", kMedicine, 1750, nullptr, "特殊场景不能使用此物品"},
      {"overloaded", kPill, 0, [this] { role.FArmStrength = 0; }, "负重超载，无法拿霹雳腰包上的东西"},
      {"300 held", kPill, 0,
       [this] {
         // All 300 herbs have to count for the refusal. Entry 0 is put in state 5 to show that a
         // piece awaiting confirmation is included; counting state 0 alone would give 299.
         for (int i = 0; i < 300; ++i) Put(4, static_cast<size_t>(i), kHerb, 1);
         role.Bag(4).Entries[0].State = 5;  // states below 16 are held
       },
       "空间不足，无法拿霹雳腰包上的东西"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    role.ClearBag();
    // High strength keeps weight from refusing first, so each case meets its own rule; the
    // overloaded case sets it back to 0.
    role.FArmStrength = 250;
    SetMap(c.Map);
    role.FPouch[1] = TRolePouchSlot{c.Item, 4, 6, 0, 3};
    if (c.Arrange) c.Arrange();
    const int32_t total = role.FBagCount;
    role.TakeFromPouch(1);
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice});
    EXPECT_EQ(role.FPouch[1].Item, c.Item);
    EXPECT_EQ(role.FBagCount, total);
  }
}

TEST_F(RolePouch, TakingOutSendsAndWaitsInState5) {
  role.FPouch[1] = TRolePouchSlot{kPill, 4, 6, 0, 3};
  role.FPouch[2] = TRolePouchSlot{kPill, 4, 5, 22, 3};
  role.TakeFromPouch(2);  // still waiting for its put-in
  // Index 7 lies past the last pouch slot, 6, and is ignored.
  role.TakeFromPouch(7);
  EXPECT_TRUE(Sent().empty());
  role.TakeFromPouch(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Move(15, kPill, 4, 6)});
  EXPECT_EQ(role.FPouch[1].Item, 0);
  EXPECT_EQ(role.Bag(3).Entries[0].State, 5);
  // A bag that cannot take the piece keeps it in the pouch and sends nothing.
  role.FPouch[1] = TRolePouchSlot{kPill, 4, 7, 0, 3};
  // Only the counter is raised while the entries stay almost empty, so the refusal follows from
  // FBagCount and not from a search for a free entry.
  role.FBagCount = Twb_Role::kBagLimit;
  role.TakeFromPouch(1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(role.FPouch[1].Item, kPill);
  EXPECT_TRUE(role.PouchHasItems());
}

TEST_F(RolePouch, SetBagEntryCountsOnlyFilledEntries) {
  Put(3, 2, kPill, 7);
  // Item 0 frees the entry and lowers both counters, from 1 to 0. Repeating it, or naming a
  // position out of range or an entry already empty, must not take them below zero.
  role.SetBagEntry(3, 0, 2, 0, 0);
  role.SetBagEntry(3, 0, 2, 0, 0);  // already free: the counters stay
  role.SetBagEntry(3, 0, 515, 0, 0);
  role.SetBagEntry(5, 0, 0, 0, 0);
  EXPECT_EQ(role.FBagCount, 0);
  EXPECT_EQ(role.Bag(3).Count, 0);
  role.SetBagEntry(3, kPill, 4, 2, 9);
  EXPECT_EQ(role.Bag(3).Entries[4].State, 5);
  EXPECT_EQ(role.FBagCount, 1);
  // Used reaches one past the highest filled position, so a single piece at position 4 gives 5
  // while the count is 1.
  EXPECT_EQ(role.Bag(3).Used, 5);
}

TEST_F(RolePouch, TheChestCountsItsKinds) {
  EXPECT_TRUE(role.ChestIsEmpty());
  role.AddChestItem(kMedicine, 5);
  role.AddChestItem(kPill, 2);
  // Adding a kind already held raises its count, 5 + 3 = 8, and takes no new place, so the pill
  // keeps index 1.
  role.AddChestItem(kMedicine, 3);
  EXPECT_EQ(role.FindChestItem(kPill), 1);
  EXPECT_EQ(role.GetChestItemCount(kMedicine), 8);
  role.TakeChestItem(kMedicine, 3);
  EXPECT_EQ(role.GetChestItemCount(kMedicine), 5);
  role.TakeChestItem(kMedicine, 5);  // the whole count frees the place
  EXPECT_EQ(role.GetChestItemCount(kMedicine), -1);
  EXPECT_EQ(role.FindChestItem(kMedicine), -1);
  role.AddChestItem(kPill, 65000);
  // 65002 + 1000 would pass the 16-bit range, so the count stops at 65535 instead of wrapping
  // round.
  role.AddChestItem(kPill, 1000);
  EXPECT_EQ(role.GetChestItemCount(kPill), 65535);
  // The pill holds one of the 65 places and the medicine's is free again, so 64 new kinds fit:
  // 30001 to 30064. The rest are dropped.
  for (uint16_t i = 1; i <= 70; ++i) role.AddChestItem(static_cast<uint16_t>(30000 + i), 1);
  EXPECT_EQ(role.GetChestItemCount(30065), -1);  // 65 places
  EXPECT_EQ(role.GetChestItemCount(30064), 1);
  role.ClearChest();
  EXPECT_TRUE(role.ChestIsEmpty());
}

// Random equipment and pouch moves with random server answers: the bag's counters
// always agree with its entries, and no piece is lost or made (bag, slots and pouch
// together hold what they held at the start).
TEST_F(RolePouch, RandomMovesKeepTheCountersAndThePieces) {
  Define(11001, kKind1).EquipSlot = 6;
  Define(11002, kKind1).EquipSlot = 6;
  Define(13001, kKind2).EquipSlot = 3;
  const uint16_t items[] = {11001, 11002, 13001, kPill, kHerb};
  std::mt19937 rng(47);
  // Wear differs between pieces of the same item, so a confirmation, which matches on item, value
  // and wear, can tell them apart.
  for (int i = 0; i < 12; ++i) Put(i % 2 ? 1 : 2, static_cast<size_t>(i / 2), items[i % 3], static_cast<uint8_t>(i));
  for (int i = 0; i < 6; ++i) Put(3, static_cast<size_t>(i), kPill, static_cast<uint8_t>(i));
  const auto pieces = [this] {
    int n = 0;
    for (int s = 1; s <= 5; ++s)
      for (const TRoleBagEntry& e : role.Bag(s).Entries) n += e.Item != 0;
    for (const TRoleEquipSlot& s : role.FEquip) n += s.Item != 0;
    for (const TRolePouchSlot& s : role.FPouch) n += s.Item != 0;
    return n;
  };
  // Twelve pieces of equipment and six pills make 18, and every step must keep that number.
  const int total = pieces();
  role.FArmStrength = 250;
  int worn = 0, pouched = 0;
  for (int step = 0; step < 3000; ++step) {
    // Called on each step so that the 500 ms wait between moves does not refuse them.
    Later();
    const int section = 1 + static_cast<int>(rng() % 4);
    const int32_t pos = static_cast<int32_t>(rng() % 8);
    const int slot = 1 + static_cast<int>(rng() % 9);
    const TRoleBagEntry& e = role.Bag(section).Entries[static_cast<size_t>(pos)];
    switch (rng() % 8) {
      case 0: role.EquipFromBag(slot, section, pos); break;
      case 1: role.UnequipSlot(slot); break;
      case 2: {
        // A copy, so the three arguments keep their values while the call changes the slot.
        const TRoleEquipSlot s = role.FEquip[static_cast<size_t>(slot - 1)];
        if (rng() % 2)
          role.ConfirmEquip(slot, s.Item, s.Value, s.Wear);
        else
          role.TakeOffMarkedEquipment(s.Item, s.Value, s.Wear);
        break;
      }
      case 3: role.ConfirmUnequip(slot); break;
      case 4: role.PutIntoPouch(static_cast<int>(rng() % 7), section, pos); break;
      case 5: role.TakeFromPouch(static_cast<int>(rng() % 7)); break;
      case 6: {
        // Neither the slot nor the bag entry need be waiting, or even filled; a stray answer must
        // leave the counters and the piece total intact as well.
        const TRolePouchSlot& p = role.FPouch[rng() % 7];
        role.ConfirmPouchSlot(p.Item, p.Value, p.Wear);
        role.ConfirmBagEntryFromPouch(e.Item, e.Value, e.Wear);
        break;
      }
      default: role.ApplyServerTakeOff(static_cast<uint8_t>(rng() % 2 ? 21 + rng() % 9 : 10)); break;
    }
    // The counters are kept up move by move, so they are recounted from the entries after each
    // step; a drift is then reported at the step that caused it.
    int32_t sum = 0;
    for (int s = 1; s <= 5; ++s) {
      const TRoleBagSection& bag = role.Bag(s);
      int32_t filled = 0;
      for (const TRoleBagEntry& x : bag.Entries) filled += x.Item != 0;
      ASSERT_EQ(bag.Count, filled) << "step " << step << " section " << s;
      sum += filled;
    }
    ASSERT_EQ(role.FBagCount, sum) << "step " << step;
    ASSERT_EQ(pieces(), total) << "step " << step;
    worn += role.FEquip[5].Item != 0;
    pouched += role.PouchHasItems();
  }
  // The walk did move pieces both ways.
  EXPECT_GT(worn, 100);
  EXPECT_GT(pouched, 100);
  Sent();
  Notices();
}

}  // namespace
