// The rules unit's small helpers: undroppable items with and without the cross-server
// mode, the item bar's server edits when full, the drill hall, the random orders and
// the kite's sight range.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "items/ItemMapHelpers.h"
#include "net/Commute.h"
#include "platform/Random.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "world/Role.h"
#include "world/RoleSettings.h"

namespace {

// Each item is asked about in both modes against the same object. The table sets neighbours side
// by side: 11179 stays undroppable in both modes while 11180 is freed by the cross-server mode,
// and 37199 and 64000 are each followed by a number that is droppable in both.
TEST(ItemMapHelpers, UndroppableItemsAndTheCrossServerMode) {
  Twb_Commute commute;
  Twb_Commute* saved = wb_Commute;
  wb_Commute = &commute;
  struct Case {
    uint16_t item;
    bool normal, crossServer;
  };
  const Case cases[] = {{11180, true, false}, {11179, true, true}, {18124, true, false}, {15906, true, false},
                        {64000, true, true},  {64001, false, false}, {63600, false, false}, {58679, true, true},
                        {37199, true, true},  {37200, false, false}};
  for (const Case& c : cases) {
    commute.FCrossServerMode = 0;
    EXPECT_EQ(IsUndroppableItem(c.item), c.normal) << c.item;
    commute.FCrossServerMode = 1;
    EXPECT_EQ(IsUndroppableItem(c.item), c.crossServer) << c.item;
  }
  wb_Commute = saved;
}

TEST(ItemMapHelpers, ItemBarEditsFindTheFirstSlot) {
  TItemBarPages pages{};
  TModuleSession world;
  const int shown = 1;
  const TItemBarPagesAnswer stored(world.Modules, &pages, shown);
  // With the first slot taken, the new item has to land in the second one.
  pages[0][0].Item = 5;
  PutOnItemBar(700, 3, 1);
  EXPECT_EQ(pages[0][1].Item, 700);
  EXPECT_EQ(pages[0][1].Value, 3);
  EXPECT_EQ(pages[0][1].Wear, 1);
  // Every slot filled: nothing changes.
  for (TItemBarPage& p : pages)
    for (TRoleItemBarSlot& s : p)
      if (s.Item == 0) s.Item = 9;
  // A copy to compare with after the call. The pages lie one after another in memory, so the
  // comparison walks all 400 slots, 50 pages of 8, through one pointer.
  const TItemBarPages full = pages;
  PutOnItemBar(701, 1, 1);
  EXPECT_TRUE(std::equal(&full[0][0], &full[0][0] + 400, &pages[0][0],
                         [](const TRoleItemBarSlot& a, const TRoleItemBarSlot& b) { return a.Item == b.Item; }));
  // Removing clears the first slot of the item, all of it.
  pages[49][7] = {701, 2, 2, 1, 30, 1, 50};
  RemoveFromItemBar(701);
  EXPECT_EQ(pages[49][7].Item, 0);
  EXPECT_EQ(pages[49][7].BagPos, 0);
  RemoveFromItemBar(4242);  // absent: nothing
}

TEST(ItemMapHelpers, DrillHallAndItsArts) {
  EXPECT_TRUE(IsDrillHallMap(10718));
  EXPECT_FALSE(IsDrillHallMap(10719));
  EXPECT_TRUE(IsDrillableArt(1006));
  EXPECT_TRUE(IsDrillableArt(3704));
  EXPECT_FALSE(IsDrillableArt(1026));
}

TEST(ItemMapHelpers, RandomOrdersHoldEveryNumberOnce) {
  SetRandSeed(12345);
  const std::string tight = RandomOrderString(9, 0);
  EXPECT_EQ(tight.size(), 9u);
  EXPECT_EQ(std::set<char>(tight.begin(), tight.end()).size(), 9u);
  const std::string wide = RandomOrderString(10, 1);
  // Asserted because the loop below cuts the string into pairs of characters. Numbers are
  // right-aligned in two columns, hence " 1" beside "10".
  ASSERT_EQ(wide.size(), 20u);
  std::set<std::string> numbers;
  for (size_t i = 0; i < wide.size(); i += 2) numbers.insert(wide.substr(i, 2));
  EXPECT_EQ(numbers.size(), 10u);
  EXPECT_TRUE(numbers.count(" 1") && numbers.count("10"));
  EXPECT_EQ(RandomOrderString(0, 0), "");
  EXPECT_EQ(RandomOrderString(4, 2), "");
  // One number has one order.
  EXPECT_EQ(RandomOrderString(1, 1), " 1");
  // The draw that orders 3, 1, 4, 2 joins it as "3142" and, in two columns, " 3 1 4 2".
  uint32_t seed = 0;
  // Looks for a seed whose draw gives the wanted order, so no particular generator output is
  // written into the test. The same seed must then give the same order in the other layout.
  for (; seed < 10000; ++seed) {
    SetRandSeed(seed);
    if (RandomOrderString(4, 0) == "3142") break;
  }
  ASSERT_LT(seed, 10000u);
  SetRandSeed(seed);
  EXPECT_EQ(RandomOrderString(4, 1), " 3 1 4 2");
}

TEST(ItemMapHelpers, TheKiteWidensTheSight) {
  Twb_Role role;
  wb_Role1 = &role;
  EXPECT_EQ(GetKiteSightRange(), 0);
  // The sight depends on the item in this one equipment slot: 45307 adds 6 and the next number
  // adds nothing.
  role.FEquip[2].Item = 45307;
  EXPECT_EQ(GetKiteSightRange(), 6);
  role.FEquip[2].Item = 45308;
  EXPECT_EQ(GetKiteSightRange(), 0);
  // The role is local, so the global must not keep pointing at it after the test.
  wb_Role1 = nullptr;
}

}  // namespace
