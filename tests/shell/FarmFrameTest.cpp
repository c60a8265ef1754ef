// The farm in the whole client on the headless host: the demo game folder, the
// character on the farm map, a walker's crop grown on plot 1 (the sowing result and
// the plot's state from the server) and the walker's child farming plot 3 (its map
// record in state 4). Four farm steps of the child later its plot stands at stage 4
// beside it. On the presented frame both plots' cells show the same growth and crop
// pictures, and the empty plot 2 its bare soil (WB_SCREENSHOT=farm.png writes it out
// to look at).
#include <gtest/gtest.h>

#include <vector>


#include <cstdio>
#include "DemoClientFixture.h"
#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "fixtures/ChildRecordWriter.h"
#include "fixtures/DemoTileMap.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/Commute.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/StageContext.h"
#include "support/ByteString.h"
#include "world/Fep_Work.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"

namespace {

constexpr uint32_t kWalker = 20001;
constexpr uint16_t kSeeds = 44211;

struct FarmFrame : TDemoClientTest {
  // One frame after a farm step's worth of time.
  void FarmStep() {
    clock.Advance(3'300);
    app->Step();
  }
};

TEST_F(FarmFrame, AWalkersChildFarmsItsPlotBesideAGrownCrop) {
  wb_NowTime = 6'000'000;
  TEnterWorldSpec s;
  s.Map = fixtures::kDemoFarmMap;
  s.X = 552;
  s.Y = 648;
  s.Clock = 68;  // day 0, the ninth period: the light of full day, no plane darkens the frame
  EnterWorld(s);
  Frames(2);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  ASSERT_NE(wb_Work, nullptr);
  ASSERT_NE(SessionSlot(&TWorldState::wb_ChildManager), nullptr);
  SetRandSeed(20'240'102);
  // The walker's child farming plot 3.
  TChildMapSpec child;
  child.Id = kWalker + 30'000'000;
  child.Figure = 146;
  child.Face = 130;
  child.State = 4;
  child.Plot = 3;
  child.CropItem = kSeeds;
  child.X = static_cast<uint16_t>(fixtures::DemoFarmPlotCol(3) * 48 - 36);
  child.Y = static_cast<uint16_t>(fixtures::DemoFarmPlotRow(3) * 48 + 30);
  Receive(191, OneByte(82) + WordToBytes(fixtures::kDemoFarmMap) + WriteChildMapRecord(child));
  Frames(1);
  TOzm_ChildMan* farmer = SessionSlot(&TWorldState::wb_ChildManager)->FindById(child.Id);
  ASSERT_NE(farmer, nullptr);
  EXPECT_EQ(farmer->FWorking, 1);
  EXPECT_EQ(wb_Work->Plot(3)->Stage, 1);
  EXPECT_EQ(wb_Work->Plot(3)->Crop, kSeeds);
  // Each farm step of the child takes the plot a stage on: 2, 3, 4 after the 2nd to
  // 4th steps.
  for (int step = 1; step <= 4; ++step) FarmStep();
  EXPECT_EQ(wb_Work->Plot(3)->Stage, 4);
  EXPECT_EQ(wb_Work->Plot(3)->Crop, kSeeds);
  // The walker's vegetables on plot 1, grown to stage 4 (told after the steps: the
  // farm tick would take a crop told earlier past ripe and off the plot).
  Receive(102, IntToBytes(kWalker) + OneByte(1) + WordToBytes(kSeeds) + OneByte(1));
  Receive(103, OneByte(1) + OneByte(4));
  Frames(2);
  EXPECT_EQ(wb_Work->Plot(1)->Stage, 4);
  EXPECT_EQ(wb_Work->Plot(2)->Stage, 0);
  EXPECT_EQ(wb_Work->Plot(3)->Stage, 4);
  MaybeSaveFrame();
  // Each plot's cell on the screen (48 pixels a cell) with the crop's picture 24 pixels
  // right of the growth picture: plots 1 and 3 show the same growth and crop, the
  // empty plot 2 its bare soil.
  const std::vector<uint16_t>& f = host.FrontBuffer();
  const auto cell = [&](int plot) {
    return TPoint{fixtures::DemoFarmPlotCol(plot) * 48 - wb_MapCtrl->FViewX,
                  fixtures::DemoFarmPlotRow(plot) * 48 - wb_MapCtrl->FViewY};
  };
  const auto same = [&](int a, int b) {
    const TPoint p = cell(a), q = cell(b);
    int n = 0;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 72; ++x)
        n += f[static_cast<size_t>(p.Y + y) * 800 + p.X + x] == f[static_cast<size_t>(q.Y + y) * 800 + q.X + x];
    return n;
  };
  for (const int plot : {1, 2, 3}) {
    const TPoint p = cell(plot);
    ASSERT_TRUE(p.X >= 0 && p.Y >= 0 && p.X + 72 <= 800 && p.Y + 48 <= 440) << "plot " << plot << " in view";
  }
  // The child at work beside plot 3 covers a little of it.
  EXPECT_GT(same(1, 3), 72 * 48 * 3 / 4) << "the same growth on plots 1 and 3";
  EXPECT_LT(same(1, 2), 72 * 48 / 2) << "plot 2 is bare";
  EXPECT_LT(same(2, 3), 72 * 48 / 2) << "plot 3 is not bare either";
}

}  // namespace
