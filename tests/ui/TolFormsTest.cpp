// The Tol kit's notice window and selection form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogDriver.h"
#include "ui/kits/Tol_SelectForm.h"
#include "ui/kits/Tol_ShowHint.h"

namespace {

// Two modal windows are driven with simulated mouse moves and presses, and the tests check where
// they lie, what they draw and what they answer. The notice window comes from a static Open call,
// while the selection form is reached through wb_SelectForm, which SelectFormTest opens before
// each test with a callback that records into Picks. After the input a test draws a frame and
// reads Paint, or looks at H->ModalOwner and Shown to see whether the window has closed.
class TolFormsTest : public TDialogDriverTest {};

TEST_F(TolFormsTest, TheNoticeWindowIsCentredOnTheMouseAndKeptOnTheScreen) {
  struct TCase {
    int MouseX, MouseY, Left, Top;
  };
  // The window is 316 x 288 on an 800 x 600 screen, so a mouse at (400, 300) gives 400 - 158 = 242
  // and 300 - 144 = 156. At (10, 590) the negative left becomes 0 and the top of 446 is pulled up
  // to 600 - 288 = 312.
  for (const TCase& c : {TCase{10, 590, 0, 312}, TCase{400, 300, 242, 156}, TCase{790, 5, 484, 0}}) {
    MoveTo(c.MouseX, c.MouseY);
    TTol_ShowHint* w = TTol_ShowHint::Open({"a"});
    EXPECT_EQ(w->Left, c.Left) << c.MouseX;
    EXPECT_EQ(w->Top, c.Top) << c.MouseY;
    w->Close();
  }
}

TEST_F(TolFormsTest, TheNoticeWindowDrawsItsLinesModalUntilItsCloseButton) {
  MoveTo(400, 300);
  std::vector<std::string> lines;
  for (int i = 0; i < 12; ++i) lines.push_back("line" + std::to_string(i));
  lines[1] = std::string(127, 'x') + "\xB0\xA1";  // a character across byte 128 is left out
  TTol_ShowHint* w = TTol_ShowHint::Open(lines);
  EXPECT_EQ(H->ModalOwner, w);
  EXPECT_EQ(H->OnStack(w), true);
  Paint.Clear();
  Frame();
  EXPECT_EQ(TextsOf("line0").size(), 1u);
  EXPECT_EQ(TextsOf("line0")[0].X, 242 + 20);
  // Lines are 25 pixels apart, so the tenth lies 9 x 25 = 225 below the first; the two after it
  // are not drawn.
  EXPECT_EQ(TextsOf("line9")[0].Y, 156 + 30 + 225);
  EXPECT_TRUE(TextsOf("line10").empty());
  EXPECT_EQ(TextsOf(std::string(127, 'x')).size(), 1u);
  // The close button at (290, 12) of the window.
  Press(242 + 295, 156 + 15);
  EXPECT_FALSE(w->Shown);
  EXPECT_EQ(H->ModalOwner, nullptr);
  Paint.Clear();
  Frame();
  EXPECT_TRUE(TextsOf("line0").empty());
}

TEST_F(TolFormsTest, ANoticeWithoutLinesDrawsNone) {
  TTol_ShowHint::Open({});
  Paint.Clear();
  Frame();
  EXPECT_TRUE(Paint.Texts.empty());
}

class SelectFormTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    wb_SelectForm->Open({"title", "one", std::string(30, 'w'), "two"}, [this](uint8_t ok, int32_t row) {
      Picks.emplace_back(ok, row);
    });
    Frame();
  }
  // A point on a row, against the form at (300, 200).
  void Over(int row) {
    const auto& r = wb_SelectForm->Rows[row];
    MoveTo(300 + r.X + 1, 200 + r.Y + 1);
  }
  std::vector<std::pair<uint8_t, int32_t>> Picks;
};

TEST_F(SelectFormTest, AnOptionWiderThanTheFormTakesTwoLinesAndPushesTheRestDown) {
  const auto& rows = wb_SelectForm->Rows;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].Y, 60);
  EXPECT_EQ(rows[1].X, (194 - 24) / 2);
  EXPECT_EQ(rows[2].Y, 80);
  // Thirty letters of 8 pixels need 240, more than the form's 194, so the option gets a 170-pixel
  // box of two 20-pixel lines.
  EXPECT_EQ(rows[2].X, 12);
  EXPECT_EQ(rows[2].Width, 170);
  EXPECT_EQ(rows[2].Height, 40);
  EXPECT_EQ(rows[3].Y, 120);
  EXPECT_EQ(rows[0].Color, 0x001F);
  EXPECT_EQ(rows[3].Color, 0x0841);
  EXPECT_EQ(H->ModalOwner, wb_SelectForm);
}

TEST_F(SelectFormTest, AClickBeforeAnyOptionWasCrossedDoesNothing) {
  Press(310, 380);
  EXPECT_TRUE(Picks.empty());
  EXPECT_TRUE(wb_SelectForm->Shown);
}

TEST_F(SelectFormTest, TheLastOptionCrossedIsPickedByAClickAnywhereOnTheForm) {
  Over(3);
  Over(2);
  MoveTo(310, 380);  // off every row
  Paint.Clear();
  Frame();
  const auto texts = TextsOf(std::string(30, 'w'));
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].Color, 0x07E0);
  EXPECT_EQ(texts[0].Back, 0xF800);
  Press(310, 380);
  EXPECT_EQ(Picks, (std::vector<std::pair<uint8_t, int32_t>>{{1, 2}}));
  EXPECT_FALSE(wb_SelectForm->Shown);
  EXPECT_EQ(H->ModalOwner, nullptr);
}

TEST_F(SelectFormTest, TheTitleIsNeverHighlightedOrPicked) {
  Over(0);
  EXPECT_EQ(wb_SelectForm->HoverRow, 0);
  Press(310, 380);
  EXPECT_TRUE(Picks.empty());
  // HoverRow 0 stands for no option yet, so crossing the title afterwards must leave the 1 in
  // place.
  Over(1);
  Over(0);
  EXPECT_EQ(wb_SelectForm->HoverRow, 1);
}

}  // namespace
