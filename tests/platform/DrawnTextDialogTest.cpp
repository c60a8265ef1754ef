// The host's own dialog of a long text and two buttons: the text scrolls by wheel,
// keys and the scroll bar and stops at both ends, a short text does not scroll, the
// two buttons answer, and long lines go on in the next line without halving a
// double-byte character.
#include <gtest/gtest.h>

#include <functional>

#include "BlockFont.h"
#include "platform/BoxFont.h"
#include "platform/DrawnTextDialog.h"
#include "support/SurfacePixels.h"

namespace {

TTextDialog Dialog(int lines) {
  // The two numbers are the left edges of the OK and Cancel buttons, as TheTwoButtonsAnswer
  // checks.
  TTextDialog d{"Caption", {}, "Yes", "No", 270, 464};
  for (int i = 0; i < lines; ++i) d.Lines.push_back("line " + std::to_string(i));
  return d;
}

TPoint Centre(const TRect& r) { return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

// Returns the answer of a click on the middle of r, 0 where nothing answers.
int Click(TDrawnTextDialog& box, const TRect& r) {
  const TPoint p = Centre(r);
  return box.Click(p.X, p.Y);
}

// Keeps the block font installed for a scope; the destructor brings the built-in face back even
// when an ASSERT leaves the test early. Declare it before the dialog, so that the lines are broken
// and painted by the same font.
class TUseBlockFont {
 public:
  TUseBlockFont() { SetBoxFont(&FFont); }
  ~TUseBlockFont() { SetBoxFont(nullptr); }

 private:
  TBlockFont FFont;
};

TEST(DrawnTextDialog, ScrollsByWheelKeysAndBarAndStopsAtBothEnds) {
  TDrawnTextDialog box(Dialog(100));
  ASSERT_TRUE(box.Scrolls());
  const int page = box.VisibleLines();
  const int last = box.MaxTopLine();
  ASSERT_GT(page, 5);
  EXPECT_EQ(last, 100 - page);

  struct TStep {
    const char* What;
    std::function<void()> Act;
    int Top;
  };
  // The steps run in order on one dialog, so each Top rests on the step before: one wheel notch
  // down gives kWheelLines, the down key and the down arrow add one each, the up arrow takes one
  // back. A step put in between shifts the ones after it, up to the next that goes to an end.
  const TStep steps[] = {
      {"wheel up at the start", [&] { box.Wheel(1); }, 0},
      {"up key at the start", [&] { box.Key(VK_UP); }, 0},
      {"up arrow at the start", [&] { Click(box, box.UpArrow()); }, 0},
      {"wheel down", [&] { box.Wheel(-1); }, TDrawnTextDialog::kWheelLines},
      {"down key", [&] { box.Key(VK_DOWN); }, TDrawnTextDialog::kWheelLines + 1},
      {"down arrow", [&] { Click(box, box.DownArrow()); }, TDrawnTextDialog::kWheelLines + 2},
      {"up arrow", [&] { Click(box, box.UpArrow()); }, TDrawnTextDialog::kWheelLines + 1},
      {"home", [&] { box.Key(VK_HOME); }, 0},
      {"page down", [&] { box.Key(VK_NEXT); }, page},
      {"page up", [&] { box.Key(VK_PRIOR); }, 0},
      {"track below the thumb", [&] { box.Click(box.DownArrow().Left + 2, box.DownArrow().Top - 2); }, page},
      {"track above the thumb", [&] { box.Click(box.UpArrow().Left + 2, box.UpArrow().Bottom + 1); }, 0},
      {"end", [&] { box.Key(VK_END); }, last},
      {"wheel down at the end", [&] { box.Wheel(-5); }, last},
      {"down key at the end", [&] { box.Key(VK_DOWN); }, last},
      {"page down at the end", [&] { box.Key(VK_NEXT); }, last},
      {"down arrow at the end", [&] { Click(box, box.DownArrow()); }, last},
      {"wheel far up", [&] { box.Wheel(100); }, 0},
  };
  for (const TStep& step : steps) {
    step.Act();
    EXPECT_EQ(box.TopLine(), step.Top) << step.What;
  }
  // The thumb follows: at the track's top at the start, at its bottom at the end.
  EXPECT_EQ(box.Thumb().Top, box.UpArrow().Bottom);
  // The last step left the text at its start, which the check above needs; End takes the thumb to
  // the other end.
  box.Key(VK_END);
  EXPECT_EQ(box.Thumb().Bottom, box.DownArrow().Top);
}

TEST(DrawnTextDialog, AShortTextDoesNotScroll) {
  for (int lines : {0, 3}) {
    TDrawnTextDialog box(Dialog(lines));
    EXPECT_FALSE(box.Scrolls()) << lines;
    box.Wheel(-3);
    box.Key(VK_END);
    box.Key(VK_NEXT);
    // The arrow's rectangle can be asked for even with no bar drawn; a click there neither answers
    // nor scrolls.
    EXPECT_EQ(Click(box, box.DownArrow()), 0);
    EXPECT_EQ(box.TopLine(), 0);
    EXPECT_TRUE(box.Thumb().IsEmpty());
    // No scroll bar is drawn: the field's right edge stays white.
    TDirectDrawSurface s(TDrawnTextDialog::kWidth, TDrawnTextDialog::kHeight);
    box.Paint(s);
    const TRect bar{box.UpArrow().Left, box.UpArrow().Top, box.UpArrow().Right, box.DownArrow().Bottom};
    EXPECT_EQ(CountPixels(s, bar, 0xFFFF), bar.Width() * bar.Height()) << lines;
  }
  // Exactly a window full still fits.
  const int page = TDrawnTextDialog(Dialog(100)).VisibleLines();
  EXPECT_FALSE(TDrawnTextDialog(Dialog(page)).Scrolls());
  EXPECT_TRUE(TDrawnTextDialog(Dialog(page + 1)).Scrolls());
}

TEST(DrawnTextDialog, TheTwoButtonsAnswer) {
  TDrawnTextDialog box(Dialog(100));
  EXPECT_EQ(box.OkButton().Left, 270);
  EXPECT_EQ(box.CancelButton().Left, 464);
  EXPECT_EQ(box.OkButton().Top, TDrawnTextDialog::kHeight - TDrawnTextDialog::kPanelHeight + 20);
  EXPECT_EQ(Click(box, box.OkButton()), IDOK);
  EXPECT_EQ(Click(box, box.CancelButton()), IDCANCEL);
  // Right is the first column outside the rectangle, so this click misses the button by one pixel.
  EXPECT_EQ(box.Click(box.OkButton().Right, box.OkButton().Top), 0) << "beside the button";
  EXPECT_EQ(Click(box, box.TextField()), 0);
  EXPECT_EQ(box.Click(5, 5), 0) << "the caption answers nothing";
  EXPECT_EQ(box.Key(VK_ESCAPE), IDCANCEL);
  EXPECT_EQ(box.Key(VK_RETURN), 0) << "agreeing takes the button";
  EXPECT_EQ(box.TopLine(), 0);

  // Both labels are drawn on their buttons.
  TDirectDrawSurface s(TDrawnTextDialog::kWidth, TDrawnTextDialog::kHeight);
  box.Paint(s);
  for (const TRect& r : {box.OkButton(), box.CancelButton()}) {
    // One pixel off each side leaves out the border, so that the black pixels counted are the
    // label's.
    const TRect inside{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
    EXPECT_GT(CountPixels(s, inside, 0x0000), 10);
  }
}

TEST(DrawnTextDialog, LongLinesGoOnBetweenCharacters) {
  const TUseBlockFont font;
  // The field less its frame, the scroll bar and the padding: 76 blocks of 10 pixels.
  const TDrawnTextDialog ascii(TTextDialog{"", {std::string(200, 'x'), "", "y"}, "", "", 0, 0});
  // 200 = 76 + 76 + 48. The empty line stays a line of its own, and "y" does not fill up the line
  // before it.
  EXPECT_EQ(ascii.Lines(), (std::vector<std::string>{std::string(76, 'x'), std::string(76, 'x'),
                                                     std::string(48, 'x'), "", "y"}));

  std::string gbk = "a";
  for (int i = 0; i < 100; ++i) gbk += "\xD6\xD0";
  const TDrawnTextDialog pairs(TTextDialog{"", {gbk}, "", "", 0, 0});
  ASSERT_EQ(pairs.Lines().size(), 2u);
  // A pair takes one block like a letter: "a" and 75 pairs fill the 76 blocks in 151 bytes, and
  // the other 25 pairs go to the second line.
  EXPECT_EQ(pairs.Lines()[0].size(), 1u + 75 * 2);
  EXPECT_EQ(pairs.Lines()[1].size(), 25u * 2);
  EXPECT_EQ(pairs.Lines()[0] + pairs.Lines()[1], gbk) << "nothing is lost";
}

TEST(DrawnTextDialog, PaintsTheLinesFromTheTopLine) {
  const TUseBlockFont font;
  TTextDialog d{"", {}, "", "", 270, 464};
  // Line i is i blocks long, so the black pixels in a row tell which line it shows. The longest,
  // 60 blocks, stays under the 76 that fit, so no line wraps and upsets the count.
  for (int i = 1; i <= 60; ++i) d.Lines.push_back(std::string(static_cast<size_t>(i), 'x'));
  TDrawnTextDialog box(d);
  ASSERT_TRUE(box.Scrolls());
  const TRect field = box.TextField();
  const TRect firstRow{field.Left + 1, field.Top + 5, box.UpArrow().Left, field.Top + 5 + 12};
  TDirectDrawSurface s(TDrawnTextDialog::kWidth, TDrawnTextDialog::kHeight);
  box.Paint(s);
  EXPECT_EQ(CountPixels(s, firstRow, 0x0000), 1 * 10 * 12);
  box.ScrollBy(5);
  box.Paint(s);
  // Five lines down, the top one is the sixth: 6 blocks of 10 by 12, 720 pixels against 120
  // before.
  EXPECT_EQ(CountPixels(s, firstRow, 0x0000), 6 * 10 * 12);
  // The last row shown is the last line at the end.
  box.Key(VK_END);
  box.Paint(s);
  // Rows are 16 pixels apart: the block's 12 and 4 between.
  const int lastTop = field.Top + 5 + (box.VisibleLines() - 1) * 16;
  EXPECT_EQ(CountPixels(s, TRect{field.Left + 1, lastTop, box.UpArrow().Left, lastTop + 12}, 0x0000), 60 * 10 * 12);
}

}  // namespace
