// The battle scene's entry and exit: the side caps, the per-battle state an entry
// resets, a battle object made anew after each exit, an exit without a battle, and
// the memory guard on an injected probe.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MusicOn.h"
#include "engine/sound/SoundForm.h"
#include "platform/DXSound.h"
#include "platform/HostNull.h"
#include "platform/Machine.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "support/SteppingClock.h"
#include "support/TempFolder.h"

namespace {

// Each test gets its own clock and scene, published through the globals the battle code reads.
// Enter writes the request and starts the battle, and the checks then compare the scene's fields
// with those of the battle object in wb_DZ_Fight. TearDown leaves the battle before it clears the
// globals, so a test may end with its battle still running.
class BattleEntryExit : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock(&clock);
    wb_DZ = &scene;
  }
  void TearDown() override {
    // This comes first, while the clock and wb_DZ are still set. A battle left over here would
    // break the later test that expects wb_DZ_Fight to be null at its start.
    scene.LeaveBattle();
    wb_DZ = nullptr;
    SetAvailableMemoryProbe(nullptr);
    SetClock(nullptr);
  }
  // EnterBattle takes no arguments: kind and map travel in FRequest, so both must be written
  // before the call.
  void Enter(uint8_t kind, int32_t map) {
    scene.FRequest.Kind = kind;
    scene.FRequest.MapNo = map;
    scene.EnterBattle();
  }
  TSteppingClock clock;
  TDZ scene;
};

// For kind 3 the map decides: 5601 and 5603 give 250, while their neighbours 5600 and 5604 give
// 50, which pins both ends of the range. Map 21208 gives 55 under kind 3, but 50 under kind 7 and
// 250 under kind 12.
TEST_F(BattleEntryExit, TheSideCapFollowsTheKindAndTheMap) {
  const struct {
    uint8_t kind;
    int32_t map;
    uint8_t cap;
  } cases[] = {
      {5, 0, 250},      {11, 0, 250},     {12, 0, 250},    {13, 0, 250},     {14, 0, 250},
      {15, 0, 250},     {28, 0, 250},     {29, 0, 250},    {19, 0, 50},      {22, 0, 50},
      {10, 0, 50},      {16, 0, 50},      {30, 0, 50},     {3, 21208, 55},   {3, 5601, 250},
      {3, 5603, 250},   {3, 16015, 250},  {3, 16017, 250}, {3, 5600, 50},    {3, 5604, 50},
      {3, 16014, 50},   {3, 16018, 50},   {7, 21208, 50},  {12, 21208, 250},
  };
  for (const auto& c : cases) EXPECT_EQ(TDZ::UnitCap(c.kind, c.map), c.cap) << int(c.kind) << " " << c.map;
  // The table tests the static function alone; this entry shows that the cap reaches the battle
  // object.
  Enter(3, 21208);
  ASSERT_NE(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_DZ_Fight->FUnitCap, 55);
}

int gProbes = 0;
uint64_t gAvailable = 0;
uint64_t CountingProbe() {
  ++gProbes;
  return gAvailable;
}

TEST_F(BattleEntryExit, TheMemoryGuardAnswersBelowFourMillionBytesAndNeverInABattle) {
  SetAvailableMemoryProbe(&CountingProbe);
  const struct {
    uint64_t available;
    bool low;
  } cases[] = {{3'999'999, true}, {4'000'000, false}, {0, true}, {uint64_t{1} << 40, false}};
  for (const auto& c : cases) {
    gAvailable = c.available;
    EXPECT_EQ(scene.IsMemoryLow(0), c.low) << c.available;
  }
  Enter(7, 611100);
  // The loop above raised the counter, so it is set back after the entry. With 0 bytes available a
  // probe would answer "low", so the false below can come only from the running battle.
  gProbes = 0;
  gAvailable = 0;
  EXPECT_FALSE(scene.IsMemoryLow(1));
  EXPECT_EQ(gProbes, 0) << "a battle object answers without a probe";
}

TEST_F(BattleEntryExit, EachEntryAfterAnExitMakesANewBattleObjectWithItsMusic) {
  TMusicOn music;
  // The exit has to bring this title back, so something must be playing before the first entry.
  PlayMusic("Town");
  for (int round = 0; round < 2; ++round) {
    Enter(9, 611100);
    TDZ_Fight* fight = wb_DZ_Fight;
    ASSERT_NE(fight, nullptr) << round;
    EXPECT_EQ(fight->FRandIndex, 0) << "nothing of the last battle";
    EXPECT_EQ(PlayingMusicName, "Fight3") << round;
    // A mark on the old object: if the second round reused its state, the check for 0 would find
    // 77. Comparing addresses would prove nothing, since a new object may get the old one's
    // address.
    fight->FRandIndex = 77;
    scene.LeaveBattle();
    EXPECT_EQ(wb_DZ_Fight, nullptr);
    EXPECT_EQ(PlayingMusicName, "Town") << round;
  }
}

TEST_F(BattleEntryExit, AnEntryResetsThePerBattleState) {
  // Recognisable values go in first, so the checks can tell a reset field from an untouched one:
  // marks 84 to 90 must turn to -1 and the others stay 5.
  scene.FMarks.fill(5);
  scene.FContestA = scene.FContestB = 3;
  scene.FContestBlock.fill(9);
  scene.FZoneWarn = {1, 2, 3, 4};
  scene.FUnitsArrived = scene.FTalkShown = scene.FSetupRequested = 1;
  scene.FOverlayCount = 6;
  Enter(7, 611100);
  TDZ_Fight* f = wb_DZ_Fight;
  ASSERT_NE(f, nullptr);
  for (size_t i = 0; i < scene.FMarks.size(); ++i) EXPECT_EQ(scene.FMarks[i], i >= 84 && i <= 90 ? -1 : 5) << i;
  EXPECT_EQ(scene.FZoneWarn.A, 1);
  EXPECT_EQ(scene.FZoneWarn.C, 0);
  EXPECT_EQ(scene.FZoneWarn.D, 0);
  EXPECT_EQ(scene.FContestA + scene.FContestB, 0);
  EXPECT_EQ(scene.FContestBlock, decltype(scene.FContestBlock){});
  EXPECT_EQ(scene.FUnitsArrived + scene.FTalkShown + scene.FSetupRequested + scene.FOverlayCount, 0);
  EXPECT_EQ(scene.FFirstFramePending, 1);
  EXPECT_EQ(f->FMouseX, 400);
  EXPECT_EQ(f->FMouseY, 300);
  EXPECT_EQ(f->FCommandListRequest, 1);
  EXPECT_EQ(f->FMapId, 611100);
  // No unit refers to another until the rosters say so; the combined list follows.
  EXPECT_EQ(f->FPlayers[0].GuardSlot, -1);
  EXPECT_EQ(f->FPlayers[249].OwnerSlot, -1);
  EXPECT_EQ(f->FNpcs[0].CartSlot, -1);

  // A second entry into the running battle keeps its units and resets the rest.
  f->FPlayerCount = 1;
  f->FPlayers[0].CharId = 10001;
  f->FKillCount = f->FItemCount = 4;
  f->FMaxSide = 3;
  f->FActionTime = 2.5;
  scene.FMarks[86] = 0;
  Enter(7, 611100);
  // The same pointer shows that no new object was made, so the unit kept below is the one written
  // above.
  EXPECT_EQ(wb_DZ_Fight, f);
  EXPECT_EQ(f->FPlayers[0].CharId, 10001);
  EXPECT_EQ(f->FUnits[0].CharId, 10001) << "the combined list is rebuilt";
  EXPECT_EQ(f->FKillCount + f->FItemCount + f->FMaxSide, 0);
  EXPECT_EQ(f->FActionTime, 0.0);
  EXPECT_EQ(scene.FMarks[86], -1);
}

// The own figure's martial-art display pose ends as its battle begins; another
// figure's stays.
TEST_F(BattleEntryExit, AnEntryEndsTheOwnFiguresMartialArtPose) {
  Twb_Role role;
  role.FId = 4242;
  Twb_ManManager men;
  Twb_Man* own = men.GetByIndex(men.AddMan(4242));
  Twb_Man* other = men.GetByIndex(men.AddMan(4343));
  ASSERT_TRUE(own && other);
  own->FKongFuShown = other->FKongFuShown = 1;
  wb_Role1 = &role;
  wb_ManManager = &men;
  Enter(7, 611100);
  EXPECT_EQ(own->FKongFuShown, 0);
  EXPECT_EQ(other->FKongFuShown, 1);
  // The role and the manager are locals of this test and are gone when TearDown runs, so the
  // battle is left here, while the globals still point at live objects.
  scene.LeaveBattle();
  wb_ManManager = nullptr;
  wb_Role1 = nullptr;
}

TEST_F(BattleEntryExit, AnExitWithoutABattleStillClearsTheMarksAndDropsTheHeadEffect) {
  Twb_SceneCtrl ctrl;
  wb_SceneCtrl = &ctrl;
  // The count is what matters, so null effects will do: two are pushed, the exit drops one, and
  // one remains.
  ctrl.PushEffect(nullptr);
  ctrl.PushEffect(nullptr);
  scene.FFogShown = 1;
  scene.FZoneWarn = {1, 2, 3, 4};
  scene.FMarks.fill(7);
  ASSERT_EQ(wb_DZ_Fight, nullptr);
  scene.LeaveBattle();
  EXPECT_EQ(ctrl.FEffectCount, 1);
  EXPECT_EQ(scene.FFogShown, 0);
  EXPECT_EQ(scene.FZoneWarn.A + scene.FZoneWarn.B + scene.FZoneWarn.C + scene.FZoneWarn.D, 0);
  // The exit zeroes marks 91 to 120, the range right after the 84 to 90 that an entry sets to -1.
  for (size_t i = 0; i < scene.FMarks.size(); ++i) EXPECT_EQ(scene.FMarks[i], i >= 91 && i <= 120 ? 0 : 7) << i;
  wb_SceneCtrl = nullptr;
}

}  // namespace
