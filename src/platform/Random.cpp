/*
 * Scales the generator's stepped 32-bit seed into draws, and seeds it from the program clock.
 */
#include "platform/Random.h"

#include <cmath>

#include "platform/Clock.h"

int TRandom::Random(int n) {
  const uint32_t seed = Step();
  if (n <= 0) return 0;
  // Widening to 64 bits keeps the product whole: seed 2^31 with n = 10 gives 5.
  return static_cast<int>((static_cast<uint64_t>(seed) * static_cast<uint32_t>(n)) >> 32);
}

double TRandom::RandomFloat() { return static_cast<double>(Step()) / 4294967296.0; }

void TRandom::Randomize() {
  // TDateTime days to milliseconds; only the low 32 bits matter.
  const double ms = std::floor(Clock().Now() * 86'400'000.0 + 0.5);
  FSeed = static_cast<uint32_t>(static_cast<int64_t>(ms));
}

TRandom& GlobalRandom() {
  static TRandom generator;
  return generator;
}
