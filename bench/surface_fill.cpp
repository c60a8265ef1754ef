// Clearing the 800 x 600 back buffer at the start of every frame
// (TDirectDrawSurface::Fill): black, which is one byte repeated, and a colour whose
// two bytes differ; against the plain 2-byte store loop it replaced and against a
// memset of the same bytes, the least a clear can cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "RatioReporter.h"
#include "platform/Surface.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void BM_SurfaceFill(benchmark::State& state) {
  TDirectDrawSurface surface(kWidth, kHeight);
  const auto colour = static_cast<uint16_t>(state.range(0));
  for (auto _ : state) {
    surface.Fill(colour);
    benchmark::DoNotOptimize(surface.Bits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
}
BENCHMARK(BM_SurfaceFill)->Arg(0)->Arg(0x1234)->Unit(benchmark::kMicrosecond);

// One pixel at a time, the colour not known to the compiler.
[[gnu::noinline]] void StoreLoop(uint16_t* p, size_t n, uint16_t colour) {
  for (size_t i = 0; i < n; ++i) {
    p[i] = colour;
    asm volatile("" ::: "memory");  // keeps the loop a loop of 2-byte stores
  }
}

void BM_TwoByteStoreLoop(benchmark::State& state) {
  TDirectDrawSurface surface(kWidth, kHeight);
  const auto colour = static_cast<uint16_t>(state.range(0));
  for (auto _ : state) {
    StoreLoop(surface.Bits(), static_cast<size_t>(kWidth) * kHeight, colour);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
}
BENCHMARK(BM_TwoByteStoreLoop)->Arg(0)->Arg(0x1234)->Unit(benchmark::kMicrosecond);

void BM_Memset(benchmark::State& state) {
  TDirectDrawSurface surface(kWidth, kHeight);
  for (auto _ : state) {
    std::memset(surface.Bits(), 0, static_cast<size_t>(kWidth) * kHeight * 2);
    benchmark::DoNotOptimize(surface.Bits());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 2);
}
BENCHMARK(BM_Memset)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_SurfaceFill/0", "BM_TwoByteStoreLoop/0"},
                        {"BM_SurfaceFill/4660", "BM_TwoByteStoreLoop/4660"},
                        {"BM_SurfaceFill/0", "BM_Memset"},
                        {"BM_SurfaceFill/4660", "BM_Memset"}});
}
