// The shared choice dialog on its own: where its lines sit and what a click, a hover
// and a resting mouse do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListPopFixture.h"
#include "engine/util/FrameClock.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "support/PaintSpy.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"

namespace {

// Checks where the dialog puts its lines and how it answers the mouse, by asking RowRect for a
// line's place and then clicking or pointing there. Fill sets the bounds and adds the lines, and
// ShowList lays them out: 1 spreads them over the height, 2 shows a scrolling page. Clicks go
// straight to the mouse methods, while hovering is worked out inside Draw from the handler's mouse
// position. Handlers get line numbers from 1 on a choice but indexes from 0 on a hover.
class ChoiceDialogTest : public ListPopTest {
 protected:
  void SetUp() override {
    ListPopTest::SetUp();
    SetWidgetPaint(&Paint);
    wb_MenuHandler = &Handler;
  }
  void TearDown() override {
    wb_MenuHandler = nullptr;
    SetWidgetPaint(nullptr);
    ListPopTest::TearDown();
  }

  void Fill(int32_t height, int lines) {
    Form.SetBounds(100, 50, 300, height);
    for (int i = 1; i <= lines; ++i) Form.AddOption("line " + std::to_string(i));
  }
  // The row counts over the whole list, not the screen. A line scrolled out of view has an empty
  // rectangle, and the assertion then ends this helper but not the test that called it.
  void Click(int32_t row, bool right = false) {
    const TRect r = Form.RowRect(row);
    ASSERT_FALSE(r.Right == r.Left) << "row " << row << " not on screen";
    if (right) Form.RightMouseDown(TShiftState{}, r.Left + 1, r.Top + 1);
    else Form.MouseDown(TShiftState{}, r.Left + 1, r.Top + 1);
  }
  // Stands for one frame: the position must be set before Draw, which reads it.
  void MouseAt(int32_t x, int32_t y) {
    Handler.MouseX = x;
    Handler.MouseY = y;
    Form.Draw(Handler);
  }

  TTextPaintSpy Paint;
  Twb_MenuHandler Handler;
};

TEST_F(ChoiceDialogTest, ScrollingListShowsAPageAndPicksOverTheWholeList) {
  struct TCase {
    int32_t Height;
    int Lines;
    int32_t Shown;
  };
  // The page is the height less 121 pixels, divided by a line height of 20: 280 gives 159 and 7
  // lines, 326 gives 205 and 10, and 121 leaves none. A list shorter than the page shows just its
  // own lines, hence 5.
  for (const TCase c : {TCase{280, 12, 7}, TCase{280, 5, 5}, TCase{326, 30, 10}, TCase{121, 3, 0}}) {
    Fill(c.Height, c.Lines);
    int32_t picked = 0;
    Form.FOnChoose = [&](int32_t row) { picked = row; };
    Form.ShowList(2);
    EXPECT_EQ(Form.FShownRows, c.Shown) << c.Height << "/" << c.Lines;
    EXPECT_EQ(Form.FTextTop, 90);
    if (c.Lines > c.Shown && c.Shown > 0) {
      Form.ScrollBar->SetPosition(1);  // one press of the down arrow
      EXPECT_EQ(Form.RowRect(1).Right, Form.RowRect(1).Left) << "scrolled off";
      Click(2);
      EXPECT_EQ(picked, 2) << "the first row on screen is line 2";
      EXPECT_EQ(Form.RowRect(2).Top, Form.Top + 90);
    }
    Form.CloseList();
  }
}

TEST_F(ChoiceDialogTest, TextTopIsAddedToAtEveryScrollingShow) {
  Fill(280, 3);
  Form.ShowList(2);
  Form.CloseList();
  // The first show left the text top at 90 and this one adds 90 more, moving every line down to
  // 180.
  Form.ShowList(2);  // no new bounds
  EXPECT_EQ(Form.FTextTop, 180);
  EXPECT_EQ(Form.RowRect(1).Top, Form.Top + 180);
  Form.CloseList();

  // New bounds start the text top afresh; otherwise the earlier 180 would still be counted below.
  Fill(280, 3);
  // The offset has to come between the bounds and the show: its 10 pixels plus the show's 90 make
  // 100.
  Form.OffsetScrollBar(0, 10);
  Form.ShowList(2);
  EXPECT_EQ(Form.FTextTop, 100);
  Form.SetTextTop(20);
  EXPECT_EQ(Form.FTextTop, 100) << "ignored by a scrolling list";
}

TEST_F(ChoiceDialogTest, OnlyTheTextOfALineIsHit) {
  Fill(300, 2);
  Form.AddOption("abc");
  int32_t picked = 0;
  Form.FOnChoose = [&](int32_t row) { picked = row; };
  Form.ShowList(1);
  // Three lines over 190 pixels: 63 apart from y 80; "abc" is 24 pixels wide, centred.
  const TRect r = Form.RowRect(3);
  EXPECT_EQ(r.Left, Form.Left + (300 - 24) / 2);
  EXPECT_EQ(r.Top, Form.Top + 80 + 2 * 63);
  struct TCase {
    int X, Y;
    int32_t Picked;
  };
  // The rectangle's right and bottom edges lie outside it: with a height of 16, Top + 15 still
  // hits and Top + 16 misses. The four misses also leave FPicked at -1.
  for (const TCase c : {TCase{r.Right, r.Top, 0}, TCase{r.Left - 1, r.Top, 0}, TCase{r.Left, r.Top + 16, 0},
                        TCase{r.Left, r.Top - 1, 0}, TCase{r.Right - 1, r.Top + 15, 3}}) {
    picked = 0;
    Form.MouseDown(TShiftState{}, c.X, c.Y);
    EXPECT_EQ(picked, c.Picked) << c.X - r.Left << "," << c.Y - r.Top;
    EXPECT_EQ(Form.FPicked, c.Picked == 0 ? -1 : c.Picked);
    // A hit can close the dialog, so it is opened again for whatever case follows.
    if (!Form.FShown) Form.ShowList(1);
  }
}

TEST_F(ChoiceDialogTest, DisabledFirstLineTakesOnlyARightClick) {
  Fill(300, 3);
  int32_t left = 0, right = 0;
  Form.FOnChoose = [&](int32_t row) { left = row; };
  Form.FOnRightChoose = [&](int32_t row) { right = row; };
  Form.ShowList(1);
  Form.FUseRowDisabled = true;
  Form.FRowDisabled[0] = true;
  Click(1);
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(Form.FShown) << "stays open";
  Click(1, true);
  EXPECT_EQ(right, 1);
  EXPECT_FALSE(Form.FShown);
  EXPECT_FALSE(Form.FRowDisabled[0]) << "cleared on closing";
}

TEST_F(ChoiceDialogTest, ClickWithoutAHandlerKeepsTheDialogOpen) {
  Fill(300, 2);
  Form.ShowList(1);
  Click(2);
  EXPECT_TRUE(Form.FShown);
  // The pick is recorded even though nobody is told of it.
  EXPECT_EQ(Form.FPicked, 2);
}

TEST_F(ChoiceDialogTest, HoverHandlerSeesThePreviousIndexDuringItsCall) {
  Fill(280, 12);
  std::vector<std::pair<int32_t, int32_t>> calls;  // index, FHoverIndex during the call
  Form.FOnHover = [&](int32_t index) { calls.emplace_back(index, Form.FHoverIndex); };
  Form.ShowList(2);
  Form.ScrollBar->SetPosition(2);
  const TRect first = Form.RowRect(3), second = Form.RowRect(4);
  MouseAt(first.Left + 1, first.Top + 1);
  MouseAt(first.Left + 1, first.Top + 1);
  MouseAt(second.Left + 1, second.Top + 1);
  MouseAt(first.Right + 5, first.Top + 1);  // beside the text: no hover
  const std::vector<std::pair<int32_t, int32_t>> want{{2, -1}, {2, 2}, {3, 2}};
  EXPECT_EQ(calls, want);
  // The hovered line is drawn green on red.
  bool highlighted = false;
  for (const auto& t : Paint.Texts) highlighted |= t.Text == "line 4" && t.Colour == 0x07E0 && t.Back == 0xF800;
  EXPECT_TRUE(highlighted);
}

TEST_F(ChoiceDialogTest, LayoutBytesAreClamped) {
  // A line height of 0 would divide the page; a title wider than the dialog would
  // start left of it; a single line in a tall dialog would be spaced past a byte.
  Fill(280, 3);
  Form.ShowList(2);
  Form.SetLineHeight(0);
  EXPECT_EQ(Form.FLineHeight, 1);
  // With lines one pixel high, the whole 159 pixels of the page become rows.
  EXPECT_EQ(Form.FPageRows, 280 - 121);
  Form.CloseList();

  Form.SetBounds(0, 0, 100, 600);
  Form.FTitle = std::string(20, 'x');
  // At 8 pixels a letter this text is 320 wide, so centring it in 100 would put it at -110; it is
  // held at 0.
  Form.AddOption(std::string(40, 'y'));
  Form.ShowList(1);
  EXPECT_EQ(Form.FTitleX, 0);
  EXPECT_EQ(Form.FRows[0].X, 0);
  EXPECT_EQ(Form.FLineHeight, 255);
}

TEST_F(ChoiceDialogTest, ItemTipOpensAfterTheMouseRests) {
  Item(1, 11176, "tipitem");
  Game.World.Modules.State<TItemsState>();  // the description pop-up's slot
  Game.World.Enter();
  Twb_ItemInfoForm info;
  SessionState<TItemsState>()->wb_ItemInfoForm = &info;
  Fill(280, 4);
  // The hover handler runs on each draw, so NoteTip is called again for the same line and must not
  // restart the wait, or the tip would never open.
  Form.FOnHover = [&](int32_t index) { Form.NoteTip(index, wb_NowTime); };
  Form.ShowList(2);
  Form.FItemTips = true;
  Form.FTipItems[1] = {11176, 0x1234, 7};
  const TRect r = Form.RowRect(2);
  wb_NowTime = 10'000;
  MouseAt(r.Left + 1, r.Top + 1);
  EXPECT_TRUE(Form.FTipPending);
  wb_NowTime = 10'400;
  MouseAt(r.Left + 1, r.Top + 1);
  EXPECT_EQ(info.ItemNo, 0) << "not before 400 ms have passed";
  // The wait must be longer than 400 ms: 10'400 is exactly 400 after the first hover and opens
  // nothing, 10'401 does.
  wb_NowTime = 10'401;
  MouseAt(r.Left + 1, r.Top + 1);
  EXPECT_EQ(info.ItemNo, 11176);
  EXPECT_EQ(info.Value, 0x1234);
  EXPECT_EQ(info.Tag, 7);
  EXPECT_FALSE(Form.FTipPending) << "opened once";
  // Off every line: the pending tip and the pop-up are cleared.
  MouseAt(r.Right + 10, r.Top + 1);
  EXPECT_EQ(Form.FTipIndex, -1);
  EXPECT_EQ(Handler.Popup, nullptr);
  // Tips exist for the first 300 lines only.
  Form.NoteTip(300, wb_NowTime);
  EXPECT_FALSE(Form.FTipPending);
  Form.CloseList();
  EXPECT_FALSE(Form.FItemTips);
  // The pop-up is a local of this test, so the shared pointer must not outlive it.
  SessionState<TItemsState>()->wb_ItemInfoForm = nullptr;
}

}  // namespace
