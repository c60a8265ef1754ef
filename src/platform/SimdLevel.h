#pragma once
// Which vector instructions the pixel, checksum and stream routines use. Each of them
// is built for every level and picks the widest one at or below SimdLevel() at run
// time, the plain C++ path last, so one binary runs on any x86-64 processor and
// takes what it has: most players' processors have AVX2 without AVX-512.
//
// SetSimdLevel keeps every routine to a lower level (a test runs each level the
// machine has against the plain path on the same inputs; a benchmark measures one
// level against another). It never goes above what the processor has.
#include <cstdint>
#include <vector>

enum class TSimdLevel : uint8_t {
  Plain,   // no vector instructions of our own
  Sse2,    // 128-bit: every x86-64 processor
  Avx2,    // 256-bit integer
  Avx512,  // 512-bit with byte and word lanes (F and BW)
};

// What the processor has, found once.
TSimdLevel MachineSimdLevel();

// The level in use: the machine's, or lower where SetSimdLevel asked for less.
TSimdLevel SimdLevel();

// Uses at most Level (at most the machine's) from now on and returns the level in use
// before.
TSimdLevel SetSimdLevel(TSimdLevel Level);

// "plain", "sse2", "avx2" or "avx512": for test names and benchmark labels.
const char* SimdLevelName(TSimdLevel Level);

// Every level from the plain one up to the machine's, lowest first.
std::vector<TSimdLevel> SimdLevelsOfMachine();

// Sets a level for a scope and puts the one before back at its end.
class TSimdLevelScope {
 public:
  explicit TSimdLevelScope(TSimdLevel Level) : FBefore(SetSimdLevel(Level)) {}
  ~TSimdLevelScope() { SetSimdLevel(FBefore); }
  TSimdLevelScope(const TSimdLevelScope&) = delete;
  TSimdLevelScope& operator=(const TSimdLevelScope&) = delete;

 private:
  TSimdLevel FBefore;
};
