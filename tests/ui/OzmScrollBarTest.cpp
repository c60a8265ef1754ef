// The list scroll bar (layout, steps, the thumb, the held track and its repeat), the
// tab button and the picture image.
#include <gtest/gtest.h>

#include "UiDriver.h"
#include "ui/Button.h"
#include "ui/Fep_Image.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/TabButton.h"
#include "ui/kits/BagStrip.h"

namespace {

class OzmScrollBarTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    Paint.Numbers = {{"cwugon21", 21}, {"cwugon22", 22}, {"cwugon23", 23}, {"cwugon24", 24}, {"vscrBG", 30}};
    W = Window(100, 50, 400, 400);
  }
  // A bar with 15-pixel buttons whose track is `track` pixels long.
  TOzm_ScrollBar* Bar(int track) {
    auto* bar = new TOzm_ScrollBar(W);
    // The extra 34 pixels are the two 15-pixel buttons and a gap of 2 at each end of the track.
    bar->SetBounds(200, 20, 15, track + 34);
    W->SetVisible(true);
    return bar;
  }
  Twb_Form* W = nullptr;
};

TEST_F(OzmScrollBarTest, RepeatDelayFollowsTheRowCount) {
  TOzm_ScrollBar* bar = Bar(120);
  // The pairs sit on both sides of each step: 200 ms up to 10 rows, 150 up to 20, 100 up to 30 and
  // 60 beyond. A negative count also falls through to 60.
  const std::pair<int, int> cases[] = {{0, 200},  {10, 200}, {11, 150}, {20, 150}, {21, 100},
                                       {30, 100}, {31, 60},  {-1, 60},  {500, 60}};
  for (auto [count, delay] : cases) {
    bar->SetCount(count);
    EXPECT_EQ(bar->RepeatDelay, delay) << count;
    EXPECT_EQ(bar->RowCount, count);
  }
}

TEST_F(OzmScrollBarTest, TrackOf120PixelsShowsSixRowsAndScrollsSixteenRowsToTen) {
  TOzm_ScrollBar* bar = Bar(120);
  EXPECT_EQ(bar->TrackLength, 120);
  EXPECT_EQ(bar->PageRows, 6);
  EXPECT_EQ(bar->RowCount, 0);  // the owner sets it again after every layout
  EXPECT_EQ(bar->Thumb->Top, 20 + 15 + 3);
  EXPECT_EQ(bar->Thumb->MaxPos, 20 + 15 + 2 + 120 - 13);
  bar->SetCount(16);
  // 16 rows less a page of 6 leave 10 as the last first row. Thirty steps overshoot it, and the
  // same number back overshoots 0, to show that both ends hold.
  for (int i = 0; i < 30; ++i) bar->LineDown();
  EXPECT_EQ(bar->FirstRow, 10);
  EXPECT_EQ(bar->Thumb->Top, bar->Thumb->MaxPos);
  for (int i = 0; i < 30; ++i) bar->LineUp();
  EXPECT_EQ(bar->FirstRow, 0);
  EXPECT_EQ(bar->Thumb->Top, bar->Thumb->MinPos);
  // The buttons step too.
  bar->DownButton->OnPress(0, 0);
  EXPECT_EQ(bar->FirstRow, 1);
  bar->UpButton->OnPress(0, 0);
  EXPECT_EQ(bar->FirstRow, 0);
  // A new layout forgets the count.
  bar->SetBounds(200, 20, 15, 154);
  EXPECT_EQ(bar->RowCount, 0);
  // With the count back at 0 there is nothing to step through, so an owner that forgets to set it
  // again gets a bar that does not move.
  bar->LineDown();
  EXPECT_EQ(bar->FirstRow, 0);
}

TEST_F(OzmScrollBarTest, DraggingTheThumbToItsEndShowsTheLastPageAndTheReleaseSnapsIt) {
  TOzm_ScrollBar* bar = Bar(120);
  bar->SetCount(16);
  Twb_ScrollButton& t = *bar->Thumb;
  t.MouseDown(0, t.Left, t.Top);
  // Each drag grabs the thumb at its own top, so the pointer's y is also the top being asked for.
  t.MouseMove(0, t.Left, t.MaxPos - 30);
  const int32_t middle = bar->FirstRow;
  EXPECT_GT(middle, 0);
  EXPECT_LT(middle, 10);
  // 40 pixels past the end is held at MaxPos and gives the last page, not a row beyond it.
  t.MouseMove(0, t.Left, t.MaxPos + 40);
  EXPECT_EQ(bar->FirstRow, 10);
  t.MouseUp(0, t.Left, t.MaxPos + 40);
  EXPECT_EQ(t.Top, t.MaxPos);
  // Back to a middle position: the release puts the thumb where its row stands.
  t.MouseDown(0, t.Left, t.Top);
  t.MouseMove(0, t.Left, t.MinPos + 7);
  t.MouseUp(0, t.Left, t.MinPos + 7);
  // The expected top is worked out from FirstRow and not from the 7 pixels dragged: on release the
  // thumb leaves the pointer's place for the one its row stands at.
  EXPECT_EQ(t.Top, t.MinPos + (t.MaxPos - t.MinPos) * bar->FirstRow / 10);
}

TEST_F(OzmScrollBarTest, AThumbWithNoRoomNeverDivides) {
  TOzm_ScrollBar* bar = Bar(120);
  bar->SetCount(16);
  bar->FirstRow = 3;
  // Equal limits make the travel zero, and the travel is what a thumb position is divided by to
  // get a row. The row must stay as it was.
  bar->Thumb->MaxPos = bar->Thumb->MinPos;
  bar->ThumbMoved();
  EXPECT_EQ(bar->FirstRow, 3);
  // A short list keeps the thumb at the top and the first row at 0.
  bar->SetCount(4);
  bar->FirstRow = 0;
  bar->LineDown();
  EXPECT_EQ(bar->FirstRow, 0);
  // Four rows fit on the page of six, so there is no scroll range to scale by and the thumb goes
  // to the top.
  bar->PlaceThumb();
  EXPECT_EQ(bar->Thumb->Top, bar->Thumb->MinPos);
}

TEST_F(OzmScrollBarTest, ScrollToBottomAndToTop) {
  TOzm_ScrollBar* bar = Bar(120);
  bar->SetCount(16);
  bar->ScrollToBottom();
  EXPECT_EQ(bar->FirstRow, 10);
  EXPECT_EQ(bar->Thumb->Top, bar->Thumb->MaxPos);
  bar->ScrollToTop();
  EXPECT_EQ(bar->FirstRow, 0);
  EXPECT_EQ(bar->Thumb->Top, bar->Thumb->MinPos);
  // Nothing to scroll: it stays.
  bar->SetCount(3);
  bar->ScrollToBottom();
  EXPECT_EQ(bar->FirstRow, 0);
}

TEST_F(OzmScrollBarTest, TheTrackIsDrawnInTwoSlicesAndNeverOutsideItsPicture) {
  struct TCase {
    int Track;
    int Upper, LowerTop;
  };
  // The picture is 200 rows high. A track of 120 takes its rows 0 to 100 and then its last 20,
  // from 180. A track of 300 takes 180 and then 120, from 80. At 380 the lower slice is the whole
  // picture, so 450 cannot be filled, and at 10 the lower slice starts at 200 and is empty.
  const TCase cases[] = {{120, 100, 180}, {200, 180, 180}, {300, 180, 80}, {380, 180, 0}, {450, 180, 0}, {10, 10, 200}};
  for (const TCase& c : cases) {
    TOzm_ScrollBar* bar = Bar(c.Track);
    EXPECT_EQ(bar->UpperSliceHeight, c.Upper) << c.Track;
    EXPECT_EQ(bar->LowerSliceTop, c.LowerTop) << c.Track;
    Paint.Clear();
    bar->Paint();
    int rows = 0;
    for (const auto& p : Paint.Pictures) {
      ASSERT_EQ(p.PicNo, 21);
      EXPECT_GE(p.Src.Top, 0) << c.Track;
      EXPECT_LE(p.Src.Bottom, 200) << c.Track;
      EXPECT_LE(p.Src.Top, p.Src.Bottom);
      rows += p.Src.Bottom - p.Src.Top;
    }
    // Up to the picture's 380 rows the track is covered exactly.
    if (c.Track <= 380) {
      EXPECT_EQ(rows, c.Track);
    }
    // The bar does not free its buttons and thumb, so all four are deleted before the next round
    // builds another bar in the same window.
    delete bar->UpButton;
    delete bar->DownButton;
    delete bar->Thumb;
    delete bar;
  }
}

TEST_F(OzmScrollBarTest, HoldingTheTrackBelowTheThumbStepsOnceAndThenOncePerRepeatDelay) {
  TOzm_ScrollBar* bar = Bar(120);
  // Nine rows less a page of 6 leave 3 as the last first row, few enough for the repeat to run
  // into its end.
  bar->SetCount(9);  // 200 ms, three rows to go
  const TPoint o = W->GetClientOrigin();
  const int x = o.X + bar->TrackX + 5, y = o.Y + bar->TrackY + 110;
  Press(x, y);
  EXPECT_EQ(H->Focus, bar);
  EXPECT_EQ(bar->FirstRow, 1);
  EXPECT_EQ(bar->TrackBelowHeld, 1);
  Advance(200);  // exactly the delay is not enough
  EXPECT_EQ(bar->FirstRow, 1);
  // One millisecond more than the delay sets off the repeat, so each later step also waits for
  // 201.
  Advance(1);
  EXPECT_EQ(bar->FirstRow, 2);
  Advance(201);
  // The step before already reached row 3; this one and the next must change nothing.
  Advance(201);
  Advance(201);
  EXPECT_EQ(bar->FirstRow, 3);  // the last page
  Release(x, y);
  EXPECT_EQ(bar->TrackBelowHeld, 0);
  // The track above the thumb steps up.
  Press(x, o.Y + bar->TrackY + 1);
  EXPECT_EQ(bar->FirstRow, 2);
  EXPECT_EQ(bar->TrackAboveHeld, 1);
  Release(x, o.Y + bar->TrackY + 1);
}

TEST_F(OzmScrollBarTest, ShownAndHiddenTogether) {
  TOzm_ScrollBar* bar = Bar(120);
  bar->SetShown(false);
  EXPECT_FALSE(bar->Visible || bar->UpButton->Visible || bar->DownButton->Visible || bar->Thumb->Visible);
  bar->SetShown(true);
  EXPECT_TRUE(bar->Visible && bar->UpButton->Visible && bar->DownButton->Visible && bar->Thumb->Visible);
}

TEST_F(OzmScrollBarTest, ATabCopiesItsTagIntoItsWindowBeforeTheClickAndKeepsItsFrame) {
  Paint.Numbers["tab"] = 5;
  // Two frames of 56 x 20 side by side: frame 1, the selected look, is the half that starts at x
  // 56.
  Paint.Opaque[5] = {TRect{0, 0, 112, 20}};
  Twb_TabButton* tabs[2];
  std::vector<int32_t> seen;
  for (int i = 0; i < 2; ++i) {
    tabs[i] = new Twb_TabButton(W);
    tabs[i]->SetBounds(10 + 50 * i, 10, 56, 20);
    tabs[i]->Picture = 5;
    tabs[i]->Tag = i + 7;
    // Notes the window's Tag at the moment of the click, which shows that the tab had copied its
    // own Tag there first.
    tabs[i]->OnPress = [&](TShiftState, int) { seen.push_back(W->Tag); };
  }
  tabs[0]->SetSelected(1);
  W->SetVisible(true);
  const TPoint o = W->GetClientOrigin();
  // x 90 lies in the second tab (60 to 116), whose Tag is 1 + 7 = 8.
  Press(o.X + 90, o.Y + 15);
  EXPECT_EQ(seen, std::vector<int32_t>{8});
  Release(o.X + 90, o.Y + 15);
  // A tab shows frame 1 while selected and is not released by drawing.
  Advance(1000);
  EXPECT_EQ(tabs[0]->State, 1);
  // With the first tab deselected, a frame 1 drawn below can come from the pressed tab alone.
  tabs[0]->SetSelected(0);
  EXPECT_EQ(tabs[0]->State, 0);
  Paint.Clear();
  Frame();
  bool drewSelected = false;
  for (const auto& p : Paint.Pictures)
    if (p.PicNo == 5 && p.Src == TRect{56, 0, 112, 20}) drewSelected = true;
  EXPECT_TRUE(drewSelected);  // the pressed tab kept frame 1
}

TEST_F(OzmScrollBarTest, ThePictureImageDrawsItsPictureOpaqueEvenWhenEmpty) {
  auto* image = new TFep_Image(W);
  image->SetBounds(30, 40, 50, 50);
  image->Picture = 77;
  // Being marked empty must not stop the picture from being drawn.
  image->SetEmpty(1);
  W->SetVisible(true);
  Paint.Clear();
  Frame();
  const TPoint o = W->GetClientOrigin();
  ASSERT_EQ(Paint.Pictures.size(), 1u);
  EXPECT_EQ(Paint.Pictures[0].PicNo, 77);
  EXPECT_EQ(Paint.Pictures[0].X, o.X + 30);
  EXPECT_EQ(Paint.Pictures[0].Y, o.Y + 40);
  EXPECT_FALSE(Paint.Pictures[0].Transparent);
  EXPECT_TRUE(Paint.Pictures[0].Whole);
  EXPECT_TRUE(Paint.Icons.empty());
}

TEST_F(OzmScrollBarTest, BagStripRowsFollowWhatEachSectionHolds) {
  TOzm_ScrollBar* bar = MakeBagStripOzmScrollBar(W, 280, 159);
  // Sections 1..4 hold 0, 5, 6 and 515 entries, five a row; the first rows kept from
  // before run past the new ends.
  const std::array<int32_t, 5> used{0, 0, 5, 6, 515};
  std::array<int32_t, 5> first{0, 3, 9, 1, 200}, last{};
  FitBagStripRows(*bar, used, 5, 4, first, last);
  // At five a row, 5 entries need one row, 6 need two and 515 need 103, so the last first rows are
  // 0, 1 and 102. Kept rows beyond those are pulled back, as 9 to 0 and 200 to 102, while the 1 of
  // section 3 still fits and stays.
  EXPECT_EQ(last, (std::array<int32_t, 5>{0, 0, 0, 1, 102}));
  EXPECT_EQ(first, (std::array<int32_t, 5>{0, 0, 0, 1, 102}));
  EXPECT_EQ(bar->RowCount, 103);
  EXPECT_EQ(bar->FirstRow, 102);
  EXPECT_EQ(bar->Thumb->Top, bar->Thumb->MaxPos) << "the last first row puts the thumb at the bottom";

  FitBagStripRows(*bar, used, 5, 3, first, last);
  // The same data seen from section 3: the bar takes that section's two rows and its own first
  // row.
  EXPECT_EQ(bar->RowCount, 2);
  EXPECT_EQ(bar->FirstRow, 1);
}

}  // namespace
