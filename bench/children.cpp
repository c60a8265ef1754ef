// The children's frame: TOzm_ChildManager.Tick over 2,800 children, every one walking
// a long straight line, one 16 ms frame per run, against the same closed-form step
// (position from the walk's start, its target, the speed and the time since the walk
// began) over a plain array of structs. Every 512 frames the walks start again,
// outside the timing, so no child arrives during a run. The steady loop allocates
// nothing: the run fails when it does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "CountingAllocator.h"
#include "RatioReporter.h"
#include "engine/util/FrameClock.h"
#include "world/Ozm_ChildManager.h"

namespace {

constexpr uint32_t kFrameMs = 16;
constexpr int kFramesPerWalk = 512;

struct TLine {
  int32_t X, Y, ToX, ToY;
};

// Lines of 1,500 to 2,000 px along one axis at least, from points whose x + y is even.
std::vector<TLine> Lines(int n) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int32_t> at(4000, 60000), line(-2000, 2000);
  std::vector<TLine> lines(static_cast<size_t>(n));
  for (auto& l : lines) {
    l.X = at(rng) & ~1;
    l.Y = at(rng) & ~1;
    do {
      l.ToX = l.X + line(rng);
      l.ToY = l.Y + line(rng);
    } while (std::abs(l.ToX - l.X) < 1500 && std::abs(l.ToY - l.Y) < 1500);
  }
  return lines;
}

void BM_ChildManagerTick(benchmark::State& state) {
  const auto lines = Lines(static_cast<int>(state.range(0)));
  auto table = std::make_unique<TOzm_ChildManager>();
  std::vector<TOzm_ChildMan*> children;
  for (size_t i = 0; i < lines.size(); ++i)
    children.push_back(table->GetByIndex(table->AddChild(static_cast<int32_t>(40'000'000 + i))));
  auto start = [&] {
    wb_NowTime = 1'000'000;
    for (size_t i = 0; i < children.size(); ++i) {
      children[i]->PlaceAt(lines[i].X, lines[i].Y, 4);
      children[i]->WalkTo(lines[i].ToX, lines[i].ToY);
    }
  };
  RunFrames(state, kFramesPerWalk, start, [&] {
    wb_NowTime += kFrameMs;
    table->Tick();
  });
  int walking = 0;
  for (const TOzm_ChildMan* c : children) walking += c->FAction == 1;
  if (walking != static_cast<int>(children.size())) state.SkipWithError("a child stopped walking");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ChildManagerTick)->Arg(2800)->ArgNames({"children"})->Unit(benchmark::kMicrosecond);

// The yardstick: the walk arithmetic alone, on a flat array.
struct TPlainChild {
  int32_t X, Y, StartX, StartY, TargetX, TargetY, Speed;
  uint32_t MoveStart;
  uint8_t Action;
};

void Advance(TPlainChild& c, uint32_t now) {
  if (c.Action != 1) return;
  const int64_t dx = c.TargetX - c.StartX, dy = c.TargetY - c.StartY;
  const double l = std::sqrt(static_cast<double>(dx * dx + dy * dy)) * 2000.0;
  const int64_t se = static_cast<int64_t>(c.Speed) * (now - c.MoveStart);
  int32_t x = static_cast<int32_t>(c.StartX + static_cast<double>(dx * se) / l);
  int32_t y = static_cast<int32_t>(c.StartY + static_cast<double>(dy * se) / l);
  if ((x + y) % 2 != 0) ++x;
  if (c.TargetX >= c.StartX ? x >= c.TargetX : x <= c.TargetX) x = c.TargetX;
  if (c.TargetY >= c.StartY ? y >= c.TargetY : y <= c.TargetY) y = c.TargetY;
  c.X = x;
  c.Y = y;
  if (x == c.TargetX && y == c.TargetY) c.Action = 0;
}

void BM_PlainChildStep(benchmark::State& state) {
  const auto lines = Lines(static_cast<int>(state.range(0)));
  std::vector<TPlainChild> children(lines.size());
  uint32_t now = 0;
  auto start = [&] {
    now = 1'000'000;
    for (size_t i = 0; i < lines.size(); ++i)
      children[i] = TPlainChild{lines[i].X, lines[i].Y, lines[i].X,    lines[i].Y, lines[i].ToX,
                                lines[i].ToY, 260,       now,           1};
  };
  RunFrames(state, kFramesPerWalk, start, [&] {
    now += kFrameMs;
    for (auto& c : children) Advance(c, now);
    benchmark::DoNotOptimize(children.data());
    benchmark::ClobberMemory();
  });
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainChildStep)->Arg(2800)->ArgNames({"children"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"BM_ChildManagerTick/children:2800", "BM_PlainChildStep/children:2800"}});
}
