// Every vector level the machine has gives the plain path's pictures and sums on the
// same inputs (whole pictures compared by checksum, the first differing pixel named).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/pictures/IndexedPicture.h"
#include "engine/pictures/RowBlit.h"
#include "engine/util/Crc32.h"
#include "platform/SimdLevel.h"

namespace {

uint64_t Checksum(const std::vector<uint16_t>& v) {
  uint64_t h = 1469598103934665603ull;
  for (uint16_t w : v) h = (h ^ w) * 1099511628211ull;
  return h;
}

// Runs `draw` once at the plain level and once at every other level the machine has;
// each picture must equal the plain one.
template <class Draw>
void EveryLevelDrawsThePlainPicture(const char* what, Draw draw) {
  std::vector<uint16_t> plain;
  {
    TSimdLevelScope at(TSimdLevel::Plain);
    plain = draw();
  }
  for (TSimdLevel level : SimdLevelsOfMachine()) {
    TSimdLevelScope at(level);
    const std::vector<uint16_t> got = draw();
    ASSERT_EQ(got.size(), plain.size());
    if (Checksum(got) == Checksum(plain) && got == plain) continue;
    size_t i = 0;
    while (got[i] == plain[i]) ++i;
    ADD_FAILURE() << what << " at level " << SimdLevelName(level) << ": word " << i << " is " << got[i] << ", plain "
                  << plain[i];
  }
}

TEST(SimdLevel, EveryBlitGivesThePlainPicture) {
  // Each routine over random rectangles, widths across every step (8, 16, 32) and the
  // tails after them, keys present in runs and alone.
  const char* const names[] = {"Keyed", "Keyed555", "Tinted", "Additive", "Alpha",
                               "Bright", "Dither", "DitherTinted", "Glow", "Max"};
  for (int routine = 0; routine < 10; ++routine) {
    EveryLevelDrawsThePlainPicture(names[routine], [&] {
      std::mt19937 rng(101 + routine);
      constexpr int kPitch = 160;
      std::vector<uint16_t> src(kPitch * 12), out;
      for (int round = 0; round < 300; ++round) {
        const uint16_t key = static_cast<uint16_t>(rng() % 4 == 0 ? 0 : rng());
        for (size_t i = 0; i < src.size();) {
          const uint16_t v = rng() % 3 == 0 ? key : static_cast<uint16_t>(rng());
          for (unsigned run = 1 + rng() % 40; run > 0 && i < src.size(); --run) src[i++] = v;
        }
        std::vector<uint16_t> dst(kPitch * 12);
        for (auto& p : dst) p = static_cast<uint16_t>(rng());
        const int w = 1 + static_cast<int>(rng() % 150), h = 1 + static_cast<int>(rng() % 10);
        const int left = static_cast<int>(rng() % (kPitch - w + 1)), dx = static_cast<int>(rng() % (kPitch - w + 1));
        const TRect r{left, 0, left + w, h};
        const uint16_t colour = static_cast<uint16_t>(rng()), level = static_cast<uint16_t>(rng() % 300);
        const int parity = static_cast<int>(rng() % 2), dy = static_cast<int>(rng() % 2);
        uint16_t* d = dst.data();
        const uint16_t* s = src.data();
        switch (routine) {
          case 0: MmxBlitKeyed(s, d, r, dx, dy, key, kPitch * 2, kPitch * 2); break;
          case 1: MmxBlitKeyed555(s, d, r, dx, dy, key, kPitch * 2, kPitch * 2); break;
          case 2: MmxBlitTinted(s, d, r, dx, dy, key, colour, kPitch * 2, kPitch * 2); break;
          case 3: MmxBlitAdditive(s, d, r, dx, dy, key, kPitch * 2, kPitch * 2); break;
          case 4: MmxBlitAlpha(s, d, r, dx, dy, level, key, kPitch * 2, kPitch * 2); break;
          case 5: MmxBlitBright(s, d, r, dx, dy, level, key, kPitch * 2, kPitch * 2); break;
          case 6: MmxBlitDither(s, d, r, dx, dy, key, kPitch * 2, kPitch * 2, parity); break;
          case 7: MmxBlitDitherTinted(s, d, r, dx, dy, key, colour, kPitch * 2, kPitch * 2, parity); break;
          case 8: MmxBlitGlow(s, d, r, dx, dy, kPitch * 2, kPitch * 2); break;
          default: MmxBlitMax(s, d, r, dx, dy, kPitch * 2, kPitch * 2); break;
        }
        out.insert(out.end(), dst.begin(), dst.end());
      }
      return out;
    });
  }
}

TEST(SimdLevel, ThePresentGivesThePlainPicture) {
  // A night frame with pools of light, read, marked by rows and known by steps, in
  // both pixel formats, with and without a tint; the light as words and as bytes
  // (read throughout, and known by steps with only the read steps' bytes held).
  constexpr int kRows = 24;
  std::mt19937 rng(5);
  std::vector<uint16_t> src(800 * kRows), light(800 * kRows, 40);
  for (auto& p : src) p = static_cast<uint16_t>(rng());
  for (int pool = 0; pool < 30; ++pool) {
    const int r = static_cast<int>(rng() % kRows), c = static_cast<int>(rng() % 760);
    for (int k = 0; k < 40; ++k) light[static_cast<size_t>(r * 800 + c + k)] = static_cast<uint16_t>(rng() % 140);
  }
  for (int r = 0; r < 4; ++r) std::fill(light.begin() + r * 800, light.begin() + r * 800 + 800, uint16_t{64});
  std::vector<int32_t> marks(kRows, kLightRowMixed);
  std::vector<TLightRowKnown> known(kRows);
  for (int r = 0; r < kRows; ++r) {
    if (r < 4) marks[static_cast<size_t>(r)] = 64;
    known[static_cast<size_t>(r)].Word = light[static_cast<size_t>(r * 800)] == 40 ? 40 : kLightRowMixed;
    for (int j = 0; j < kLightRowSteps; ++j)
      for (int k = 0; k < kLightRowStep; ++k)
        if (light[static_cast<size_t>(r * 800 + j * kLightRowStep + k)] != 40)
          known[static_cast<size_t>(r)].Read |= 1u << j;
  }
  for (int r = 0; r < 4; ++r) known[static_cast<size_t>(r)] = {64, 0};
  const std::vector<uint8_t> bytes(light.begin(), light.end());
  // Outside the read steps the bytes are whatever the picture held before.
  std::vector<uint8_t> stepBytes(bytes.size(), 0xEE);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < 800; ++c)
      if (known[static_cast<size_t>(r)].Word == kLightRowMixed ||
          (known[static_cast<size_t>(r)].Read >> (c / kLightRowStep) & 1) != 0)
        stepBytes[static_cast<size_t>(r * 800 + c)] = bytes[static_cast<size_t>(r * 800 + c)];
  for (bool to555 : {false, true})
    for (uint16_t tint : {uint16_t{0}, uint16_t{0x18E3}})
      EveryLevelDrawsThePlainPicture(to555 ? "present 555" : "present 565", [&] {
        std::vector<uint16_t> out(800 * kRows * 5, 0x5555);
        ShadeMarkedRows800(src.data(), out.data(), light.data(), nullptr, tint, kRows, 1600, to555);
        ShadeMarkedRows800(src.data(), out.data() + 800 * kRows, light.data(), marks.data(), tint, kRows, 1600, to555);
        ShadeKnownRows800(src.data(), out.data() + 1600 * kRows, light.data(), known.data(), tint, kRows, 1600, to555);
        ShadeKnownRows800Bytes(src.data(), out.data() + 2400 * kRows, bytes.data(), nullptr, tint, kRows, 1600, to555);
        ShadeKnownRows800Bytes(src.data(), out.data() + 3200 * kRows, stepBytes.data(), known.data(), tint, kRows,
                               1600, to555);
        // Every way gives the same picture as the words read throughout.
        for (int part = 1; part < 5; ++part)
          EXPECT_TRUE(std::equal(out.begin(), out.begin() + 800 * kRows, out.begin() + part * 800 * kRows))
              << "part " << part;
        return out;
      });
}

TEST(SimdLevel, ThePresentOfByteLightBelow128GivesThePlainPicture) {
  // Light bytes bounded by 127 (a shorter form with AVX2 in RGB565): every level 0..127
  // over every source pixel of each channel at its ends, random pixels, tints that
  // saturate and that do not, in both pixel formats; against the words read plainly.
  constexpr int kRows = 16;
  std::mt19937 rng(29);
  std::vector<uint16_t> src(800 * kRows), light(800 * kRows);
  for (size_t i = 0; i < src.size(); ++i) {
    const uint16_t ends[] = {0x0000, 0xFFFF, 0xF800, 0x07E0, 0x001F, 0x0841};
    src[i] = i % 3 == 0 ? ends[(i / 3) % 6] : static_cast<uint16_t>(rng());
    light[i] = static_cast<uint16_t>(i < 128 * 48 ? (i / 48) % 128 : rng() % 128);
  }
  const std::vector<uint8_t> bytes(light.begin(), light.end());
  for (bool to555 : {false, true})
    for (uint16_t tint : {uint16_t{0}, uint16_t{0x18E3}, uint16_t{0xFFFF}, uint16_t{0x8410}})
      EveryLevelDrawsThePlainPicture(to555 ? "bounded bytes 555" : "bounded bytes 565", [&] {
        std::vector<uint16_t> words(800 * kRows, 0x5555), out(800 * kRows, 0x5555);
        {
          TSimdLevelScope plain(TSimdLevel::Plain);
          ShadeMarkedRows800(src.data(), words.data(), light.data(), nullptr, tint, kRows, 1600, to555);
        }
        ShadeKnownRows800Bytes(src.data(), out.data(), bytes.data(), nullptr, tint, kRows, 1600, to555, 127);
        EXPECT_TRUE(out == words) << "tint " << tint << " at " << SimdLevelName(SimdLevel());
        return out;
      });
}

TEST(SimdLevel, PalettePicturesGiveThePlainPicture) {
  // Figure layers of every width across the steps, full size and three-quarter, with
  // and without the chequer, colour 0 transparent or drawn, runs of index 0 around.
  EveryLevelDrawsThePlainPicture("palette rows", [] {
    std::mt19937 rng(17);
    std::vector<uint16_t> out;
    for (int round = 0; round < 300; ++round) {
      const int sw = 1 + static_cast<int>(rng() % 140), sh = 1 + static_cast<int>(rng() % 30);
      std::vector<uint8_t> idx(static_cast<size_t>(sw) * sh);
      for (size_t i = 0; i < idx.size();) {
        const uint8_t v = rng() % 3 == 0 ? 0 : static_cast<uint8_t>(rng());
        for (unsigned run = 1 + rng() % 24; run > 0 && i < idx.size(); --run) idx[i++] = v;
      }
      std::vector<uint16_t> colours(256);
      for (auto& c : colours) c = rng() % 8 == 0 ? 0 : static_cast<uint16_t>(rng());
      if (rng() % 4 != 0) colours[0] = 0;
      TIndexedPicture p;
      p.Indexes = idx.data();
      p.SourceWidth = sw;
      p.Reduced = rng() % 2 == 0 && sw >= 4 && sh >= 4;
      p.Width = p.Reduced ? sw - (sw + 3) / 4 : sw;
      p.Height = p.Reduced ? sh - (sh + 3) / 4 : sh;
      p.Colours = colours.data();
      p.Chequer = rng() % 3 == 0;
      p.ChequerParity = static_cast<int>(rng() % 2);
      const int left = static_cast<int>(rng() % static_cast<unsigned>(p.Width));
      const int top = static_cast<int>(rng() % static_cast<unsigned>(p.Height));
      const TRect part{left, top, left + 1 + static_cast<int>(rng() % static_cast<unsigned>(p.Width - left)),
                       top + 1 + static_cast<int>(rng() % static_cast<unsigned>(p.Height - top))};
      std::vector<uint16_t> target(200 * 40);
      for (auto& t : target) t = static_cast<uint16_t>(rng());
      DrawIndexedRows(p, part, target.data(), static_cast<int>(rng() % 50), static_cast<int>(rng() % 8), 400);
      out.insert(out.end(), target.begin(), target.end());
    }
    return out;
  });
}

TEST(SimdLevel, ThreeQuarterPalettePicturesDrawTheirKeptPixels) {
  // Every level, the plain one too, against the picture's own pixels (At): parts of
  // three-quarter pictures up to 400 source columns wide, so that the kept columns
  // start at each column mod 3, run past the copied stretch of 192, and end at the
  // source row's end or short of it; then every part of the pictures 32 to 40 source
  // columns wide that ends at the row's end, whose steps of 24 read the row's last 32.
  std::mt19937 rng(23);
  const std::vector<TSimdLevel> levels = SimdLevelsOfMachine();
  for (int round = 0; round < 200 + 9 * 10; ++round) {
    const int sweep = round - 200;
    const int sw = sweep < 0 ? 4 + static_cast<int>(rng() % 400) : 32 + sweep / 10,
              sh = sweep < 0 ? 4 + static_cast<int>(rng() % 9) : 7;
    std::vector<uint8_t> idx(static_cast<size_t>(sw) * sh);
    for (auto& i : idx) i = static_cast<uint8_t>(rng() % 4 == 0 ? 0 : rng());
    std::vector<uint16_t> colours(256);
    for (auto& c : colours) c = static_cast<uint16_t>(rng() | 1);
    colours[0] = 0;
    TIndexedPicture p;
    p.Indexes = idx.data();
    p.SourceWidth = sw;
    p.Reduced = true;
    p.Width = sw - (sw + 3) / 4;
    p.Height = sh - (sh + 3) / 4;
    p.Colours = colours.data();
    p.Chequer = round % 4 == 0;
    const int left = sweep < 0 ? static_cast<int>(rng() % static_cast<unsigned>(p.Width)) : sweep % 10;
    const int right = round % 2 == 0 || sweep >= 0
                          ? p.Width
                          : left + 1 + static_cast<int>(rng() % static_cast<unsigned>(p.Width - left));
    const TRect part{left, 0, right, p.Height};
    std::vector<uint16_t> want(static_cast<size_t>(part.Width()) * p.Height, 0x5A5A);
    for (int y = 0; y < p.Height; ++y)
      for (int x = left; x < right; ++x)
        if (const uint16_t c = p.At(x, y)) want[static_cast<size_t>(y * part.Width() + x - left)] = c;
    for (TSimdLevel level : levels) {
      TSimdLevelScope at(level);
      std::vector<uint16_t> got(want.size(), 0x5A5A);
      DrawIndexedRows(p, part, got.data(), 0, 0, part.Width() * 2);
      EXPECT_TRUE(got == want) << "width " << sw << ", columns " << left << ".." << right << " at "
                               << SimdLevelName(level);
    }
  }
}

TEST(SimdLevel, TheChecksumIsThePlainOneAtEveryLevel) {
  std::mt19937 rng(3);
  std::vector<uint8_t> data(300'000);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  for (size_t n : {size_t{63}, size_t{64}, size_t{1023}, size_t{1024}, size_t{4099}, size_t{300'000}}) {
    uint32_t plain;
    {
      TSimdLevelScope at(TSimdLevel::Plain);
      plain = Crc32(0x1234, data.data() + 1, n - 1);
    }
    for (TSimdLevel level : SimdLevelsOfMachine()) {
      TSimdLevelScope at(level);
      EXPECT_EQ(Crc32(0x1234, data.data() + 1, n - 1), plain) << n << " at " << SimdLevelName(level);
    }
  }
}

}  // namespace
