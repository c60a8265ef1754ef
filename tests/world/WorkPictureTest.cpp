// The colour-effect tables and the work picture's expansion at full and three-quarter
// size: tables, chequer parity, dropped rows and columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/Object.h"
#include "engine/pictures/IndexedPicture.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Surface.h"
#include "world/ColorTables.h"
#include "world/Zaumem8bit.h"

namespace {

uint16_t Rgb(int r, int g, int b) { return static_cast<uint16_t>(r << 11 | g << 5 | b); }

// A palette where index i has colour `base` + i (index 0 stays 0).
std::vector<uint16_t> Ramp(uint16_t base) {
  std::vector<uint16_t> p(256, 0);
  for (int i = 1; i < 256; ++i) p[i] = static_cast<uint16_t>(base + i);
  return p;
}

}  // namespace

TEST(ColorTables, TintsOfTheGreyLevel) {
  // White: brightness 93, grey levels 63 and 31. A mid colour R 10, G 20, B 5: 25, so
  // g6 = round(25 x 63 / 93) = 17 and g5 = round(25 x 31 / 93) = 8.
  const uint16_t white = 0xFFFF, mid = Rgb(10, 20, 5);
  struct TCase {
    int Table;
    uint16_t Colour;
    uint16_t Expected;
  };
  const TCase cases[] = {
      {1, white, Rgb(31, 0, 0)},   {2, white, Rgb(0, 63, 0)},   {3, white, Rgb(0, 42, 31)},
      {7, white, 0xFFFF},          {8, mid, Rgb(8, 11, 5)},     {9, mid, Rgb(8, 11, 0)},
      {21, white, Rgb(31, 27, 26)}, {21, mid, Rgb(10, 7, 6)},   {22, mid, Rgb(8, 17, 5)},
      {24, mid, Rgb(8, 7, 0)},     {25, mid, Rgb(0, 11, 3)},    {26, white, Rgb(21, 0, 0)},
      {28, mid, Rgb(0, 17, 8)},    {1, 0, 0},                   {21, 0, 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(wb_ColorTables.Table(c.Table)[c.Colour], c.Expected) << c.Table;
  for (int n : {10, 11, 19, 20, 29, 30, 31, 40}) {
    EXPECT_FALSE(TColorTables::Filled(n));
    EXPECT_EQ(wb_ColorTables.Table(n)[white], 0) << n;
  }
  EXPECT_EQ(wb_ColorTables.Table(0), nullptr);
  EXPECT_EQ(wb_ColorTables.Table(41), nullptr);
}

class WorkPicture : public ::testing::Test {
 protected:
  Tzaumem8bit work;
  void SetUp() override { work.SetCapacity(700, 700); }
  std::vector<uint16_t> Row(int y) const {
    return std::vector<uint16_t>(work.Pixels() + y * work.Width(), work.Pixels() + (y + 1) * work.Width());
  }
};

TEST_F(WorkPicture, FullSizeEffectsAndChequer) {
  const std::vector<uint8_t> px(4 * 2, 1);
  const std::vector<uint16_t> pal(256, 0xFFFF);
  ASSERT_TRUE(work.Expand(0, 0, 0, 4, 2, px.data(), pal.data(), 0));
  EXPECT_EQ(Row(1), (std::vector<uint16_t>{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}));
  // Effect 12: table 2 with every pixel of even x + y + column + row left out.
  const uint16_t green = Rgb(0, 63, 0);
  ASSERT_TRUE(work.Expand(10, 3, 0, 4, 2, px.data(), pal.data(), 12));
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{green, 0, green, 0}));
  EXPECT_EQ(Row(1), (std::vector<uint16_t>{0, green, 0, green}));
  // Dither asks for the chequer without a table.
  ASSERT_TRUE(work.Expand(1, 1, 1, 4, 1, px.data(), pal.data(), 0));
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{0, 0xFFFF, 0, 0xFFFF}));
  // 31 and above: table (code mod 10) + 20, chequered; 29 is an empty table.
  ASSERT_TRUE(work.Expand(0, 1, 0, 2, 1, px.data(), pal.data(), 31));
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{Rgb(31, 27, 26), 0}));
  ASSERT_TRUE(work.Expand(0, 0, 0, 2, 1, px.data(), pal.data(), 29));
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{0, 0}));
  EXPECT_FALSE(work.Expand(0, 0, 0, 2, 1, px.data(), pal.data(), -1));
  EXPECT_FALSE(work.Expand(0, 0, 0, 0, 1, px.data(), pal.data(), 0));
  EXPECT_EQ(work.Width(), 0);
  EXPECT_FALSE(work.Expand(0, 0, 0, 701, 1, std::vector<uint8_t>(701).data(), pal.data(), 0));
}

TEST_F(WorkPicture, ThreeQuarterDropsEveryFourthRowAndColumn) {
  std::vector<uint8_t> px(8 * 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 8; ++x) px[y * 8 + x] = static_cast<uint8_t>(10 * y + x + 1);
  const auto pal = Ramp(0x100);
  ASSERT_TRUE(work.ExpandReduced(0, 0, 0, 8, 5, px.data(), pal.data(), 0));
  EXPECT_EQ(work.Width(), 6);
  EXPECT_EQ(work.Height(), 3);  // rows 0 and 4 dropped
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{0x10C, 0x10D, 0x10E, 0x110, 0x111, 0x112}));
  EXPECT_EQ(Row(2), (std::vector<uint16_t>{0x120, 0x121, 0x122, 0x124, 0x125, 0x126}));
  // Effect 12 at three-quarter size is table 12, which has no colours.
  ASSERT_TRUE(work.ExpandReduced(0, 0, 0, 8, 5, px.data(), pal.data(), 12));
  for (int y = 0; y < 3; ++y) EXPECT_EQ(Row(y), std::vector<uint16_t>(6, 0));
  // Effect 2 is table 2 without chequer; 10 the chequer on the kept rows and columns.
  ASSERT_TRUE(work.ExpandReduced(0, 0, 0, 8, 5, px.data(), pal.data(), 2));
  EXPECT_EQ(Row(0)[0], wb_ColorTables.Table(2)[0x10C]);
  // The parity counts kept rows and columns: x + y + kept row + kept column even is left out.
  ASSERT_TRUE(work.ExpandReduced(1, 0, 0, 8, 5, px.data(), pal.data(), 10));
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{0x10C, 0, 0x10E, 0, 0x111, 0}));
  EXPECT_EQ(Row(1), (std::vector<uint16_t>{0, 0x117, 0, 0x11A, 0, 0x11C}));
  // Dither ignores the table.
  ASSERT_TRUE(work.ExpandReduced(0, 0, 1, 8, 5, px.data(), pal.data(), 2));
  EXPECT_EQ(Row(0), (std::vector<uint16_t>{0, 0x10D, 0, 0x110, 0, 0x112}));
  EXPECT_FALSE(work.ExpandReduced(0, 0, 0, 8, 5, px.data(), pal.data(), 41));
  EXPECT_FALSE(work.ExpandReduced(0, 0, 0, 8, 5, px.data(), pal.data(), -3));
  EXPECT_FALSE(work.ExpandReduced(0, 0, 0, 1, 5, px.data(), pal.data(), 0));
}

TEST_F(WorkPicture, DrawsKeyedAndClipped) {
  const std::vector<uint8_t> px = {1, 0, 2, 3};
  const auto pal = Ramp(0x100);
  ASSERT_TRUE(work.Expand(0, 0, 0, 2, 2, px.data(), pal.data(), 0));
  Twb_PlainPic target;
  ASSERT_TRUE(target.SetSize(4, 4));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) target.At(x, y) = 7;
  work.DrawTo(1, 1, nullptr, 1, target);
  EXPECT_EQ(target.At(1, 1), 0x101);
  EXPECT_EQ(target.At(2, 1), 7);  // colour 0 is transparent
  EXPECT_EQ(target.At(2, 2), 0x103);
  TDirectDrawSurface surface(4, 4);
  surface.Fill(7);
  work.DrawToSurface(3, 3, surface, TRect{});  // only the top-left pixel lands
  EXPECT_EQ(surface.Pixel(3, 3), 0x101);
  surface.Fill(7);
  work.DrawToSurface(0, 0, surface, TRect{0, 1, 4, 4});
  EXPECT_EQ(surface.Pixel(0, 0), 7);
  EXPECT_EQ(surface.Pixel(0, 1), 0x102);
}

// The draws look the colours up while copying; their pictures and pick answers must
// be those of the expansion drawn with a keyed copy, at every step width the
// processor has: random frames, palettes with transparent entries, every effect code,
// the chequer, both sizes, clear bands and placements cut by every edge of the target.
TEST_F(WorkPicture, DrawsWhatItsExpansionDraws) {
  std::mt19937 rng(75);
  const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  std::vector<TObject*> reports;
  SetPickHoverSink([&](TObject* o) { reports.push_back(o); });
  TObject figure;
  Twb_PlainPic direct, expanded;
  ASSERT_TRUE(direct.SetSize(240, 90));
  ASSERT_TRUE(expanded.SetSize(240, 90));
  TDirectDrawSurface surface(240, 90), surfaceExpected(240, 90);
  Twb_MemSur view;
  for (const TIndexedPath path : {TIndexedPath::Bytes, TIndexedPath::Words, TIndexedPath::Shuffles, TIndexedPath::Gather,
                                    TIndexedPath::Plain}) {
    const TIndexedPath before = SetIndexedPath(path);
    for (int round = 0; round < 400; ++round) {
      const int w = 1 + pick(round % 4 == 0 ? 420 : 70), h = 1 + pick(40);
      std::vector<uint8_t> px(static_cast<size_t>(w) * h);
      // Indexes of a few colours of the palette, as most figure layers use, low or
      // high in it or across its halves, and of all of them.
      constexpr int kIndexes[][2] = {{0, 256}, {0, 5}, {0, 16}, {1, 17}, {0, 128}, {128, 140}, {120, 136}, {0, 256}};
      const auto [lowest, end] = kIndexes[round % 8];
      for (size_t i = 0; i < px.size();) {  // runs of one index, many of them 0
        const uint8_t v = pick(3) == 0 ? 0 : static_cast<uint8_t>(lowest + pick(end - lowest));
        for (int run = 1 + pick(12); run > 0 && i < px.size(); --run) px[i++] = v;
      }
      // A clear band, as around a figure: whole steps of index 0 that are passed over.
      if (round % 2 == 0) {
        const int left = pick(w), right = left + pick(w - left + 1), top = pick(h), bottom = top + pick(h - top + 1);
        for (int r = top; r < bottom; ++r)
          std::fill(px.begin() + r * w + left, px.begin() + r * w + right, uint8_t{0});
      }
      std::vector<uint16_t> pal(256);
      for (uint16_t& c : pal) c = pick(8) == 0 ? 0 : static_cast<uint16_t>(rng());
      if (pick(4) != 0) pal[0] = 0;
      const int x = pick(240 + w + 20) - w - 10, y = pick(90 + h + 20) - h - 10;
      const int effect = pick(43) - 1, dither = pick(3) == 0 ? 1 : 0;
      const bool reduced = pick(2) == 0;
      wb_PickX = x + pick(w + 2) - 1;
      wb_PickY = y + pick(h + 2) - 1;
      const std::string what = "round " + std::to_string(round) + " path " + std::to_string(static_cast<int>(path));
      for (int i = 0; i < 240 * 90; ++i) direct.Pixels[i] = expanded.Pixels[i] = static_cast<uint16_t>(rng());
      std::memcpy(surface.Bits(), direct.Pixels, 240 * 90 * 2);
      const bool ok = reduced ? work.ExpandReduced(x, y, dither, w, h, px.data(), pal.data(), effect)
                              : work.Expand(x, y, dither, w, h, px.data(), pal.data(), effect);
      reports.clear();
      work.DrawTo(x, y, &figure, 1, direct);
      const std::vector<TObject*> directReports = reports;
      const TRect clip = pick(2) == 0 ? TRect{} : TRect{pick(120), pick(45), 120 + pick(121), 45 + pick(46)};
      work.DrawToSurface(x, y, surface, clip);
      reports.clear();
      std::memcpy(surfaceExpected.Bits(), expanded.Pixels, 240 * 90 * 2);
      if (ok) {
        view.Pixels = const_cast<uint16_t*>(work.Pixels());
        view.Width = work.Width();
        view.Height = work.Height();
        view.Pitch = work.Width() * 2;
        view.SetKeyFlags(1);
        expanded.DrawPick(&figure, wb_PickX, wb_PickY, x, y, view, 1);
        TRect area = IntersectRect(Bounds(x, y, work.Width(), work.Height()), surfaceExpected.ClientRect());
        if (clip.Right != clip.Left) area = IntersectRect(area, clip);
        for (int sy = area.Top; sy < area.Bottom; ++sy)
          for (int sx = area.Left; sx < area.Right; ++sx)
            if (const uint16_t c = view.At(sx - x, sy - y)) surfaceExpected.Bits()[sy * 240 + sx] = c;
      }
      ASSERT_EQ(std::memcmp(direct.Pixels, expanded.Pixels, 240 * 90 * 2), 0) << what;
      ASSERT_EQ(directReports, reports) << what;
      ASSERT_EQ(std::memcmp(surface.Bits(), surfaceExpected.Bits(), 240 * 90 * 2), 0) << what;
    }
    SetIndexedPath(before);
  }
  SetPickHoverSink(nullptr);
  wb_PickX = wb_PickY = 0;
}
