/*
 * Detects the processor's widest vector level and holds the level in use, which can be lowered but
 * not raised past it. Probe runs once, behind a function-local static. SimdLevel stores that
 * answer in gLevel on first use, and SetSimdLevel replaces it.
 */
#include "platform/SimdLevel.h"

#include <algorithm>

namespace {

TSimdLevel Probe() {
#if defined(__x86_64__) && defined(__GNUC__)
  __builtin_cpu_init();
  // Both features are required; a processor with only the first falls through to the Avx2 test.
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw")) return TSimdLevel::Avx512;
  if (__builtin_cpu_supports("avx2")) return TSimdLevel::Avx2;
  return TSimdLevel::Sse2;
#else
  return TSimdLevel::Plain;
#endif
}

// Read before every row or block, so a plain global; constant-initialised, so that a
// routine run while other globals are made still finds the machine's level.
constexpr uint8_t kUnset = 0xFF;
uint8_t gLevel = kUnset;

}  // namespace

TSimdLevel MachineSimdLevel() {
  static const TSimdLevel machine = Probe();
  return machine;
}

TSimdLevel SimdLevel() {
  if (gLevel == kUnset) [[unlikely]]
    gLevel = static_cast<uint8_t>(MachineSimdLevel());
  return static_cast<TSimdLevel>(gLevel);
}

TSimdLevel SetSimdLevel(TSimdLevel Level) {
  // Going through SimdLevel() replaces kUnset first, so the returned value can be passed back to
  // restore the level.
  const TSimdLevel before = SimdLevel();
  gLevel = static_cast<uint8_t>(std::min(Level, MachineSimdLevel()));
  return before;
}

const char* SimdLevelName(TSimdLevel Level) {
  switch (Level) {
    case TSimdLevel::Plain: return "plain";
    case TSimdLevel::Sse2: return "sse2";
    case TSimdLevel::Avx2: return "avx2";
    case TSimdLevel::Avx512: return "avx512";
  }
  return "?";
}

std::vector<TSimdLevel> SimdLevelsOfMachine() {
  std::vector<TSimdLevel> levels;
  for (TSimdLevel l : {TSimdLevel::Plain, TSimdLevel::Sse2, TSimdLevel::Avx2, TSimdLevel::Avx512})
    if (l <= MachineSimdLevel()) levels.push_back(l);
  return levels;
}
