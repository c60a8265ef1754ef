// The vector level (never above the processor's, set for a scope) and the keyed row
// copy under the surfaces' transparent draws at every level the machine has.
#include "platform/KeyedRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/SimdLevel.h"
#include "platform/Surface.h"

namespace {

TEST(SimdLevel, NeverAboveTheMachineAndPutBackAtTheScopesEnd) {
  const TSimdLevel machine = MachineSimdLevel();
  EXPECT_EQ(SimdLevel(), machine);
  EXPECT_EQ(SimdLevelsOfMachine().back(), machine);
  EXPECT_EQ(SimdLevelsOfMachine().front(), TSimdLevel::Plain);
#if defined(__x86_64__)
  EXPECT_GE(machine, TSimdLevel::Sse2);  // every x86-64 processor
  EXPECT_EQ(machine >= TSimdLevel::Avx2, __builtin_cpu_supports("avx2") != 0);
#endif
  {
    TSimdLevelScope at(TSimdLevel::Sse2);
    EXPECT_EQ(SimdLevel(), std::min(TSimdLevel::Sse2, machine));
    EXPECT_EQ(SetSimdLevel(TSimdLevel::Avx512), std::min(TSimdLevel::Sse2, machine));
    EXPECT_EQ(SimdLevel(), machine);  // asking for more than there is gives the machine's
    SetSimdLevel(TSimdLevel::Plain);
    EXPECT_EQ(SimdLevel(), TSimdLevel::Plain);
  }
  EXPECT_EQ(SimdLevel(), machine);
  EXPECT_STREQ(SimdLevelName(TSimdLevel::Avx2), "avx2");
}

TEST(KeyedRow, EveryLevelCopiesWhatThePlainLoopCopies) {
  // Every length across the 8-, 16- and 32-pixel steps and their tails, at odd
  // offsets, keys alone, in runs and filling whole steps; nothing past the row moves.
  std::mt19937 rng(9);
  for (size_t n = 0; n <= 140; ++n) {
    for (size_t offset : {size_t{0}, size_t{1}, size_t{7}}) {
      const uint16_t key = static_cast<uint16_t>(n % 5 == 0 ? 0 : rng());
      std::vector<uint16_t> src(n + offset + 40), dst(n + offset + 40);
      for (size_t i = 0; i < src.size();) {
        const uint16_t v = rng() % 3 == 0 ? key : static_cast<uint16_t>(rng());
        for (unsigned run = 1 + rng() % 36; run > 0 && i < src.size(); --run) src[i++] = v;
      }
      for (auto& d : dst) d = static_cast<uint16_t>(rng());
      std::vector<uint16_t> want = dst;
      for (size_t i = 0; i < n; ++i)
        if (src[offset + i] != key) want[offset + i] = src[offset + i];
      for (TSimdLevel level : SimdLevelsOfMachine()) {
        const TSimdLevelScope at(level);
        std::vector<uint16_t> got = dst;
        CopyKeyedRow(src.data() + offset, got.data() + offset, n, key);
        ASSERT_EQ(got, want) << n << " pixels at offset " << offset << ", " << SimdLevelName(level);
      }
    }
  }
}

TEST(KeyedRow, ATransparentSurfaceDrawIsThePlainOneAtEveryLevel) {
  // A window's surface drawn with its key onto the back buffer, cut by every edge.
  std::mt19937 rng(4);
  TDirectDrawSurface window(170, 60);
  window.TransparentColor = 0xF81F;
  uint16_t* w = window.Lock().Bits;
  for (int i = 0; i < 170 * 60;) {
    const uint16_t v = rng() % 4 == 0 ? 0xF81F : static_cast<uint16_t>(rng());
    for (unsigned run = 1 + rng() % 50; run > 0 && i < 170 * 60; --run) w[i++] = v;
  }
  for (int round = 0; round < 40; ++round) {
    const int x = static_cast<int>(rng() % 400) - 150, y = static_cast<int>(rng() % 200) - 50;
    std::vector<uint16_t> back(400 * 150);
    for (auto& p : back) p = static_cast<uint16_t>(rng());
    std::vector<uint16_t> plain;
    for (TSimdLevel level : SimdLevelsOfMachine()) {
      const TSimdLevelScope at(level);
      TDirectDrawSurface target(400, 150);
      std::copy(back.begin(), back.end(), target.Lock().Bits);
      target.Draw(x, y, window, true);
      const uint16_t* t = target.Lock().Bits;
      std::vector<uint16_t> got(t, t + 400 * 150);
      if (level == TSimdLevel::Plain)
        plain = got;
      else
        ASSERT_EQ(got, plain) << "at " << x << "," << y << ", " << SimdLevelName(level);
    }
  }
}

}  // namespace
