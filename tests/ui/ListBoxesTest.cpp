// The mail list box, the scrolling list box and the floating window, driven through
// the window stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "FakeGridGame.h"
#include "ui/Button.h"
#include "ui/Fep_ListBox.h"
#include "ui/FloatForm.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/ScrollListBox.h"

namespace {

using sender_test::Hex;

// Every test here works on the window W at (100, 50) and judges the widgets by the texts recorded
// in Paint, the requests collected in Requests and the widgets' own fields.
class ListBoxesTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    W = Window(100, 50, 600, 500);
  }
  // The match on Y is exact and the drawing order is kept, so an expected list such as "mail 2",
  // "X" also fixes that the text is drawn before its mark.
  std::vector<std::string> TextsAt(int y) const {
    std::vector<std::string> out;
    for (const auto& t : Paint.Texts)
      if (t.Y == y) out.push_back(t.Text);
    return out;
  }
  // Gives the first drawing of the text, or null if there is none. The pointer reaches into
  // Paint.Texts, so it must not be used after the next Redraw.
  const TRecordingPaint::TText* Drawn(const std::string& text) const {
    for (const auto& t : Paint.Texts)
      if (t.Text == text) return &t;
    return nullptr;
  }
  void Redraw() {
    // The recorder adds up the texts of successive frames; without clearing, a row that has left
    // the page would still be found by Drawn.
    Paint.Clear();
    Frame();
  }

  TFakeGridGame Game;
  TRequestBench Requests;
  Twb_Form* W = nullptr;
};

// ---- The mail list ----

class MailListTest : public ListBoxesTest {
 protected:
  TFep_ListBox* Mails(int count, int pageRows = 8) {
    auto* box = new TFep_ListBox(W);
    box->SetBounds(39, 116, 323, 186);
    box->SetAutoSize(false);
    box->PageRows = pageRows;
    for (int i = 0; i < count; ++i) {
      box->AddItem("mail " + std::to_string(i));
      // Marks runs parallel to Items, one entry for each row.
      box->Marks.push_back("0");
    }
    W->SetVisible(true);
    Frame();
    return box;
  }
  // A point on row I's text (or its mark box) as shown now.
  TPoint Text(const TFep_ListBox& b, int i) const {
    // Rows start 10 pixels below the origin, and 3 more lands inside the row. With FirstRow 3, row
    // 5 is two row heights down. The text starts at 20, so 42 falls in its third 8-pixel cell.
    const TPoint o = b.ScreenOrigin();
    return {o.X + 42, o.Y + 10 + (i - b.FirstRow) * b.RowHeight + 3};
  }
  // Taking 3 from this Y gives the top of the row, the Y that TextsAt needs.
  TPoint Mark(const TFep_ListBox& b, int i) const {
    const TPoint o = b.ScreenOrigin();
    return {o.X + 5, o.Y + 10 + (i - b.FirstRow) * b.RowHeight + 3};
  }
};

TEST_F(MailListTest, ATextClickAsksForThatMailWithOneIndexByte) {
  TFep_ListBox* box = Mails(12);
  // Row 5 is now the third one shown; the request must carry the index in the list, 5, and not the
  // place on the page, 2.
  box->FirstRow = 3;
  Frame();
  const TPoint p = Text(*box, 5);
  Click(p.X, p.Y);
  EXPECT_EQ(box->Selected, 5);
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{Hex("3A 05")});
  // The text area ends with the row's own text.
  const TPoint o = box->ScreenOrigin();
  // "mail 6" has 6 bytes of 8 pixels, so the text covers 20 to 67 and its end, 68, is already
  // outside.
  const int textEnd = o.X + 20 + static_cast<int>(box->Items[6].size()) * 8;
  Click(textEnd - 1, Text(*box, 6).Y);
  EXPECT_EQ(box->Selected, 6);
  Click(textEnd, Text(*box, 7).Y);
  Click(o.X + 30, Text(*box, 7).Y);  // between the mark box and the text
  EXPECT_EQ(box->Selected, 6);
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{Hex("3A 06")});
}

TEST_F(MailListTest, AMarkClickTogglesTheMark) {
  TFep_ListBox* box = Mails(3);
  // A mark other than "0" or "1" is drawn as set, but a click turns it into "1"; just "1" goes
  // back to "0".
  box->Marks[2] = "7";
  Redraw();
  EXPECT_EQ(TextsAt(Mark(*box, 2).Y - 3), (std::vector<std::string>{"mail 2", "X"}));
  const TPoint m0 = Mark(*box, 0);
  Click(m0.X, m0.Y);
  EXPECT_EQ(box->Marks[0], "1");
  EXPECT_EQ(box->Selected, 0);
  Click(m0.X, m0.Y);
  EXPECT_EQ(box->Marks[0], "0");
  const TPoint m2 = Mark(*box, 2);
  Click(m2.X, m2.Y);
  EXPECT_EQ(box->Marks[2], "1");
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(MailListTest, RowsWithoutAMarkCountAsUnmarked) {
  TFep_ListBox* box = Mails(0);
  for (int i = 0; i < 3; ++i) box->AddItem("row " + std::to_string(i));
  // Marks is shorter than Items here. A click on row 2 has to fill the gap, so row 1 gets "0"
  // before row 2 gets "1".
  box->Marks = {"1"};
  Redraw();
  EXPECT_EQ(TextsAt(Mark(*box, 0).Y - 3), (std::vector<std::string>{"row 0", "X"}));
  EXPECT_EQ(TextsAt(Mark(*box, 2).Y - 3), (std::vector<std::string>{"row 2", "_"}));
  const TPoint m = Mark(*box, 2);
  Click(m.X, m.Y);
  EXPECT_EQ(box->Marks, (std::vector<std::string>{"1", "0", "1"}));
}

TEST_F(MailListTest, ARowPastTheRequestByteIsRefused) {
  TFep_ListBox* box = Mails(300);
  box->FirstRow = 250;
  Frame();
  // The index travels in one byte: 255 is sent as FF, while 256 would be cut to 00 and ask for the
  // wrong mail. The selection still moves to 256, but no request follows.
  const TPoint fits = Text(*box, 255), past = Text(*box, 256);
  Click(fits.X, fits.Y);
  Click(past.X, past.Y);
  EXPECT_EQ(box->Selected, 256);
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{Hex("3A FF")});
}

TEST_F(MailListTest, ThePageShowsItsRowsAndTheSelectionOnlyWhenOnIt) {
  TFep_ListBox* box = Mails(12, 0);
  Redraw();
  EXPECT_EQ(Drawn("mail 0"), nullptr);
  const TPoint p = Text(*box, 0);
  Click(p.X, p.Y);
  EXPECT_EQ(box->Selected, -1);
  box->PageRows = 8;
  box->Selected = 1;
  Redraw();
  ASSERT_NE(Drawn("mail 1"), nullptr);
  EXPECT_EQ(Drawn("mail 1")->Back, 0x001F);
  EXPECT_EQ(Drawn("mail 1")->Transparent, 0);
  EXPECT_EQ(Drawn("mail 7")->Color, 0xF800);
  EXPECT_EQ(Drawn("mail 8"), nullptr);
  // The page now shows rows 2 to 9. The selected row 1 is off it but stays selected, so its
  // highlight returns with FirstRow 0.
  box->FirstRow = 2;
  Redraw();
  EXPECT_EQ(Drawn("mail 1"), nullptr);
  EXPECT_NE(Drawn("mail 9"), nullptr);
  box->FirstRow = 0;
  Redraw();
  EXPECT_EQ(Drawn("mail 1")->Back, 0x001F);
  // Clear keeps the page.
  box->FirstRow = 2;
  box->Clear();
  EXPECT_EQ(box->FirstRow, 2);
  EXPECT_EQ(box->Selected, -1);
  EXPECT_TRUE(box->Marks.empty());
}

// ---- The scrolling list box ----

TEST_F(ListBoxesTest, TenItemsWithFourPageRowsShowFiveRowsAndScrollUpToTheLastItem) {
  auto* list = new TScrollListBox(W);
  list->AutoSize = 0;
  list->SetBounds(20, 20, 200, 94);  // a track of 60 pixels: 4 rows of 15
  ASSERT_EQ(list->ScrollBar->PageRows, 4);
  EXPECT_EQ(list->ScrollBar->Left, 20 + 200 - 15);
  for (int i = 0; i < 10; ++i) list->AddItem("item" + std::to_string(i));
  // The bar counts one row less than the list has items, as the list shows one row more than
  // PageRows. The furthest first row is 9 - 4 = 5, which puts item9 on the fifth row.
  EXPECT_EQ(list->ScrollBar->RowCount, 9);
  W->SetVisible(true);
  Redraw();
  for (int i = 0; i < 5; ++i) EXPECT_NE(Drawn("item" + std::to_string(i)), nullptr) << i;
  EXPECT_EQ(Drawn("item5"), nullptr);
  for (int i = 0; i < 20; ++i) list->ScrollBar->LineDown();
  EXPECT_EQ(list->GetFirstRow(), 5);
  Redraw();
  const TPoint o = list->ScreenOrigin();
  ASSERT_NE(Drawn("item9"), nullptr);
  EXPECT_EQ(Drawn("item9")->Y, o.Y + 10 + 4 * 15);
  EXPECT_EQ(Drawn("item4"), nullptr);

  std::vector<int32_t> picks;
  list->OnSelect = [&](int32_t r) { picks.push_back(r); };
  // The third shown row with first row 5 is item 5 + 2 = 7.
  Click(o.X + 22, o.Y + 10 + 2 * 15 + 3);
  EXPECT_EQ(list->Selected, 7);
  Redraw();
  EXPECT_EQ(Drawn("item7")->Back, 31);
  EXPECT_EQ(Drawn("item7")->Transparent, 0);
  // Right of the text nothing is picked, yet the event fires.
  Click(o.X + 20 + 5 * 8 + 2, o.Y + 10 + 3 * 15 + 3);
  // "item8" ends at 20 + 5 * 8 = 60 and the click was at 62, so the second event repeats the
  // standing selection, 7.
  EXPECT_EQ(picks, (std::vector<int32_t>{7, 7}));
  // Hovering a row lights it.
  MoveTo(o.X + 24, o.Y + 10 + 15 + 3);
  Redraw();
  bool lit = false;
  for (const auto& t : Paint.Texts)
    if (t.Text == "item6" && t.Color == 2016 && t.Back == 0xF800) lit = true;
  EXPECT_TRUE(lit);
  list->Clear();
  EXPECT_EQ(list->GetFirstRow(), 0);
  EXPECT_EQ(list->Selected, -1);
  EXPECT_EQ(list->ScrollBar->Thumb->Top, list->ScrollBar->Thumb->MinPos);
  // A list that is not clickable fires nothing.
  list->AddItem("again");
  list->Clickable = 0;
  Click(o.X + 22, o.Y + 10 + 3);
  EXPECT_EQ(picks.size(), 2u);
}

TEST_F(ListBoxesTest, TheScrollingListsBarFollowsGapFontAndVisibility) {
  auto* list = new TScrollListBox(W);
  list->AutoSize = 0;
  list->SetBounds(20, 20, 200, 134);  // a track of 100 pixels
  EXPECT_EQ(list->ScrollBar->PageRows, 6);
  // The pitch is 15 + 5 = 20, and the track of 100 holds 5 of them; without the gap it held 100 /
  // 15, rounded down to 6.
  list->SetRowGap(5);
  EXPECT_EQ(list->GetRowPitch(), 20);
  EXPECT_EQ(list->ScrollBar->RowPitch, 20);
  EXPECT_EQ(list->ScrollBar->PageRows, 5);
  list->SetFontSize(2);
  EXPECT_EQ(list->ScrollBar->RowPitch, 29);
  // The gap and the 24-pixel row make 1024, whose low byte is 0; the bar's pitch has to stop at
  // 255 instead of wrapping.
  list->SetRowGap(1000);
  EXPECT_EQ(list->ScrollBar->RowPitch, 255);
  // A wider track moves the bar left, so that its right edge stays on that of the list.
  list->SetTrack("track", 20, 150);
  EXPECT_EQ(list->ScrollBar->TrackWidth, 20);
  EXPECT_EQ(list->ScrollBar->Left, 20 + 200 - 20);
  list->SetVisible(false);
  EXPECT_FALSE(list->ScrollBar->Visible || list->ScrollBar->UpButton->Visible);
}

// ---- The floating window ----

TEST_F(ListBoxesTest, AFloatingWindowFollowsTheMouseAndStopsAtTheTopLeft) {
  auto make = [&](uint8_t draggable) {
    auto* f = new Twix_FloatForm(draggable);
    f->SetBounds(300, 200, 100, 60);
    H->AddForm(f);
    H->ShowForm(f, true);
    Owned.push_back(f);
    Frame();
    return f;
  };
  Twix_FloatForm* f = make(1);
  auto* child = new TFep_ListBox(f);
  child->SetBounds(10, 10, 20, 20);
  // The press grabs the window 20 pixels right of and 10 below its corner, and the drag keeps that
  // distance: the mouse at (350, 260) puts the corner at (330, 250).
  Press(320, 210);
  EXPECT_EQ(f->Dragging, 1);
  MoveTo(350, 260);
  EXPECT_EQ(f->Left, 330);
  EXPECT_EQ(f->Top, 250);
  EXPECT_EQ(child->ScreenOrigin().X, f->GetClientOrigin().X + 10);
  // The corner would be at (-15, -5), so both coordinates stop at 0.
  MoveTo(5, 5);
  EXPECT_EQ(f->Left, 0);
  EXPECT_EQ(f->Top, 0);
  // The distance from the press still counts after the stop: 900 - 20 = 880.
  MoveTo(900, 700);
  EXPECT_EQ(f->Left, 880);
  Release(900, 700);
  EXPECT_EQ(f->Dragging, 0);
  MoveTo(100, 100);
  EXPECT_EQ(f->Left, 880);

  // The argument 2 must count as not draggable, just like 0.
  for (uint8_t arg : {0, 2}) {
    Twix_FloatForm* still = make(arg);
    EXPECT_EQ(still->Draggable, 0);
    Press(320, 210);
    MoveTo(400, 300);
    Release(400, 300);
    EXPECT_EQ(still->Left, 300) << int(arg);
    // The next window opens at the same place, so this one leaves the stack before the next press.
    H->RemoveForm(still);
  }
}

}  // namespace
