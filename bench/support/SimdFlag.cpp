// Every benchmark binary runs at the machine's vector level, or at the one named in
// WB_BENCH_SIMD ("plain", "sse2", "avx2", "avx512"), so that one machine measures
// the paths of processors with less: most players' have AVX2 and no AVX-512.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/SimdLevel.h"

namespace {

const bool kLevelSet = [] {
  const char* want = std::getenv("WB_BENCH_SIMD");
  if (!want || !*want) return false;
  for (TSimdLevel l : {TSimdLevel::Plain, TSimdLevel::Sse2, TSimdLevel::Avx2, TSimdLevel::Avx512}) {
    if (std::strcmp(want, SimdLevelName(l)) != 0) continue;
    SetSimdLevel(l);
    std::fprintf(stderr, "vector level: %s (machine: %s)\n", SimdLevelName(SimdLevel()),
                 SimdLevelName(MachineSimdLevel()));
    return true;
  }
  std::fprintf(stderr, "WB_BENCH_SIMD=%s is not a level (plain, sse2, avx2, avx512)\n", want);
  std::exit(2);
}();

}  // namespace
