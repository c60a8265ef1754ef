// The date pickers, the close and plus/minus buttons and the string list box.
#include <gtest/gtest.h>

#include "UiDriver.h"
#include "ui/AddButton.h"
#include "ui/CloseButton.h"
#include "ui/DatePop.h"
#include "ui/ListBox.h"
#include "ui/MonthPop.h"

namespace {

// Drives the pickers, buttons and list box with mouse input at screen points, then checks their
// fields, their callbacks and what Paint recorded. Set-up puts the 800 x 600 window Back at the
// screen origin, and the widgets under test go over or into it. Drawing checks call Paint.Clear()
// right before Frame(), so the recorded texts, fills and pictures belong to that one frame.
// ButtonsTest and ListBoxTest build on this fixture and add their own maker functions, which place
// a widget in a parent window; Picker() instead adds a picker straight to the window stack.
class SmallWidgetsTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    Back = Window(0, 0, 800, 600);
  }
  template <class T>
  T* Picker() {
    auto* p = new T();
    Owned.push_back(p);
    H->AddForm(p);
    return p;
  }
  void Click(int x, int y) {
    Press(x, y);
    Release(x, y);
  }
  Twb_Form* Back = nullptr;
};

TEST_F(SmallWidgetsTest, AClickBetweenTwoMonthsPicksNothingAndStillClosesThePicker) {
  // Has to be set before Picker() runs: Picture already holds 50 when it returns.
  Paint.Numbers["new011"] = 50;
  auto* months = Picker<Twb_MonthPop>();
  EXPECT_EQ(months->Picture, 50);
  EXPECT_EQ(months->GetBoundsRect(), (TRect{194, 187, 234, 407}));
  EXPECT_EQ(months->Tag, 1);
  // Opening at (0, 0) leaves the picker at its starting bounds, so the clicks below are counted
  // from (194, 187).
  months->PopupAt(0, 0);
  Frame();
  ASSERT_TRUE(months->Visible);
  // Month 1 spans y 4..18 of the picker, month 2 from 22: y 20 lies between.
  Click(194 + 15, 187 + 20);
  EXPECT_EQ(months->Tag, 1);
  EXPECT_FALSE(months->Visible);
  EXPECT_EQ(H->Popup, nullptr);
  months->PopupAt(0, 0);
  Frame();
  // Months repeat every 18 pixels from y 4, so 4 + 36 + 3 = 43 lies three pixels into month 3.
  Click(194 + 15, 187 + 4 + 18 * 2 + 3);
  EXPECT_EQ(months->Tag, 3);
  EXPECT_FALSE(months->Visible);
}

TEST_F(SmallWidgetsTest, TheDayPickerEndsAtThirty) {
  auto* days = Picker<Twb_DatePop>();
  EXPECT_EQ(days->GetBoundsRect(), (TRect{313, 187, 443, 337}));
  days->PopupAt(0, 0);
  Frame();
  // Day 30: fifth entry of the sixth row.
  Click(313 + 15 + 80 + 2, 187 + 17 + 100 + 2);
  EXPECT_EQ(days->Tag, 30);
  // Where a 31st would be there is nothing.
  days->PopupAt(0, 0);
  Frame();
  // Row seven would start at y 17 + 120 = 137, still inside the 150-pixel-high picker, so the
  // click reaches it and Tag keeps the earlier 30.
  Click(313 + 15 + 2, 187 + 17 + 120 + 2);
  EXPECT_EQ(days->Tag, 30);
}

TEST_F(SmallWidgetsTest, PickersDrawTheirBackgroundAndLightTheEntryUnderTheMouse) {
  Paint.Numbers["new012"] = 51;
  auto* days = Picker<Twb_DatePop>();
  days->PopupAt(0, 0);
  // Days run five to a row, 20 pixels apart from x 15; 15 + 20 + 2 is two pixels into the second
  // column.
  MoveTo(313 + 15 + 20 + 2, 187 + 17 + 2);  // day 2
  Paint.Clear();
  Frame();
  ASSERT_FALSE(Paint.Pictures.empty());
  EXPECT_EQ(Paint.Pictures[0].PicNo, 51);
  EXPECT_TRUE(Paint.Pictures[0].Whole);
  EXPECT_FALSE(Paint.Pictures[0].Transparent);
  ASSERT_EQ(Paint.Texts.size(), 30u);
  EXPECT_EQ(Paint.Texts[0].Text, " 1");
  EXPECT_EQ(Paint.Texts[0].Color, 2113);
  EXPECT_EQ(Paint.Texts[1].Text, " 2");
  EXPECT_EQ(Paint.Texts[1].Color, 2016);
  EXPECT_EQ(Paint.Texts[1].Back, 0xF800);
  EXPECT_EQ(Paint.Texts[1].Transparent, 0);
  EXPECT_EQ(Paint.Texts[29].Text, "30");
  EXPECT_EQ(H->Hover, days);
}

// A 20 x 20 button strip whose frames are opaque only in their left half.
class ButtonsTest : public SmallWidgetsTest {
 protected:
  void SetUp() override {
    SmallWidgetsTest::SetUp();
    // Three frames lie side by side, 20 pixels each, and each opaque part is the first 10 pixels
    // of its frame.
    Paint.Opaque[60] = {TRect{0, 0, 10, 20}, TRect{20, 0, 30, 20}, TRect{40, 0, 50, 20}};
    Dialog = Window(100, 100, 200, 100);
  }
  template <class T>
  T* NewButton(Twb_Form* parent) {
    auto* b = new T(parent);
    b->SetBounds(10, 10, 20, 20);
    b->Picture = 60;
    b->Tag = 4;
    parent->SetVisible(true);
    return b;
  }
  Twb_Form* Dialog = nullptr;
};

TEST_F(ButtonsTest, TheCloseButtonHidesItsWindow250MsAfterThePressUnlessTheWindowClosesItself) {
  auto* close = NewButton<Twb_CloseButton>(Dialog);
  EXPECT_EQ(close->CursorKind, 9);
  int clicks = 0;
  close->OnPress = [&](TShiftState, int) { ++clicks; };
  // The button starts at (110, 110) on the screen, so this point is 5 pixels in, on the opaque
  // half.
  Click(115, 115);
  EXPECT_EQ(clicks, 1);
  Advance(250);
  Frame();
  EXPECT_TRUE(Dialog->Visible);
  // The limit is exclusive: at exactly 250 ms the window still shows, and one millisecond more
  // hides it.
  Advance(1);
  Frame();
  EXPECT_FALSE(Dialog->Visible);

  auto* own = Window(300, 300, 100, 100);
  own->ClosesItself = true;
  auto* keep = NewButton<Twb_CloseButton>(own);
  Click(315, 315);
  Advance(300);
  Frame();
  EXPECT_TRUE(own->Visible);
  // The pressed look still ends on time; only the hiding is left out.
  EXPECT_EQ(keep->State, 0);
}

TEST_F(ButtonsTest, ThePlusMinusButtonShowsThePressOnTwoFramesAndIgnoresPressesWhenDisabled) {
  auto* plus = NewButton<Twb_AddButton>(Dialog);
  std::vector<std::pair<int32_t, int>> presses;
  plus->OnPress = [&](int32_t tag, int x) { presses.emplace_back(tag, x); };
  // Gives the index of the frame drawn last, from its left edge in the 20-pixel strip: 0 normal, 1
  // pressed, 2 disabled; -1 means no picture was drawn.
  auto frameDrawn = [&] {
    Paint.Clear();
    Frame();
    return Paint.Pictures.empty() ? -1 : Paint.Pictures.back().Src.Left / 20;
  };
  Press(113, 115);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0], (std::pair<int32_t, int>{4, 113}));
  EXPECT_EQ(frameDrawn(), 1);
  EXPECT_EQ(frameDrawn(), 1);
  // The mouse button is still down here, so the look ends by counting frames and not by the
  // release.
  EXPECT_EQ(frameDrawn(), 0);
  Release(113, 115);

  plus->SetEnabled(false);
  EXPECT_EQ(frameDrawn(), 2);
  Click(113, 115);
  EXPECT_EQ(presses.size(), 1u);
  EXPECT_EQ(frameDrawn(), 2);
  plus->SetEnabled(true);
  EXPECT_EQ(frameDrawn(), 0);
  // The transparent half of the picture is not the button.
  Click(125, 115);
  EXPECT_EQ(presses.size(), 1u);
}

class ListBoxTest : public SmallWidgetsTest {
 protected:
  Twb_ListBox* NewBox() {
    auto* box = new Twb_ListBox(Back);
    Back->SetVisible(true);
    box->OnSelect = [this](int32_t row) { Selections.push_back(row); };
    return box;
  }
  std::vector<int32_t> Selections;
};

// With the default font each row adds 20 to the height: 50 + 3 x 20 = 110, then 130 with the
// fourth. The width needs 8 per character plus 16, so "abcd" asks for 48 and stays within the
// starting 50.
TEST_F(ListBoxTest, AutoSizeGrowsWithTheRowsAndClearKeepsTheSize) {
  auto* box = NewBox();
  EXPECT_EQ(box->GetBoundsRect(), (TRect{0, 0, 50, 50}));
  for (const char* row : {"ab", "abcd", "a"}) box->AddItem(row);
  EXPECT_EQ(box->Height, 110);
  EXPECT_EQ(box->Width, 50);
  box->AddItem("abcdefgh");
  EXPECT_EQ(box->Width, 8 * 8 + 16);
  box->Clear();
  EXPECT_TRUE(box->Items.empty());
  EXPECT_EQ(box->Height, 130);
  EXPECT_EQ(box->Selected, -1);
}

TEST_F(ListBoxTest, APressPicksTheRowUnderItAndAlwaysReports) {
  auto* box = NewBox();
  box->SetBounds(100, 100, 200, 200);
  for (const char* row : {"ab", "abcd", "a"}) box->AddItem(row);
  Click(150, 200);  // below the last row
  Click(125, 100 + 10 + 15 + 3);
  // Right of the row's text is no row: the old selection stays.
  Click(100 + 20 + 2 * 8 + 1, 100 + 10 + 3);
  // A press that hits no row reports the selection as it stands: -1 while nothing is picked, then
  // 1 again after row 1 was chosen.
  EXPECT_EQ(Selections, (std::vector<int32_t>{-1, 1, 1}));
  EXPECT_EQ(box->Selected, 1);
}

TEST_F(ListBoxTest, RowsAreWrittenSmallAtThePitchOfTheFontAndTheSelectedOneLast) {
  auto* box = NewBox();
  box->SetBounds(100, 100, 200, 200);
  box->SetFontSize(2);
  for (const char* row : {"ab", "cd", "ef"}) box->AddItem(row);
  box->Selected = 0;
  MoveTo(100 + 20 + 5, 100 + 10 + 24 + 5);  // row 1
  Paint.Clear();
  Frame();
  ASSERT_EQ(Paint.Fills.size(), 1u);
  // The rows were added after SetBounds, so each enlarged the 200-pixel height by 29, the 24-pixel
  // pitch of this font size plus 5.
  EXPECT_EQ(Paint.Fills[0], (TRect{100, 100, 300, 100 + 200 + 3 * 29}));
  ASSERT_EQ(Paint.Texts.size(), 3u);
  EXPECT_EQ(Paint.Texts[0].Text, "cd");
  EXPECT_EQ(Paint.Texts[0].Y, 100 + 10 + 24);
  EXPECT_EQ(Paint.Texts[0].Color, 2016);
  EXPECT_EQ(Paint.Texts[1].Text, "ef");
  EXPECT_EQ(Paint.Texts[1].Color, 0xF800);
  // Row 0 is selected, so it is passed over in the first run and written after rows 1 and 2.
  EXPECT_EQ(Paint.Texts[2].Text, "ab");
  EXPECT_EQ(Paint.Texts[2].Color, 0xFFE0);
  EXPECT_EQ(Paint.Texts[2].Back, 31);
  EXPECT_EQ(Paint.Texts[2].Transparent, 0);
  for (const auto& t : Paint.Texts) EXPECT_EQ(t.FontSize, 0);
  EXPECT_EQ(H->Hover, box);
}

}  // namespace
