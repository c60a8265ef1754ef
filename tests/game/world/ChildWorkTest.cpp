// The own child's work: the tool and seed it takes, the distance it works at, the
// request it sends, and the farm plot a farming child animates; with the work zones'
// lookups and the work places' pictures those depend on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/ChildWorld.h"
#include "world/RequestCapture.h"
#include "engine/Folders.h"
#include "engine/util/GameNotice.h"
#include "fixtures/DemoArt.h"
#include "items/Ozm_Form.h"
#include "platform/HostNull.h"
#include "support/TempFolder.h"
#include "scene/Fep_Draw.h"
#include "world/Fep_Work.h"
#include "engine/pictures/Mem8bit.h"
#include "scene/MapCtrl.h"
#include "support/LentItemRecords.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"

namespace {

class ChildWork : public ChildWorld {
 protected:
  void SetUp() override {
    ChildWorld::SetUp();
    FSavedDraw = wb_Draw;
    wb_Draw = FDraw.get();
    FSavedCursor = wb_Cursor;
    wb_Cursor = &FCursor;
    wb_MenuHandler = &FMenu;
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, {}});
    for (uint16_t item : {45001, 45002, 45014, 45018, 45026, 45010}) FRecords->Define(item, 20);
    for (uint16_t item : {44211, 44201}) FRecords->Define(item, 34);
    AddOwn(kOwnId, 6400, 4300)->SetMapNo(1000);
    FChildren->AddChild(kOwnChild);
    FChildren->FOwnChild = Child(kOwnChild);
    FChildren->FOwnChild->SetX(6400);
    FChildren->FOwnChild->SetY(4300);
    wb_MapCtrl->FViewX = 6000;
    wb_MapCtrl->FViewY = 4000;
  }
  void TearDown() override {
    SetNoticeSink(FSavedSink);
    wb_MenuHandler = nullptr;
    wb_Cursor = FSavedCursor;
    wb_Draw = FSavedDraw;
    ChildWorld::TearDown();
  }
  // A click on a work place (ScreenX, ScreenY) that the tile map hit, with Skill.
  void Click(uint8_t Skill, int32_t ScreenX, int32_t ScreenY, int32_t Plot = 3) {
    FChildren->BeginWork(Skill);
    FDraw->FChildTargetChosen = true;
    FDraw->FHoverEntry = Plot;
    FMenu.MouseX = ScreenX;
    FMenu.MouseY = ScreenY;
    FChildren->StartWork();
  }
  std::vector<std::string> Notices() { return std::exchange(FNotices, {}); }

  std::unique_ptr<TLentItemRecords> FRecords = std::make_unique<TLentItemRecords>(100);
  std::unique_ptr<TFep_Draw> FDraw = std::make_unique<TFep_Draw>();
  TFep_Draw* FSavedDraw = nullptr;
  Twb_Cursor FCursor;
  Twb_Cursor* FSavedCursor = nullptr;
  Twb_MenuHandler FMenu;
  TRequestCapture FRequests;
  TNoticeSink FSavedSink;
  std::vector<std::string> FNotices;
};

TEST_F(ChildWork, FarmingSendsTheZoneTheFixedHoeAndTheSeed) {
  FChildren->AddItem(44211, 0, 1);
  FChildren->AddItem(45026, 0, 1);
  Click(4, 400, 300);
  const std::vector<std::string> sent = FRequests.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::string("\xA4\x10\x04\x03\xD6\xAF\xB3\xAC", 8));
  EXPECT_EQ(FChildren->FOwnChild->FWorkPlot, 3);
  EXPECT_EQ(FChildren->FOwnChild->FWorkItem, 44211);
  EXPECT_FALSE(FDraw->FChildTargetChosen);
  EXPECT_FALSE(FDraw->FChildWorkMode);
}

TEST_F(ChildWork, RefusalsEndTheChoice) {
  struct TCase {
    uint8_t Skill;
    std::vector<uint16_t> Bag;
    const char* Notice;
  };
  const TCase cases[] = {
      {4, {44211}, "小孩身上没有此技能的工具"},
      {4, {45026}, "没有种子"},
      {1, {45001}, "小孩身上没有此技能的工具"},
  };
  for (const TCase& c : cases) {
    FChildren->ClearStorage();
    for (uint16_t item : c.Bag) FChildren->AddItem(item, 0, 1);
    Click(c.Skill, 400, 300);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << int(c.Skill);
    EXPECT_EQ(FChildren->FWorkSkill, 0);
  }
  EXPECT_TRUE(FRequests.Take().empty());
}

TEST_F(ChildWork, ToolsGoByListOrderAndSeedsReachOneHundredAndTenPixels) {
  FChildren->AddItem(45018, 0, 1);
  FChildren->AddItem(45001, 0, 1);
  FChildren->FWorkSkill = 2;
  EXPECT_EQ(FChildren->FindWorkTool(), 45001);
  // The child stands at screen (400, 300).
  EXPECT_TRUE(FChildren->InWorkRange(510, 300, 44211));
  EXPECT_FALSE(FChildren->InWorkRange(511, 300, 44211));
  EXPECT_TRUE(FChildren->InWorkRange(630, 300, 45002));
  EXPECT_FALSE(FChildren->InWorkRange(401, 300, 45016));
  FChildren->ClearStorage();
  FChildren->AddItem(44211, 0, 1);
  FChildren->AddItem(45014, 0, 1);
  Click(4, 511, 300);
  EXPECT_EQ(Notices(), std::vector<std::string>{"距离太远，无法工作"});
  Click(4, 510, 300);
  EXPECT_EQ(FRequests.Take().size(), 1u);
}

// The work list's rows: the first four arm the child-work cursor (its two pictures
// from the cursor files of the row) with the row's skill, and the next click on the
// map is the child's; the fifth asks the server to stop.
TEST_F(ChildWork, TheWorkListArmsTheSkillOfItsRowOrStops) {
  TTempFolder folder;
  std::string why;
  ASSERT_TRUE(fixtures::WriteDemoCursors(folder.Real(), why)) << why;
  const std::string savedFolder = wb_ProgramFolder;
  wb_ProgramFolder = folder.Client();
  THostNull host;
  SetHost(&host);
  struct TCase {
    int32_t Row;
    uint8_t Skill;
  };
  TOzm_Form list;
  for (const TCase& c : {TCase{1, 1}, TCase{2, 3}, TCase{3, 4}, TCase{4, 2}}) {
    SCOPED_TRACE(c.Row);
    FChildren->FWorkSkill = 0;
    FCursor.Reset();
    FDraw->FChildWorkMode = false;
    FDraw->FChildWorkKind = 5;
    host.ShowCursorSlot(0);
    for (int slot : {64, 67}) host.SetCursorImage(slot, {}, 0);
    list.PickChildWork(c.Row);
    EXPECT_EQ(FChildren->FWorkSkill, c.Skill);
    EXPECT_EQ(FCursor.Kind, 64);
    EXPECT_EQ(host.CursorSlot(), 64);
    EXPECT_GT(host.CursorFrames(64), 0u);
    EXPECT_GT(host.CursorFrames(67), 0u);
    EXPECT_EQ(FCursor.OneShot, 1);
    EXPECT_TRUE(FDraw->FChildWorkMode);
    EXPECT_EQ(FDraw->FChildWorkKind, -1);
  }
  // The map click runs the child's work: with the pick of row 2 in the bag and ore
  // of mining zone 3 (map point 936, 252) under the mouse, 48 pixels above the child,
  // the request goes out.
  FRecords->Define(45007, 20);
  FChildren->ClearStorage();
  FChildren->AddItem(45007, 0, 1);
  FChildren->FOwnChild->SetX(936);
  FChildren->FOwnChild->SetY(300);
  wb_MapCtrl->FViewX = 536;
  wb_MapCtrl->FViewY = 0;
  list.PickChildWork(2);
  FDraw->FChildTargetChosen = true;
  FMenu.MouseX = 400;
  FMenu.MouseY = 252;
  FCursor.OneShot = 0;
  FCursor.RunClickAction(TMouseButton::mbLeft, 0, 400, 252);
  EXPECT_EQ(FRequests.Take(), std::vector<std::string>{std::string("\xA4\x10\x03\x03\xCF\xAF", 6)});

  // A child that works or travels (states 1..6) is given no other work; one that
  // stopped working (state 7) is.
  for (uint8_t state : {1, 4, 6, 7}) {
    SCOPED_TRACE(static_cast<int>(state));
    FChildren->FOwnChild->FState = state;
    FChildren->FWorkSkill = 0;
    FDraw->FChildWorkMode = false;
    list.PickChildWork(1);
    EXPECT_EQ(FChildren->FWorkSkill, state == 7 ? 1 : 0);
    EXPECT_EQ(FDraw->FChildWorkMode, state == 7);
  }
  FChildren->FOwnChild->FState = 4;
  list.PickChildWork(5);
  EXPECT_EQ(FRequests.Take(), std::vector<std::string>{std::string("\xA4\x11", 2)});
  list.PickChildWork(6);
  EXPECT_TRUE(FRequests.Take().empty());
  SetHost(nullptr);
  wb_ProgramFolder = savedFolder;
}

TEST_F(ChildWork, AnotherChildFarmingShowsTheGrowthStepsAndSowsAgain) {
  const int32_t other = 20002 + 30'000'000;
  FChildren->AddChild(other);
  TOzm_ChildMan* c = Child(other);
  c->FWorkPlot = 5;
  c->FWorkItem = 44211;
  c->StartFarmWork();
  const TFep_Work::TPlot* plot = wb_Work->Plot(5);
  EXPECT_EQ(plot->Stage, 1);
  EXPECT_EQ(plot->Crop, 44211);
  std::vector<int> stages;
  for (int step = 1; step <= 7; ++step) {
    wb_NowTime += 3201;
    c->UpdateFarmWork();
    stages.push_back(plot->Stage);
  }
  EXPECT_EQ(stages, (std::vector<int>{1, 2, 3, 4, 5, 0, 1}));
  EXPECT_EQ(plot->Crop, 44211);
  // 3,200 ms exactly is not yet a step.
  wb_NowTime += 3200;
  c->UpdateFarmWork();
  EXPECT_EQ(c->FWorkCount, 0);
}

TEST_F(ChildWork, ZonesFollowTheMapNumberAndTheEdgesAreOutside) {
  // Map 3012 looks in wood zones 11..15: zone 16 is not found there.
  EXPECT_EQ(TFep_Work::FindZoneOnMap(3012, 7800, 2200, 1), 11);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(3012, 4100, 1000, 1), -1);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(1000, 4100, 1000, 1), -1);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(4000, 4100, 1000, 1), 16);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(4000, 4603, 1000, 1), -1);  // the right edge
  EXPECT_EQ(TFep_Work::FindZoneOnMap(9122, 600, 700, 1), 57);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(9122, 500, 600, 2), 44);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(9350, 300, 200, 3), 59);
  TFep_Work work;
  for (int32_t zone : {0, 58, -1, 1000}) {
    work.SetZoneAvailable(1, zone, false);
    EXPECT_FALSE(work.ZoneAvailable(1, zone)) << zone;
  }
  EXPECT_TRUE(work.ZoneAvailable(3, 60));
  EXPECT_FALSE(work.ZoneAvailable(2, 54));
}

TEST_F(ChildWork, WorkPlacesShowWhatTheZonesSay) {
  struct TCase {
    uint32_t Item;
    int32_t Picture;
  };
  for (TCase c : {TCase{44211, 10}, {44230, 0}, {44218, 12}, {44228, 18}, {44229, 18}, {55003, 18}, {55048, 39},
                  {16121, 9}, {44204, 11}})
    EXPECT_EQ(TFep_Draw::CropPicture(c.Item), c.Picture) << c.Item;
  FScene->FSceneKind = 0;
  TFep_Com tree;
  tree.Number = 3546;
  // The tree stands outside every wood zone of map 1000: felled.
  tree.DrawWorkState(*FDraw, 100, 100);
  EXPECT_EQ(tree.DrawnByWork, 1);
  // A tree inside wood zone 1 (map point 7600, 2800) stands while the zone gives.
  tree.DrawnByWork = 0;
  tree.DrawWorkState(*FDraw, 7600 - 6000, 2800 - 4000);
  EXPECT_EQ(tree.DrawnByWork, 0);
  wb_Work->SetZoneAvailable(1, 1, false);
  tree.DrawWorkState(*FDraw, 7600 - 6000, 2800 - 4000);
  EXPECT_EQ(tree.DrawnByWork, 1);
  // On a farm map the plot's stage decides.
  wb_ManManager->FOwnMan->SetMapNo(9501);
  TFep_Com plot;
  plot.Number = 3544;
  FDraw->FCurrentEntry = 3;
  plot.DrawWorkState(*FDraw, 0, 0);
  EXPECT_EQ(plot.DrawnByWork, 0);
  wb_Work->SetFieldOccupant(99, 3, 44211);
  wb_Work->SetFieldState(3, 4);
  plot.DrawWorkState(*FDraw, 0, 0);
  EXPECT_EQ(plot.DrawnByWork, 1);
}

TEST_F(ChildWork, ATransparentPixelInChildWorkModeShowsCursor64AndRecordsNothing) {
  Twb_Mem8bit picture;  // all pixels 0, the key colour
  picture.Width = picture.Height = 4;
  ASSERT_TRUE(picture.AllocPixels());
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) picture.At(x, y) = 0;
  TFep_Com com;
  com.Number = 3545;
  com.Width = 4;
  com.Height = 4;
  FDraw->FChildWorkMode = true;
  FMenu.MouseX = 12;
  FMenu.MouseY = 11;
  EXPECT_FALSE(com.HoverTest(*FDraw, 10, 10, &picture));
  EXPECT_EQ(FCursor.Kind, 64);
  EXPECT_FALSE(FDraw->FChildTargetChosen);
  EXPECT_EQ(FDraw->FHoverCom, -1);
}

}  // namespace
