// The demo's fonts rendered from the free outline fonts (tools/fontgen, demogame): a
// glyph with an enclosed counter keeps it open, it is no solid box; the characters
// whose first traditional form Big5 lacks are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "TextTestSupport.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/SharedSurfaces.h"
#include "fixtures/OutlineFonts.h"
#include "support/TempFolder.h"
#include "text/Chinese.h"
#include "text/Fonts.h"

namespace {

// The glyph number of a Big5 code of the first block (lead bytes A4..C6).
int GlyphOfBig5(unsigned code) {
  const int lead = static_cast<int>(code >> 8), trail = static_cast<int>(code & 0xFF);
  const int place = trail < 0x7F ? trail - 0x40 : 63 + trail - 0xA1;
  return (lead - 0xA4) * 157 + place;
}

// The glyph's pixels, row by row, from an unscrambled font file.
std::vector<std::vector<bool>> Glyph(const std::string& font, bool large, int number) {
  const int rows = large ? 24 : 15, bytes = large ? 3 : 2;
  const size_t at = static_cast<size_t>(256 * rows * (large ? 2 : 1) + number * rows * bytes);
  std::vector<std::vector<bool>> g(static_cast<size_t>(rows), std::vector<bool>(static_cast<size_t>(bytes * 8)));
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < bytes * 8; ++x) {
      const auto byte = static_cast<uint8_t>(font[at + static_cast<size_t>(r * bytes + x / 8)] ^ 0x0E);
      g[static_cast<size_t>(r)][static_cast<size_t>(x)] = (byte & (0x80 >> (x % 8))) != 0;
    }
  return g;
}

// Blank pixels that no path of blank pixels joins to the bitmap's edge: the counters.
int EnclosedBlanks(const std::vector<std::vector<bool>>& g) {
  const int h = static_cast<int>(g.size()), w = static_cast<int>(g[0].size());
  std::vector<std::vector<bool>> outside(g.size(), std::vector<bool>(g[0].size()));
  std::vector<std::pair<int, int>> todo;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if ((y == 0 || x == 0 || y == h - 1 || x == w - 1) && !g[y][x]) todo.push_back({x, y});
  while (!todo.empty()) {
    const auto [x, y] = todo.back();
    todo.pop_back();
    if (x < 0 || y < 0 || x >= w || y >= h || g[y][x] || outside[y][x]) continue;
    outside[y][x] = true;
    todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
  }
  int n = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) n += !g[y][x] && !outside[y][x] ? 1 : 0;
  return n;
}

int Ink(const std::vector<std::vector<bool>>& g) {
  int n = 0;
  for (const auto& row : g)
    for (bool on : row) n += on ? 1 : 0;
  return n;
}

TEST(OutlineFonts, GlyphsKeepTheirCounters) {
  if (!std::filesystem::exists(fixtures::kDefaultCjkOutlineFont) ||
      !std::filesystem::exists(fixtures::kDefaultLatinOutlineFont))
    GTEST_SKIP() << "the free outline fonts are not installed";
  TTempFolder tmp;
  std::string why;
  ASSERT_TRUE(fixtures::WriteOutlineFonts(tmp.Real(), fixtures::kDefaultCjkOutlineFont,
                                          fixtures::kDefaultLatinOutlineFont, why))
      << why;
  const struct {
    const char* what;
    unsigned big5;
  } glyphs[] = {{"guo", 0xB0EA}, {"kou", 0xA466}, {"si", 0xA57C}, {"xi", 0xA6E8}};
  for (const char* file : {"font/tatpc1.jpc", "font/tatpc2.jpc", "font/tatpc1.twn", "font/tatpc2.twn"}) {
    std::ifstream in(tmp.Real(file), std::ios::binary);
    const std::string font{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const bool large = std::string(file).find("tatpc2") != std::string::npos;
    ASSERT_EQ(font.size(), large ? 1'010'712u : 421'140u) << file;
    for (const auto& c : glyphs) {
      const auto g = Glyph(font, large, GlyphOfBig5(c.big5));
      const int ink = Ink(g), counters = EnclosedBlanks(g);
      // Drawn, and at least a quarter as much open inside as there is ink: a box
      // filled solid has no open pixel inside at all.
      EXPECT_GT(ink, large ? 40 : 20) << file << " " << c.what;
      EXPECT_GE(counters * 4, ink) << file << " " << c.what << ": " << counters << " open pixels inside, ink " << ink;
    }
  }
}

class OutlineFontDraw : public TTextTest {
 protected:
  void TearDown() override {
    FreeFonts();
    wb_TraditionalFonts = 0;
    TTextTest::TearDown();
  }
};

// Every character of the row, drawn in both font modes, leaves ink in its own 16-pixel
// cell, the same as when drawn alone: 为 and its like were blank, since the table gave
// them no Big5 code, and the text after them slid by a byte ("帮众须" came out as
// "帮 谛").
TEST_F(OutlineFontDraw, CharactersWithoutAnOldTraditionalFormInBig5HaveInk) {
  if (!std::filesystem::exists(fixtures::kDefaultCjkOutlineFont) ||
      !std::filesystem::exists(fixtures::kDefaultLatinOutlineFont))
    GTEST_SKIP() << "the free outline fonts are not installed";
  std::string why;
  ASSERT_TRUE(fixtures::WriteOutlineFonts(Folder.Real(), fixtures::kDefaultCjkOutlineFont,
                                          fixtures::kDefaultLatinOutlineFont, why))
      << why;
  // Two characters a row: the second (须, 自) shows the first ate no byte of it.
  const char* const rows[] = {"众须", "为自", "伪装", "启动", "钵盂", "缰绳", "着急", "沩水", "妫水", "中国"};
  Twb_Chinese chinese{2};
  TDirectDrawSurface screen;
  screen.SetSize(800, 600);
  const auto cellInk = [&](int x0, int y0) {
    std::vector<bool> on;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 16; ++x) on.push_back(screen.Pixel(x0 + x, y0 + y) == rgb565::kWhite);
    return on;
  };
  for (int mode = 0; mode < 2; ++mode) {
    wb_TraditionalFonts = static_cast<uint16_t>(mode);
    ASSERT_TRUE(LoadFonts());
    screen.Fill(0);
    for (size_t r = 0; r < std::size(rows); ++r) {
      const int y = static_cast<int>(20 * r);
      chinese.DrawText(0, y, 1, screen, rows[r], 18, 800, 0, rgb565::kWhite, tsPlain);
      // Each character alone, further right.
      for (int c = 0; c < 2; ++c)
        chinese.DrawText(100 + 40 * c, y, 1, screen, std::string(rows[r]).substr(static_cast<size_t>(2 * c), 2), 18,
                         800, 0, rgb565::kWhite, tsPlain);
    }
    for (size_t r = 0; r < std::size(rows); ++r)
      for (int c = 0; c < 2; ++c) {
        const int y = static_cast<int>(20 * r);
        const std::vector<bool> alone = cellInk(100 + 40 * c, y);
        EXPECT_GT(std::count(alone.begin(), alone.end(), true), 15) << "mode " << mode << ": character " << c + 1
                                                                      << " of row " << r << " alone";
        EXPECT_EQ(cellInk(16 * c, y), alone) << "mode " << mode << ": character " << c + 1 << " of row " << r;
      }
  }
}

}  // namespace

