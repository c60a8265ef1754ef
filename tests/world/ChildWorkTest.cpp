// The own child's work: the tool and seed it takes, the distance it works at, the
// request it sends, and the farm plot a farming child animates; with the work zones'
// lookups and the work places' pictures those depend on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChildWorld.h"
#include "RequestCapture.h"
#include "engine/util/GameNotice.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_Work.h"
#include "engine/pictures/Mem8bit.h"
#include "scene/MapCtrl.h"
#include "support/LentItemRecords.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"

namespace {

// Drives a child's work from the chosen skill to its result: Click plays the choice and the hit on
// a work place, StartWork then either sends a request, which FRequests catches, or shows a notice,
// which FNotices collects. Other tests skip the click and call the range, zone, growth and drawing
// code directly. All of it reaches its surroundings through globals such as wb_Draw, wb_Cursor and
// wb_MapCtrl, so SetUp must install them before a test body runs and TearDown must put them back.
class ChildWork : public ChildWorld {
 protected:
  void SetUp() override {
    // The base comes first because the lines below already use its FChildren and wb_MapCtrl.
    ChildWorld::SetUp();
    FSavedDraw = wb_Draw;
    wb_Draw = FDraw.get();
    FSavedCursor = wb_Cursor;
    wb_Cursor = &FCursor;
    wb_MenuHandler = &FMenu;
    // The sink captures this, so it must be replaced in TearDown before the fixture dies.
    FSavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, {}});
    for (uint16_t item : {45001, 45002, 45014, 45018, 45026, 45010}) FRecords->Define(item, 20);
    for (uint16_t item : {44211, 44201}) FRecords->Define(item, 34);
    AddOwn(kOwnId, 6400, 4300)->SetMapNo(1000);
    FChildren->AddChild(kOwnChild);
    FChildren->FOwnChild = Child(kOwnChild);
    FChildren->FOwnChild->SetX(6400);
    FChildren->FOwnChild->SetY(4300);
    // With the view's origin at (6000, 4000), the child at (6400, 4300) stands at screen (400,
    // 300), the point the distances in the tests are measured from.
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
    // These fields stand in for the tile map's hit; StartWork takes the plot from FHoverEntry and
    // the clicked point from the menu's mouse position.
    FDraw->FChildTargetChosen = true;
    FDraw->FHoverEntry = Plot;
    FMenu.MouseX = ScreenX;
    FMenu.MouseY = ScreenY;
    FChildren->StartWork();
  }
  // Taking the notices also empties the list, so a later call sees only what came after this one.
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
  // After the first two bytes come skill 4 and zone 3, then two 16-bit numbers, low byte first: D6
  // AF is 45014 and B3 AC is the seed 44211. The child carries tool 45026, yet 45014 is what gets
  // sent.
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
  // In turn: a seed but no tool, a tool but no seed, and a tool that does not serve the chosen
  // skill.
  const TCase cases[] = {
      {4, {44211}, "小孩身上没有此技能的工具"},
      {4, {45026}, "没有种子"},
      {1, {45001}, "小孩身上没有此技能的工具"},
  };
  for (const TCase& c : cases) {
    // Without this, an item from the case before could satisfy the next one.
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
  // 45018 went into the bag first, so the order of the bag does not decide.
  EXPECT_EQ(FChildren->FindWorkTool(), 45001);
  // The child stands at screen (400, 300).
  EXPECT_TRUE(FChildren->InWorkRange(510, 300, 44211));
  // 510 - 400 = 110 is still in reach and 511 is not. The limit depends on the item: 45002 reaches
  // at least 230 pixels, 45016 not even one.
  EXPECT_FALSE(FChildren->InWorkRange(511, 300, 44211));
  EXPECT_TRUE(FChildren->InWorkRange(630, 300, 45002));
  EXPECT_FALSE(FChildren->InWorkRange(401, 300, 45016));
  FChildren->ClearStorage();
  FChildren->AddItem(44211, 0, 1);
  FChildren->AddItem(45014, 0, 1);
  Click(4, 511, 300);
  EXPECT_EQ(Notices(), std::vector<std::string>{"距离太远，无法工作"});
  Click(4, 510, 300);
  // The count of one also shows that the refused click at 511 sent nothing.
  EXPECT_EQ(FRequests.Take().size(), 1u);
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
    // A step needs more than 3,200 ms since the last one, so 3,201 is the smallest advance that
    // gives exactly one step per pass.
    wb_NowTime += 3201;
    c->UpdateFarmWork();
    stages.push_back(plot->Stage);
  }
  // The first step leaves the plot at stage 1, the next four raise it to 5, the sixth empties it
  // and the seventh sows the same crop again.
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
  // The same point as in the two checks above: it lies in zone 16, but only a map whose range
  // includes that zone finds it.
  EXPECT_EQ(TFep_Work::FindZoneOnMap(4000, 4100, 1000, 1), 16);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(4000, 4603, 1000, 1), -1);  // the right edge
  EXPECT_EQ(TFep_Work::FindZoneOnMap(9122, 600, 700, 1), 57);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(9122, 500, 600, 2), 44);
  EXPECT_EQ(TFep_Work::FindZoneOnMap(9350, 300, 200, 3), 59);
  TFep_Work work;
  // Numbers outside the range for kind 1 must be harmless to set and read as not available; 57,
  // found above, is still a valid one.
  for (int32_t zone : {0, 58, -1, 1000}) {
    work.SetZoneAvailable(1, zone, false);
    EXPECT_FALSE(work.ZoneAvailable(1, zone)) << zone;
  }
  // Nothing was set for this zone, so a fresh TFep_Work starts with it available.
  EXPECT_TRUE(work.ZoneAvailable(3, 60));
  EXPECT_FALSE(work.ZoneAvailable(2, 54));
}

TEST_F(ChildWork, WorkPlacesShowWhatTheZonesSay) {
  struct TCase {
    uint32_t Item;
    int32_t Picture;
  };
  // The first element has to name TCase, since the list's type is deduced from it and the bare
  // braces follow.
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
  // The drawer adds the view's origin back: screen (1600, -1200) is map point (7600, 2800). That
  // it lies above the screen does not matter to the zone lookup.
  tree.DrawWorkState(*FDraw, 7600 - 6000, 2800 - 4000);
  EXPECT_EQ(tree.DrawnByWork, 0);
  wb_Work->SetZoneAvailable(1, 1, false);
  tree.DrawWorkState(*FDraw, 7600 - 6000, 2800 - 4000);
  EXPECT_EQ(tree.DrawnByWork, 1);
  // On a farm map the plot's stage decides.
  wb_ManManager->FOwnMan->SetMapNo(9501);
  TFep_Com plot;
  plot.Number = 3544;
  // The entry being drawn tells which plot to ask about, so it must match the 3 given to the field
  // calls below.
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
  // With the picture drawn at (10, 10), the mouse at (12, 11) is over its pixel (2, 1): inside the
  // box, but on the key colour.
  FMenu.MouseX = 12;
  FMenu.MouseY = 11;
  EXPECT_FALSE(com.HoverTest(*FDraw, 10, 10, &picture));
  EXPECT_EQ(FCursor.Kind, 64);
  EXPECT_FALSE(FDraw->FChildTargetChosen);
  EXPECT_EQ(FDraw->FHoverCom, -1);
}

}  // namespace
