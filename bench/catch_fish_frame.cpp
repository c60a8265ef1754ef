// One frame of the waterfall fishing game with a full pool: the 800 x 600 background,
// the waterfall, ten fish (six near, four big), the table, the pointer and the
// 800 x 525 snow over everything, against a plain copy of the background's 960,000
// bytes (aim: under 3 ms a frame). The texts are left out: no font renderer exists
// here, and they are the same few glyphs in every frame.
//
// One run (RelWithDebInfo, one pinned core, 8 cores shared):
//   BM_CatchFishPaint    130 us
//   BM_CopyBackground     33.7 us   (3.9x)
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/SC_CatchFishHandle.h"
#include "fixtures/DemoSkillGames.h"
#include "fixtures/MrgWriter.h"

namespace {

struct TFishFrame {
  TBenchFolder Folder{"wb_bench_catch_fish"};
  std::unique_ptr<TSC_CatchFishHandle> Game;
  TFishFrame() {
    if (!wb_ScreenPic) CreateScreenPictures();
    fixtures::WriteMrg((Folder.Root / "pic/CatchBG.mrg").string(), fixtures::DemoFishingBackground());
    fixtures::WriteMrg((Folder.Root / "pic/CatchPic.mrg").string(), fixtures::DemoFishingPictures());
    Folder.Use();
    Game = std::make_unique<TSC_CatchFishHandle>();
    for (int i = 0; i < 10; ++i) {
      TCatchSprite f;
      f.X = 60 + 65 * i, f.Y = 330 + (i % 4) * 35, f.Direction = i % 4, f.Frame = i % 11, f.Visible = true;
      f.Interval = 100;
      (i < 6 ? Game->FNear : Game->FBig).push_back(f);
    }
    Game->FNearAlive = 6;
    Game->FBigAlive = 4;
    Game->FGauge = 15;
    Game->Tick(400, 380);
  }
};

void BM_CatchFishPaint(benchmark::State& state) {
  TFishFrame frame;
  for (auto _ : state) {
    frame.Game->Draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CatchFishPaint)->Unit(benchmark::kMicrosecond);

void BM_CopyBackground(benchmark::State& state) {
  std::vector<uint16_t> from(800 * 600, 1), to(800 * 600);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyBackground)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = RunWithRatios(argc, argv, {{"BM_CatchFishPaint", "BM_CopyBackground"}});
  FreeScreenPictures();
  return result;
}
