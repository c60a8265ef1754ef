// The item grid: its layouts, the operations on its slots, drawing, the item
// description, the tab switch, sorting, and drag and drop between grids through the
// real window stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeGridGame.h"
#include "UiDriver.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/TabButton.h"

namespace {

// Exercises the item grid by calls on its slot lists and by mouse input through the window stack.
// A fake game supplies the bag and storage sections and the tab for an item, and records
// descriptions. The usual path is to fill the game, build a grid that loads from it, show the
// window, act, then compare the lists, the events and the recorded icons. Numbers reduces a list
// to its item numbers, with 0 for an empty slot, so comparisons also catch lost or added slots.
// Calls name tabs from 1, while ItemLists and Tag count from 0.
std::vector<uint16_t> Numbers(const std::vector<TOzm_GridItem>& list) {
  std::vector<uint16_t> out;
  for (const TOzm_GridItem& s : list) out.push_back(s.ItemNo);
  return out;
}

// A window that paints its grids, as the owners of grids do.
class TGridWindow : public Twb_Form {
 public:
  void Paint() override {
    // The cast picks the grids out of the window's children; any other child gives null and is
    // passed over.
    for (int i = 0; i < Children.Count(); ++i)
      if (auto* g = dynamic_cast<TOzm_Grid*>(Children.Get(i))) g->Paint();
  }
};

class ItemGridTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    W = Window<TGridWindow>(50, 40, 700, 520);
    // Hidden until Show(), so a test can finish building and filling its grids before a frame is
    // drawn.
    W->SetVisible(false);
  }
  TOzm_Grid* Grid(int left, int top, uint8_t rows, uint8_t cols, uint8_t tabs, uint8_t mode) {
    auto* g = new TOzm_Grid(W);
    // Cells stand 40 apart with 4 extra for the border: one row of six columns takes 244 by 44.
    g->SetBounds(left, top, 4 + 40 * cols, 4 + 40 * rows);
    g->Build(rows, cols, tabs, mode);
    return g;
  }
  TOzm_Grid* BagGrid(int left = 20, int top = 40) {
    auto* g = new TOzm_Grid(W);
    g->SetBounds(left, top, 204, 164);
    g->Caption = "bag";
    // Build with all zeros selects the bag layout of four tabs and 5 by 4 cells, and loads the
    // game's sections at once. Game.Bag must be filled before this call.
    g->Build(0, 0, 0, 0);
    return g;
  }
  void Show() {
    W->SetVisible(true);
    Frame();
  }
  // The centre of a cell on the screen.
  TPoint At(TOzm_Grid& g, int c, int r) {
    // Cells are indexed by column, then row. The 18 added here is the same 18 that IconAt takes
    // off again, so the two must change together.
    const TPoint o = g.Cells[static_cast<size_t>(c)][static_cast<size_t>(r)]->ScreenOrigin();
    return {o.X + 18, o.Y + 18};
  }
  // Press on one point, move across and release on another, as the player drags.
  void Drag(TPoint from, TPoint to) {
    // Press, moves and release go through the window stack, so hit testing and the drag source are
    // covered too. The closing frame lets the result be drawn before the test looks at it.
    Press(from.X, from.Y);
    MoveTo((from.X + to.X) / 2, (from.Y + to.Y) / 2);
    MoveTo(to.X, to.Y);
    Release(to.X, to.Y);
    Frame();
  }
  bool IconAt(TPoint centre) const {
    // Icons are recorded by their top left corner and nothing clears them here: a test that
    // expects an icon to be gone must clear Paint before the next frame.
    for (const TPoint& p : Paint.Icons)
      if (p.X == centre.X - 18 && p.Y == centre.Y - 18) return true;
    return false;
  }

  TFakeGridGame Game;
  Twb_Form* W = nullptr;
};

TEST_F(ItemGridTest, FreeFormLayoutHasOneListOfItsCellsAndNoBar) {
  TOzm_Grid* g = Grid(10, 30, 1, 6, 0, 2);
  EXPECT_EQ(g->Mode, 2);
  EXPECT_TRUE(g->TabButtons.empty());
  ASSERT_EQ(g->ItemLists.size(), 1u);
  EXPECT_EQ(g->ItemLists[0].size(), 6u);
  EXPECT_EQ(g->ItemCounts, std::vector<uint16_t>{6});
  EXPECT_EQ(g->ScrollBar, nullptr);
  ASSERT_EQ(g->Cells.size(), 6u);
  // The sixth column starts at the grid's left 10, plus the border of 4, plus 5 times 40, which is
  // 214.
  EXPECT_EQ(g->Cells[5][0]->Left, 10 + 4 + 200);
  EXPECT_EQ(g->Cells[5][0]->Top, 30 + 4);
  // Cells are placed in the window's coordinates.
  const TPoint client = W->GetClientOrigin();
  EXPECT_EQ(g->Cells[0][0]->ScreenOrigin().X, client.X + 14);
}

TEST_F(ItemGridTest, BagLayoutLoadsTheFourSectionsAndHidesReservedSlots) {
  // The last value of a slot is its mark. Marks 0 and 128 load as State 1 and are drawn; mark 5
  // loads as State 3 and keeps its place without being drawn.
  Game.Bag[0] = {{100, 1, 2, 0}, {101, 0, 0, 5}, {102, 0, 0, 128}};
  Game.Bag[3] = {{400, 0, 0, 0}};
  TOzm_Grid* g = BagGrid();
  EXPECT_EQ(g->Mode, 1);
  EXPECT_EQ(g->ByKind, 1);
  EXPECT_EQ(g->TabButtons.size(), 4u);
  EXPECT_EQ(g->TabButtons[0]->Selected, 1);
  // Tabs are 50 apart, so the third starts 100 from the grid's left edge, and they sit 20 above
  // its top.
  EXPECT_EQ(g->TabButtons[2]->Left, 20 + 100);
  EXPECT_EQ(g->TabButtons[2]->Top, 40 - 20);
  EXPECT_EQ(g->Cells.size(), 5u);
  EXPECT_EQ(g->Cells[0].size(), 4u);
  ASSERT_NE(g->ScrollBar, nullptr);
  EXPECT_EQ(g->ScrollBar->PageRows, 4);
  EXPECT_EQ(g->ScrollBar->TrackWidth, 26);
  EXPECT_EQ(g->ScrollBar->Thumb->MaxPos, 40 + 120);
  EXPECT_EQ(g->ScrollBar->Thumb->MinPos, 40 + 28);
  // A count is the length of the section, hidden slots included: the first tab shows two items and
  // still counts 3.
  EXPECT_EQ(g->ItemCounts, (std::vector<uint16_t>{3, 0, 0, 1}));
  const std::vector<TOzm_GridItem>& list = g->ItemLists[0];
  EXPECT_EQ(list[0].State, 1);
  EXPECT_EQ(list[0].Value, 1);
  EXPECT_EQ(list[0].ItemTag, 2);
  EXPECT_EQ(list[0].Side, 1);
  EXPECT_EQ(list[1].State, 3);
  EXPECT_EQ(list[2].State, 1);
  Show();
  EXPECT_TRUE(IconAt(At(*g, 0, 0)));
  EXPECT_FALSE(IconAt(At(*g, 1, 0)));
  EXPECT_TRUE(IconAt(At(*g, 2, 0)));
}

TEST_F(ItemGridTest, ChildLayoutCopiesTheShownSlotsOfItsFilledLength) {
  Game.Storage[1] = std::vector<TUiBagSlot>(310);
  Game.Storage[1][0] = {7, 0, 0, 0};
  Game.Storage[1][1] = {8, 0, 0, 3};
  Game.Storage[1][2] = {9, 0, 0, 128};
  auto* g = new TOzm_Grid(W);
  g->SetBounds(20, 40, 204, 164);
  g->BuildChildBag();
  EXPECT_EQ(g->ByKind, 1);
  EXPECT_EQ(g->Mode, 1);
  // Three slots are filled, so the list gets three. Item 8 is hidden by its mark and skipped, 9
  // moves up, and the last slot stays empty.
  EXPECT_EQ(Numbers(g->ItemLists[1]), (std::vector<uint16_t>{7, 9, 0}));
  EXPECT_EQ(g->ItemCounts[1], 3);
}

TEST_F(ItemGridTest, FilteredLayoutKeepsWhatTheKindAsks) {
  // 61905 lies in the fourth tab's range of kind 1; 37297 is one of the third tab's
  // items of kind 2.
  Game.Bag[2] = {{37297, 0, 0, 0}, {500, 0, 0, 0}};
  // The second entry of each section is one the filter must drop: kind 1 keeps 61905 but not
  // 61922, and kind 2 keeps 37297 but not 500.
  Game.Bag[3] = {{61905, 0, 0, 0}, {61922, 0, 0, 0}};
  auto* g1 = new TOzm_Grid(W);
  g1->BuildFiltered(1);
  EXPECT_EQ(Numbers(g1->ItemLists[3]), std::vector<uint16_t>{61905});
  EXPECT_TRUE(g1->ItemLists[2].empty());
  EXPECT_EQ(g1->ByKind, 1);
  auto* g2 = new TOzm_Grid(W);
  g2->BuildFiltered(2);
  EXPECT_EQ(Numbers(g2->ItemLists[2]), std::vector<uint16_t>{37297});
  EXPECT_TRUE(g2->ItemLists[3].empty());
  auto* g9 = new TOzm_Grid(W);
  // A kind without a rule keeps nothing, rather than letting everything through.
  g9->BuildFiltered(9);
  for (const auto& list : g9->ItemLists) EXPECT_TRUE(list.empty());
}

TEST_F(ItemGridTest, OversizedSectionsAreCutAndAFullListTakesNoMore) {
  Game.Bag[0] = std::vector<TUiBagSlot>(600, TUiBagSlot{5, 0, 0, 0});
  Game.Storage[0] = std::vector<TUiBagSlot>(400, TUiBagSlot{6, 0, 0, 0});
  TOzm_Grid* bag = BagGrid();
  // The bag is cut at 515 slots and the child bag at 310, whatever length the game hands over.
  EXPECT_EQ(bag->ItemCounts[0], 515);
  auto* child = new TOzm_Grid(W);
  child->BuildChildBag();
  EXPECT_EQ(child->ItemCounts[0], 310);
  // The count is 16 bits wide: the 65,536th slot is refused.
  TOzm_Grid* g = Grid(10, 300, 1, 1, 0, 2);
  // List and count are set together because they have to agree. 65,535 is the largest count 16
  // bits hold; one more would wrap it to 0.
  g->ItemLists[0].assign(65535, TOzm_GridItem{9, 0, 0, 0, 1, 1, 2});
  g->ItemCounts[0] = 65535;
  g->AddItem(1, 10, 0, 0, 1);
  // Slot 70000 lies past the end, where this call normally appends, so the limit must hold on this
  // path as well as in AddItem.
  g->PlaceItemAt(10, 0, 0, 0, 1, 70000, 1);
  EXPECT_EQ(g->ItemLists[0].size(), 65535u);
  EXPECT_EQ(g->ItemCounts[0], 65535);
}

TEST_F(ItemGridTest, AddingToAFullTabAppendsASlotAndGrowsTheScrollRange) {
  TOzm_Grid* g = BagGrid();
  // Twenty items fill the 5 by 4 cells exactly, so the next one must lengthen the list.
  for (int i = 0; i < 20; ++i) g->PutItem(1, static_cast<uint16_t>(100 + i), 0, 0, 0);
  ASSERT_EQ(g->ItemCounts[0], 20);
  g->AddItem(1, 999, 0, 0, 0);
  EXPECT_EQ(g->ItemCounts[0], 21);
  EXPECT_EQ(g->ItemLists[0].size(), 21u);
  EXPECT_EQ(g->ItemLists[0][20].ItemNo, 999);
  EXPECT_EQ(g->ItemLists[0][20].Movable, 0);
  EXPECT_EQ(g->ScrollBar->RowCount, 8);  // 21 div 5 + 4
  // A cleared slot is filled again before the list grows.
  g->RemoveItem(105, 0, 0, 1, -1);
  g->AddItem(1, 998, 0, 0, 0);
  EXPECT_EQ(g->ItemCounts[0], 21);
  EXPECT_EQ(g->ItemLists[0][5].ItemNo, 998);
  // The reused slot comes out movable, while the slot appended by the same kind of call above did
  // not.
  EXPECT_EQ(g->ItemLists[0][5].Movable, 1);
  // Tabs outside the grid are ignored.
  g->AddItem(5, 1, 0, 0, 1);
  g->PutItem(0, 1, 0, 0, 0);
  EXPECT_EQ(g->ItemCounts, (std::vector<uint16_t>{21, 0, 0, 0}));
}

TEST_F(ItemGridTest, PutItemHidesReservedMarksAndAddByKindPicksTheTab) {
  TOzm_Grid* g = BagGrid();
  g->PutItem(2, 50, 0, 0, 5);
  g->PutItem(2, 51, 0, 0, 128);
  EXPECT_EQ(g->ItemLists[1][0].State, 3);
  EXPECT_EQ(g->ItemLists[1][1].State, 1);
  // The game assigns item 3400 to tab 4, counted from 1, which is ItemLists[3].
  Game.Sections = {{3400, 4}};
  g->AddItemByKind(3400, 1, 2, 0, 1);
  g->AddItemByKind(4000, 1, 2, 0, 1);  // a kind no tab takes
  EXPECT_EQ(Numbers(g->ItemLists[3]), std::vector<uint16_t>{3400});
  EXPECT_EQ(g->ItemCounts, (std::vector<uint16_t>{0, 2, 0, 1}));
}

TEST_F(ItemGridTest, RemovalClearsSlotsWithoutShorteningTheLists) {
  Game.Sections = {{10, 1}};
  TOzm_Grid* g = BagGrid();
  for (int i = 0; i < 3; ++i) g->PutItem(1, 10, 1, 1, 0);
  // Only the first of three equal items goes. The slots behind it do not move up, so a slot number
  // stays valid after a removal.
  g->RemoveItem(10, 1, 1, 1, -1);
  EXPECT_EQ(Numbers(g->ItemLists[0]), (std::vector<uint16_t>{0, 10, 10}));
  g->RemoveItem(10, 1, 1, 1, 0);  // slot 0 holds nothing that matches now
  EXPECT_EQ(Numbers(g->ItemLists[0]), (std::vector<uint16_t>{0, 10, 10}));
  // A slot number restricts the removal to that slot: the match in slot 1 stays, though it comes
  // first.
  g->RemoveItem(10, 1, 1, 1, 2);
  EXPECT_EQ(Numbers(g->ItemLists[0]), (std::vector<uint16_t>{0, 10, 0}));
  g->RemoveItem(10, 1, 1, 9, -1);
  // These two puts refill the cleared slots 0 and 2, giving three tens again. Removing two by kind
  // then clears slots 0 and 1 and leaves slot 2.
  g->PutItem(1, 10, 1, 1, 0);
  g->PutItem(1, 10, 1, 1, 0);
  g->RemoveItemsByKind(10, 1, 1, 2);
  EXPECT_EQ(Numbers(g->ItemLists[0]), (std::vector<uint16_t>{0, 0, 10}));
  EXPECT_EQ(g->ItemCounts[0], 3);
}

TEST_F(ItemGridTest, MoveAllToEmptiesTheTabIntoTheOtherGridByKind) {
  Game.Sections = {{10, 1}, {20, 2}};
  TOzm_Grid* from = Grid(10, 300, 1, 4, 0, 2);
  TOzm_Grid* to = BagGrid();
  from->PlaceItemAt(10, 0, 0, 0, 1, 0, 0);
  // Slot 0 is named again, but with a last argument of 0 the item takes the first empty slot, so
  // it lands beside item 10 and does not replace it.
  from->PlaceItemAt(20, 0, 0, 0, 1, 0, 0);
  from->MoveAllTo(1, *to);
  // The source keeps its four slots, now empty; in the other grid the game's sections decide the
  // tab for each item.
  EXPECT_EQ(Numbers(from->ItemLists[0]), (std::vector<uint16_t>{0, 0, 0, 0}));
  EXPECT_EQ(Numbers(to->ItemLists[0]), std::vector<uint16_t>{10});
  EXPECT_EQ(Numbers(to->ItemLists[1]), std::vector<uint16_t>{20});
}

TEST_F(ItemGridTest, MarksAndTheThirdTabDecideWhatIsDrawn) {
  TOzm_GridItem s{47040, 0, 0, 0, 1, 1, 1};
  EXPECT_TRUE(TOzm_Grid::Drawable(s, 0));
  // The second argument is the tab from 0. Index 2 is stricter than the others: it refuses 47040,
  // which tabs 0 and 3 draw, and accepts 47073.
  EXPECT_FALSE(TOzm_Grid::Drawable(s, 2));
  EXPECT_TRUE(TOzm_Grid::Drawable(s, 3));
  s.ItemNo = 47073;
  EXPECT_TRUE(TOzm_Grid::Drawable(s, 2));
  // Mark 16 hides an item while 15 and 128 do not, so this is no simple upper limit.
  s.Mark = 16;
  EXPECT_FALSE(TOzm_Grid::Drawable(s, 0));
  s.Mark = 128;
  EXPECT_TRUE(TOzm_Grid::Drawable(s, 0));
  s.Mark = 15;
  EXPECT_TRUE(TOzm_Grid::Drawable(s, 0));
  // State 3 hides the item even with mark 15, which was drawn a moment ago.
  s.State = 3;
  EXPECT_FALSE(TOzm_Grid::Drawable(s, 0));

  // On screen: the same item on the first and on the third tab.
  TOzm_Grid* g = BagGrid();
  g->PutItem(1, 47040, 0, 0, 0);
  g->PutItem(3, 47040, 0, 0, 0);
  Show();
  EXPECT_TRUE(IconAt(At(*g, 0, 0)));
  // SelectTab takes the wanted tab from the window's Tag, so the Tag has to be set first.
  W->Tag = 2;
  g->SelectTab();
  // The icon of the first tab is still on record and would make the check below fail.
  Paint.Clear();
  Frame();
  EXPECT_FALSE(IconAt(At(*g, 0, 0)));
  EXPECT_EQ(g->Tag, 2);
  EXPECT_EQ(g->TabButtons[2]->Selected, 1);
  EXPECT_EQ(g->TabButtons[0]->Selected, 0);
}

TEST_F(ItemGridTest, SortingOrdersEachTabByItemNumberWithEmptySlotsLast) {
  TOzm_Grid* g = Grid(10, 30, 1, 4, 0, 2);
  const uint16_t items[] = {30, 0, 10, 20};
  for (int i = 0; i < 4; ++i) g->ItemLists[0][static_cast<size_t>(i)].ItemNo = items[i];
  g->SortItems();
  EXPECT_EQ(Numbers(g->ItemLists[0]), (std::vector<uint16_t>{10, 20, 30, 0}));

  TOzm_Grid* m = Grid(10, 80, 1, 3, 0, 2);
  m->ItemLists[0][0].ItemNo = 30;
  // Mark 17 pins this slot. The items around it are sorted, 30 and 20 becoming 20 and 30, while 10
  // stays in the middle although it is the smallest.
  m->ItemLists[0][1] = {10, 0, 0, 17, 1, 1, 2};
  m->ItemLists[0][2].ItemNo = 20;
  m->SortItems();
  EXPECT_EQ(Numbers(m->ItemLists[0]), (std::vector<uint16_t>{20, 10, 30}));
  EXPECT_EQ(m->ItemLists[0][1].Mark, 17);
}

TEST_F(ItemGridTest, DescriptionShowsAfterMoreThan400MsOfRestOnce) {
  TOzm_Grid* g = Grid(10, 30, 1, 2, 0, 2);
  g->PlaceItemAt(321, 4, 5, 0, 1, 0, 0);
  Show();
  TOzm_GridImage* cell = g->Cells[0][0];
  const TPoint c = At(*g, 0, 0);
  MoveTo(c.X, c.Y);
  cell->MouseEnter(0, 0);  // the stage drawing's enter event
  Advance(400);
  EXPECT_TRUE(Game.Shown.empty());
  Advance(1);
  const TPoint o = cell->ScreenOrigin();
  ASSERT_EQ(Game.Shown.size(), 1u);
  // The description gets the item's value and tag from the slot, and the cell's own corner rather
  // than the mouse position.
  EXPECT_EQ(Game.Shown[0], (TFakeGridGame::TInfo{321, 4, 5, o.X, o.Y, -1}));
  Advance(1000);
  EXPECT_EQ(Game.Shown.size(), 1u);
  // Leaving and coming back starts again.
  cell->MouseLeave(0, 0);
  cell->MouseEnter(0, 0);
  // The wait counts from the new entry, so time spent before the leave does not shorten it.
  Advance(401);
  EXPECT_EQ(Game.Shown.size(), 2u);
  // An empty cell shows nothing.
  g->Cells[1][0]->MouseEnter(0, 0);
  Advance(1000);
  EXPECT_EQ(Game.Shown.size(), 2u);
}

TEST_F(ItemGridTest, DragFromTheBagOntoAStallFillsItsFirstEmptySlotAndHidesTheBagSlot) {
  Game.Bag[0] = {{100, 7, 8, 0}, {101, 0, 0, 0}};
  TOzm_Grid* bag = BagGrid();
  TOzm_Grid* stall = Grid(300, 40, 1, 4, 0, 2);
  stall->Caption = "stall";
  // Slot 0 is taken beforehand, so the item must go to slot 1, the first empty one, though it is
  // dropped on cell 3.
  stall->PlaceItemAt(555, 0, 0, 0, 1, 0, 0);
  std::vector<std::string> events;
  stall->OnCanAccept = [&](uint16_t item, int32_t tab) {
    events.push_back("accept " + std::to_string(item) + " " + std::to_string(tab));
    return true;
  };
  // The handlers have to return true; a false from one can call off the drop, as the refusal test
  // shows for two of them.
  stall->OnItemIn = [&](uint16_t item, uint16_t value, uint8_t tag, uint8_t swap, uint16_t slot,
                        const std::string& from) {
    events.push_back("in " + std::to_string(item) + " " + std::to_string(value) + " " + std::to_string(tag) + " " +
                     std::to_string(swap) + " " + std::to_string(slot) + " " + from);
    return true;
  };
  stall->OnItemFrom = [&](uint16_t item, uint16_t, uint8_t, uint8_t swap, uint16_t slot, const std::string& to) {
    events.push_back("from " + std::to_string(item) + " " + std::to_string(swap) + " " + std::to_string(slot) + " " +
                     to);
    return true;
  };
  Show();
  const TPoint from = At(*bag, 0, 0), to = At(*stall, 3, 0);
  Press(from.X, from.Y);
  EXPECT_EQ(H->DragSource, bag->Cells[0][0]);
  MoveTo(to.X, to.Y);
  EXPECT_EQ(H->Hover, stall->Cells[3][0]);
  // The dragged icon follows the mouse.
  EXPECT_TRUE(IconAt(to));
  Release(to.X, to.Y);
  EXPECT_EQ(H->DragSource, nullptr);
  // All three handlers belong to the receiving grid. The "in" event names the cell dropped on (3)
  // and the source's caption; the "from" event names the source slot (0) and the receiver's
  // caption.
  EXPECT_EQ(events, (std::vector<std::string>{"accept 100 0", "in 100 7 8 0 3 bag", "from 100 0 0 stall"}));
  EXPECT_EQ(Numbers(stall->ItemLists[0]), (std::vector<uint16_t>{555, 100, 0, 0}));
  EXPECT_EQ(stall->ItemLists[0][1].Value, 7);
  // The source slot stays in the list as an empty, hidden and fixed place, so the slots after it
  // keep their numbers.
  const TOzm_GridItem& left = bag->ItemLists[0][0];
  EXPECT_EQ(left.ItemNo, 0);
  EXPECT_EQ(left.State, 3);
  EXPECT_EQ(left.Movable, 0);
  EXPECT_EQ(left.Side, 1);
  Paint.Clear();
  Frame();
  EXPECT_FALSE(IconAt(from));
  EXPECT_TRUE(IconAt(At(*stall, 1, 0)));
}

TEST_F(ItemGridTest, ADropOutsideEveryGridOrOnTheSameGridChangesNothing) {
  Game.Bag[0] = {{100, 0, 0, 0}};
  TOzm_Grid* bag = BagGrid();
  TOzm_Grid* stall = Grid(300, 40, 1, 4, 0, 2);
  Show();
  const auto bagBefore = Numbers(bag->ItemLists[0]);
  const auto stallBefore = Numbers(stall->ItemLists[0]);
  // The window covers 50 to 750 across and 40 to 560 down. The first drop falls inside it but
  // clear of both grids; 790, 590 lies outside it.
  Drag(At(*bag, 0, 0), {W->GetClientOrigin().X + 650, W->GetClientOrigin().Y + 450});  // the bare window
  Drag(At(*bag, 0, 0), {790, 590});                                                     // off every window
  Drag(At(*bag, 0, 0), At(*bag, 3, 1));                                                 // inside the bag
  EXPECT_EQ(Numbers(bag->ItemLists[0]), bagBefore);
  // A failed drag must also leave the slot visible and ready to be dragged again.
  EXPECT_EQ(bag->ItemLists[0][0].State, 1);
  EXPECT_EQ(Numbers(stall->ItemLists[0]), stallBefore);
  EXPECT_EQ(H->DragSource, nullptr);
  Frame();
  EXPECT_TRUE(IconAt(At(*bag, 0, 0)));
}

TEST_F(ItemGridTest, RefusalsLeaveBothGridsAsTheyWere) {
  TOzm_Grid* a = Grid(10, 40, 1, 3, 0, 2);
  TOzm_Grid* b = Grid(300, 40, 1, 3, 0, 3);
  a->PlaceItemAt(100, 0, 0, 0, 1, 0, 0);
  Show();
  struct TCase {
    const char* Name;
    std::function<void()> Set;
  };
  // Each case breaks one condition of a drop that would otherwise succeed. For "same side" the
  // item's Side and the target's Mode are both set to 7, since a grid refuses items whose Side
  // equals its Mode.
  const TCase cases[] = {
      {"event refuses", [&] { b->OnItemFrom = [](auto...) { return false; }; }},
      {"accept refuses", [&] { b->OnCanAccept = [](uint16_t, int32_t) { return false; }; }},
      {"source locked", [&] { a->Locked = 1; }},
      {"same side", [&] { b->Mode = a->ItemLists[0][0].Side = 7; }},
      {"not movable", [&] { a->ItemLists[0][0].Movable = 0; }},
  };
  for (const TCase& c : cases) {
    c.Set();
    Drag(At(*a, 0, 0), At(*b, 1, 0));
    EXPECT_EQ(Numbers(a->ItemLists[0]), (std::vector<uint16_t>{100, 0, 0})) << c.Name;
    EXPECT_EQ(Numbers(b->ItemLists[0]), (std::vector<uint16_t>{0, 0, 0})) << c.Name;
    // Undoes every change a case can make. Anything left over would refuse the next drop too and
    // hide a case that no longer works.
    b->OnItemFrom = nullptr;
    b->OnCanAccept = nullptr;
    a->Locked = 0;
    b->Mode = 3;
    a->ItemLists[0][0] = {100, 0, 0, 0, 1, 1, 2};
  }
}

TEST_F(ItemGridTest, SwapBetweenFreeFormGridsExchangesTheItems) {
  TOzm_Grid* a = Grid(10, 40, 1, 3, 0, 2);
  TOzm_Grid* b = Grid(300, 40, 1, 3, 0, 3);
  a->PlaceItemAt(100, 1, 0, 0, 1, 0, 0);
  b->PlaceItemAt(0, 0, 0, 0, 0, 0, 0);
  // The last argument 1 puts the item into the named slot 1, not the empty slot 0, so that the
  // drop below lands on a filled cell.
  b->PlaceItemAt(200, 2, 0, 0, 1, 1, 1);
  std::vector<std::string> events;
  b->OnItemOut = [&](uint16_t item, uint16_t, uint8_t, uint8_t swap, uint16_t slot, const std::string& c) {
    events.push_back("out " + std::to_string(item) + " " + std::to_string(swap) + " " + std::to_string(slot) + c);
    return true;
  };
  b->OnItemIn = [&](uint16_t item, uint16_t, uint8_t, uint8_t swap, uint16_t slot, const std::string&) {
    events.push_back("in " + std::to_string(item) + " " + std::to_string(swap) + " " + std::to_string(slot));
    return true;
  };
  Show();
  Drag(At(*a, 0, 0), At(*b, 1, 0));
  // The item leaving is announced before the one arriving; both events carry swap 1 and the slot
  // dropped on.
  EXPECT_EQ(events, (std::vector<std::string>{"out 200 1 1", "in 100 1 1"}));
  EXPECT_EQ(Numbers(a->ItemLists[0]), (std::vector<uint16_t>{200, 0, 0}));
  // The value travels with the item: 200 arrives with its 2, not with the 1 that belonged to item
  // 100.
  EXPECT_EQ(a->ItemLists[0][0].Value, 2);
  EXPECT_EQ(Numbers(b->ItemLists[0]), (std::vector<uint16_t>{0, 100, 0}));
  // A grid that takes no swaps refuses a drop on a filled cell.
  b->NoSwap = 1;
  Drag(At(*a, 0, 0), At(*b, 1, 0));
  EXPECT_EQ(Numbers(a->ItemLists[0]), (std::vector<uint16_t>{200, 0, 0}));
  EXPECT_EQ(Numbers(b->ItemLists[0]), (std::vector<uint16_t>{0, 100, 0}));
}

TEST_F(ItemGridTest, ADropOntoAFilledCellOfAByKindGridMovesTheItemOnce) {
  Game.Sections = {{100, 1}, {300, 1}};
  Game.Bag[0] = {{300, 0, 0, 0}};
  TOzm_Grid* bag = BagGrid();
  TOzm_Grid* stall = Grid(300, 40, 1, 3, 0, 2);
  stall->PlaceItemAt(100, 0, 0, 0, 1, 0, 0);
  Show();
  Drag(At(*stall, 0, 0), At(*bag, 0, 0));
  // A bag sorts by kind, so the drop does not exchange the two: 300 keeps its slot and 100 is
  // appended to the tab the game gives it.
  EXPECT_EQ(Numbers(bag->ItemLists[0]), (std::vector<uint16_t>{300, 100}));
  // The stall no longer offers it: it cannot be dragged a second time.
  EXPECT_EQ(stall->ItemLists[0][0].ItemNo, 0);
  EXPECT_EQ(stall->ItemLists[0][0].State, 3);
}

TEST_F(ItemGridTest, ATabComesBackAtTheRowItWasScrolledTo) {
  TOzm_Grid* g = BagGrid();
  for (int i = 0; i < 40; ++i) g->PutItem(1, static_cast<uint16_t>(100 + i), 0, 0, 0);
  Show();
  // Forty items in rows of five make 8 rows, plus 4, which gives 12. PutItem was used to fill the
  // tab, so the test sets the count itself before it scrolls.
  g->ScrollBar->SetCount(40 / 5 + 4);
  g->ScrollRows(3);
  Frame();
  EXPECT_EQ(g->FirstRows[0], 3);
  // The first cell shows slot 3 times 5, which is 15.
  EXPECT_EQ(g->Cells[0][0]->SlotNo(), 15);
  W->Tag = 1;
  g->SelectTab();
  Frame();
  EXPECT_EQ(g->ScrollBar->FirstRow, 0);
  // An empty tab has 0 / 5 + 4 = 4 rows, just one page, so the row of the first tab cannot carry
  // over to it.
  EXPECT_EQ(g->ScrollBar->RowCount, 4);
  W->Tag = 0;
  g->SelectTab();
  Frame();
  EXPECT_EQ(g->ScrollBar->FirstRow, 3);
  EXPECT_EQ(g->Cells[0][0]->SlotNo(), 15);
}

TEST_F(ItemGridTest, ClickingATabSelectsIt) {
  Paint.Numbers = {{"tab001s", 61}, {"tab002s", 62}, {"tab003s", 63}, {"tab004s", 64},
                   {"tab001", 61},  {"tab002", 62},  {"tab003", 63},  {"tab004", 64}};
  // Each tab picture is given a solid area of 112 by 20, and the click below at 30, 10 falls
  // inside it.
  for (int i = 61; i <= 64; ++i) Paint.Opaque[i] = {TRect{0, 0, 112, 20}};
  TOzm_Grid* g = BagGrid();
  Show();
  Twb_TabButton* third = g->TabButtons[2];
  const TPoint o = third->ScreenOrigin();
  Press(o.X + 30, o.Y + 10);
  Release(o.X + 30, o.Y + 10);
  EXPECT_EQ(g->Tag, 2);
  EXPECT_EQ(third->Selected, 1);
  EXPECT_EQ(g->TabButtons[0]->Selected, 0);
}

TEST_F(ItemGridTest, CellEventsReportTheSlot) {
  TOzm_Grid* g = Grid(10, 40, 2, 3, 0, 2);
  g->PlaceItemAt(100, 1, 2, 0, 1, 0, 0);
  // The list starts with 3 slots, so slot 4 is beyond it. The item is appended as slot 3, without
  // leaving a gap.
  g->PlaceItemAt(200, 3, 4, 0, 1, 4, 1);  // past the last slot: appended
  EXPECT_EQ(g->ItemCounts[0], 4);
  EXPECT_EQ(Numbers(g->ItemLists[0]), (std::vector<uint16_t>{100, 0, 0, 200}));
  std::vector<std::string> ups, rights;
  g->OnCellUp = [&](uint16_t item, uint16_t, uint8_t, uint8_t, uint16_t slot, int32_t) {
    ups.push_back(std::to_string(item) + "@" + std::to_string(slot));
  };
  g->OnCellRightDown = [&](uint16_t item, uint16_t, uint8_t, uint8_t, uint16_t slot, int32_t) {
    rights.push_back(std::to_string(item) + "@" + std::to_string(slot));
  };
  Show();
  // Slots run along the rows: row 1 of a grid with three columns starts at 1 times 3, which is
  // slot 3.
  const TPoint c = At(*g, 0, 1);  // slot 3
  Press(c.X, c.Y);
  Release(c.X, c.Y);
  Press(c.X, c.Y, TMouseButton::mbRight);
  Release(c.X, c.Y, TMouseButton::mbRight);
  // This cell is slot 1, which is empty, so neither handler is called and both lists below keep
  // their single entry.
  const TPoint e = At(*g, 1, 0);  // empty
  Press(e.X, e.Y);
  Release(e.X, e.Y);
  Press(e.X, e.Y, TMouseButton::mbRight);
  EXPECT_EQ(ups, std::vector<std::string>{"200@3"});
  EXPECT_EQ(rights, std::vector<std::string>{"200@3"});
}

}  // namespace
