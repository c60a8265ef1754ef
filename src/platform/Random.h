#pragma once
// The program's random generator: a 32-bit linear congruential generator,
// next seed = seed * 134775813 + 1 (mod 2^32). Random(n) steps the seed and answers
// the upper half of seed * n, so it lies in 0..n-1; RandomFloat steps it and answers
// seed / 2^32 in [0, 1). One global instance serves the whole program (main thread
// only); a TRandom of its own serves a draw that must not disturb it.
#include <cstdint>

class TRandom {
 public:
  explicit TRandom(uint32_t seed = 0) : FSeed(seed) {}

  uint32_t Seed() const { return FSeed; }
  void SetSeed(uint32_t seed) { FSeed = seed; }

  // 0..n-1; 0 for n <= 0 (the seed still steps).
  int Random(int n);
  // [0, 1).
  double RandomFloat();
  // Seeds from the local time in milliseconds of the program clock, so a manual clock
  // gives repeatable seeds.
  void Randomize();

 private:
  uint32_t Step() { return FSeed = FSeed * 134775813u + 1u; }
  uint32_t FSeed;
};

// The global generator; it starts with seed 0.
TRandom& GlobalRandom();

inline int Random(int n) { return GlobalRandom().Random(n); }
inline double RandomFloat() { return GlobalRandom().RandomFloat(); }
inline void Randomize() { GlobalRandom().Randomize(); }
inline uint32_t RandSeed() { return GlobalRandom().Seed(); }
inline void SetRandSeed(uint32_t seed) { GlobalRandom().SetSeed(seed); }
