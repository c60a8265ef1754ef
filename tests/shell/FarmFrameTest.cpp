// The farm in the whole client on the headless host: the demo game folder, the
// character on the farm map, a walker's crop grown on plot 1 (the sowing result and
// the plot's state from the server) and the walker's child farming plot 3 (its map
// record in state 4). Four farm steps of the child later its plot stands at stage 4
// beside it; the presented frame is checked by its checksum (WB_SCREENSHOT=farm.png
// writes it out to look at).
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "DemoClientFixture.h"
#include "engine/util/Crc32.h"
#include "engine/util/FrameClock.h"
#include "fixtures/ChildRecordWriter.h"
#include "fixtures/DemoTileMap.h"
#include "fixtures/PngWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/Commute.h"
#include "platform/Random.h"
#include "scene/Fep_Work.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/StageCtrl.h"
#include "world/ManManager.h"
#include "world/Ozm_ChildManager.h"

namespace {

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }
std::string B(int v) { return std::string(1, static_cast<char>(v)); }

constexpr uint32_t kWalker = 20001;
constexpr uint16_t kSeeds = 44211;

struct FarmFrame : TDemoClientTest {
  void Receive(uint8_t code, const std::string& payload) {
    wb_Commute->FRecvCodes.push_back(code);
    wb_Commute->FRecvPayloads.push_back(payload);
  }
  uint32_t FrameHash() const {
    const std::vector<uint16_t>& f = host.FrontBuffer();
    return Crc32(0, reinterpret_cast<const uint8_t*>(f.data()), f.size() * 2);
  }
  void MaybeSaveFrame() const {
    const char* path = std::getenv("WB_SCREENSHOT");
    if (!path) return;
    const std::vector<uint16_t>& f = host.FrontBuffer();
    std::string raw;
    for (int y = 0; y < 600; ++y) {
      raw.push_back('\0');
      for (int x = 0; x < 800; ++x) {
        const uint16_t p = f[static_cast<size_t>(y) * 800 + x];
        raw += {static_cast<char>((p >> 11) << 3), static_cast<char>(((p >> 5) & 63) << 2), static_cast<char>((p & 31) << 3)};
      }
    }
    std::ofstream(path, std::ios::binary) << fixtures::EncodePng(800, 600, raw);
  }
  // One frame after a farm step's worth of time.
  void FarmStep() {
    clock.Advance(3'300);
    app->Step();
  }
};

TEST_F(FarmFrame, AWalkersChildFarmsItsPlotBesideAGrownCrop) {
  wb_NowTime = 6'000'000;
  wb_StageCtrl->FRoleId = 10001;
  wb_StageCtrl->FNextStage = 3;
  wb_StageCtrl->ChangeStage();
  TEnterWorldSpec s;
  s.Id = 10001;
  s.Name = "Hero";
  s.Map = fixtures::kDemoFarmMap;
  s.X = 552;
  s.Y = 648;
  Receive(30, WriteEnterWorld(s));
  Receive(49, std::string());
  Frames(2);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  ASSERT_NE(wb_Work, nullptr);
  ASSERT_NE(wb_ChildManager, nullptr);
  SetRandSeed(20'240'102);
  // The walker's vegetables on plot 1, grown to stage 4; his child farming plot 3.
  Receive(102, U32(kWalker) + B(1) + U16(kSeeds) + B(1));
  Receive(103, B(1) + B(4));
  TChildMapSpec child;
  child.Id = kWalker + 30'000'000;
  child.Figure = 146;
  child.Face = 130;
  child.State = 4;
  child.Plot = 3;
  child.CropItem = kSeeds;
  child.X = static_cast<uint16_t>(fixtures::DemoFarmPlotCol(3) * 48 - 36);
  child.Y = static_cast<uint16_t>(fixtures::DemoFarmPlotRow(3) * 48 + 30);
  Receive(191, B(82) + U16(fixtures::kDemoFarmMap) + WriteChildMapRecord(child));
  Frames(1);
  TOzm_ChildMan* farmer = wb_ChildManager->FindById(child.Id);
  ASSERT_NE(farmer, nullptr);
  EXPECT_EQ(farmer->FWorking, 1);
  EXPECT_EQ(wb_Work->Plot(3)->Stage, 1);
  EXPECT_EQ(wb_Work->Plot(3)->Crop, kSeeds);
  // Each farm step of the child takes the plot a stage on: 2, 3, 4 after the 2nd to
  // 4th steps.
  for (int step = 1; step <= 4; ++step) FarmStep();
  EXPECT_EQ(wb_Work->Plot(3)->Stage, 4);
  EXPECT_EQ(wb_Work->Plot(3)->Crop, kSeeds);
  EXPECT_EQ(wb_Work->Plot(1)->Stage, 4);
  EXPECT_EQ(wb_Work->Plot(2)->Stage, 0);
  Frames(2);
  EXPECT_EQ(wb_Work->Plot(3)->Stage, 4);
  MaybeSaveFrame();
  EXPECT_EQ(FrameHash(), 0x530fe7d1u) << std::hex << FrameHash();
}

}  // namespace
