// The row routines: the exact results the renderer relies on, and the vector versions
// checked bit for bit against their scalar references on random rectangles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/pictures/RowBlit.h"

namespace {

struct TParams {
  uint16_t Key = 0;
  uint16_t Colour = 0;
  uint16_t Level = 0;
  int Parity = 0;
};

#define ARGS                                                                       \
  [[maybe_unused]] const uint16_t *s, uint16_t *d, const TRect &r, int dx, int dy, \
      [[maybe_unused]] const TParams &p, int sp, int dp
using TCall = void (*)(const uint16_t* s, uint16_t* d, const TRect& r, int dx, int dy,
                       const TParams& p, int sp, int dp);

struct TRoutine {
  const char* Name;
  TCall Simd;
  TCall Ref;
};

const TRoutine kRoutines[] = {
    {"Keyed", [](ARGS) { MmxBlitKeyed(s, d, r, dx, dy, p.Key, sp, dp); },
     [](ARGS) { wb_scalar::MmxBlitKeyed(s, d, r, dx, dy, p.Key, sp, dp); }},
    {"Keyed555", [](ARGS) { MmxBlitKeyed555(s, d, r, dx, dy, p.Key, sp, dp); },
     [](ARGS) { wb_scalar::MmxBlitKeyed555(s, d, r, dx, dy, p.Key, sp, dp); }},
    {"Tinted", [](ARGS) { MmxBlitTinted(s, d, r, dx, dy, p.Key, p.Colour, sp, dp); },
     [](ARGS) { wb_scalar::MmxBlitTinted(s, d, r, dx, dy, p.Key, p.Colour, sp, dp); }},
    {"Additive", [](ARGS) { MmxBlitAdditive(s, d, r, dx, dy, p.Key, sp, dp); },
     [](ARGS) { wb_scalar::MmxBlitAdditive(s, d, r, dx, dy, p.Key, sp, dp); }},
    {"Alpha", [](ARGS) { MmxBlitAlpha(s, d, r, dx, dy, p.Level, p.Key, sp, dp); },
     [](ARGS) { wb_scalar::MmxBlitAlpha(s, d, r, dx, dy, p.Level, p.Key, sp, dp); }},
    {"Bright", [](ARGS) { MmxBlitBright(s, d, r, dx, dy, p.Level, p.Key, sp, dp); },
     [](ARGS) { wb_scalar::MmxBlitBright(s, d, r, dx, dy, p.Level, p.Key, sp, dp); }},
    {"Dither", [](ARGS) { MmxBlitDither(s, d, r, dx, dy, p.Key, sp, dp, p.Parity); },
     [](ARGS) { wb_scalar::MmxBlitDither(s, d, r, dx, dy, p.Key, sp, dp, p.Parity); }},
    {"DitherTinted",
     [](ARGS) { MmxBlitDitherTinted(s, d, r, dx, dy, p.Key, p.Colour, sp, dp, p.Parity); },
     [](ARGS) {
       wb_scalar::MmxBlitDitherTinted(s, d, r, dx, dy, p.Key, p.Colour, sp, dp, p.Parity);
     }},
    {"Glow", [](ARGS) { MmxBlitGlow(s, d, r, dx, dy, sp, dp); },
     [](ARGS) { wb_scalar::MmxBlitGlow(s, d, r, dx, dy, sp, dp); }},
    {"Max", [](ARGS) { MmxBlitMax(s, d, r, dx, dy, sp, dp); },
     [](ARGS) { wb_scalar::MmxBlitMax(s, d, r, dx, dy, sp, dp); }},
};
#undef ARGS

const TRoutine& Routine(const std::string& name) {
  for (const auto& r : kRoutines)
    if (name == r.Name) return r;
  throw std::invalid_argument(name);
}

// One routine over a row of `width` equal pixels; every target pixel must come out the
// same, and that value is returned.
uint16_t RunRow(TCall fn, uint16_t s, uint16_t d, const TParams& p, int width) {
  std::vector<uint16_t> src(width, s), dst(width, d);
  fn(src.data(), dst.data(), TRect{0, 0, width, 1}, 0, 0, p, width * 2, width * 2);
  for (int i = 1; i < width; ++i) EXPECT_EQ(dst[i], dst[0]) << "pixel " << i;
  return dst[0];
}

struct TExact {
  const char* Routine;
  uint16_t S, D;
  TParams P;
  uint16_t Expect;
};

const TExact kExact[] = {
    {"Additive", 0xF800, 0xF800, {.Key = 1}, 0xF800},  // red saturates at 31
    {"Additive", 0x0841, 0x0841, {.Key = 1}, 0x1082},
    {"Additive", 0x0000, 0x1234, {.Key = 0}, 0x1234},  // the key leaves the target
    {"Alpha", 0xFFFF, 0x0000, {.Key = 1, .Level = 128}, 0x7BEF},
    {"Alpha", 0xFFFF, 0x1234, {.Key = 1, .Level = 0}, 0x1234},
    {"Alpha", 0xABCD, 0x1234, {.Key = 1, .Level = 256}, 0xABCD},
    {"Alpha", 0xABCD, 0x1234, {.Key = 1, .Level = 300}, 0xABCD},     // above 256 is 256
    {"Alpha", 0xABCD, 0x1234, {.Key = 1, .Level = 0xFFFF}, 0xABCD},  // a level of -1
    {"Bright", 0x4208, 0x0000, {.Key = 1, .Level = 128}, 0x8410},
    {"Bright", 0x4208, 0x0000, {.Key = 1, .Level = 256}, 0xFFFF},
    {"Bright", 0xABCD, 0x0000, {.Key = 1, .Level = 64}, 0xABCD},
    {"Bright", 0xABCD, 0x1234, {.Key = 1, .Level = 0}, 0x0000},
    {"Tinted", 0x0841, 0x1234, {.Key = 0x0841, .Colour = 0xFFFF}, 0x1234},  // key untouched
    {"Tinted", 0x0841, 0x1234, {.Key = 0, .Colour = 0xF81F}, 0xF85F},
    {"Keyed555", 0xF83F, 0x1234, {.Key = 0xF81F}, 0x1234},  // same RGB555 as the key
    {"Keyed555", 0xF800, 0x1234, {.Key = 0xF81F}, 0x7C00},
    {"Keyed555", 0x07E0, 0x1234, {.Key = 0}, 0x03E0},
    {"Keyed", 0x0000, 0x1234, {.Key = 0}, 0x1234},
    {"Keyed", 0x8001, 0x1234, {.Key = 0}, 0x8001},
    {"Glow", 0x2000, 0x0001, {}, 0x4000},
    {"Glow", 0x4000, 0x0001, {}, 0x0001},  // 0x4000 << 1 has bit 15 set: negative
    {"Max", 0x8000, 0x0001, {}, 0x0001},   // signed comparison
    {"Max", 0x7FFF, 0x0001, {}, 0x7FFF},
};

TEST(BlitRow, ExactResults) {
  for (const auto& e : kExact) {
    const TRoutine& r = Routine(e.Routine);
    // Width 1 takes the per-pixel path, 19 two vector groups and a tail.
    for (int width : {1, 19}) {
      EXPECT_EQ(RunRow(r.Simd, e.S, e.D, e.P, width), e.Expect)
          << e.Routine << " S " << std::hex << e.S << " D " << e.D << " width " << std::dec
          << width;
      EXPECT_EQ(RunRow(r.Ref, e.S, e.D, e.P, width), e.Expect) << e.Routine << " reference";
    }
  }
}

TEST(BlitRow, DitherDrawsTheChequer) {
  for (TCall fn : {Routine("Dither").Simd, Routine("Dither").Ref}) {
    std::vector<uint16_t> src(2 * 11, 0x1111), dst(2 * 11, 0);
    fn(src.data(), dst.data(), TRect{0, 0, 11, 2}, 0, 0, TParams{.Key = 0, .Parity = 1}, 22, 22);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 11; ++x)
        EXPECT_EQ(dst[y * 11 + x], ((x + y + 1) % 2 == 0) ? 0x1111 : 0) << x << "," << y;
  }
}

TEST(BlitRow, DiagonalFill) {
  for (auto fill : {&FillRowsDiagonal800, &wb_scalar::FillRowsDiagonal800}) {
    std::vector<uint16_t> rows(800 * 2);
    fill(rows.data(), 64, 2);
    EXPECT_EQ((std::vector<uint16_t>(rows.begin(), rows.begin() + 5)),
              (std::vector<uint16_t>{64, 32, 32, 0, 64}));
    EXPECT_EQ((std::vector<uint16_t>(rows.begin() + 800, rows.begin() + 805)),
              (std::vector<uint16_t>{0, 64, 32, 32, 0}));
  }
}

// The present at every step width (the wider ones only where the processor has them).
class ShadeWidths : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { FSaved = SetShadeSteps(GetParam()); }
  void TearDown() override { SetShadeSteps(FSaved); }
  int FSaved = 0;
};
INSTANTIATE_TEST_SUITE_P(BlitRow, ShadeWidths, ::testing::Values(8, 16, 32));

TEST(BlitRow, ShadeStepsNeverPassWhatTheProcessorHas) {
  const int saved = SetShadeSteps(8);
  EXPECT_EQ(SetShadeSteps(16), 8);
  const int sixteen = SetShadeSteps(32);
  EXPECT_EQ(sixteen, __builtin_cpu_supports("avx2") ? 16 : 8);
  EXPECT_EQ(SetShadeSteps(8), __builtin_cpu_supports("avx512bw") ? 32 : sixteen);
  EXPECT_FALSE(SetShadeWideSteps(true));
  SetShadeSteps(saved);
}

TEST_P(ShadeWidths, MarkedRowsGiveThePixelsOfTheReference) {
  // Rows marked with the word they hold are not read; mixed rows are. Even rows at the
  // light words that matter (full light, night, bright, saturating) in both formats.
  std::mt19937 rng(11);
  constexpr int kRows = 12;
  std::vector<uint16_t> src(800 * kRows), light(800 * kRows);
  for (auto& p : src) p = static_cast<uint16_t>(rng());
  const uint16_t kEven[] = {64, 40, 0, 65, 128, 4096, 65535, 64};
  std::vector<int32_t> marks(kRows, kLightRowMixed);
  for (int r = 0; r < kRows; ++r) {
    auto row = light.begin() + 800 * r;
    if (r < 8) {
      std::fill(row, row + 800, kEven[r]);
      marks[static_cast<size_t>(r)] = kEven[r];
    } else {
      for (int c = 0; c < 800; ++c) row[c] = static_cast<uint16_t>(r == 8 ? 64 : rng() % 130);  // 8: unmarked full light
    }
  }
  for (uint16_t tint : {0x0000, 0x0841, 0xFFFF, 0x18E3}) {
    for (bool to555 : {false, true}) {
      std::vector<uint16_t> a(800 * kRows, 0x5555), b(800 * kRows, 0x5555);
      ShadeMarkedRows800(src.data(), a.data(), light.data(), marks.data(), tint, kRows, 1600, to555);
      if (to555)
        wb_scalar::MmxShadeRows800To555(src.data(), b.data(), light.data(), tint, kRows, 1600);
      else
        wb_scalar::MmxShadeRows800(src.data(), b.data(), light.data(), tint, kRows, 1600);
      EXPECT_EQ(a, b) << tint << " " << to555;
      // Without marks, the same pixels.
      ShadeMarkedRows800(src.data(), a.data(), light.data(), nullptr, tint, kRows, 1600, to555);
      EXPECT_EQ(a, b) << tint << " " << to555 << " unmarked";
    }
  }
}

TEST_P(ShadeWidths, EveryEvenWordAroundNightGivesThePixelsOfTheReference) {
  // Below full light an even row is shaded by a shorter form than the one that reads
  // the light: every word from dark to just past full light, under tints that
  // saturate each channel or none, over every screen word.
  std::vector<uint16_t> src(65536);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i * 40503u);
  constexpr int kRows = static_cast<int>(65536 / 800) + 1;
  src.resize(800 * kRows);
  for (size_t i = 65536; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i);
  for (uint16_t word = 0; word <= 66; ++word) {
    const std::vector<uint16_t> light(src.size(), word);
    const std::vector<int32_t> marks(kRows, word);
    for (uint16_t tint : {0x0000, 0x0841, 0xF800, 0x07E0, 0x001F, 0xFFFF, 0x18E3}) {
      std::vector<uint16_t> a(src.size(), 0x5555), b(src.size(), 0x5555);
      ShadeMarkedRows800(src.data(), a.data(), light.data(), marks.data(), tint, kRows, 1600, false);
      wb_scalar::MmxShadeRows800(src.data(), b.data(), light.data(), tint, kRows, 1600);
      ASSERT_EQ(a, b) << "light " << word << " tint " << tint;
    }
  }
}

TEST_P(ShadeWidths, RunsOfFullLightRowsGiveThePixelsOfTheReference) {
  // Rows in full light one after another (at the top, in the middle, at the bottom,
  // all of them), into a back buffer whose rows lie end to end and into one with room
  // behind each row, which stays as it was.
  std::mt19937 rng(23);
  constexpr int kRows = 10;
  std::vector<uint16_t> src(800 * kRows);
  for (auto& p : src) p = static_cast<uint16_t>(rng());
  const char* layouts[] = {"FFFmmFFmFF", "mFFFFFFFFm", "FFFFFFFFFF", "mmmmmmmmmm", "FmFmFmFmFm"};
  for (const char* layout : layouts) {
    std::vector<uint16_t> light(800 * kRows);
    std::vector<int32_t> marks(kRows);
    for (int r = 0; r < kRows; ++r) {
      auto row = light.begin() + 800 * r;
      if (layout[r] == 'F') {
        std::fill(row, row + 800, uint16_t{64});
        marks[static_cast<size_t>(r)] = 64;
      } else {
        for (int c = 0; c < 800; ++c) row[c] = static_cast<uint16_t>(rng() % 130);
        marks[static_cast<size_t>(r)] = kLightRowMixed;
      }
    }
    for (const int pitch : {1600, 1664})
      for (const bool to555 : {false, true})
        for (const bool marked : {true, false}) {
          const size_t words = static_cast<size_t>(pitch / 2) * kRows;
          std::vector<uint16_t> a(words, 0x5555), b(words, 0x5555);
          ShadeMarkedRows800(src.data(), a.data(), light.data(), marked ? marks.data() : nullptr, 0, kRows, pitch, to555);
          if (to555)
            wb_scalar::MmxShadeRows800To555(src.data(), b.data(), light.data(), 0, kRows, pitch);
          else
            wb_scalar::MmxShadeRows800(src.data(), b.data(), light.data(), 0, kRows, pitch);
          EXPECT_EQ(a, b) << layout << " pitch " << pitch << (to555 ? " 555" : " 565") << (marked ? "" : " unmarked");
        }
  }
}

TEST_P(ShadeWidths, RowsKnownByStepsGiveThePixelsOfTheReference) {
  // Rows of one word with steps of other light: the steps are read, the rest is taken
  // as the word. Steps at the ends, runs of steps, every step, none, and rows with
  // nothing known, at the light words that matter, in both formats.
  std::mt19937 rng(17);
  constexpr int kRows = 14;
  const uint32_t kAll = (1u << kLightRowSteps) - 1;
  const uint32_t kRead[kRows] = {0, 1, 1u << 24, 0x0F0F0F, kAll, 0x1000001, 0x555555, 0xAAAAAA, 0x0000F0,
                                 0x0000F0, 1u << 12, 0x1800000, 0, 0x3F};
  const uint16_t kWord[kRows] = {40, 40, 64, 40, 40, 0, 65, 128, 64, 4096, 40, 65535, 40, 64};
  std::vector<uint16_t> src(800 * kRows), light(800 * kRows), truth(800 * kRows);
  std::vector<TLightRowKnown> known(kRows);
  for (auto& p : src) p = static_cast<uint16_t>(rng());
  for (int r = 0; r < kRows; ++r) {
    known[static_cast<size_t>(r)] = {r == 12 ? kLightRowMixed : kWord[r], kRead[r]};
    for (int c = 0; c < 800; ++c) {
      const bool read = r == 12 || ((kRead[r] >> (c / kLightRowStep)) & 1) != 0;
      // Read light is random (now and then the word itself); the rest holds nonsense
      // that must not be read, while the truth holds the word there.
      const uint16_t random = rng() % 4 == 0 ? kWord[r] : static_cast<uint16_t>(rng() % 130);
      light[static_cast<size_t>(800 * r + c)] = read ? random : 7;
      truth[static_cast<size_t>(800 * r + c)] = read ? random : kWord[r];
    }
  }
  for (uint16_t tint : {0x0000, 0x0841, 0xFFFF}) {
    for (bool to555 : {false, true}) {
      std::vector<uint16_t> a(800 * kRows, 0x5555), b(800 * kRows, 0x5555);
      ShadeKnownRows800(src.data(), a.data(), light.data(), known.data(), tint, kRows, 1600, to555);
      if (to555)
        wb_scalar::MmxShadeRows800To555(src.data(), b.data(), truth.data(), tint, kRows, 1600);
      else
        wb_scalar::MmxShadeRows800(src.data(), b.data(), truth.data(), tint, kRows, 1600);
      EXPECT_EQ(a, b) << tint << " " << to555;
    }
  }
}

TEST_P(ShadeWidths, AMarkedRowIsTakenOnTrustAndItsLightNotRead) {
  // The light rows hold nonsense; the marks say full light, then night: what shows is
  // what the marks say.
  std::mt19937 rng(13);
  std::vector<uint16_t> src(800 * 2), light(800 * 2, 7), a(800 * 2), b(800 * 2), even(800 * 2);
  for (auto& p : src) p = static_cast<uint16_t>(rng());
  for (const int32_t word : {64, 40}) {
    const std::vector<int32_t> marks(2, word);
    std::fill(even.begin(), even.end(), static_cast<uint16_t>(word));
    ShadeMarkedRows800(src.data(), a.data(), light.data(), marks.data(), 0x0841, 2, 1600, false);
    wb_scalar::MmxShadeRows800(src.data(), b.data(), even.data(), 0x0841, 2, 1600);
    EXPECT_EQ(a, b) << word;
  }
}

TEST_P(ShadeWidths, RowsInFullLightWithoutTintAreCopiedAndTheOthersShaded) {
  std::mt19937 rng(5);
  constexpr int kRows = 6;
  std::vector<uint16_t> src(800 * kRows), light(800 * kRows, 64);
  for (auto& p : src) p = static_cast<uint16_t>(rng());
  // Row 1: one word short of full light at its far end; row 3: a bright word; row 4
  // dark; rows 0, 2 and 5 in full light.
  light[800 * 1 + 799] = 63;
  light[800 * 3 + 400] = 65;
  std::fill(light.begin() + 800 * 4, light.begin() + 800 * 5, 20);
  for (uint16_t tint : {0, 0x0841, 0x0020}) {
    std::vector<uint16_t> a(800 * kRows, 0x5555), b(800 * kRows, 0x5555);
    MmxShadeRows800(src.data(), a.data(), light.data(), tint, kRows, 1600);
    wb_scalar::MmxShadeRows800(src.data(), b.data(), light.data(), tint, kRows, 1600);
    EXPECT_EQ(a, b) << tint;
    if (tint == 0) {
      EXPECT_TRUE(std::equal(a.begin(), a.begin() + 800, src.begin()));
    }
    MmxShadeRows800To555(src.data(), a.data(), light.data(), tint, kRows, 1600);
    wb_scalar::MmxShadeRows800To555(src.data(), b.data(), light.data(), tint, kRows, 1600);
    EXPECT_EQ(a, b) << "555 " << tint;
  }
}

TEST_P(ShadeWidths, EveryPixelAndLightWordAtItsLimitsEqualsTheReference) {
  // All 65,536 pixels against light words around the channel limits and the
  // largest ones, with tints that saturate each channel.
  std::vector<uint16_t> src(65536);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<uint16_t>(i);
  const int rows = static_cast<int>(src.size() / 800) + 1;
  src.resize(static_cast<size_t>(rows) * 800);
  for (uint16_t l : {0, 1, 63, 64, 65, 127, 128, 2047, 2048, 4095, 4096, 32768, 65535}) {
    const std::vector<uint16_t> light(src.size(), l);
    for (uint16_t tint : {0x0000, 0x0841, 0xFFFF, 0x07E0, 0xF81F}) {
      std::vector<uint16_t> a(src.size()), b(src.size());
      MmxShadeRows800(src.data(), a.data(), light.data(), tint, rows, 1600);
      wb_scalar::MmxShadeRows800(src.data(), b.data(), light.data(), tint, rows, 1600);
      ASSERT_EQ(a, b) << l << " " << tint;
      MmxShadeRows800To555(src.data(), a.data(), light.data(), tint, rows, 1600);
      wb_scalar::MmxShadeRows800To555(src.data(), b.data(), light.data(), tint, rows, 1600);
      ASSERT_EQ(a, b) << "555 " << l << " " << tint;
    }
  }
}

TEST(BlitRow, ShadeNeutralLightCopiesAndDarkLightGivesTheTint) {
  std::mt19937 rng(7);
  std::vector<uint16_t> src(800 * 2), light(800 * 2), dst(800 * 2);
  for (auto& p : src) p = static_cast<uint16_t>(rng());
  for (auto shade : {&MmxShadeRows800, &wb_scalar::MmxShadeRows800}) {
    std::fill(light.begin(), light.end(), 64);
    shade(src.data(), dst.data(), light.data(), 0, 2, 1600);
    EXPECT_EQ(dst, src);
    std::fill(light.begin(), light.end(), 0);
    shade(src.data(), dst.data(), light.data(), 0x0841, 2, 1600);
    EXPECT_EQ(dst, std::vector<uint16_t>(800 * 2, 0x0841));
  }
}

// Random source pixels with many keys and extreme words, so that skipped groups,
// saturation and the signed comparisons all happen.
uint16_t RandomPixel(std::mt19937& rng, uint16_t key) {
  static const uint16_t kSpecial[] = {0x0000, 0xFFFF, 0x8000, 0x7FFF, 0xF81F,
                                      0xF83F, 0x0841, 0x07E0, 0xF800, 0x001F};
  switch (rng() % 8) {
    case 0:
    case 1:
      return key;
    case 2:
      return kSpecial[rng() % std::size(kSpecial)];
    default:
      return static_cast<uint16_t>(rng());
  }
}

uint32_t Fnv(uint32_t h, const std::vector<uint16_t>& v) {
  for (uint16_t w : v) {
    h = (h ^ (w & 0xFF)) * 16777619u;
    h = (h ^ (w >> 8)) * 16777619u;
  }
  return h;
}

// In the manner of pixman's blitters test: many random rectangles (widths 1 to 5 half
// of the time, odd offsets and pitches), one hash of every result per implementation.
// The buffers end exactly where the rectangle does, so a read or write past a row's
// end is caught by the address sanitizer; pixels outside the target rectangle must
// keep their values.
TEST(BlitRow, VectorEqualsScalarOnRandomRectangles) {
  for (const auto& routine : kRoutines) {
    std::mt19937 rng(0x5EED);
    uint32_t hashSimd = 2166136261u, hashRef = 2166136261u;
    for (int iter = 0; iter < 3000; ++iter) {
      const int w =
          (rng() % 2) ? 1 + static_cast<int>(rng() % 5) : 1 + static_cast<int>(rng() % 40);
      const int h = 1 + static_cast<int>(rng() % 4);
      const int left = static_cast<int>(rng() % 7), top = static_cast<int>(rng() % 3);
      const int srcPitch = left + w + static_cast<int>(rng() % 4);  // in pixels
      const int dx = static_cast<int>(rng() % 9), dy = static_cast<int>(rng() % 3);
      const int dstPitch = dx + w + static_cast<int>(rng() % 5);

      TParams p;
      p.Key = static_cast<uint16_t>(rng() % 3 == 0 ? 0 : rng());
      p.Colour = static_cast<uint16_t>(rng());
      const uint32_t lv = rng() % 4;
      p.Level = static_cast<uint16_t>(lv == 0 ? rng() : lv == 1 ? 256 : rng() % 300);
      p.Parity = static_cast<int>(rng() % 2);

      std::vector<uint16_t> src(static_cast<size_t>(top + h - 1) * srcPitch + left + w);
      for (auto& px : src) px = RandomPixel(rng, p.Key);
      std::vector<uint16_t> dst(static_cast<size_t>(dy + h - 1) * dstPitch + dx + w);
      for (auto& px : dst) px = static_cast<uint16_t>(rng());
      std::vector<uint16_t> a = dst, b = dst;
      const TRect rect{left, top, left + w, top + h};
      routine.Simd(src.data(), a.data(), rect, dx, dy, p, srcPitch * 2, dstPitch * 2);
      routine.Ref(src.data(), b.data(), rect, dx, dy, p, srcPitch * 2, dstPitch * 2);
      hashSimd = Fnv(hashSimd, a);
      hashRef = Fnv(hashRef, b);
      if (a != b) {
        ADD_FAILURE() << routine.Name << " differs at iteration " << iter << " (w " << w << ", h "
                      << h << ", dx " << dx << ")";
        break;
      }
      for (size_t i = 0; i < b.size(); ++i) {
        const int x = static_cast<int>(i % dstPitch), y = static_cast<int>(i / dstPitch);
        const bool inside = x >= dx && x < dx + w && y >= dy && y < dy + h;
        if (!inside && b[i] != dst[i]) {
          ADD_FAILURE() << routine.Name << " wrote outside its rectangle at " << x << "," << y;
          break;
        }
      }
    }
    EXPECT_EQ(hashSimd, hashRef) << routine.Name;
  }
}

TEST(BlitRow, WholeRowPassesEqualScalarOnRandomData) {
  std::mt19937 rng(99);
  uint32_t hashSimd = 2166136261u, hashRef = 2166136261u;
  for (int iter = 0; iter < 60; ++iter) {
    const int rows = 1 + static_cast<int>(rng() % 3);
    const int pitch = 800 + static_cast<int>(rng() % 11);  // pixels
    std::vector<uint16_t> src(800 * rows), light(800 * rows);
    for (auto& px : src) px = static_cast<uint16_t>(rng());
    // The client's light values half the time, any word otherwise (saturating).
    const bool clientRange = rng() % 2;
    for (auto& l : light) l = static_cast<uint16_t>(clientRange ? rng() % 100 : rng());
    const uint16_t tint = static_cast<uint16_t>(rng() % 4 ? rng() & 0x18E3 : rng());
    const size_t dstSize = static_cast<size_t>(rows - 1) * pitch + 800;
    std::vector<uint16_t> a(dstSize, 0x5555), b(dstSize, 0x5555);

    MmxShadeRows800(src.data(), a.data(), light.data(), tint, rows, pitch * 2);
    wb_scalar::MmxShadeRows800(src.data(), b.data(), light.data(), tint, rows, pitch * 2);
    ASSERT_EQ(a, b) << "shade, iteration " << iter;
    MmxShadeRows800To555(src.data(), a.data(), light.data(), tint, rows, pitch * 2);
    wb_scalar::MmxShadeRows800To555(src.data(), b.data(), light.data(), tint, rows, pitch * 2);
    ASSERT_EQ(a, b) << "shade 555, iteration " << iter;
    hashSimd = Fnv(hashSimd, a);
    hashRef = Fnv(hashRef, b);

    std::vector<uint16_t> fa(800 * rows), fb(800 * rows);
    const uint16_t value = static_cast<uint16_t>(rng() % 32768);
    FillRows800(fa.data(), value, rows);
    wb_scalar::FillRows800(fb.data(), value, rows);
    ASSERT_EQ(fa, fb);
    FillRowsDiagonal800(fa.data(), value, rows);
    wb_scalar::FillRowsDiagonal800(fb.data(), value, rows);
    ASSERT_EQ(fa, fb);
  }
  EXPECT_EQ(hashSimd, hashRef);
}

TEST(BlitRow, EmptyRectangleTouchesNothing) {
  for (const auto& routine : kRoutines) {
    uint16_t px = 0x1234;
    // Null buffers: a routine that walked anything would crash.
    routine.Simd(nullptr, nullptr, TRect{3, 3, 3, 9}, 0, 0, TParams{}, 0, 0);
    routine.Simd(nullptr, nullptr, TRect{3, 5, 9, 5}, 0, 0, TParams{}, 0, 0);
    routine.Ref(&px, &px, TRect{1, 1, 0, 0}, 0, 0, TParams{}, 2, 2);
    EXPECT_EQ(px, 0x1234) << routine.Name;
  }
}

TEST(BlitRow, ProcessorTest) { EXPECT_TRUE(CpuHasMmx()); }

}  // namespace
