// The shows at their caps in one frame: 2,000 sky lanterns' glows taken into the light
// plane by the max blit, and the firework show with all 100 groups of 40 sparks
// stepped and drawn; each against a plain scalar loop, the maximum over the same glow
// pixels and a saturating add over as many spark pixels. The frame budget is 20 ms;
// the two shows together should stay within 3 ms.
#include <algorithm>
#include <cmath>
#include <vector>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "fixtures/DemoEffects.h"
#include "fixtures/MrgWriter.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "world/cs_AirLightManager.h"

namespace {

constexpr int kGlowSize = 120;
constexpr int kSparkSize = 42;  // the largest spark frame

struct TData {
  TBenchFolder Folder{"wb_bench_shows"};
  Twb_PlainPic Masks[2];
  TData() {
    fixtures::WriteMrg((Folder.Root / "pic/menu.mrg").string(), fixtures::MapEffectArt());
    Folder.Use();
    for (int v = 0; v < 2; ++v) {
      Masks[v].SetSize(kGlowSize, kGlowSize);
      for (int y = 0; y < kGlowSize; ++y)
        for (int x = 0; x < kGlowSize; ++x) {
          const double t = std::max(0.0, 1.0 - std::hypot(x - 60.0, y - 60.0) / (60 - 4 * v));
          Masks[v].At(x, y) = static_cast<uint16_t>(96 * t);  // light levels, 64 full light
        }
    }
  }
};
TData& Data() {
  static TData data;
  return data;
}

// Where the 2,000 glows stand: spread over the screen and past its edges.
std::vector<std::pair<int, int>> GlowPlaces() {
  std::vector<std::pair<int, int>> out;
  SetRandSeed(7);
  for (int i = 0; i < Tcs_AirLightManager::kSlots; ++i) out.push_back({Random(900) - 50, Random(700) - 50});
  return out;
}

void BM_LanternGlows(benchmark::State& state) {
  TData& d = Data();
  wb_LightMasks[1][0] = &d.Masks[0];
  wb_LightMasks[1][1] = &d.Masks[1];
  Twb_PlainPic plane;
  plane.SetSize(800, 600);
  wb_LightPic = &plane;
  Tcs_AirLightManager lights;
  wb_NowTime = 1'000'000;
  for (const auto& [x, y] : GlowPlaces()) lights.AddLantern("s", 40497, "l", x, y + 300, wb_NowTime, 0);
  for (auto _ : state) {
    for (int i = 0; i < Tcs_AirLightManager::kSlots; ++i) {
      Tcs_AirLight& l = *lights.GetByIndex(i);
      l.FGlowX = l.FX;
      l.FGlowY = l.FY - 300;
      l.DrawGlow();
    }
    benchmark::DoNotOptimize(plane.Pixels[0]);
  }
  wb_LightPic = nullptr;
  wb_LightMasks[1][0] = wb_LightMasks[1][1] = nullptr;
}
BENCHMARK(BM_LanternGlows)->Unit(benchmark::kMicrosecond);

void BM_FireworkSparks(benchmark::State& state) {
  Data();
  wb_PicPoolPixels = 4000000;
  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  db.SetSurfaceBudget(5242880);
  wb_CachePicDB = &db;
  Twb_PlainPic screen;
  screen.SetSize(800, 600);
  wb_ScreenPic = &screen;
  Twb_MapCtrl view;
  wb_NowTime = 1'000'000;
  SetRandSeed(3);
  view.FFireworks.Start(1000, 0);
  const auto refill = [&] {
    for (int i = 0; i < TFireworkShow::kGroups; ++i)
      if (view.FFireworks.Groups[static_cast<size_t>(i)].Kind == 0) view.AddFireworks(50 + 7 * i, 80 + 4 * i, 4, 1 + i % 5);
  };
  int64_t sparks = 0;
  for (auto _ : state) {
    refill();
    wb_NowTime += 40;  // every spark steps
    view.StepFireworks();
    view.DrawFireworks();
    for (const TFireworkGroup& g : view.FFireworks.Groups) sparks += static_cast<int64_t>(g.Sparks.size());
  }
  wb_ScreenPic = nullptr;
  wb_CachePicDB = nullptr;
  state.counters["sparks"] = benchmark::Counter(static_cast<double>(sparks) / std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_FireworkSparks)->Unit(benchmark::kMicrosecond);

// The baselines: the same 2,000 glow rectangles as a per-pixel maximum, and 100 x 40
// spark frames as a per-channel saturating add, clipped the same way.
template <class Each>
void Clipped(int Left, int Top, int Size, Each&& each) {
  for (int y = std::max(0, -Top); y < Size && Top + y < 600; ++y)
    for (int x = std::max(0, -Left); x < Size && Left + x < 800; ++x) each(x, y, Left + x, Top + y);
}

void BM_ScalarGlows(benchmark::State& state) {
  TData& d = Data();
  std::vector<uint16_t> plane(800 * 600, 22);
  const auto places = GlowPlaces();
  for (auto _ : state) {
    for (const auto& [gx, gy] : places)
      Clipped(gx - kGlowSize / 2, gy - kGlowSize / 2, kGlowSize, [&](int x, int y, int sx, int sy) {
        uint16_t& p = plane[static_cast<size_t>(sy) * 800 + sx];
        p = static_cast<uint16_t>(std::max<int16_t>(static_cast<int16_t>(p), static_cast<int16_t>(d.Masks[0].At(x, y))));
      });
    benchmark::DoNotOptimize(plane[0]);
  }
}
BENCHMARK(BM_ScalarGlows)->Unit(benchmark::kMicrosecond);

void BM_ScalarSparks(benchmark::State& state) {
  TData& d = Data();
  std::vector<uint16_t> screen(800 * 600, 0x1234);
  std::vector<std::pair<int, int>> sparks;
  SetRandSeed(5);
  for (int i = 0; i < 100 * 40; ++i) sparks.push_back({Random(800), Random(600)});
  for (auto _ : state) {
    for (const auto& [sx0, sy0] : sparks)
      Clipped(sx0, sy0, kSparkSize, [&](int x, int y, int sx, int sy) {
        uint16_t& p = screen[static_cast<size_t>(sy) * 800 + sx];
        const uint16_t s = d.Masks[1].At(x, y);
        const int r = std::min(31, (p >> 11) + (s >> 11)), g = std::min(63, ((p >> 5) & 63) + ((s >> 5) & 63)),
                  b = std::min(31, (p & 31) + (s & 31));
        p = static_cast<uint16_t>(r << 11 | g << 5 | b);
      });
    benchmark::DoNotOptimize(screen[0]);
  }
}
BENCHMARK(BM_ScalarSparks)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"BM_LanternGlows", "BM_ScalarGlows"}, {"BM_FireworkSparks", "BM_ScalarSparks"}});
}
