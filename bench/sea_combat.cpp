// The sea battle's pictures in one frame.
// - 1,000 projectiles in arc flight, each ticked on the frame clock and drawn (its
//   shadow and its frame from the interface picture cache), against 1,000 pairs of
//   keyed blits of the same rectangles of the same strip: the aim is at most 1.5 times
//   the blits' time.
// - 1,000 impact animations drawn additively onto the back buffer (each updating
//   first and clipping to the map part of the screen), against MmxBlitAdditive of the
//   same frames at the same places: the aim is within 1.2 times.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "engine/MrgFile.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/RowBlit.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_AmmuFire.h"
#include "features/ships/Ozm_Ammunition.h"
#include "fixtures/DemoSeaBattle.h"
#include "fixtures/MrgWriter.h"
#include "platform/Random.h"
#include "platform/Surface.h"
#include "world/MapView.h"

namespace {

constexpr int kCount = 1000;

// A map view at the origin that places nothing.
class TBenchMapView final : public TMapView {
 public:
  void AddDrawOrder(TMapObject*, int32_t, int32_t, int32_t) override {}
  void CentreView(int32_t, int32_t) override {}
  void ForgetObject(const TObject*) override {}
  void BuildPlacementGridAroundOwn() override {}
  bool PlaceNear(int32_t&, int32_t&, int32_t) override { return false; }
  bool PlaceFollowerNear(int32_t&, int32_t&, int32_t) override { return false; }
  void ReserveCellNear(int32_t&, int32_t&, int32_t) override {}
  bool KeepNearInLayout(int32_t&, int32_t&, int32_t, int32_t) const override { return false; }
  void SnapToStandingPoint(int32_t&, int32_t&) const override {}
};
constexpr uint32_t kLaunch = 1'000'000;

struct TData {
  TBenchFolder Folder{"wb_bench_sea_combat"};
  TData() {
    fixtures::WriteMrg((Folder.Root / "pic/menu.mrg").string(), fixtures::DemoSeaBattleInterfaceArt());
    fixtures::WriteMrg((Folder.Root / "pic/OzmShip.mrg").string(), fixtures::DemoShipArchiveEntries());
    Folder.Use();
  }
};
TData& Data() {
  static TData data;
  return data;
}

// Starts over the screen, targets far to the right or left: nobody lands within the
// first second of flight.
struct TShotPlace {
  int32_t X, Y, Tx;
};
std::vector<TShotPlace> ShotPlaces() {
  SetRandSeed(11);
  std::vector<TShotPlace> out;
  for (int i = 0; i < kCount; ++i) {
    const int32_t x = 100 + Random(600), y = 150 + Random(300);
    out.push_back({x, y, i % 2 ? x + 3000 : x - 3000});
  }
  return out;
}

void BM_ProjectilesTickedAndDrawn(benchmark::State& state) {
  Data();
  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  wb_CachePicDB = &db;
  TDirectDrawSurface back(800, 600);
  SetGameBackBuffer(&back);
  TBenchMapView view;
  wb_MapView = &view;
  wb_NowTime = kLaunch;
  std::vector<TOzm_Ammunition> shots(kCount);
  const auto places = ShotPlaces();
  for (int i = 0; i < kCount; ++i) shots[static_cast<size_t>(i)].Create(1 + i % 6, 40, places[i].X, places[i].Y, places[i].Tx, places[i].Y, 1 + i % 3);
  uint32_t t = 0;
  for (auto _ : state) {
    t = t % 960 + 16;
    wb_NowTime = kLaunch + t;
    for (TOzm_Ammunition& s : shots) {
      s.Tick();
      s.Draw();
    }
    benchmark::DoNotOptimize(back.Bits()[0]);
  }
  wb_MapView = nullptr;
  SetGameBackBuffer(nullptr);
  wb_CachePicDB = nullptr;
}
BENCHMARK(BM_ProjectilesTickedAndDrawn)->Unit(benchmark::kMicrosecond);

void BM_KeyedBlitsOfTheSameFrames(benchmark::State& state) {
  Data();
  // The strip as a surface of its own, black transparent.
  Twb_CachePicDB db(wb_DataFolder + "pic\\menu.mrg");
  int w = 0, h = 0;
  const int pic = db.GetPictureNo("seaf64");
  db.LoadPicture(pic);
  db.PictureSize(pic, w, h);
  TDirectDrawSurface strip(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) strip.SetPixel(x, y, db.GetPixel(pic, x, y));
  TDirectDrawSurface back(800, 600);
  const auto places = ShotPlaces();
  int frame = 0;
  for (auto _ : state) {
    frame = (frame + 1) % 4;
    for (int i = 0; i < kCount; ++i) {
      const TShotPlace& p = places[static_cast<size_t>(i)];
      back.Draw(p.X, p.Y + 20, TRect{0, 119, 21, 136}, strip, true);
      back.Draw(p.X + frame, p.Y, TRect{frame * 21, 85, frame * 21 + 21, 102}, strip, true);
    }
    benchmark::DoNotOptimize(back.Bits()[0]);
  }
}
BENCHMARK(BM_KeyedBlitsOfTheSameFrames)->Unit(benchmark::kMicrosecond);

// Places over the map part of the screen and past its edges.
std::vector<std::pair<int32_t, int32_t>> BurstPlaces() {
  SetRandSeed(5);
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int i = 0; i < kCount; ++i) out.push_back({Random(860) - 40, Random(540) - 30});
  return out;
}

void BM_ImpactsDrawnOnScreen(benchmark::State& state) {
  Data();
  TDirectDrawSurface back(800, 600);
  SetGameBackBuffer(&back);
  wb_NowTime = kLaunch;
  std::vector<std::unique_ptr<TOzm_AmmuFire>> fires;
  for (const auto& [x, y] : BurstPlaces()) {
    auto f = std::make_unique<TOzm_AmmuFire>();
    f->Create(1);
    f->FX = x;
    f->FY = y;
    f->FFrame = static_cast<uint8_t>(fires.size() % 9);
    fires.push_back(std::move(f));
  }
  // The clock stands: every animation keeps its frame and is drawn each run.
  for (auto _ : state) {
    for (auto& f : fires) f->DrawOnScreen(0, 0);
    benchmark::DoNotOptimize(back.Bits()[0]);
  }
  SetGameBackBuffer(nullptr);
}
BENCHMARK(BM_ImpactsDrawnOnScreen)->Unit(benchmark::kMicrosecond);

void BM_AdditiveBlitsOfTheSameFrames(benchmark::State& state) {
  Data();
  Twb_MrgFile archive("pic\\OzmShip.mrg");
  Twb_Mem8bit strip;
  strip.LoadFromMrg(archive, archive.IndexOf("Ammu01"));
  TDirectDrawSurface back(800, 600);
  const auto places = BurstPlaces();
  for (auto _ : state) {
    TLockedRect locked = back.Lock();
    for (int i = 0; i < kCount; ++i) {
      const auto [x, y] = places[static_cast<size_t>(i)];
      const int32_t top = 50 * (i % 9);
      // The same clipping to 800 by 490, done here once per burst.
      const int32_t l = std::max(0, x), t = std::max(0, y), r = std::min(800, x + 70), b = std::min(490, y + 50);
      if (l >= r || t >= b) continue;
      MmxBlitAdditive(strip.Pixels, locked.Bits, TRect{l - x, top + t - y, r - x, top + b - y}, l, t, 0, strip.Pitch,
                      locked.Pitch);
    }
    benchmark::DoNotOptimize(back.Bits()[0]);
  }
}
BENCHMARK(BM_AdditiveBlitsOfTheSameFrames)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_ProjectilesTickedAndDrawn", "BM_KeyedBlitsOfTheSameFrames"},
                        {"BM_ImpactsDrawnOnScreen", "BM_AdditiveBlitsOfTheSameFrames"}});
}
