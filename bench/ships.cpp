// The sea's frame: TOzm_BoatManager.Tick over 2,400 player ships and 50 NPC ships,
// every one under way on a long course, one 16 ms frame per run, against the same
// 100 ms step (velocity x 0.1259 in single precision, rounded halves to even, the
// remainder carried) over a plain array of 2,400 positions. Every 512 frames the
// courses start again, outside the timing, so no ship arrives during a run. The
// steady loop allocates nothing: the run fails when it does. The aim is 0.5 ms a
// frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "RatioReporter.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatManager.h"

namespace {

constexpr uint32_t kFrameMs = 16;
constexpr int kFramesPerCourse = 512;
constexpr int kNpcShips = 50;

struct TCourse {
  int32_t X, Y, Vx, Vy;
};

// Starts in the middle of the sea, at most 40 velocity units a step: some 270 pixels
// a course, far from every edge and target.
std::vector<TCourse> Courses(int n) {
  std::mt19937 rng(19);
  std::uniform_int_distribution<int32_t> at(3000, 6000), speed(-40, 40);
  std::vector<TCourse> out(static_cast<size_t>(n));
  for (auto& c : out) {
    c.X = at(rng);
    c.Y = at(rng);
    do {
      c.Vx = speed(rng);
      c.Vy = speed(rng);
    } while (c.Vx == 0 && c.Vy == 0);
  }
  return out;
}

std::string NpcRecord(uint32_t Id) {
  std::string r;
  for (int i = 0; i < 4; ++i) r.push_back(static_cast<char>((Id >> (8 * i)) & 0xFF));
  return r + std::string(10, '\0');
}

void BM_BoatManagerTick(benchmark::State& state) {
  const auto courses = Courses(static_cast<int>(state.range(0)));
  const auto npcCourses = Courses(kNpcShips);
  auto boats = std::make_unique<TOzm_BoatManager>();
  wb_BoatManager = boats.get();
  std::vector<TOzm_Boat*> ships;
  for (size_t i = 0; i < courses.size(); ++i)
    ships.push_back(boats->GetBoat(boats->AddBoat(static_cast<uint32_t>(10'000 + i), 1 + i % 8, 100, 100, 0, 0, "")));
  std::vector<TOzm_NpcBoat*> npcs;
  for (int i = 0; i < kNpcShips; ++i)
    npcs.push_back(boats->GetNpcBoat(boats->AddNpcBoat(NpcRecord(static_cast<uint32_t>(100'000'001 + 10 * i)))));
  auto start = [&] {
    wb_NowTime = 1'000'000;
    for (size_t i = 0; i < ships.size(); ++i) {
      TOzm_Boat& b = *ships[i];
      const TCourse& c = courses[i];
      b.FX = b.FFineX = c.X;
      b.FY = b.FFineY = c.Y;
      b.FVelocityX = c.Vx;
      b.FVelocityY = c.Vy;
      b.FTargetX = b.FTargetY = 1;
      b.FState = 1;
      b.FLastStepTime = wb_NowTime;
    }
    for (size_t i = 0; i < npcs.size(); ++i) {
      TOzm_NpcBoat& n = *npcs[i];
      n.FX = npcCourses[i].X;
      n.FY = npcCourses[i].Y;
      n.FVelocityX = npcCourses[i].Vx;
      n.FVelocityY = npcCourses[i].Vy;
      n.FState = 1;
      n.FStepTime = wb_NowTime;
    }
  };
  RunFrames(state, kFramesPerCourse, start, [&] {
    wb_NowTime += kFrameMs;
    boats->Tick();
  });
  int moving = 0;
  for (const TOzm_Boat* b : ships) moving += b->FState == 1;
  if (moving != static_cast<int>(ships.size())) state.SkipWithError("a ship stopped");
  wb_BoatManager = nullptr;
  state.SetItemsProcessed(state.iterations() * (state.range(0) + kNpcShips));
}
BENCHMARK(BM_BoatManagerTick)->Arg(2400)->ArgNames({"ships"})->Unit(benchmark::kMicrosecond);

// The yardstick: the step arithmetic alone, on a flat array.
struct TPlainShip {
  int32_t X, Y, Vx, Vy;
  uint32_t StepTime;
};

void BM_PlainShipStep(benchmark::State& state) {
  const auto courses = Courses(static_cast<int>(state.range(0)));
  std::vector<TPlainShip> ships(courses.size());
  uint32_t now = 0;
  auto start = [&] {
    now = 1'000'000;
    for (size_t i = 0; i < ships.size(); ++i)
      ships[i] = TPlainShip{courses[i].X, courses[i].Y, courses[i].Vx, courses[i].Vy, now};
  };
  RunFrames(state, kFramesPerCourse, start, [&] {
    now += kFrameMs;
    for (TPlainShip& s : ships) {
      const uint32_t elapsed = now - s.StepTime;
      if (elapsed < 100) continue;
      s.X = static_cast<int32_t>(std::nearbyint(static_cast<float>(s.X) + static_cast<float>(s.Vx) * 0.1259f));
      s.Y = static_cast<int32_t>(std::nearbyint(static_cast<float>(s.Y) + static_cast<float>(s.Vy) * 0.1259f));
      s.StepTime = now - (elapsed - 100);
    }
    benchmark::DoNotOptimize(ships.data());
    benchmark::ClobberMemory();
  });
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainShipStep)->Arg(2400)->ArgNames({"ships"})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"BM_BoatManagerTick/ships:2400", "BM_PlainShipStep/ships:2400"}});
}
