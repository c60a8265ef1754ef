// The contrast probe every road runs (tests/shell/DrawnTexts.h) on frames made here:
// a text it reads whole, one that does not stand out, one cut at a box drawn over part
// of it (measured over the glyphs the frame shows), one a window hides whole (not
// measured), and one that loses a glyph.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "DrawnTexts.h"
#include "fixtures/FontWriter.h"
#include "platform/Surface.h"
#include "support/TempFolder.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"
#include "text/TextFolders.h"

namespace {

constexpr uint16_t kSlate = 0x1082, kPaper = 0xE71C, kWhite = 0xFFFF, kBlue = 0x001F, kRed = 0xF800;

struct ContrastProbe : ::testing::Test {
  TTempFolder folder;
  void SetUp() override {
    FillChineseOrder();
    const std::string f = folder.Client();
    SetTextFolderSources([f] { return f; }, [f] { return f; });
    ASSERT_TRUE(fixtures::WriteSyntheticFonts(folder.Real(), 0, 0));
    ASSERT_TRUE(LoadFonts());
    CreateChineseRenderer(2);
  }
  void TearDown() override {
    FreeChineseRenderer();
    FreeFonts();
    SetTextFolderSources(nullptr, nullptr);
  }
  // The frame of a back colour with the text drawn at (100, 100) in its colour, then
  // a box of Box's colour over the part Cut of the screen.
  static std::vector<uint16_t> FrameWith(const TDrawnText& T, uint16_t Back, const TRect& Cut = {}, uint16_t Box = 0) {
    TDirectDrawSurface screen(800, 600);
    screen.Fill(Back);
    wb_Chinese->DrawText(T.X, T.Y, 1, screen, T.Text, T.LineHeight, T.Width, 0, T.FontColor, T.Style);
    if (Cut.Right > Cut.Left) screen.FillRect(Cut, Box);
    std::vector<uint16_t> frame(800 * 600);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) frame[static_cast<size_t>(y) * 800 + x] = screen.Pixel(x, y);
    return frame;
  }
  static TDrawnText Text(const std::string& Gbk, uint16_t Colour) {
    TDrawnText t;
    t.X = 100, t.Y = 100, t.Text = Gbk, t.LineHeight = 16, t.Width = 400, t.FontColor = Colour;
    return t;
  }
};

TEST_F(ContrastProbe, MeasuresTheShownGlyphsAgainstWhatIsBehindThem) {
  struct TCase {
    const char* Name;
    uint16_t Colour, Back;
    TRect Cut;
    uint16_t Box;
    int Shown;
    bool Fails;
  } const cases[] = {
      {"white on slate", kWhite, kSlate, {}, 0, 4, false},
      {"white on paper", kWhite, kPaper, {}, 0, 4, true},
      {"blue on slate", kBlue, kSlate, {}, 0, 4, true},
      {"blue on paper", kBlue, kPaper, {}, 0, 4, false},
      {"red on slate", kRed, kSlate, {}, 0, 4, false},
      // Cut at a box's edge: its first two glyphs show, on paper; the box's own
      // slate does not count as behind them.
      {"white cut, the part shown on paper", kWhite, kPaper, {132, 90, 300, 130}, kSlate, 2, true},
      {"white cut, the part shown on slate", kWhite, kSlate, {132, 90, 300, 130}, kPaper, 2, false},
      // A glyph cut through its middle still shows most of its ink.
      {"cut in the last glyph", kWhite, kSlate, {162, 90, 300, 130}, kPaper, 4, false},
      // Under a window drawn over it whole: not shown, not measured.
      {"hidden under a window", kWhite, kPaper, {90, 90, 300, 130}, kPaper + 1, 0, false},
  };
  for (const TCase& c : cases) {
    const TDrawnText t = Text("中国文字", c.Colour);
    const std::vector<uint16_t> frame = FrameWith(t, c.Back, c.Cut, c.Box);
    const TDrawnTextLook look = TDrawnTexts::Look(frame, t);
    EXPECT_EQ(look.Glyphs, 4) << c.Name;
    EXPECT_EQ(look.Shown, c.Shown) << c.Name;
    EXPECT_EQ(TDrawnTexts::Fails(t, look, 4.5), c.Fails) << c.Name << ": " << look.Contrast;
  }
}

TEST_F(ContrastProbe, AGlyphLostFailsTheTextWhateverItsContrast) {
  // A character of GBK's extension Big5 has no form of: drawn as "?".
  const TDrawnText t = Text("中丂", kWhite);
  const std::vector<uint16_t> frame = FrameWith(t, kSlate);
  const TDrawnTextLook look = TDrawnTexts::Look(frame, t);
  EXPECT_GE(look.Lost, 1);
  EXPECT_TRUE(TDrawnTexts::Fails(t, look, 4.5));
}

TEST_F(ContrastProbe, FollowsTheRenderersWrap) {
  // Two glyphs a line: the second line's glyphs are found where the renderer put them.
  TDrawnText t = Text("中国文字", kWhite);
  t.Width = 32;
  const std::vector<uint16_t> frame = FrameWith(t, kSlate);
  const std::vector<TGlyphCell> cells = GlyphCells(t);
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[2].X, 100);
  EXPECT_EQ(cells[2].Y, 116);
  EXPECT_TRUE(TDrawnTexts::Look(frame, t).Whole());
}

}  // namespace
