/*
 * Pins the generator to exact numbers: a draw first steps the 32-bit seed, then scales the new
 * seed to the range asked for. The global functions must follow the same sequence as a TRandom
 * with the same seed, while separate instances share no state with them.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/Clock.h"
#include "platform/Random.h"

namespace {

TEST(RandomTest, FollowsTheLinearCongruentialSequence) {
  // From seed 0: seed1 = 0 * 134775813 + 1 = 1;
  // seed2 = 1 * 134775813 + 1 = 134775814;
  // seed3 = 134775814 * 134775813 + 1 = 18164519904586783 = 4229256 * 2^32 + 3698175007.
  TRandom r(0);
  EXPECT_EQ(r.Random(100), 0);  // (1 * 100) >> 32
  EXPECT_EQ(r.Seed(), 1u);
  EXPECT_EQ(r.Random(100), 3);  // 13477581400 >> 32 = 3
  EXPECT_EQ(r.Seed(), 134775814u);
  EXPECT_EQ(r.Random(1000), 861);  // 3698175007000 >> 32 = 861
  EXPECT_EQ(r.Seed(), 3698175007u);
}

TEST(RandomTest, FloatAndDegenerateRanges) {
  TRandom r(1);  // next seed 134775814
  // Dividing the new seed by 2^32 keeps the result at or above 0 and below 1.
  EXPECT_DOUBLE_EQ(r.RandomFloat(), 134775814.0 / 4294967296.0);
  TRandom big(0xFFFFFFFFu);  // next seed 0xFFFFFFFF * 134775813 + 1 = 0xF7F77BFC (mod 2^32)
  // The product needs 64 bits before the shift; in 32 bits its upper half, which is the result,
  // would be lost.
  EXPECT_EQ(big.Random(INT_MAX), static_cast<int>((0xF7F77BFCull * INT_MAX) >> 32));
  EXPECT_EQ(big.Seed(), 0xF7F77BFCu);
  const uint32_t before = big.Seed();
  EXPECT_EQ(big.Random(0), 0);
  EXPECT_EQ(big.Random(-5), 0);
  EXPECT_NE(big.Seed(), before);  // a draw steps the seed whatever n is
}

TEST(RandomTest, PrivateInstanceLeavesTheGlobalGeneratorAlone) {
  SetRandSeed(12345);
  TRandom reference(12345);
  TRandom own(7);
  for (int i = 0; i < 10; ++i) own.Random(256);
  EXPECT_EQ(RandSeed(), 12345u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random(1000), reference.Random(1000));
}

TEST(RandomTest, RandomizeSeedsFromTheProgramClock) {
  TManualClock clock;
  SetClock(&clock);
  Randomize();
  const uint32_t first = RandSeed();
  Randomize();
  EXPECT_EQ(RandSeed(), first);  // same millisecond, same seed
  // The clock's milliseconds go into the seed, so 20 ms later it is 20 higher.
  clock.Advance(20);
  Randomize();
  EXPECT_EQ(RandSeed(), first + 20);
  // The manual clock is a local, so it must be uninstalled before the test returns.
  SetClock(nullptr);
}

}  // namespace
