// The battle object's own rules: the shared random table, the battle music, the tick
// timer, the countdown caption and the interval timer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/BattleTimers.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MusicOn.h"
#include "battle/KImage.h"
#include "engine/sound/SoundForm.h"
#include "fixtures/RandomTableWriter.h"
#include "platform/Clock.h"
#include "platform/DXSound.h"
#include "platform/HostNull.h"
#include "scene/SceneCtrl.h"
#include "support/SteppingClock.h"
#include "support/TempFolder.h"
#include "world/KTime.h"

namespace {

class BattleObject : public ::testing::Test {
 protected:
  void SetUp() override { SetClock(&clock); }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    SetClock(nullptr);
  }
  TSteppingClock clock;
};

TEST_F(BattleObject, RandomValuesComeFromTheTablesDiagonal) {
  TTempFolder dir;
  dir.Put("FightDat/RandomTab.Dat", fixtures::DiagonalRandomTable());
  TDZ scene;
  scene.FDataDir = dir.Client();
  ASSERT_TRUE(scene.LoadRandomTable());
  wb_DZ = &scene;
  auto fight = std::make_unique<TDZ_Fight>();
  const struct {
    int32_t index;
    uint8_t n, m, expected;
  } cases[] = {
      {250, 10, 3, 1},    // k = 260 mod 256 = 4; 4 mod 3
      {0, 5, 7, 5},       // k = 5
      {0, 200, 0, 0},     // no modulus: 0
      {-1, 0, 200, 55},   // k = 255
      {1000, 24, 255, 0},  // k = 1024 mod 256 = 0
  };
  for (const auto& c : cases) {
    fight->FRandIndex = c.index;
    EXPECT_EQ(fight->RandomFromTable(c.n, c.m), c.expected) << c.index << " " << int(c.n) << " " << int(c.m);
  }
}

TEST_F(BattleObject, TheBattleMusicFollowsTheKindAndTheSeaMapsPlayTheSea) {
  TMusicOn music;
  Twb_SceneCtrl scene;
  wb_SceneCtrl = &scene;
  const struct {
    uint8_t kind;
    uint16_t map;
    const char* battle;
    const char* after;
  } cases[] = {
      {8, 1200, "Fight", "Town"},  {9, 1200, "Fight3", "Town"}, {40, 1200, "Fight", "Town"},
      {3, 9850, "Fight3", "sea"},  {32, 9899, "Fight3", "sea"}, {33, 9900, "Fight", "Town"},
      {0, 9799, "Fight", "Town"},
  };
  for (const auto& c : cases) {
    PlayMusic("Town");
    scene.FMapNo = c.map;
    auto fight = TDZ_Fight::Create(c.kind, false);
    ASSERT_TRUE(fight);
    EXPECT_EQ(PlayingMusicName, c.battle) << int(c.kind);
    TDZ_Fight::Destroy(std::move(fight), false);
    EXPECT_EQ(PlayingMusicName, c.after) << c.map;
  }
  // The no-music switch keeps the map's music.
  PlayMusic("Town");
  auto quiet = TDZ_Fight::Create(9, true);
  EXPECT_EQ(PlayingMusicName, "Town");
  TDZ_Fight::Destroy(std::move(quiet), true);
  wb_SceneCtrl = nullptr;
}

TEST_F(BattleObject, LeavingABattleHandsTheWeatherBackAndClearsTheByte) {
  Twb_SceneCtrl scene;
  wb_SceneCtrl = &scene;
  const struct {
    uint8_t byte, before, after;
  } cases[] = {{1, 0, 1}, {2, 1, 0}, {0, 1, 1}, {0, 0, 0}};
  for (const auto& c : cases) {
    scene.FForcedWeather = c.byte;
    scene.FWeatherOn = c.before;
    TDZ_Fight::Destroy(TDZ_Fight::Create(1, true), true);
    EXPECT_EQ(scene.FWeatherOn, c.after) << int(c.byte);
    EXPECT_EQ(scene.FForcedWeather, 0);
  }
  wb_SceneCtrl = nullptr;
}

TEST_F(BattleObject, TheTickTimerWrapsAtThreeThousandAndSeesTheClockGoBack) {
  const struct {
    int32_t counter, step, expected;
  } ticks[] = {{2999, 1, 0}, {2998, 2, 0}, {2999, 2, 3001}, {5, 1, 6}};
  for (const auto& t : ticks) {
    TGTime timer;
    timer.Counter = t.counter;
    timer.Step = t.step;
    timer.Tick();
    EXPECT_EQ(timer.Counter, t.expected) << t.counter << "+" << t.step;
  }
  TGTime timer;
  clock.Advance(1500);
  EXPECT_EQ(timer.ElapsedMs(), 1500u);
  clock.StepWall(-1.0);  // the system clock set back a day
  EXPECT_EQ(timer.ElapsedMs(), 1'000'000u);
  timer.Restart();
  EXPECT_EQ(timer.ElapsedMs(), 0u);
  EXPECT_EQ(timer.Step, 1);
}

TEST_F(BattleObject, TheCountdownCaptionShowsForOneSecond) {
  TJumpTimeText text;
  text.Start(1, 90);
  std::string caption;
  EXPECT_TRUE(text.IsShowing());
  text.GetText(caption);
  EXPECT_EQ(caption, "模拟比武再过 1分30秒 即将结束");
  clock.Advance(1000);
  EXPECT_TRUE(text.IsShowing());
  clock.Advance(1);
  EXPECT_FALSE(text.IsShowing());
  EXPECT_EQ(text.Active, 0);
  EXPECT_EQ(text.Seconds, 0);

  text.Start(1, 0);  // no seconds: never shown
  EXPECT_FALSE(text.IsShowing());
  text.Start(2, 30);  // another kind writes no caption
  std::string kept = "kept";
  text.GetText(kept);
  EXPECT_EQ(kept, "kept");
}

TEST_F(BattleObject, TheIntervalTimerMeasuresFromItsFirstStartIn64Bits) {
  KTime timer;
  clock.Advance(400);
  EXPECT_FALSE(timer.IntervalElapsed(500));
  clock.Advance(100);
  EXPECT_TRUE(timer.IntervalElapsed(500)) << "without a start it measures from its creation";

  timer.StartInterval();  // re-armed by the elapsed interval: a new start at 500
  clock.Advance(300);
  timer.StartInterval();  // still running: the first start stays
  clock.Advance(200);
  EXPECT_TRUE(timer.IntervalElapsed(500));

  // Past the 32-bit range of milliseconds (about 24.8 days signed, 49.7 unsigned).
  timer.StartInterval();
  clock.Advance(5'000'000'000ull);
  EXPECT_EQ(timer.ElapsedMs(), 5'000'001'000);
  EXPECT_TRUE(timer.IntervalElapsed(4'999'999'999));
}

TEST_F(BattleObject, TheGridsLiveInTheBlockAndTheBorderIsAddressable) {
  auto fight = std::make_unique<TDZ_Fight>();
  EXPECT_GT(sizeof(TDZ_Fight), 36'000'000u);
  ASSERT_NE(fight->Cell(-1, -1), nullptr);
  EXPECT_EQ(fight->Cell(251, 0), nullptr);
  EXPECT_TRUE(fight->SetCell(7, 3, 40116));
  EXPECT_EQ(fight->Cell(3, 7)->NpcNumber, 40116);
  EXPECT_FALSE(fight->SetCell(251, 3, 1));
  fight->TrackMaxSide(5);
  fight->TrackMaxSide(3);
  EXPECT_EQ(fight->FMaxSide, 5);
  // Every non-player slot and the own unit carry a timer; the other players none.
  EXPECT_NE(fight->UnitTimer(fight->FNpcs[249]), nullptr);
  EXPECT_NE(fight->UnitTimer(fight->FPlayers[0]), nullptr);
  EXPECT_EQ(fight->UnitTimer(fight->FPlayers[1]), nullptr);
}

// The record timers are made at their first use, yet each measures from the battle's
// start, as one made with the object would; a restart is its own, and the record keeps
// pointing at the same timer.
TEST_F(BattleObject, ARecordTimerFirstAskedLateMeasuresFromTheBattlesStart) {
  auto fight = std::make_unique<TDZ_Fight>();
  clock.Advance(700);
  TGTime* npc = fight->UnitTimer(fight->FNpcs[7]);
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->ElapsedMs(), 700u);
  EXPECT_EQ(fight->FNpcs[7].Timer, npc);
  npc->Restart();
  clock.Advance(40);
  EXPECT_EQ(fight->UnitTimer(fight->FNpcs[7])->ElapsedMs(), 40u);
  TGTime* own = fight->UnitTimer(fight->FPlayers[0]);
  TGTime* command = fight->CommandTimer(fight->FCommands[34]);
  ASSERT_NE(own, nullptr);
  ASSERT_NE(command, nullptr);
  EXPECT_EQ(own->ElapsedMs(), 740u);
  EXPECT_EQ(command->ElapsedMs(), 740u);
  EXPECT_NE(own, npc);
  EXPECT_NE(command, own);
  EXPECT_EQ(fight->CommandTimer(fight->FCmdState), nullptr) << "the selection state is no command of the table";
  EXPECT_EQ(fight->UnitTimer(fight->FUnits[0]), nullptr) << "the merged list holds copies";
}

// What a player slot owns is freed with the battle wherever the slot lies among the
// 250 (the end of a battle reads only the slots that were given something): a slot
// left behind shows as a leak when the tests end.
TEST_F(BattleObject, EveryPlayerSlotsTimersAndPictureGoWithTheBattle) {
  auto fight = std::make_unique<TDZ_Fight>();
  for (const int slot : {0, 1, 63, 64, 65, 127, 128, 191, 192, 248, 249}) {
    Human& u = fight->FPlayers[slot];
    u.PictureObj = new TKImage("no such key");
    u.PictureObj->FDrawState[0] = 1;
    if (slot % 2 == 0) u.PlayerObject = new KTime;
    if (slot % 3 == 0) u.GunTimer = new KTime;
  }
  // A pointer set and taken back again leaves nothing to free.
  KTime kept;
  fight->FPlayers[5].GunTimer = &kept;
  fight->FPlayers[5].GunTimer = nullptr;
  TDZ_Fight::Destroy(std::move(fight), true);
}

TEST_F(BattleObject, APictureNoArchiveHoldsLeavesThePictureEmpty) {
  TKImage image("no such key");
  EXPECT_EQ(image.Picture, nullptr);
  image.FDrawState[3] = 9;
  image.ClearDrawState();
  EXPECT_EQ(image.FDrawState[3], 0);
}

}  // namespace
