// The particle fireworks at the cap: one frame of TParticleSystem.Update and Draw with
// about 5,000 sparks and flashes alive, against the same frame over a plain array of
// spark structs (the closed-form position, the removal test and the same picture
// draws), refilled the same way.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "engine/Folders.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "fixtures/DemoEffects.h"
#include "fixtures/MrgWriter.h"
#include "platform/Paths.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "scene/ParticleSystem.h"

namespace {

// A data folder whose "pic\menu.mrg" holds the firework sheets, made once per run.
struct TData {
  TBenchFolder Folder{"wb_bench_particles"};
  TData() {
    fixtures::WriteMrg((Folder.Root / "pic/menu.mrg").string(), fixtures::MapEffectArt());
    Folder.Use();
  }
};
TData& Data() {
  static TData data;
  return data;
}

// One more rocket a frame while the list is short of Target: a flash keeps about 500
// sparks alive, so some ten flashes hold the list near the cap.
void Refill(TParticleSystem& P, int Target) {
  if (P.FCount < Target - 700) P.Burst(100 + Random(600), 200 + Random(300), 1, 1);
}

void BM_ParticleSystem(benchmark::State& state) {
  Data();
  wb_PicPoolPixels = 4000000;
  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  db.SetSurfaceBudget(5242880);
  wb_CachePicDB = &db;
  TDirectDrawSurface back(800, 600);
  TParticleSystem particles;
  wb_NowTime = 1'000'000;
  SetRandSeed(1);
  // Warm up into the steady state near the cap.
  for (int i = 0; i < 1500; ++i) {
    Refill(particles, TParticleSystem::kMaxCount);
    wb_NowTime += 20;
    particles.Update();
  }
  int64_t drawn = 0;
  for (auto _ : state) {
    Refill(particles, TParticleSystem::kMaxCount);
    wb_NowTime += 20;
    particles.Update();
    particles.Draw(0, 0, &back);
    drawn += particles.FCount;
  }
  wb_CachePicDB = nullptr;
  state.counters["particles"] = benchmark::Counter(static_cast<double>(drawn) / std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_ParticleSystem)->Unit(benchmark::kMicrosecond);

// The same sparks as plain structs in one array, compacted in place.
struct TSpark {
  float Ox, Oy, Oz, Vx, Vy, Vz, T0;
  uint16_t Colour, Row;
  float X, Y, Z, Life;
};

void BM_SparkArray(benchmark::State& state) {
  Data();
  wb_PicPoolPixels = 4000000;
  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  db.SetSurfaceBudget(5242880);
  const int pics[5] = {db.GetPictureNo("cfb001"), db.GetPictureNo("cfb003"), db.GetPictureNo("cfb004"),
                       db.GetPictureNo("cfb005"), db.GetPictureNo("cfb006")};
  TDirectDrawSurface back(800, 600);
  std::vector<TSpark> sparks;
  sparks.reserve(TParticleSystem::kMaxCount + 100);
  float now = 100'000;
  SetRandSeed(1);
  const auto refill = [&] {
    while (sparks.size() < static_cast<size_t>(TParticleSystem::kMaxCount) - 50) {
      const float x = static_cast<float>(100 + Random(600)), y = static_cast<float>(400 + Random(600));
      const uint16_t colour = static_cast<uint16_t>(1 + Random(5));
      for (int i = 1; i <= 50; ++i) {
        const float a = static_cast<float>(Random(360)) * 3.14159265f / 180;
        sparks.push_back({x, y, -250, std::cos(a) * 0.6f, std::sin(a) * 0.6f, -0.6f,
                          now - static_cast<float>(Random(200)), colour, static_cast<uint16_t>(i / 4), 0, 0, 0, 0});
      }
    }
  };
  for (auto _ : state) {
    refill();
    now += 2;
    size_t kept = 0;
    for (TSpark& s : sparks) {
      const float dt = now - s.T0;
      s.Life = 0.1f * dt;
      s.X = s.Ox + s.Vx * dt;
      s.Y = s.Oy + s.Vy * dt;
      s.Z = s.Oz + s.Vz * dt + 0.004f * dt * dt;
      if (s.Z > -100 || s.Life > 20) continue;
      sparks[kept++] = s;
    }
    sparks.resize(kept);
    for (const TSpark& s : sparks) {
      const int column = std::min(static_cast<int>(s.Life), 19);
      const int h = s.Colour == 3 || s.Colour == 5 ? 14 : 12;
      db.DrawPictureRect(pics[s.Colour - 1], back, static_cast<int>(std::nearbyint(s.X)) - 6,
                         static_cast<int>(std::nearbyint(0.5f * s.Y + 0.866f * s.Z)) - 6,
                         TRect{column * 12, s.Row * h, column * 12 + 12, s.Row * h + h}, true);
    }
  }
}
BENCHMARK(BM_SparkArray)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_ParticleSystem", "BM_SparkArray"}}); }
