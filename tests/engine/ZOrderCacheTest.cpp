/*
 * Checks a list that keeps items in drawing order and a grid that keeps pictures while its view
 * scrolls. The grid tests give each picture the number of the tile it stands for, scroll, and then
 * verify that every cell either still holds the right tile or is marked for rebuilding. Pictures
 * are recycled between cells, so the helper also checks that no picture ends up in two places. The
 * fixture owns the pictures; the grid only points to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/util/CacheArray.h"
#include "engine/util/ZOrderList.h"

namespace {

struct TItem {
  char Name;
};

// Joins the names from index 0 upwards, so the last letter is the item at the front.
std::string Names(const Twb_ZOrderList<TItem>& list) {
  std::string s;
  for (int i = 0; i < list.Count(); ++i) s += list.Get(i)->Name;
  return s;
}

TEST(ZOrderList, OrderOperations) {
  TItem a{'a'}, b{'b'}, c{'c'}, d{'d'};
  Twb_ZOrderList<TItem> list;
  EXPECT_EQ(list.Add(&a), 0);
  EXPECT_EQ(list.Add(&b), 1);
  EXPECT_EQ(list.Add(&c), 2);
  // The front is the end of the list: moving index 0 there turns "abc" into "bca".
  list.BringToFront(0);
  EXPECT_EQ(Names(list), "bca");
  list.BringToFront(3);
  list.BringToFront(-1);
  EXPECT_EQ(Names(list), "bca");
  EXPECT_EQ(list.Get(-1), nullptr);
  EXPECT_EQ(list.Get(3), nullptr);
  EXPECT_EQ(list.IndexOf(&a), 2);
  EXPECT_EQ(list.IndexOf(&d), -1);
  EXPECT_EQ(list.Remove(&c), 1);
  EXPECT_EQ(list.Remove(&c), -1);
  EXPECT_EQ(Names(list), "ba");
  // With two items left, index 2 is out of range. Delete throws there, while BringToFront ignores
  // a bad index and Get returns null.
  EXPECT_THROW(list.Delete(2), std::out_of_range);
  list.Delete(0);
  EXPECT_EQ(Names(list), "a");
}

class CacheArrayTest : public ::testing::Test {
 protected:
  // 16 x 11 at origin (10, 10); each cell's picture Index names the tile it holds,
  // every State 1 (built).
  void SetUp() override {
    FArray.SetSize(16, 11);
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 11; ++y) {
        FPics.push_back(std::make_unique<Twb_CahPic>());
        FPics.back()->Index = Tile(10 + x, 10 + y);
        FPics.back()->SetStates(7);
        FArray.SetPic(x, y, FPics.back().get());
      }
    FArray.Reset(10, 10);
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 11; ++y) FArray.SetState(x, y, 1);
  }
  // Gives each tile its own number as long as ty stays within 0 to 999; tile (10, 10) is 10010.
  static int Tile(int tx, int ty) { return tx * 1000 + ty; }
  // Every cell in view: either still built and holding its tile, or State 0.
  void ExpectConsistent(int newCells) {
    int cleared = 0;
    std::vector<const Twb_CahPic*> seen;
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 11; ++y) {
        const TCacheCell& c = FArray.GetCell(x, y);
        seen.push_back(c.Pic);
        if (c.State == 0) {
          ++cleared;
        } else {
          EXPECT_EQ(c.Pic->Index, Tile(FArray.OriginX + x, FArray.OriginY + y)) << x << "," << y;
        }
      }
    EXPECT_EQ(cleared, newCells);
    // Sorting brings equal pointers together, so unique finds a picture that two cells share.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::unique(seen.begin(), seen.end()), seen.end()) << "a picture in two cells";
  }
  Twb_CacheArray FArray;
  std::vector<std::unique_ptr<Twb_CahPic>> FPics;
};

TEST_F(CacheArrayTest, SizesAndCounts) {
  // The four corners lie on two sides each, hence the -4: 50 border cells and 126 inner ones make
  // up the 176 of 16 x 11.
  EXPECT_EQ(FArray.BorderCount, 2 * (16 + 11) - 4);
  EXPECT_EQ(FArray.InnerCount, 14 * 9);
  try {
    FArray.SetSize(2, 5);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "invalid row, col");
  }
  // The refused size left the old one in place.
  EXPECT_EQ(FArray.XCount, 16);
  EXPECT_THROW(FArray.GetCell(16, 0), std::out_of_range);
  EXPECT_THROW(FArray.SetState(0, -1, 1), std::out_of_range);
  try {
    FArray.SetPic(0, 11, nullptr);
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "invalid index");
  }
}

TEST_F(CacheArrayTest, ScrollOneColumnRight) {
  std::vector<const Twb_CahPic*> before;
  for (int x = 0; x < 16; ++x) before.push_back(FArray.GetCell(x, 3).Pic);
  // Moving the origin from 10 to 11 shifts each picture one cell to the left; the last column has
  // no neighbour to take from and is cleared.
  FArray.Scroll(11, 10);
  for (int x = 0; x < 15; ++x) EXPECT_EQ(FArray.GetCell(x, 3).Pic, before[x + 1]);
  for (int y = 0; y < 11; ++y) EXPECT_EQ(FArray.GetCell(15, y).State, 0);
  ExpectConsistent(11);
  EXPECT_EQ(FArray.OriginX, 11);
}

TEST_F(CacheArrayTest, ScrollsInEveryDirection) {
  struct Step {
    int dx, dy;
  };
  for (Step s : {Step{0, 1}, Step{-3, 0}, Step{2, -4}, Step{-15, 10}, Step{5, 5}, Step{0, 0}, Step{-1, -1}}) {
    // Cells cleared by the previous step must be built again, or they would add to this step's
    // count.
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 11; ++y)
        if (FArray.GetCell(x, y).State == 0) {
          // The owner rebuilds what scrolled in.
          FArray.GetCell(x, y).Pic->Index = Tile(FArray.OriginX + x, FArray.OriginY + y);
          FArray.SetState(x, y, 1);
        }
    FArray.Scroll2(FArray.OriginX + s.dx, FArray.OriginY + s.dy);
    const int ax = std::abs(s.dx), ay = std::abs(s.dy);
    // Cells in both the new columns and the new rows would count twice, so the overlap comes off.
    // A move by (2, -4) clears 22 + 64 - 8 = 78 cells; (-15, 10) clears 175 and keeps one.
    ExpectConsistent(ax * 11 + ay * 16 - ax * ay);
    for (int x = 0; x < 16; ++x)
      for (int y = 0; y < 11; ++y)
        if (FArray.GetCell(x, y).State == 0) {
          EXPECT_EQ(FArray.GetCell(x, y).Pic->Index, 0);
          EXPECT_EQ(FArray.GetCell(x, y).Pic->States[2], 0);
        }
  }
}

TEST_F(CacheArrayTest, AWholeWidthOrHeightResets) {
  // From origin (10, 10), these move by 16 columns, 11 rows and -16 columns, so no old cell stays
  // in view.
  for (auto [nx, ny] : {std::pair{26, 10}, std::pair{10, 21}, std::pair{-6, 10}}) {
    // Restores the full grid for each case. Pictures of earlier rounds stay in FPics until the
    // fixture ends.
    SetUp();
    FArray.Marker = 5;
    FArray.Counter = 9;
    FArray.Scroll(nx, ny);
    ExpectConsistent(16 * 11);
    EXPECT_EQ(FArray.Counter, 0);
    EXPECT_EQ(FArray.Marker, 0);
    EXPECT_EQ(FArray.GetCell(0, 0).Pic->States[0], 7);  // Scroll leaves the pictures alone
  }
  // Scroll2, unlike Scroll, also clears the pictures.
  FArray.Scroll2(100, 100);
  EXPECT_EQ(FArray.GetCell(3, 3).Pic->Index, 0);
  EXPECT_EQ(FArray.GetCell(3, 3).Pic->States[1], 0);
}

TEST(CahPic, SetStates) {
  Twb_CahPic p;
  p.SetStates(3);
  EXPECT_EQ(p.States[0] + p.States[1] + p.States[2], 9);
}

}  // namespace
