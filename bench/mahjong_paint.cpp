// One frame of the mahjong table's play page at its fullest: the table, four hands
// (the own thirteen and a drawn tile, three hidden ones), every seat's melds, a
// concealed kong, seventy discards, the claim mark, the buttons and the counters,
// against a plain copy of an 800 x 600 frame's 960,000 bytes (aim: under 2 ms a
// frame). The texts and the interface pictures are left out: no font renderer nor
// picture cache exists here.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/QOR_Mj.h"
#include "fixtures/DemoMahjong.h"
#include "fixtures/MrgWriter.h"

namespace {

struct TMahjongFrame {
  TBenchFolder Folder{"wb_bench_mahjong_paint"};
  std::unique_ptr<TQOR_Mj> Table;
  TMahjongFrame() {
    if (!wb_ScreenPic) CreateScreenPictures();
    fixtures::WriteMrg((Folder.Root / "pic/OzmGame4.mrg").string(), fixtures::DemoMahjongPictures());
    Folder.Use();
    Table = std::make_unique<TQOR_Mj>(std::vector<int32_t>{1, 2, 3, 4}, 2, 7);
    TQOR_Mj& t = *Table;
    t.FOwnSeat = 2;
    t.FState = 0;
    t.FTurnSeat = 2;
    t.FDealerId = 1;
    t.FRoundWind = 1;
    t.Hand(1) = {"01", "02", "03", "05", "06", "07", "14", "15", "16", "26"};
    t.FDrawnTile = 27;
    t.FConcealedKongs[0] = {"33"};
    t.FExposed[0] = {"41", "42"};
    t.FExposed[1] = {"11", "11", "11", "24", "25", "26"};
    t.FExposed[2] = {"35", "53", "35", "43"};
    t.FExposed[3] = {"08", "08", "08"};
    t.FConcealedKongs[3] = {"19"};
    for (size_t i = 0; i < TQOR_Mj::kRiverSlots; ++i) t.FRiver[i] = {static_cast<int32_t>(i % 9 + 1), static_cast<int32_t>(i % 3)};
    t.FClaimMark = 1;
    t.FClaimMarkPos = 3;
    t.FActions[TQOR_Mj::kPung] = 1;
  }
};

void BM_MahjongPlayPaint(benchmark::State& state) {
  TMahjongFrame frame;
  for (auto _ : state) {
    frame.Table->Draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MahjongPlayPaint)->Unit(benchmark::kMicrosecond);

void BM_CopyFrame(benchmark::State& state) {
  std::vector<uint16_t> from(800 * 600, 1), to(800 * 600);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = RunWithRatios(argc, argv, {{"BM_MahjongPlayPaint", "BM_CopyFrame"}});
  FreeScreenPictures();
  return result;
}
