// The game clock set by the server and run on by the frames, the daylight of the hour
// with its blends across the hour borders, the scene kind of a map number and the
// entry of a map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"

namespace {

struct SceneClock : testing::Test {
  // The stay the scene's kept values belong to.
  TModuleSession FStay{{RegisterSceneStayState}};
  Twb_SceneCtrl scene;
  uint32_t savedNow = wb_NowTime;
  int32_t savedTime = SessionValue(&TSceneStayState::wb_GameTime);
  void SetUp() override { wb_NowTime = 10'000'000; }
  void TearDown() override {
    wb_NowTime = savedNow;
    SessionValue(&TSceneStayState::wb_GameTime) = savedTime;
  }
};

TEST_F(SceneClock, TheServerTimeShowsAtOnceAndTheClockRunsAtMostThreeQuartersAhead) {
  scene.SetGameTime(34561);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_GameTime), 34560);
  EXPECT_EQ(scene.FClockBase, wb_NowTime - 75'000);
  EXPECT_EQ(scene.FYear, 1);
  EXPECT_EQ(scene.FMonth, 0);
  EXPECT_EQ(scene.FDay, 0);
  EXPECT_EQ(scene.FHour, 0);
  EXPECT_EQ(scene.FQuarter, 1);
  wb_NowTime += 300'000;
  scene.UpdateClock();
  EXPECT_EQ(scene.FQuarter, 3);
}

TEST_F(SceneClock, DaylightBlendsAcrossTheHourBorders) {
  scene.FSceneKind = 0;
  scene.FMapNo = 1000;
  struct Case {
    int32_t Time;    // quarters
    uint32_t Later;  // ms after the set
    int32_t Light;
  };
  const std::vector<Case> cases = {
      {6 * 8, 0, 70},           // quarter 0 of hour 6: half-way from hour 5
      {6 * 8, 74'999, 71},      // nearly the hour's own value
      {6 * 8 + 3, 0, 72},       // inside the hour
      {11 * 8 + 7, 0, 26},      // hour 11 at quarter 7: its own value at the start,
      {11 * 8 + 7, 74'999, 24}, // half-way toward hour 0 at its end: (26 + 22) / 2
      {0, 0, 24},               // hour 0 at quarter 0 blends from hour 11
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Time);
    scene.FHour = 99;
    scene.SetGameTime(c.Time);
    wb_NowTime += c.Later;
    scene.UpdateDaylight();
    EXPECT_EQ(scene.FLight, c.Light);
    wb_NowTime -= c.Later;
  }
  // Hour 8 is reddish: the tint is its RGB565 value.
  scene.SetGameTime(8 * 8 + 4);
  scene.UpdateDaylight();
  EXPECT_EQ(scene.FLightTint, 4096u);
  // An element scene outside the home area and the lit-map list is lit plainly at any
  // hour.
  scene.FSceneKind = 1;
  scene.FMapNo = 1310;
  scene.SetGameTime(0);
  scene.UpdateDaylight();
  EXPECT_EQ(scene.FLight, 64);
  EXPECT_EQ(scene.FLightTint, 0u);
}

TEST(SceneKind, OfMapNumbersOnEntryAndAfterABattle) {
  struct Case {
    int32_t Map;
    uint8_t Entry, AfterBattle;
  };
  for (const Case& c : std::vector<Case>{{9651, 6, 6},
                                         {23015, 8, 8},
                                         {9360, 1, 1},
                                         {9359, 0, 0},
                                         {1000, 0, 0},
                                         {109, 0, 1},
                                         {9902, 0, 0},
                                         {1305, 1, 1}}) {
    SCOPED_TRACE(c.Map);
    EXPECT_EQ(Twb_SceneCtrl::SceneKindOfMap(c.Map), c.Entry);
    EXPECT_EQ(Twb_SceneCtrl::SceneKindOfMap(c.Map, true), c.AfterBattle);
  }
}

TEST_F(SceneClock, EnteringTheCaveFromMap9000ShowsTheFallOnlyFromThere) {
  std::vector<std::string> notices;
  const TNoticeSink old =
      SetNoticeSink(TNoticeSink{[&](const std::string& t, int) { notices.push_back(t); }, nullptr});
  scene.FMapNo = 9001;
  scene.EnterScene(9135);
  EXPECT_TRUE(notices.empty());
  scene.FMapNo = 9000;
  scene.EnterScene(9135);
  EXPECT_EQ(notices, std::vector<std::string>{"咻~你哇的一声跌入洞内"});
  EXPECT_EQ(scene.FMapNo, 9135);
  EXPECT_EQ(scene.FAwaitingPlacement, 1);
  EXPECT_EQ(scene.FEnterTime, wb_NowTime);
  SetNoticeSink(old);
}

TEST(MapNames, ComputedAndTabledNames) {
  struct Case {
    int32_t Map;
    const char* Name;
  };
  for (const Case& c : std::vector<Case>{{15933, "迷宫30层"},
                                         {15935, "迷宫1层"},
                                         {23001, "村庄1楼"},
                                         {24344, "城镇2楼"},
                                         {1000, "野外"},
                                         {1101, "高昌迷宫"},
                                         {9000, "大漠"},
                                         {0, ""},
                                         {7, ""},
                                         {100, ""},
                                         {22007, ""},
                                         {23847, ""}}) {
    SCOPED_TRACE(c.Map);
    EXPECT_EQ(Twb_SceneCtrl::GetMapName(c.Map), c.Name);
  }
}

}  // namespace

namespace {

TEST_F(SceneClock, ListedMapsTakeDaylightInAnySceneKindAndOthersOnlyOnTheTileMap) {
  scene.SetGameTime(3);  // hour 0, quarter 3: light 22 when daylight applies
  struct Case {
    int32_t Map;
    uint8_t Kind;
    int32_t Light;
  };
  const Case cases[] = {{4, 1, 22},    {1205, 1, 22}, {1206, 1, 64}, {21500, 1, 22}, {22999, 1, 22},
                        {23000, 1, 64}, {10706, 1, 22}, {9605, 0, 64}, {1000, 0, 22}};
  for (const Case& c : cases) {
    scene.FMapNo = c.Map;
    scene.FSceneKind = c.Kind;
    scene.UpdateDaylight();
    EXPECT_EQ(scene.FLight, c.Light) << c.Map;
  }
  EXPECT_TRUE(Twb_SceneCtrl::IsLitMap(8135));
  EXPECT_FALSE(Twb_SceneCtrl::IsLitMap(8136));
}

TEST_F(SceneClock, ALightningBurstCountsThirtyThenPausesBeforeTheThunder) {
  scene.FMapNo = 1000;
  scene.FSceneKind = 0;
  scene.SetGameTime(6 * 8 + 3);
  scene.FLightning = 1;
  scene.FLightningTime = wb_NowTime;
  // Frames 350 ms apart are past any draw of 1..300 but at least 301 ms: each one
  // flashes and keeps the light; frames 20 ms apart never pass 300 and count nothing.
  scene.FLight = 5;
  wb_NowTime += 350;
  scene.UpdateDaylight();
  EXPECT_EQ(scene.FLight, 5);
  EXPECT_EQ(scene.FLightningTime, wb_NowTime);
  scene.FLightningCount = 30;
  wb_NowTime += 38'000;
  scene.UpdateDaylight();
  EXPECT_EQ(scene.FLightningCount, 30);  // not yet 38,000 ms past
  EXPECT_EQ(scene.FLight, 72);
  wb_NowTime += 1;
  scene.UpdateDaylight();
  EXPECT_EQ(scene.FLightningCount, 0);
  EXPECT_EQ(scene.FLightningTime, wb_NowTime);
}

}  // namespace
