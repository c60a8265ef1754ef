// The message box the host draws itself: its buttons by kind, the answers of clicks
// and keys, the text wrapped without cutting a double-byte character, and the font
// installed by the text layer taking the place of the built-in face.
#include <gtest/gtest.h>

#include "BlockFont.h"
#include "platform/BoxFont.h"
#include "platform/DrawnMessageBox.h"
#include "support/SurfacePixels.h"

namespace {

TEST(DrawnMessageBox, ButtonsAndAnswersByKind) {
  struct TCase {
    int Flags;
    // In the order of the buttons. Enter takes the first answer and Escape the last, so a lone OK
    // button answers IDOK to both.
    std::vector<int> Answers;
  } cases[] = {{MB_OK, {IDOK}}, {MB_OKCANCEL | MB_ICONWARNING, {IDOK, IDCANCEL}}, {MB_YESNO, {IDYES, IDNO}}};
  for (const TCase& c : cases) {
    const TDrawnMessageBox box("text", "caption", c.Flags);
    ASSERT_EQ(box.Buttons().size(), c.Answers.size());
    for (size_t i = 0; i < c.Answers.size(); ++i) {
      const TRect& r = box.Buttons()[i].Rect;
      EXPECT_EQ(box.AnswerAt((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2), c.Answers[i]);
      EXPECT_TRUE(r.Right <= box.Width() && r.Bottom <= box.Height());
    }
    EXPECT_EQ(box.AnswerAt(1, 1), 0) << "the caption answers nothing";
    EXPECT_EQ(box.AnswerForEnter(), c.Answers.front());
    EXPECT_EQ(box.AnswerForEscape(), c.Answers.back());
  }
}

TEST(DrawnMessageBox, PaintsCaptionTextAndButtons) {
  const TDrawnMessageBox box("Halt: no font", "Client", MB_OK);
  TDirectDrawSurface s(box.Width(), box.Height());
  box.Paint(s);
  const int line = BoxFont().Height() + 4;
  // White caption letters on the bar, black text below it, a label on the button.
  EXPECT_GT(CountPixels(s, TRect{0, 0, box.Width(), line + 6}, 0xFFFF), 20);
  EXPECT_GT(CountPixels(s, TRect{0, line + 6, box.Width(), box.Buttons()[0].Rect.Top}, 0x0000), 40);
  EXPECT_GT(CountPixels(s, box.Buttons()[0].Rect, 0x0000), 15);
}

TEST(DrawnMessageBox, WrapsLongTextsWithoutCuttingACharacter) {
  const TDrawnMessageBox ascii(std::string(200, 'x'), "", MB_OK);
  EXPECT_EQ(ascii.Lines().size(), 3u);
  EXPECT_LE(ascii.Width(), TDrawnMessageBox::kTextWidth + 40);

  // The leading single byte puts each pair at an odd offset, so a cut after an even number of
  // bytes would halve a character. The first line therefore has an odd length, "a" and whole
  // pairs, and the later ones, pairs only, an even one.
  std::string gbk = "a";
  for (int i = 0; i < 100; ++i) gbk += "\xD6\xD0";
  const TDrawnMessageBox pairs(gbk, "", MB_OK);
  ASSERT_GE(pairs.Lines().size(), 2u);
  EXPECT_EQ(pairs.Lines()[0].size() % 2, 1u);
  for (size_t i = 1; i < pairs.Lines().size(); ++i) EXPECT_EQ(pairs.Lines()[i].size() % 2, 0u) << i;

  // CR LF together makes one break, without an empty line in between; CR or LF alone makes one as
  // well.
  const TDrawnMessageBox breaks("a\r\nb\rc\nd", "", MB_OK);
  EXPECT_EQ(breaks.Lines(), (std::vector<std::string>{"a", "b", "c", "d"}));

  std::string many;
  for (int i = 0; i < 100; ++i) many += "line\n";
  const TDrawnMessageBox cut(many, "", MB_OK);
  ASSERT_EQ(cut.Lines().size(), static_cast<size_t>(TDrawnMessageBox::kMaxLines));
  EXPECT_EQ(cut.Lines().back(), "...");
}

TEST(DrawnMessageBox, DrawsWithTheInstalledFont) {
  const TBlockFont font;
  // Installed before the box is built, as its width comes from this font, and taken out again
  // before the local font goes out of scope.
  SetBoxFont(&font);
  const TDrawnMessageBox box(std::string(50, 'x') + "\xD6\xD0", "", MB_OK);
  TDirectDrawSurface s(box.Width(), box.Height());
  box.Paint(s);
  SetBoxFont(nullptr);
  // 50 letters and one pair, drawn as a single block, make 51 blocks of 10 pixels: 510 + 28 = 538.
  EXPECT_EQ(box.Width(), 51 * 10 + 28);
  // The text starts at 36; the blocks are solid and 12 pixels high, so its row has 51 * 10 * 12 =
  // 6120 black pixels.
  const int textTop = 12 + 4 + 6 + 14;
  EXPECT_EQ(CountPixels(s, TRect{0, textTop, box.Width(), textTop + 12}, 0x0000), 51 * 10 * 12);
  EXPECT_EQ(BoxFont().Height(), 8) << "the built-in face is back";
}

}  // namespace
