#pragma once
// Counts every heap allocation of the benchmark program, so that a benchmark can check
// that its steady loop allocates nothing. Include it in exactly one source of a
// benchmark binary: it replaces the global operator new and delete.
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

inline std::atomic<uint64_t> gAllocations{0};

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// GCC sees free() of memory from a new-expression once these are inlined; they are
// the matching pair here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

// One frame a run, checked to allocate nothing; the course starts again, untimed,
// every FramesPerCourse frames.
template <class TStart, class TFrame>
void RunFrames(benchmark::State& state, int FramesPerCourse, TStart start, TFrame frame) {
  start();
  int frames = 0;
  uint64_t allocations = 0;
  for (auto _ : state) {
    if (++frames == FramesPerCourse) {
      state.PauseTiming();
      start();
      frames = 0;
      state.ResumeTiming();
    }
    const uint64_t before = gAllocations.load();
    frame();
    allocations += gAllocations.load() - before;
  }
  if (allocations != 0) state.SkipWithError("the frame allocated");
}
