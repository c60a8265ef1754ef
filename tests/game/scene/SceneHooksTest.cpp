// The scene controller's small rules: actions the map forbids, the time of day, the
// clock's hooks, the light level, the game master's headquarters timing, and the
// not-built calls of the links that the client shell fills and this test leaves empty.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "scene/Ozm_LetCharFire.h"
#include "scene/ParticleSystem.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "world/NPCManager.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"

namespace {

// SetUp swaps in two sinks that collect notices and not-built calls in vectors, so a test can
// check both what a scene call reported and that it reported nothing.
class SceneHooks : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedNotices = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotes.push_back(t); }, nullptr});
    FSaved = SetNotBuiltSink([this](const std::string& c) { FCalls.push_back(c); });
  }
  // Both sinks capture this, so the saved ones have to be back before the fixture is destroyed; a
  // later notice would otherwise write into a dead vector.
  void TearDown() override {
    SetNoticeSink(FSavedNotices);
    SetNotBuiltSink(FSaved);
  }

  // The stay the scene's kept values belong to.
  TModuleSession FStay{{RegisterSceneStayState}};
  Twb_SceneCtrl FScene;
  std::vector<std::string> FNotes;
  TNoticeSink FSavedNotices;
  std::vector<std::string> FCalls;
  TNotBuiltSink FSaved;
};

TEST_F(SceneHooks, SpecialMapsForbidTheirActionsWithANotice) {
  // The map numbers sit on both sides of each range's edges. Maps 15935 to 15949 block action 5
  // (0x20), 17369 blocks all eight, and 17370 to 17379 block 0, 1, 2 and 6, since 0x47 is 0100
  // 0111 in binary.
  const struct {
    uint16_t Map;
    uint8_t Blocked;  // bit per action
  } maps[] = {{15934, 0},    {15935, 0x20}, {15940, 0x20}, {15949, 0x20}, {15950, 0}, {17368, 0},
              {17369, 0xFF}, {17370, 0x47}, {17375, 0x47}, {17379, 0x47}, {17380, 0}, {1000, 0}};
  for (const auto& m : maps) {
    FScene.FMapNo = m.Map;
    for (int32_t action = -1; action <= 8; ++action) {
      FNotes.clear();
      // The range test comes first because a shift by -1 is undefined. Actions -1 and 8 must come
      // out as allowed, without a notice.
      const bool blocked = action >= 0 && action <= 7 && (m.Blocked >> action & 1) != 0;
      EXPECT_EQ(FScene.IsActionBlockedHere(action), blocked) << m.Map << " action " << action;
      EXPECT_EQ(FNotes.size(), blocked ? 1u : 0u) << m.Map << " action " << action;
    }
  }
  FScene.FMapNo = 15940;
  FNotes.clear();
  EXPECT_TRUE(FScene.IsActionBlockedHere(5));
  ASSERT_EQ(FNotes.size(), 1u);
  EXPECT_EQ(FNotes[0], "此场景无法使用凌波微步");
  FScene.FMapNo = 17375;
  // Empty strings hold the places of actions 3 to 5, which map 17375 lets through, so that action
  // 6 finds its name by index.
  const char* const names[] = {"组队", "PK", "切磋", "", "", "", "抓拿公敌"};
  for (int32_t action : {0, 1, 2, 6}) {
    FNotes.clear();
    EXPECT_TRUE(FScene.IsActionBlockedHere(action));
    EXPECT_EQ(FNotes.at(0), std::string("此场景无法") + names[action]);
  }
}

TEST_F(SceneHooks, TheDayMinuteCountsQuartersAndTheTimeSinceTheClockWasSet) {
  const int32_t savedTime = SessionValue(&TSceneStayState::wb_GameTime);
  const uint32_t savedNow = wb_NowTime;
  // The counter is taken modulo 96 quarters of 15 minutes, and each full 5000 on the clock adds a
  // minute. Counter 100 leaves 4 quarters, 60 minutes, and 12000 adds 2, giving 62. Counter 191
  // leaves 95 quarters, so 1425 + 14 = 1439, the day's last minute.
  const struct {
    int32_t Counter;
    uint32_t Since;
    int32_t Minute;
  } cases[] = {{100, 12'000, 62}, {0, 0, 0}, {95, 4'999, 1425}, {96, 5'000, 1}, {191, 74'999, 1439}};
  for (const auto& c : cases) {
    SessionValue(&TSceneStayState::wb_GameTime) = c.Counter;
    FScene.FClockBase = 1'000'000;
    wb_NowTime = 1'000'000 + c.Since;
    EXPECT_EQ(FScene.GetDayMinute(), c.Minute) << c.Counter << " " << c.Since;
  }
  SessionValue(&TSceneStayState::wb_GameTime) = savedTime;
  wb_NowTime = savedNow;
}

TEST_F(SceneHooks, ThePeriodHookAlwaysAndTheStepHookOnFourMapsReachTheNpcs) {
  Twb_NPCManager npcs;
  wb_NPCManager = &npcs;
  wb_SceneCtrl = &FScene;
  // The period hook runs on map 1000, where the step hook below leaves its NPC hidden, so the
  // period hook does not need one of the special maps.
  FScene.FMapNo = 1000;
  Twb_NPC& resting = *npcs.GetByIndex(npcs.AddNpc(1, 39005, ""));
  resting.FShown = 1;
  FScene.FHour = 0;
  FScene.OnPeriodHook();
  EXPECT_EQ(resting.FShown, 0);  // rests in period 0
  Twb_NPC& keeper = *npcs.GetByIndex(npcs.AddNpc(2, 58021, ""));
  for (uint16_t map : {3501, 1000}) {
    // Hidden again before each pass, so that the 1 left by map 3501 cannot pass for a result on
    // map 1000.
    keeper.FShown = 0;
    FScene.FMapNo = map;
    FScene.FQuarter = 0;
    FScene.OnStepHook();
    EXPECT_EQ(keeper.FShown, map == 3501 ? 1 : 0) << map;
  }
  // The manager is a local and the scene belongs to the fixture, so both globals are cleared
  // before those objects go.
  wb_SceneCtrl = nullptr;
  wb_NPCManager = nullptr;
}

TEST_F(SceneHooks, TheLightLevelIsSetAndATextFireworkRisesWithEightRockets) {
  FScene.SetLightLevel(22);
  EXPECT_EQ(FScene.FLight, 22);
  SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
  ASSERT_NE(wb_ParticleSystem, nullptr);
  // Emptied first, so that the count of 8 comes from this one firework.
  wb_ParticleSystem->Clear();
  FScene.ShowTextFirework(100, 200, "恭喜");
  EXPECT_EQ(wb_ParticleSystem->FCount, 8);
  ASSERT_NE(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0], nullptr);
  // Each of the two characters counts as two, hence 4.
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).TextLength[0], 4);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Active, 1);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0]->FOriginX, 100 - 185);
  EXPECT_TRUE(FCalls.empty());
  SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
}

TEST_F(SceneHooks, TheHeadquartersTimingTakesSceneAndSecondsOutsideBattles) {
  Twb_MenuHandler handler;
  Twb_MenuHandler* saved = wb_MenuHandler;
  wb_MenuHandler = &handler;
  FScene.OnHqTimerInput(true, "9602-300");
  EXPECT_EQ(handler.GMSceneNo, 9602);
  EXPECT_EQ(handler.GMSeconds, 300);
  // Each input lacks the dash or a numeric part. "9603-x" has a good scene number, yet the scene
  // stays 9602: nothing is stored until both parts are valid.
  for (const char* bad : {"9603", "abc-5", "9603-", "-7", "9603-x"}) {
    FScene.OnHqTimerInput(true, bad);
    EXPECT_EQ(handler.GMSceneNo, 9602) << bad;
    EXPECT_EQ(handler.GMSeconds, 300) << bad;
  }
  FScene.OnHqTimerInput(false, "9605-10");
  EXPECT_EQ(handler.GMSceneNo, 9602);
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  wb_DZ_Fight = &fight;
  FScene.OnHqTimerInput(true, "9605-10");
  // Cleared before fightBlock frees the battle. The same input is then accepted, which shows that
  // only the battle held it back.
  wb_DZ_Fight = nullptr;
  EXPECT_EQ(handler.GMSceneNo, 9602);
  FScene.OnHqTimerInput(true, "9605-10");
  EXPECT_EQ(handler.GMSceneNo, 9605);
  EXPECT_EQ(handler.GMSeconds, 10);
  wb_MenuHandler = saved;
}

}  // namespace
