// The TB kit's list box, clickable label, item grid and animation widget, driven
// through the window stack on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeGridGame.h"
#include "UiDriver.h"
#include "ui/Button.h"
#include "ui/kits/TB_Animation.h"
#include "ui/kits/TB_Image.h"
#include "ui/kits/TB_ItemGrid.h"
#include "ui/kits/TB_Label.h"
#include "ui/kits/TB_ListBox.h"

namespace {

class TBWidgetsTest : public TUiDriverTest {
 protected:
  TBWidgetsTest() {
    int no = 300;
    for (const char* key : {"lote02", "ash011", "ash013", "ash014", "tel006", "strip"}) Paint.Numbers[key] = no++;
    for (const char* key : {"ash013", "ash014"}) Paint.Opaque[Paint.Numbers[key]] = {TRect{0, 0, 100, 100}};
  }

  // A list on a window at the screen's corner, filled with "row0", "row1", ...
  TB_ListBox* List(int items) {
    Twb_Form* w = Window(0, 0, 400, 400);
    auto* list = new TB_ListBox(w);
    for (int i = 0; i < items; ++i) list->AddItem("row" + std::to_string(i));
    Frame();
    return list;
  }
  // The texts of the rows the last frame drew.
  std::vector<std::string> RowsDrawn() {
    Paint.Clear();
    Frame();
    std::vector<std::string> rows;
    for (const auto& t : Paint.Texts) rows.push_back(t.Text);
    return rows;
  }
};

TEST_F(TBWidgetsTest, TheDefaultSkinShowsEighteenRowsOfTwentyEightCharacters) {
  TB_ListBox* list = List(0);
  ASSERT_EQ(list->Rows(), 18);
  const TRect& r = list->RowRects[0];
  EXPECT_EQ((r.Right - r.Left) / 8, 28);
  EXPECT_EQ(list->RowRects[17].Bottom, 10 + 18 * 16);
  // The parts hang on the window, placed against the list's corner.
  EXPECT_EQ(list->Track->Left, 246);
  EXPECT_EQ(list->Thumb->Top, 19);
  EXPECT_EQ(list->DownButton->Top, 293);
}

TEST_F(TBWidgetsTest, RowsShowTheirTextCutToTheRowWithoutSplittingACharacter) {
  TB_ListBox* list = List(0);
  const std::string dbcs = "\xD6\xD0";  // one double-byte character
  struct TCase {
    std::string Stored, Shown;
  };
  const std::vector<TCase> cases = {
      {std::string(28, 'a'), std::string(28, 'a')},
      {std::string(30, 'b'), std::string(27, 'b')},
      {std::string(26, 'c') + dbcs + "dd", std::string(26, 'c') + dbcs},
      {std::string(25, 'e') + dbcs + dbcs, std::string(25, 'e') + dbcs},
  };
  for (const TCase& c : cases) list->AddItem(c.Stored);
  const std::vector<std::string> rows = RowsDrawn();
  ASSERT_EQ(rows.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(rows[i], cases[i].Shown) << i;
}

TEST_F(TBWidgetsTest, StoredTextsAreCutToThirtyBytesOfWholeCharacters) {
  TB_ListBox* list = List(0);
  list->AddItem(std::string(40, 'x'));
  EXPECT_EQ(list->GetItem(0).Text, std::string(30, 'x'));
  // 29 letters and a double-byte character: the character does not fit whole.
  list->AddItem(std::string(29, 'y') + "\xD6\xD0");
  EXPECT_EQ(list->GetItem(1).Text, std::string(29, 'y'));
  list->SetItemText(1, std::string(28, 'z') + "\xD6\xD0" + "q");
  EXPECT_EQ(list->GetItem(1).Text, std::string(28, 'z') + "\xD6\xD0");
}

TEST_F(TBWidgetsTest, ATrackPressPagesTwoPagesOnThenToTheLastPage) {
  TB_ListBox* list = List(50);
  ASSERT_EQ(list->Thumb->Top, 19);
  // A real press on the track below the thumb.
  Press(250, 200);
  Release(250, 200);
  EXPECT_EQ(list->TopIndex, 36u);
  // The thumb now stands where top 36 of 32 puts it (past the track: the list does
  // not clamp); a press below it pages on to the last page.
  H->MouseMove(0, 250, 400);
  list->TrackClicked();
  EXPECT_EQ(list->TopIndex, 32u);
  // From top 10 a press above the thumb goes back to the start.
  list->SetTopIndex(10);
  H->MouseMove(0, 250, 10);
  list->TrackClicked();
  EXPECT_EQ(list->TopIndex, 0u);
}

TEST_F(TBWidgetsTest, ButtonsScrollOneRowWithinTheList) {
  TB_ListBox* list = List(20);
  list->ScrollUp();
  EXPECT_EQ(list->TopIndex, 0u);
  Press(250, 299);  // the down button
  EXPECT_EQ(list->TopIndex, 1u);
  list->ScrollDown();
  list->ScrollDown();  // 20 - 18 = 2 is the last top
  EXPECT_EQ(list->TopIndex, 2u);
  EXPECT_EQ(RowsDrawn().front(), "row2");
}

TEST_F(TBWidgetsTest, SelectionModesAndEvents) {
  TB_ListBox* list = List(5);
  std::vector<std::string> events;
  list->OnItemClick = [&](int32_t i) { events.push_back("item " + std::to_string(i)); };
  list->OnClick = [&] { events.push_back("click"); };
  list->OnDblClick = [&] { events.push_back("double"); };
  // Row 1 spans y 26 .. 41 on the window at (0, 0).
  Press(20, 30);
  EXPECT_EQ(events, (std::vector<std::string>{"item 1", "click"}));
  EXPECT_EQ(list->GetItem(1).Selected, 1);
  EXPECT_EQ(list->LastIndex, 1);
  list->DblClick();
  EXPECT_EQ(events.back(), "double");
  Press(20, 46);  // row 2: the only selection moves
  EXPECT_EQ(list->GetItem(1).Selected, 0);
  EXPECT_EQ(list->GetItem(2).Selected, 1);
  Press(20, 46);  // again: no row is selected
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list->GetItem(i).Selected, 0);
  list->SelectionMode = 1;
  Press(20, 30);
  Press(20, 46);
  EXPECT_EQ(list->GetItem(1).Selected, 1);
  EXPECT_EQ(list->GetItem(2).Selected, 1);
  // Selected rows are drawn on cyan.
  Paint.Clear();
  Frame();
  EXPECT_EQ(Paint.Texts[1].Back, 0x07FF);
  EXPECT_EQ(Paint.Texts[0].Back, 0);
  EXPECT_EQ(Paint.Texts[0].Color, 0x0841);
}

TEST_F(TBWidgetsTest, AnEmptyListFiresNothing) {
  TB_ListBox* list = List(0);
  int fired = 0;
  list->OnClick = [&] { ++fired; };
  list->OnRightClick = [&] { ++fired; };
  Press(20, 30);
  Press(20, 30, TMouseButton::mbRight);
  EXPECT_EQ(fired, 0);
  Paint.Clear();
  Frame();
  EXPECT_TRUE(Paint.Texts.empty());
}

TEST_F(TBWidgetsTest, DeleteIgnoresAnIndexOutOfRangeAndGetReadsTheReservedArray) {
  TB_ListBox* list = List(3);
  list->DeleteItem(3);
  list->DeleteItem(-1);
  EXPECT_EQ(list->Count, 3);
  list->DeleteItem(1);
  EXPECT_EQ(list->Count, 2);
  EXPECT_EQ(list->GetItem(1).Text, "row2");
  list->ClearAndReserve(4);
  EXPECT_EQ(list->Count, 0);
  list->SetItemText(3, "kept");
  EXPECT_EQ(list->GetItem(3).Text, "kept");  // past the count, inside the array
  EXPECT_EQ(list->GetItem(4).Text, "");
}

TEST_F(TBWidgetsTest, HoverHighlightReportsTheRowOrMinusOneEachFrame) {
  TB_ListBox* list = List(3);
  list->HoverHighlight = true;
  std::vector<int32_t> hovered;
  list->OnRowHover = [&](int32_t i) { hovered.push_back(i); };
  MoveTo(20, 30);
  MoveTo(20, 300);
  Frame();
  EXPECT_EQ(hovered, (std::vector<int32_t>{1, -1, -1}));
}

TEST_F(TBWidgetsTest, DraggingTheThumbMovesTheTopWithinTheTrack) {
  TB_ListBox* list = List(50);
  Press(250, 22);  // on the thumb
  ASSERT_TRUE(list->Dragging);
  MoveTo(250, 22 + 132);  // half of the 264-pixel span
  EXPECT_EQ(list->Thumb->Top, 19 + 132);
  EXPECT_EQ(list->TopIndex, 16u);
  MoveTo(250, 600);  // past the end: the thumb stays
  EXPECT_EQ(list->Thumb->Top, 19 + 132);
  Release(250, 600);
  EXPECT_FALSE(list->Dragging);
}

TEST_F(TBWidgetsTest, TheLabelReportsItsTag) {
  Twb_Form* w = Window(0, 0, 200, 200);
  auto* label = new TB_Label(w);
  label->Tag = 7;
  int32_t got = -1;
  label->OnClick = [&](int32_t tag) { got = tag; };
  label->MouseDown(0, 0, 0);
  EXPECT_EQ(got, 7);
  got = -1;
  label->SetEnabled(false);
  label->MouseDown(0, 0, 0);
  EXPECT_EQ(got, -1);
}

// ---- The item grid ----

class TBItemGridTest : public TBWidgetsTest {
 protected:
  TB_ItemGrid* Grid(int entries) {
    Twb_Form* w = Window(0, 0, 400, 400);
    auto* grid = new TB_ItemGrid(w);
    grid->SetGrid(5, 4);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 5; ++c) grid->Cell(r, c) = TRect{50 + 40 * c, 110 + 40 * r, 32, 32};
    for (int i = 0; i < entries; ++i)
      grid->AddItem({static_cast<uint16_t>(1000 + i), static_cast<uint16_t>(i), static_cast<uint8_t>(i)});
    Frame();
    return grid;
  }
  TFakeGridGame Game;
};

TEST_F(TBItemGridTest, ScrollRowTwoShowsEntriesFiveToEleven) {
  TB_ItemGrid* grid = Grid(12);
  grid->ScrollRow = 2;
  Paint.Clear();
  Frame();
  ASSERT_EQ(Paint.Icons.size(), 7u);
  EXPECT_EQ(Paint.Icons[0], (TPoint{50, 110}));
  EXPECT_EQ(Paint.Icons[6], (TPoint{90, 150}));
  MoveTo(60, 120);
  EXPECT_EQ(grid->HoverIndex, 5);
  MoveTo(140, 160);  // row 1, column 2: no entry
  EXPECT_EQ(grid->HoverIndex, -1);
  MoveTo(100, 160);
  EXPECT_EQ(grid->HoverIndex, 11);
}

TEST_F(TBItemGridTest, TheDescriptionOpensOnceAfterTwoSecondsAndCloses) {
  Grid(12);
  MoveTo(60, 120);
  Advance(2000);
  EXPECT_TRUE(Game.Shown.empty());
  Advance(1);
  ASSERT_EQ(Game.Shown.size(), 1u);
  EXPECT_EQ(Game.Shown[0], (TFakeGridGame::TInfo{1000, 0, 0, 50, 110, -1}));
  Advance(3000);
  EXPECT_EQ(Game.Shown.size(), 1u);
  const int hidden = Game.Hidden;
  MoveTo(100, 120);  // another entry: the wait starts again
  EXPECT_GT(Game.Hidden, hidden);
  Advance(2001);
  ASSERT_EQ(Game.Shown.size(), 2u);
  EXPECT_EQ(Game.Shown[1].ItemNo, 1001);
  MoveTo(10, 10);
  EXPECT_EQ(Game.Hidden, hidden + 2);
}

TEST_F(TBItemGridTest, PressesUseTheEntryOfTheLastDraw) {
  TB_ItemGrid* grid = Grid(3);
  std::vector<int32_t> pressed;
  grid->OnMouseDown = [&](int32_t i) { pressed.push_back(i); };
  MoveTo(100, 120);
  grid->MouseDown(0, 0, 0);
  MoveTo(300, 300);
  grid->MouseDown(0, 0, 0);
  EXPECT_EQ(pressed, (std::vector<int32_t>{1}));
  grid->DeleteItem(3);
  EXPECT_EQ(grid->Count(), 3);
  // Counts set past the cell table show and hit nothing.
  grid->Columns = 9;
  Paint.Clear();
  MoveTo(100, 120);
  EXPECT_TRUE(Paint.Icons.empty());
  EXPECT_EQ(grid->HoverIndex, -1);
  grid->SetGrid(5, 4);
  grid->DeleteItem(0);
  EXPECT_EQ(grid->GetItem(0).ItemNo, 1001);
  EXPECT_EQ(grid->GetItem(5).ItemNo, 0);
}

// ---- The animation widget ----

TEST_F(TBWidgetsTest, AnUnloopedSequenceShowsEveryFrameAndEndsOnce) {
  Twb_Form* w = Window(0, 0, 400, 400);
  auto* anim = new TB_Animation(w);
  anim->SetBounds(0, 0, 20, 30);
  anim->Setup(1, 10, {Paint.Numbers["strip"]}, 150);
  int ends = 0;
  anim->OnSequenceEnd = [&](int32_t) { ++ends; };
  anim->StartFrames();
  std::vector<int> shown;
  for (int i = 0; i < 120; ++i) {
    Paint.Clear();
    Advance(20);
    for (const auto& p : Paint.Pictures)
      if (p.PicNo == Paint.Numbers["strip"] && (shown.empty() || shown.back() != p.Src.Left / 20))
        shown.push_back(p.Src.Left / 20);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim->Animating);
}

TEST_F(TBWidgetsTest, MovementReachesEachWaypointOnceAtTheSpeed) {
  Twb_Form* w = Window(0, 0, 400, 400);
  auto* anim = new TB_Animation(w);
  anim->SetX(10);
  anim->SetY(10);
  std::vector<int32_t> reached;
  int ends = 0;
  anim->OnWaypoint = [&](int32_t, int32_t i) { reached.push_back(i); };
  anim->OnPathEnd = [&](int32_t) { ++ends; };
  // The first waypoint is the start itself: passed over silently.
  anim->SetPath({{10, 10}, {110, 10}, {110, 60}});
  anim->StartMove();
  Advance(5000);
  EXPECT_EQ(anim->X, 60);
  anim->SetSpeed(20);  // the leg goes on from here
  Advance(2000);
  EXPECT_EQ(anim->X, 100);
  Advance(600);
  EXPECT_EQ(reached, (std::vector<int32_t>{1}));
  EXPECT_EQ(anim->X, 110);
  for (int i = 0; i < 30; ++i) Advance(100);
  EXPECT_EQ(reached, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(anim->Moving);
  EXPECT_EQ(anim->Y, 60);
}

TEST_F(TBWidgetsTest, APathOfOnlyTheStartEndsAtOnceAndPlayModeZeroDrawsNothing) {
  Twb_Form* w = Window(0, 0, 400, 400);
  auto* anim = new TB_Animation(w);
  int events = 0;
  anim->OnWaypoint = [&](int32_t, int32_t) { ++events; };
  anim->SetPath({{0, 0}, {0, 0}});
  anim->StartMove();
  EXPECT_FALSE(anim->Moving);
  anim->SetBounds(0, 0, 20, 30);
  anim->Setup(0, 3, {Paint.Numbers["strip"]}, 10);
  anim->StartFrames();
  Paint.Clear();
  Advance(20);
  Advance(20);
  EXPECT_TRUE(Paint.Pictures.empty());
  EXPECT_EQ(anim->FramePosition, 2);
  EXPECT_EQ(events, 0);
}

}  // namespace
