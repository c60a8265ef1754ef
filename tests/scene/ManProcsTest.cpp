// The characters' free procedures: bag sections, directions, the map group, the free
// spot near a point and item links in chat texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "scene/Fep_Draw.h"
#include "scene/SC_SceneHandle.h"
#include "world/ManProcs.h"

namespace {

using ManProcsTest = WorldFixture;

TEST(ManProcs, EveryStoredKindHasExactlyOneSection) {
  const auto sections = [](uint8_t k) {
    return std::vector<bool>{IsBagSection1Kind(k), IsBagSection2Kind(k), IsBagSection3Kind(k), IsBagSection4Kind(k),
                             IsBagSection5Kind(k)};
  };
  // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
  for (int k = 0; k <= 255; ++k) {
    const auto s = sections(static_cast<uint8_t>(k));
    const auto n = std::count(s.begin(), s.end(), true);
    // Kinds 48, 49 and everything from 51 up belong to no section. A count of 2 would mean
    // overlapping sections, a 0 for a stored kind a gap.
    const bool stored = k <= 47 || k == 50;
    EXPECT_EQ(n, stored ? 1 : 0) << k;
  }
  // The sections are no unbroken ranges: 42 lies between 34 and 45 but belongs to section 5.
  EXPECT_TRUE(IsBagSection4Kind(34) && IsBagSection4Kind(45));
  EXPECT_TRUE(IsBagSection5Kind(42) && IsItemKind42(42));
}

TEST(ManProcs, PetMoodsByValue) {
  // The pairs sit on both sides of each limit: 25 to 49 gives 4, 50 to 75 gives 0, 76 to 100 gives
  // 2, and 101 falls back to 0.
  for (const auto& [mood, code] : {std::pair{24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0}, {76, 2}, {100, 2}, {101, 0}})
    EXPECT_EQ(PetMoodOf(static_cast<uint8_t>(mood)), code) << mood;
}

TEST(ManProcs, FilterSymbolsOfAPair) {
  EXPECT_EQ(MapDoubleBytePair(0xB0, 0xA1), (std::array<char, 2>{'%', '='}));
  EXPECT_EQ(MapDoubleBytePair(0x9F, 0x00)[0], '$');
  EXPECT_EQ(MapDoubleBytePair(0xFF, 0xFF), (std::array<char, 2>{'}', '{'}));
  EXPECT_TRUE(IsForbiddenNameCode(1, 0x20, 0x41));
  EXPECT_TRUE(IsForbiddenNameCode(2, 0xFC, 0x61));
  EXPECT_FALSE(IsHiddenNameCode(0xFC, 0x61));  // filtered from names, not hidden on plates
  EXPECT_FALSE(IsForbiddenNameCode(3, 0x20, 0));
}

// Directions run counterclockwise from 0, straight up. The point itself counts as 4, down. A point
// 30 right and 10 up gives 6, not the diagonal 7, so a diagonal needs more than a small offset on
// the second axis.
TEST(ManProcs, DirectionsTowardAPoint) {
  struct TCase {
    int32_t X, Y, Dir;
  };
  // Seen from (100, 100); y grows downwards.
  const TCase cases[] = {{100, 90, 0}, {90, 90, 1},   {90, 100, 2},  {90, 110, 3}, {100, 110, 4},
                         {110, 110, 5}, {110, 100, 6}, {110, 90, 7},  {100, 100, 4}, {130, 90, 6}};
  for (const TCase& c : cases) EXPECT_EQ(DirectionToward(100, 100, c.X, c.Y), c.Dir) << c.X << "," << c.Y;
}

TEST_F(ManProcsTest, TheGroupOfTheCurrentMap) {
  // Mostly the map number without its last two digits, as 1315 gives 13, but 5000 gives 5 and 9804
  // gives 7 although 9852 gives 98. A number without a group, such as 1234, gives -1.
  for (const auto& [map, group] :
       {std::pair{1315, 13}, {2899, 28}, {10777, 107}, {5000, 5}, {9852, 98}, {9804, 7}, {1234, -1}}) {
    FScene->FMapNo = static_cast<uint16_t>(map);
    EXPECT_EQ(MapGroupOfCurrentMap(), group) << map;
  }
  // Without a scene the answer is -1 as well, not a fault.
  wb_SceneCtrl = nullptr;
  EXPECT_EQ(MapGroupOfCurrentMap(), -1);
}

TEST(ManProcs, TheRingOnTheGroundPlaneIsSeenFlattened) {
  // The points are numbered like the directions: 0 above, 2 to the left, 4 below. The diagonal is
  // 30 * 0.707 = 21, so X[1] is 200 - 21 = 179; Y[0] is 200 - 30 / 2 = 185.
  const TRingPoints ring = RingPointsAround(200, 200, 30);
  // Radius 30 on the ground: the diagonals 21 away; the map shows y at half.
  EXPECT_EQ(ring.X[1], 179);
  EXPECT_EQ(ring.X[5], 221);
  EXPECT_EQ(ring.X[2], 170);
  EXPECT_EQ(ring.Y[0], 185);
  EXPECT_EQ(ring.Y[4], 215);
}

// The points FindFreeSpotNear chooses, one after the other, when each chosen point is
// blocked before the next search: the order in which a direction tries the ring.
class FreeSpotTest : public WorldFixture {
 protected:
  // Far enough apart that the eight ring points fall into eight different cells of 20 pixels. With
  // a small distance two points could share a cell, and blocking one would block the other.
  static constexpr int32_t kX = 400, kY = 400, kD = 200;

  // Blocks the whole grid, opens just the eight ring cells and closes each one once it has been
  // chosen. The search therefore runs out after at most eight answers, and their sequence is the
  // order of trial.
  std::vector<int> OrderInElementScene(int32_t dir) {
    TSC_SceneHandle scene;
    scene.FRows = scene.FCols = 100;
    wb_SceneHandle = &scene;
    FScene->FSceneKind = 1;
    for (auto& row : scene.FWalkGrid) row.fill(1);
    const TRingPoints ring = RingPointsAround(kX, kY, kD);
    // The grid is indexed by row and then column, so y comes first; 0 is free, 1 blocked.
    for (int i = 0; i < 8; ++i) scene.FWalkGrid[ring.Y[i] / 20][ring.X[i] / 20] = 0;
    std::vector<int> order;
    int32_t x = 0, y = 0;
    while (FindFreeSpotNear(kX, kY, kD, dir, x, y)) {
      // Turns the chosen coordinates back into a ring number; 8 would mean that the answer is no
      // ring point.
      int i = 0;
      while (i < 8 && !(ring.X[i] == x && ring.Y[i] == y)) ++i;
      order.push_back(i);
      scene.FWalkGrid[y / 20][x / 20] = 1;
    }
    // The scene is a local of this method, so the global pointer must not outlast it.
    wb_SceneHandle = nullptr;
    return order;
  }
};

TEST_F(FreeSpotTest, EveryDirectionTriesEachRingPointOnce) {
  const TRingPoints ring = RingPointsAround(kX, kY, kD);
  std::set<std::pair<int, int>> cells;
  for (int i = 0; i < 8; ++i) cells.insert({ring.Y[i] / 20, ring.X[i] / 20});
  ASSERT_EQ(cells.size(), 8u);
  // One row for each direction, which itself is always tried last. Most rows start at the opposite
  // point, (dir + 4) % 8, and spread to both sides: direction 2 starts 6, 5, 7. Directions 0 and 4
  // start with diagonals and leave the opposite point for second to last.
  const std::vector<std::vector<int>> expected = {
      {3, 5, 2, 6, 1, 7, 4, 0}, {5, 4, 6, 3, 7, 2, 0, 1}, {6, 5, 7, 4, 0, 3, 1, 2}, {7, 6, 0, 5, 1, 4, 2, 3},
      {7, 1, 6, 2, 5, 3, 0, 4}, {1, 0, 2, 7, 3, 6, 4, 5}, {2, 1, 3, 0, 4, 7, 5, 6},
      {3, 2, 4, 1, 5, 0, 6, 7},  // direction 7 tries 6 as well, and 7 once
  };
  for (int32_t dir = 0; dir < 8; ++dir) EXPECT_EQ(OrderInElementScene(dir), expected[dir]) << dir;
}

TEST_F(FreeSpotTest, OnTheTileMapTheWalkMaskDecides) {
  TFep_Draw map;
  map.FWidth = map.FHeight = 40;
  wb_Draw = &map;
  FScene->FSceneKind = 0;
  const TRingPoints ring = RingPointsAround(kX, kY, kD);
  // Point 3 is the first choice for direction 0; with it blocked the second one, point 5, has to
  // be the answer.
  map.SetBlocked(ring.X[3], ring.Y[3], true);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(FindFreeSpotNear(kX, kY, kD, 0, x, y));
  EXPECT_EQ(std::make_pair(x, y), std::make_pair(ring.X[5], ring.Y[5]));
  // Outside the map every point is blocked.
  EXPECT_FALSE(FindFreeSpotNear(5000, 5000, kD, 0, x, y));
  // A battle has no place for a follower.
  FScene->FSceneKind = 2;
  EXPECT_FALSE(FindFreeSpotNear(kX, kY, kD, 0, x, y));
  EXPECT_FALSE(FindFreeSpotNear(kX, kY, kD, 8, x, y));
  wb_Draw = nullptr;
}

// Links to items whose names the test puts into the item table.
class ItemLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The index map, the item records and the link check are shared by the whole program, so they
    // are saved here and put back in TearDown.
    FSavedMap = ItemIndexMap;
    FSaved = {ItemTable[1], ItemTable[2]};
    FSavedCheck = SetItemLinkCheck(nullptr);
    Name(1, 501, "剑");
    Name(2, 502, "刀");
  }
  void TearDown() override {
    ItemIndexMap = FSavedMap;
    ItemTable[1] = FSaved[0];
    ItemTable[2] = FSaved[1];
    SetItemLinkCheck(FSavedCheck);
  }
  // A name is found in two steps, from item number to table index and from there to the record, so
  // both have to be set.
  static void Name(uint16_t index, uint16_t item, std::string_view name) {
    ItemIndexMap[item] = index;
    SetShortStr(ItemTable[index].Name, name);
  }
  // Six bytes: a zero as marker, item and value with the low byte first, then the single byte.
  // Link(501, 7, 1) is 00 F5 01 07 00 01.
  static std::string Link(uint16_t item, uint16_t value, uint8_t b) {
    return std::string{'\0', static_cast<char>(item & 0xFF), static_cast<char>(item >> 8),
                       static_cast<char>(value & 0xFF), static_cast<char>(value >> 8), static_cast<char>(b)};
  }

  std::array<uint16_t, 65536> FSavedMap{};
  std::array<ItemRecord, 2> FSaved{};
  TItemLinkCheck FSavedCheck;
};

TEST_F(ItemLinkTest, LinksBecomeNamesInBrackets) {
  const std::string text = "a" + Link(501, 7, 1) + "b" + Link(502, 0, 0) + "c";
  // Value and byte leave no trace in the text; they matter when a link is checked.
  EXPECT_EQ(ExpandItemLinks(text, false), "a【剑】b【刀】c");
}

TEST_F(ItemLinkTest, CheckedLinksTheLogDoesNotHoldDisappear) {
  // The log holds only the second link.
  SetItemLinkCheck([](uint16_t item, uint16_t value, uint8_t byte) {
    return item == 502 && value == 0 && byte == 0;
  });
  // The first link fails the check and vanishes with its brackets, while the text around it closes
  // up.
  EXPECT_EQ(ExpandItemLinks("a" + Link(501, 7, 1) + "b" + Link(502, 0, 0), true), "ab【刀】");
}

TEST_F(ItemLinkTest, ALinkCutShortEndsTheExpansion) {
  // Four of the six bytes: the marker and item are there, but the value is incomplete, so the text
  // comes back unchanged.
  const std::string cut = "x" + Link(501, 0, 0).substr(0, 4);
  EXPECT_EQ(ExpandItemLinks(cut, false), cut);
  const std::string text = Link(501, 0, 0) + cut;
  EXPECT_EQ(ExpandItemLinks(text, false), "【剑】" + cut);
}

TEST_F(ItemLinkTest, ANameHoldingAMarkerIsNotTakenForALink) {
  // A damaged item table: the name would be expanded again and again.
  Name(1, 501, std::string("\0\xF5\x01\0\0\0", 6));
  // The name consists of the very six bytes of a link to item 501. The search must go on behind
  // the inserted name: it then appears once, untouched, and the z still follows.
  const std::string out = ExpandItemLinks(Link(501, 0, 0) + "z", false);
  EXPECT_EQ(out, "【" + std::string("\0\xF5\x01\0\0\0", 6) + "】z");
}

}  // namespace
