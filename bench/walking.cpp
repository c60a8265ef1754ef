// The characters' walk step: Twb_ManManager.Tick over 2,800 characters, every one
// walking a long leg, one 16 ms frame per run, against the same closed-form step
// (position from the leg's start, its goal, the speed and the time since the leg
// began) over a plain array of structs. Every 512 frames the legs start again,
// outside the timing, so no character arrives during a run.
//
// One run (RelWithDebInfo, 8 shared cores under a load of 17), wall time:
//   BM_ManManagerTick/characters:2800   86.0 us   (aim: under 1 ms)
//   BM_PlainWalkStep/characters:2800    16.2 us
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "RatioReporter.h"
#include "engine/util/FrameClock.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

constexpr uint32_t kFrameMs = 16;
constexpr int kFramesPerLeg = 512;  // 8,192 ms: at speed 260 a figure walks 1,065 px

struct TLeg {
  int32_t X, Y, GoalX, GoalY, Speed;
};

// Legs of 1,500 to 2,000 px along one axis at least (longer than 3,000 would be
// jumped, not walked),
// from points whose x + y is even.
std::vector<TLeg> Legs(int n) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int32_t> at(4000, 60000), leg(-2000, 2000);
  std::vector<TLeg> legs(static_cast<size_t>(n));
  for (auto& l : legs) {
    l.X = at(rng) & ~1;
    l.Y = at(rng) & ~1;
    do {
      l.GoalX = l.X + leg(rng);
      l.GoalY = l.Y + leg(rng);
    } while (std::abs(l.GoalX - l.X) < 1500 && std::abs(l.GoalY - l.Y) < 1500);
    l.Speed = rng() % 2 == 0 ? 260 : 200;
  }
  return legs;
}

// One frame a run; the legs start again every kFramesPerLeg frames, untimed.
template <class TStart, class TFrame>
void RunFrames(benchmark::State& state, TStart startLegs, TFrame frame) {
  startLegs();
  int frames = 0;
  for (auto _ : state) {
    if (++frames == kFramesPerLeg) {
      state.PauseTiming();
      startLegs();
      frames = 0;
      state.ResumeTiming();
    }
    frame();
  }
}

void BM_ManManagerTick(benchmark::State& state) {
  const auto legs = Legs(static_cast<int>(state.range(0)));
  Twb_ManManager table;
  std::vector<Twb_Man*> men;
  for (size_t i = 0; i < legs.size(); ++i) {
    Twb_Man* man = table.GetByIndex(table.AddMan(static_cast<int32_t>(1'000'000 + i * 7)));
    if (!man) {
      state.SkipWithError("no room for the characters");
      return;
    }
    man->FSpeed = legs[i].Speed;
    men.push_back(man);
  }
  auto startLegs = [&] {
    wb_NowTime = 1'000'000;
    for (size_t i = 0; i < men.size(); ++i) {
      men[i]->FX = legs[i].X;
      men[i]->FY = legs[i].Y;
      men[i]->WalkTo(legs[i].GoalX, legs[i].GoalY);
    }
  };
  RunFrames(state, startLegs, [&] {
    wb_NowTime += kFrameMs;
    table.Tick();
  });
  int walking = 0;
  for (const Twb_Man* man : men) walking += man->FAction == 1;
  if (walking != static_cast<int>(men.size())) state.SkipWithError("a character stopped walking");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ManManagerTick)->Arg(2800)->ArgNames({"characters"})->Unit(benchmark::kMicrosecond);

// The yardstick: the leg arithmetic alone, on a flat array.
struct TWalker {
  int32_t X, Y, LegStartX, LegStartY, GoalX, GoalY, Speed;
  uint32_t LegStartTime;
  uint8_t Walking;
};

void Step(TWalker& w, uint32_t now) {
  const int32_t dx = w.GoalX - w.LegStartX, dy = w.GoalY - w.LegStartY;
  if (!w.Walking || (dx == 0 && dy == 0)) return;
  const double d = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const int64_t ve = static_cast<int64_t>(w.Speed) * (now - w.LegStartTime);
  int32_t q = static_cast<int32_t>(w.LegStartX + static_cast<double>(dx * ve) / (d * 2000));
  int32_t u = static_cast<int32_t>(w.LegStartY + static_cast<double>(dy * ve) / (d * 2000));
  if ((q + u) % 2 != 0) q += 1;
  if ((w.GoalX >= w.LegStartX && q >= w.GoalX) || (w.GoalX <= w.LegStartX && q <= w.GoalX)) q = w.GoalX;
  if ((w.GoalY >= w.LegStartY && u >= w.GoalY) || (w.GoalY <= w.LegStartY && u <= w.GoalY)) u = w.GoalY;
  w.X = q;
  w.Y = u;
  if (q == w.GoalX && u == w.GoalY) w.Walking = 0;
}

void BM_PlainWalkStep(benchmark::State& state) {
  const auto legs = Legs(static_cast<int>(state.range(0)));
  std::vector<TWalker> walkers(legs.size());
  uint32_t now = 0;
  auto startLegs = [&] {
    now = 1'000'000;
    for (size_t i = 0; i < legs.size(); ++i)
      walkers[i] = TWalker{legs[i].X, legs[i].Y, legs[i].X, legs[i].Y, legs[i].GoalX, legs[i].GoalY,
                           legs[i].Speed, now, 1};
  };
  RunFrames(state, startLegs, [&] {
    now += kFrameMs;
    for (auto& w : walkers) Step(w, now);
    benchmark::DoNotOptimize(walkers.data());
    benchmark::ClobberMemory();
  });
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainWalkStep)->Arg(2800)->ArgNames({"characters"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"BM_ManManagerTick/characters:2800", "BM_PlainWalkStep/characters:2800"}});
}
