/*
 * Tests the scrolling controls by sending presses, moves and releases through the window stack and
 * reading back rows, positions and drawn pictures. The parts share one scheme: a position is
 * scaled to the travel of the thumb, a drag scales the travel back to a position, and both are
 * held within their limits. The first group covers the plain bar and its free-standing thumb, the
 * next the pop-up list, which closes on outside presses, and the last a list window with a close
 * button. Empty ranges and thumbs without travel come up in each group, because the scaling would
 * divide by zero there.
 */
#include <gtest/gtest.h>

#include "UiDriver.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/PopForm.h"
#include "ui/ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/ScrollForm.h"

namespace {

class ScrollTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    Back = Window(0, 0, 800, 600);
  }
  // A bar at (100, 50), 20 x 200: arrows 18 x 20, track y 28..172 (144 long), a
  // 20 x 20 thumb; range 0..10 in steps of 3.
  Twb_ScrollBar* NewBar() {
    auto* bar = new Twb_ScrollBar(Back);
    bar->SetBounds(100, 50, 20, 200);
    bar->ArrowWidth = 18;
    bar->ArrowHeight = 20;
    bar->TrackWidth = 18;
    bar->TrackLength = 144;
    bar->ThumbWidth = 20;
    bar->ThumbHeight = 20;
    bar->Step = 3;
    bar->UpPicture = 11;
    bar->DownPicture = 12;
    bar->ThumbPicture = 13;
    bar->OnChange = [this] { ++Changes; };
    Back->SetVisible(true);
    return bar;
  }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  Twb_Form* Back = nullptr;
  int Changes = 0;
};

TEST_F(ScrollTest, ArrowClicksStepWithinTheRangeAndReportOnlyChanges) {
  auto* bar = NewBar();
  bar->SetParams(0, 10, 9);
  // The thumb can travel 144 - 20 = 124 pixels, so position 9 of 10 puts it at 111.
  EXPECT_EQ(bar->ThumbPos, 9 * 124 / 10);
  // A step of 3 from 9 would give 12; it is cut to 10 and still counts as one change. The next
  // click finds the bar at its end and reports nothing.
  Click(110, 230);  // bottom arrow
  EXPECT_EQ(bar->Position, 10);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(bar->ThumbPos, 124);
  Click(110, 230);
  EXPECT_EQ(bar->Position, 10);
  EXPECT_EQ(Changes, 1);
  Click(110, 60);  // top arrow
  EXPECT_EQ(bar->Position, 7);
  EXPECT_EQ(Changes, 2);
  // The track above the thumb does not page.
  Click(110, 90);
  // At position 7 the thumb starts at 50 + 28 + 86 = 164, so the click at y 90 hit bare track.
  EXPECT_EQ(bar->Position, 7);
  EXPECT_EQ(Changes, 2);
}

TEST_F(ScrollTest, ThePressedArrowIsDrawnForOneFrame) {
  auto* bar = NewBar();
  bar->SetParams(0, 10, 0);
  Press(110, 230);
  Paint.Clear();
  Frame();
  ASSERT_EQ(Paint.Pictures.size(), 2u);
  EXPECT_EQ(Paint.Pictures[0].PicNo, 12);
  EXPECT_EQ(Paint.Pictures[0].X, 104);
  EXPECT_EQ(Paint.Pictures[0].Y, 50 + 200 - 20 - 4);
  // The pressed look is the second 18-pixel frame of the arrow's picture.
  EXPECT_EQ(Paint.Pictures[0].Src, (TRect{18, 0, 36, 20}));
  EXPECT_EQ(Paint.Pictures[1].PicNo, 13);
  EXPECT_EQ(Paint.Pictures[1].Y, 50 + 28 + bar->ThumbPos);
  Paint.Clear();
  Frame();
  // The mouse button is still down here, so drawing the arrow once, not the release, ends its
  // pressed look.
  ASSERT_EQ(Paint.Pictures.size(), 1u);
  EXPECT_EQ(Paint.Pictures[0].PicNo, 13);
  Release(110, 230);
}

TEST_F(ScrollTest, DraggingTheThumbSetsThePositionAndTheReleaseSnapsIt) {
  auto* bar = NewBar();
  bar->SetParams(0, 10, 0);
  // The pointer takes the thumb 5 pixels below its top. The same 5 is in the later moves, so the
  // last number in each is how far the thumb has gone.
  Press(105, 50 + 28 + 5);
  EXPECT_EQ(bar->ThumbDragging, 1);
  MoveTo(105, 50 + 28 + 5 + 62);
  EXPECT_EQ(bar->ThumbPos, 62);
  EXPECT_EQ(bar->Position, 5);
  EXPECT_EQ(Changes, 1);
  MoveTo(105, 500);  // held at the end of the track
  EXPECT_EQ(bar->ThumbPos, 124);
  EXPECT_EQ(bar->Position, 10);
  // 70 pixels of 124 come to 5.6, which counts as position 5. The release then moves the thumb
  // back to 5 x 124 / 10 = 62.
  MoveTo(105, 50 + 28 + 5 + 70);
  Release(105, 50 + 28 + 5 + 70);
  EXPECT_EQ(bar->Position, 5);
  EXPECT_EQ(bar->ThumbPos, 62);
  EXPECT_EQ(bar->ThumbDragging, 0);
}

TEST_F(ScrollTest, EmptyRangesAndTracksNeverDivide) {
  auto* bar = NewBar();
  bar->SetParams(0, 0, 0);
  EXPECT_FALSE(bar->Enabled);
  MoveTo(110, 230);
  // An empty range disables the bar, and a disabled bar does not take the hover, so the click that
  // follows cannot reach it.
  EXPECT_NE(H->Hover, bar);
  Click(110, 230);
  EXPECT_EQ(bar->Position, 0);
  // A thumb as long as its track cannot move, and gives no position.
  bar->SetParams(0, 10, 4);
  // Track and thumb are both 20 long, so the travel is 0. The thumb stays at 0, and a drag keeps
  // position 4 without reporting a change.
  bar->TrackLength = 20;
  bar->RecomputeThumb();
  EXPECT_EQ(bar->ThumbPos, 0);
  Press(105, 50 + 28 + 5);
  MoveTo(105, 300);
  Release(105, 300);
  EXPECT_EQ(bar->Position, 4);
  EXPECT_EQ(Changes, 0);
  // SetMax keeps the range whole and pulls the position down.
  bar->TrackLength = 144;
  bar->SetMax(-5);
  // -5 is below the minimum of 0, so the maximum is raised to meet it. The range is then empty,
  // which disables the bar again.
  EXPECT_EQ(bar->Max, 0);
  EXPECT_EQ(bar->Position, 0);
  EXPECT_FALSE(bar->Enabled);
  bar->SetParams(2, 8, 0);
  bar->SetPosition(99);
  EXPECT_EQ(bar->Position, 8);
}

TEST_F(ScrollTest, AThumbStopsAtItsLimitsAndReportsEveryMove) {
  auto* thumb = new Twb_ScrollButton(Back);
  thumb->SetBounds(300, 20, 10, 10);
  thumb->Orientation = 1;
  thumb->SetMinPos(20);
  thumb->SetMaxPos(169);
  Paint.Opaque[30] = {TRect{0, 0, 10, 10}};
  thumb->Picture = 30;
  Back->SetVisible(true);
  int moves = 0;
  int released = 0;
  thumb->OnMove = [&] { ++moves; };
  thumb->OnRelease = [&](TShiftState, int) { ++released; };
  // The thumb is held 5 pixels below its top, so a pointer at 100 puts the top at 95. The two
  // moves after that run past the limits and stop at 169 and 20, and each still reports a move.
  Press(305, 25);
  MoveTo(305, 100);
  EXPECT_EQ(thumb->Top, 95);
  MoveTo(305, 300);
  EXPECT_EQ(thumb->Top, 169);
  MoveTo(305, 0);
  EXPECT_EQ(thumb->Top, 20);
  EXPECT_EQ(moves, 3);
  Release(305, 0);
  EXPECT_EQ(released, 1);
  // A limit that the thumb lies beyond pulls it in.
  thumb->Top = 150;
  // Lowering the limit moves a thumb that already lies beyond it, from 150 to 100, without a drag.
  thumb->SetMaxPos(100);
  EXPECT_EQ(thumb->Top, 100);
}

// ---- Pop-up lists ----

class PopListTest : public ScrollTest {
 protected:
  void SetUp() override {
    ScrollTest::SetUp();
    Paint.Numbers = {{"npg001", 21}, {"npg002", 22}, {"scr005", 23}, {"ash011", 24}};
    for (int pic : {21, 22}) Paint.Opaque[pic] = {TRect{0, 0, 15, 15}};
    Paint.Opaque[23] = {TRect{0, 0, 10, 10}};
  }
  TOzm_PopForm* NewList(int height) {
    auto* list = new TOzm_PopForm();
    Owned.push_back(list);
    list->SetBounds(0, 0, 120, height);
    // Called once the height is known, because the page rows, the thumb's limits and the place of
    // the page-down button follow from it.
    list->CreateScroller();
    H->AddForm(list);
    return list;
  }
};

TEST_F(PopListTest, RowsPerPageFollowTheHeightRoundedHalfToEven) {
  // The rows come to (height - 40) / 20. Halves go to the even number: 190 gives 7.5 and 8 rows,
  // 170 gives 6.5 and 6, 210 gives 8.5 and 8, 230 gives 9.5 and 10. Heights under 40 would give a
  // negative number and are held at 0.
  const std::pair<int, int> cases[] = {{190, 8}, {170, 6}, {200, 8}, {210, 8}, {230, 10}, {50, 0}, {25, 0}, {0, 0}};
  for (const auto& [height, rows] : cases) EXPECT_EQ(NewList(height)->PageRows, rows) << height;
  auto* list = NewList(190);
  EXPECT_EQ(list->HighlightPicture, 24);
  EXPECT_EQ(list->Thumb->MinPos, 20);
  EXPECT_EQ(list->Thumb->MaxPos, 159);
  EXPECT_EQ(list->PageDownButton->Top, 190 - 19);
}

TEST_F(PopListTest, PagingStopsAtTheLastFullPageAndMovesTheThumb) {
  auto* list = NewList(190);
  list->SetItemCount(20);
  EXPECT_EQ(list->VisibleRows, 8);
  // PageDown moves a single row. Twenty items less 8 visible leave 12 as the last top row, so the
  // last three of the 15 calls change nothing.
  for (int i = 0; i < 15; ++i) list->PageDown();
  EXPECT_EQ(list->TopRow, 12);
  EXPECT_EQ(list->Thumb->Top, 159);
  list->PageUp();
  // The thumb travels 159 - 20 = 139 pixels over 12 rows, so row 11 puts it at 20 + 127 = 147.
  EXPECT_EQ(list->Thumb->Top, 20 + 139 * 11 / 12);
  // A list that fits keeps its thumb at the top.
  list->SetItemCount(5);
  EXPECT_EQ(list->TopRow, 0);
  list->PageDown();
  EXPECT_EQ(list->TopRow, 0);
  list->SyncThumb();
  EXPECT_EQ(list->Thumb->Top, 20);
  // Too low for its thumb to travel: dragging keeps the row.
  auto* low = NewList(40);
  low->SetItemCount(9);
  low->TopRow = 3;
  low->ThumbMoved();
  EXPECT_EQ(low->TopRow, 3);
}

TEST_F(PopListTest, TheListStaysOpenWhileItsOwnControlsScrollIt) {
  auto* list = NewList(190);
  list->SetItemCount(20);
  list->PopupAt(200, 100);
  Frame();
  ASSERT_TRUE(list->Visible);
  EXPECT_EQ(H->PopList, list);
  // Page-down button at (200 + 102, 100 + 171).
  Click(305, 275);
  EXPECT_EQ(list->TopRow, 1);
  EXPECT_TRUE(list->Visible);
  // The thumb (at 200 + 105, 100 + 20 + its offset) drags to the bottom.
  const int thumbY = 100 + list->Thumb->Top + 2;
  Press(307, thumbY);
  // The focus on the thumb keeps the drag going although the pointer then leaves the list, which
  // ends at y 290.
  EXPECT_EQ(H->Focus, list->Thumb);
  MoveTo(307, 590);
  EXPECT_EQ(list->TopRow, 12);
  Release(307, 590);
  EXPECT_EQ(list->Thumb->Top, 159);
  EXPECT_TRUE(list->Visible);
  // A press anywhere else closes it.
  Click(600, 500);
  // An outside press both hides the list and clears PopList, so the stack no longer treats it as
  // open.
  EXPECT_FALSE(list->Visible);
  EXPECT_EQ(H->PopList, nullptr);
}

TEST_F(PopListTest, ARightPressClosesTheListWithoutReachingTheWidgetUnderIt) {
  auto* under = new Twb_Button(Back);
  under->SetBounds(500, 400, 15, 15);
  under->Picture = 21;
  Back->SetVisible(true);
  int rightPresses = 0;
  under->OnRightPress = [&](TShiftState, int) { ++rightPresses; };
  auto* list = NewList(190);
  list->PopupAt(0, 0);  // zeros keep its place
  Frame();
  EXPECT_EQ(list->Left, 0);
  Press(505, 405, TMouseButton::mbRight);
  Release(505, 405, TMouseButton::mbRight);
  EXPECT_FALSE(list->Visible);
  EXPECT_EQ(rightPresses, 0);
  // The same press with the list gone does reach the button, which shows that the first one was
  // used up by closing the list and had not missed.
  Press(505, 405, TMouseButton::mbRight);
  EXPECT_EQ(rightPresses, 1);
}

TEST_F(PopListTest, APressOnTheListIsHandedToItOnce) {
  struct TCountingList : TOzm_PopForm {
    int Presses = 0;
    // Counts without calling the base, so a press passed on both by the stack and by the open-list
    // handling would show up as 2.
    void MouseDown(TShiftState, int, int) override { ++Presses; }
  };
  auto* list = new TCountingList();
  Owned.push_back(list);
  list->SetBounds(50, 50, 120, 190);
  list->CreateScroller();
  H->AddForm(list);
  list->PopupAt(0, 0);
  Frame();
  Click(60, 60);
  EXPECT_EQ(list->Presses, 1);
  // A press on the list's own surface closes it, unlike one on its page buttons or thumb.
  EXPECT_FALSE(list->Visible);
}

// ---- Scrolling list form ----

struct TListWindow : TOzm_ScrollForm {
  int Closes = 0;
  // Counts and does nothing else, so when the window hides later, that does not come from here.
  void Close() override { ++Closes; }
};

class ScrollFormTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    Paint.Numbers["cls002"] = 31;
    Paint.Opaque[31] = {TRect{0, 0, 20, 20}};
    Form = new TListWindow();
    Owned.push_back(Form);
    Form->SetBounds(100, 50, 300, 320);
    H->AddForm(Form);
    H->ShowForm(Form, true);
    Form->PageRows = 10;
    // 25 rows less a page of 10 leave 15 as the last first row; the limits below give the thumb
    // 260 - 58 = 202 pixels to cover them.
    Form->RowCount = 25;
    Form->Thumb->SetMinPos(58);
    Form->Thumb->SetMaxPos(260);
    Form->CloseButton->SetBounds(270, 0, 20, 20);
  }
  TListWindow* Form = nullptr;
};

TEST_F(ScrollFormTest, PagesOneRowAtATimeAndTheThumbFollows) {
  EXPECT_EQ(Form->BorderWidth, 8);
  EXPECT_EQ(Form->SelectedRow, -1);
  for (int i = 0; i < 15; ++i) Form->PageDown();
  EXPECT_EQ(Form->TopIndex, 15);
  Form->PageDown();
  EXPECT_EQ(Form->TopIndex, 15);
  EXPECT_EQ(Form->Thumb->Top, 260);
  // With no grab offset, MoveTo takes its argument as the thumb's new top. 159 is 101 pixels down,
  // half the travel, which gives row 7; PageUp then goes to 6 and puts the thumb at 58 + 80 = 138.
  Form->Thumb->GrabOffset = 0;
  Form->Thumb->MoveTo(159);
  EXPECT_EQ(Form->TopIndex, 15 * 101 / 202);
  Form->PageUp();
  EXPECT_EQ(Form->TopIndex, 6);
  EXPECT_EQ(Form->Thumb->Top, 58 + 202 * 6 / 15);
}

TEST_F(ScrollFormTest, AShortListOrAThumbWithoutTravelLeavesTheFirstRow) {
  // As many rows as the page holds, so there is no range to scroll.
  Form->RowCount = 10;
  Form->PageDown();
  EXPECT_EQ(Form->TopIndex, 0);
  Form->PlaceThumb();
  EXPECT_EQ(Form->Thumb->Top, 58);
  Form->RowCount = 25;
  Form->TopIndex = 4;
  // Both limits are now 58. With no travel to scale by, moving the thumb must leave row 4 alone.
  Form->Thumb->SetMaxPos(58);
  Form->Thumb->MoveTo(58);
  EXPECT_EQ(Form->TopIndex, 4);
}

TEST_F(ScrollFormTest, TheCloseButtonCallsCloseAtOnceAndHidesTheWindowLater) {
  // Window origin, border of 8, then 5 pixels into the button, which stands at (270, 0) inside the
  // border.
  const int x = 100 + 8 + 275, y = 50 + 8 + 5;
  Press(x, y);
  Release(x, y);
  EXPECT_EQ(Form->Closes, 1);
  // Close has run by the time of the release, but the window stays up until the delay has passed
  // and a frame has carried out the hide.
  EXPECT_TRUE(Form->Visible);
  Advance(260);
  Frame();
  EXPECT_FALSE(Form->Visible);
}

}  // namespace
