// The battle view's move effects and clock: which effect a unit's action shows, the
// own unit's skipped effect, the commands a finished action sends by battle kind,
// the projectiles and the caption effects, and the counters of the view clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/CooperateLight.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/util/FrameClock.h"
#include "fixtures/KFEffectWriter.h"
#include "fixtures/MrgWriter.h"
#include "support/SteppingClock.h"
#include "support/TempFolder.h"
#include "world/Role.h"
#include "battle/BattleState.h"
#include "support/ModuleSession.h"

namespace {

// Each test places units, projectiles or captions straight into a TDZ_Fight, then calls
// PlayMoveEffects while moving wb_NowTime by hand, so no real time passes. The outcome is read
// from the unit's stage, from the effect keys in the KF manager and from the commands caught in
// sent. The scene, the fight and the manager find each other through the wb_ globals, which SetUp,
// Fight and TearDown point and clear. Fight has to come before Acting, because Acting fills the
// slots of the fight that Fight has just built.
constexpr int32_t kEffectsOwnId = 4242;
using TCommand = std::tuple<int, int, int>;

// An effect of Kind that ends in the second call (opening page 0, page 1, end at 2).
std::string QuickEffect(uint8_t Kind) {
  // The interval of 20 is shorter than the 50 ms the tests add between calls, so each call finds
  // the next page due.
  TKFEffectRec e;
  e.Kind = Kind;
  e.LoopStart = 0;
  e.LastPage = 2;
  e.Interval = 20;
  e.Pages.resize(3);
  return fixtures::BuildEffectRecord(e);
}

// Members are destroyed in reverse order, so the session, declared first, outlives the scene, the
// fight and the manager. The saved globals are read by their initializers, before SetUp changes
// them.
struct MoveEffects : ::testing::Test {
  // The effect show and the combo light are the stay's.
  TModuleSession battle{[](TGameModule& m) { m.State<TBattleState>(); }};
  TTempFolder folder;
  std::string savedData = wb_DataFolder;
  uint32_t savedNow = wb_NowTime;
  Twb_Role role;
  TDZ scene;
  std::unique_ptr<TDZ_Fight> fight;
  std::unique_ptr<TSC_KFManager> kf;
  std::vector<TCommand> sent;

  void SetUp() override {
    wb_DataFolder = folder.Client();
    wb_NowTime = 50'000;
    // The folder is set and the archive written before the manager is built, so the records are in
    // place whenever it reads them.
    ASSERT_TRUE(fixtures::WriteMrg(folder.Real("dat/KKF.dat"),
                                   {{"0", QuickEffect(0)}, {"801001", QuickEffect(0)}, {"801401", QuickEffect(6)},
                                    {"407201", QuickEffect(0)}, {"407301", QuickEffect(0)}, {"102703", QuickEffect(0)}}));
    kf = std::make_unique<TSC_KFManager>();
    wb_KFManager = kf.get();
    // Art 1027 of class 10, art 1028 of class 15, art 1029 of neither.
    kf->Atrs = {TKFAtrRec{}, TKFAtrRec{}, TKFAtrRec{}};
    // An effect code is the art number times 100 plus two more digits: 102703 belongs to art 1027.
    // That is how the codes in the tests reach these class records.
    kf->Atrs[0].Id = 1027;
    kf->Atrs[0].ArtClass = 10;
    kf->Atrs[1].Id = 1028;
    kf->Atrs[1].ArtClass = 15;
    kf->Atrs[2].Id = 1029;
    kf->AtrCount = 3;
    // The lookup tables are rebuilt by hand because Atrs and AtrCount were filled directly.
    kf->IndexTables();
    role.SetId(kEffectsOwnId);
    wb_Role1 = &role;
    wb_DZ = &scene;
    // Commands are recorded here instead of being sent; the lambda holds this, so the scene must
    // not outlive the fixture.
    scene.FSendAction = [this](uint8_t c, uint8_t m, int32_t p) { sent.emplace_back(c, m, p); };
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    wb_Role1 = nullptr;
    wb_KFManager = nullptr;
    wb_DataFolder = savedData;
    wb_NowTime = savedNow;
  }
  // Replaces the fight of the previous call and frees it, so references to its units or
  // projectiles are dead once this returns.
  TDZ_Fight& Fight(uint8_t Kind, int32_t Map = 1000) {
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = Kind;
    fight->FMapId = Map;
    fight->FGridLast = 40;
    // The grid runs from 0 to FGridLast inclusive, 41 cells a side, and a cell's pixel point is
    // ten times its column and row.
    for (int32_t r = 0; r <= 40; ++r)
      for (int32_t c = 0; c <= 40; ++c) {
        fight->Cell(r, c)->PixelX = 10 * c;
        fight->Cell(r, c)->PixelY = 10 * r;
      }
    wb_DZ_Fight = fight.get();
    return *fight;
  }
  // Puts a unit in stage 2, the stage Run waits on, at cell 3,3 with its target at 5,5. AnimTicks
  // starts at 9 so that a later 0 proves a reset.
  Human& Acting(Human* List, uint16_t& Count, int32_t Slot, int32_t Id, int32_t Art) {
    Human& u = List[Slot];
    u.Used = 1;
    u.Id = Id;
    u.EffectId = Art;
    u.ActionStage = 2;
    u.X = u.Y = 3;
    u.TargetX = u.TargetY = 5;
    u.AnimTicks = 9;
    // The count only grows, to cover the slot: slot 4 in an empty list makes it 5, with the slots
    // below left as they were.
    Count = static_cast<uint16_t>(std::max<int32_t>(Count, Slot + 1));
    return u;
  }
  // Runs the clock until the unit's stage moves on (at most 20 frames).
  int Run(const Human& U) {
    int frames = 0;
    while (U.ActionStage == 2 && frames < 20) {
      scene.PlayMoveEffects();
      wb_NowTime += 50;
      ++frames;
    }
    return frames;
  }
};

// Command 216 stands alone for kind 1 and is joined by a second command for kinds 5 and 8. Kinds
// 11 and 15 send 242 instead and also mark the race as ended. For kind 12 the map decides: 9602
// gives 242, 9604 gives 216.
TEST_F(MoveEffects, TheOwnFinishedActionReportsByBattleKind) {
  struct Case {
    uint8_t Kind;
    int32_t Map;
    std::vector<TCommand> Sent;
    uint8_t RaceEnded;
  };
  const std::vector<Case> cases = {
      {1, 1000, {{216, 0, 0}}, 0},
      {5, 1000, {{216, 0, 0}, {242, 0, 0}}, 0},
      {8, 1000, {{216, 0, 0}, {246, 0, 0}}, 0},
      {11, 1000, {{242, 0, 0}}, 1},
      {15, 1000, {{242, 0, 0}}, 1},
      {12, 9602, {{242, 0, 0}}, 0},
      {12, 9604, {{216, 0, 0}}, 0},
  };
  for (const Case& c : cases) {
    sent.clear();
    TDZ_Fight& f = Fight(c.Kind, c.Map);
    Human& own = Acting(f.FPlayers, f.FPlayerCount, 0, kEffectsOwnId, 102703);
    EXPECT_LT(Run(own), 20);
    EXPECT_EQ(own.ActionStage, 3);
    EXPECT_EQ(own.AnimTicks, 0);
    EXPECT_EQ(sent, c.Sent) << int(c.Kind) << " " << c.Map;
    EXPECT_EQ(f.FRaceEnded, c.RaceEnded) << int(c.Kind);
    EXPECT_EQ(f.FLastActionArt, 102703);
  }
  // Another player's action ends without a word.
  sent.clear();
  TDZ_Fight& f = Fight(1);
  Human& other = Acting(f.FPlayers, f.FPlayerCount, 4, 777, 102703);
  Run(other);
  EXPECT_EQ(other.ActionStage, 3);
  EXPECT_TRUE(sent.empty());
}

// Art 1027 gets 801001 by its class and 1028 gets 801401 by its class. Art 1029 has no class set,
// so there weapon 171 or 4 chooses, and with weapon 0 the unit's own code 102903 stays.
TEST_F(MoveEffects, TheArtsClassOrTheWeaponChoosesTheEffect) {
  struct Case {
    int32_t Art;
    uint8_t Weapon;
    int32_t Effect;
  };
  for (const Case& c : {Case{102701, 0, 801001}, Case{102801, 172, 801401}, Case{102901, 171, 801001},
                        Case{102901, 4, 801401}, Case{102903, 0, 102903}}) {
    // The cache is emptied for each case so that key 0 is the one this case made.
    kf->ClearMoveEffects();
    TDZ_Fight& f = Fight(1);
    Human& u = Acting(f.FPlayers, f.FPlayerCount, 2, 777, c.Art);
    u.WeaponKind = c.Weapon;
    scene.PlayMoveEffects();
    // The key is expected even for 102903, which has no record in the archive written by SetUp.
    ASSERT_EQ(kf->KeyCount, 1) << c.Art;
    EXPECT_EQ(kf->Keys[0].MoveCode, c.Effect) << c.Art << " " << int(c.Weapon);
    EXPECT_EQ(kf->Keys[0].Key3, 2);
  }
  // NPCs go by the class only, on keys of their own.
  kf->ClearMoveEffects();
  TDZ_Fight& f = Fight(1);
  Human& n = Acting(f.FNpcs, f.FNpcCount, 3, 100000007, 102901);
  n.WeaponKind = 172;
  scene.PlayMoveEffects();
  EXPECT_EQ(kf->Keys[0].MoveCode, 102901);
  // Key3 is the slot plus a base for the list: players from 0, NPCs from 1000, projectiles from
  // 2000. Units with equal slot numbers in different lists therefore never share a key here.
  EXPECT_EQ(kf->Keys[0].Key3, 1003);
}

// One call is enough: the stage moves on, the weapon kind and the flag are cleared, no command
// goes out, and the effect's handle is still on page 0.
TEST_F(MoveEffects, TheSkipFlagHidesTheOwnNextEffect) {
  TDZ_Fight& f = Fight(1);
  f.FSkipOnce = 1;
  Human& own = Acting(f.FPlayers, f.FPlayerCount, 0, kEffectsOwnId, 102703);
  own.WeaponKind = 171;
  scene.PlayMoveEffects();
  EXPECT_EQ(own.ActionStage, 3);
  EXPECT_EQ(own.WeaponKind, 0);
  EXPECT_EQ(f.FSkipOnce, 0);
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(kf->Handle(0)->Page, 0);
}

// The third value of a command is the unit's slot, and the second is 0 for the own player, 1 for
// these NPCs and 4 with command 244. The battle kind matters as well: in kind 5, 44008 reports
// like an ordinary NPC, while 44100 and 41395 send only 244.
TEST_F(MoveEffects, NpcsReportWhenNetworkedButBuildingsDoNot) {
  struct Case {
    uint8_t Kind;
    int32_t Npc;
    uint8_t Networked;
    std::vector<TCommand> Sent;
  };
  const std::vector<Case> cases = {
      {1, 50001, 0, {}},
      {1, 50001, 1, {{216, 1, 6}}},
      {1, 44005, 1, {}},
      {5, 50001, 1, {{216, 1, 6}, {242, 1, 6}}},
      {5, 44008, 1, {{216, 1, 6}, {242, 1, 6}}},
      {5, 44100, 1, {{244, 4, 6}}},
      {5, 41395, 1, {{244, 4, 6}}},
      {8, 50001, 1, {{216, 1, 6}, {246, 1, 6}}},
  };
  for (const Case& c : cases) {
    sent.clear();
    TDZ_Fight& f = Fight(c.Kind);
    f.FNetworked = c.Networked;
    Human& n = Acting(f.FNpcs, f.FNpcCount, 6, 100000000 + c.Npc, 102703);
    n.CharId = c.Npc;
    Run(n);
    EXPECT_EQ(n.ActionStage, 3);
    EXPECT_EQ(sent, c.Sent) << int(c.Kind) << " " << c.Npc;
  }
  // The own guard reports without the networked flag.
  sent.clear();
  TDZ_Fight& f = Fight(1);
  Human& g = Acting(f.FNpcs, f.FNpcCount, 2, 100000009, 102703);
  g.CharId = 38179;
  // Ownership is what makes this NPC report, since the fresh fight has not had FNetworked set.
  g.OwnerId = kEffectsOwnId;
  Run(g);
  EXPECT_EQ(sent, (std::vector<TCommand>{{216, 1, 2}}));
}

TEST_F(MoveEffects, ProjectilesPlayTheirEffectsAndReportWhenNetworked) {
  struct Case {
    uint8_t Kind;
    uint16_t Projectile;
    int32_t Effect;  // 0: none plays
  };
  for (const Case& c : {Case{1, 45025, 801401}, Case{1, 45026, 407301}, Case{1, 45027, 407201}, Case{1, 45006, 801401},
                        Case{13, 45025, 0}, Case{11, 45006, 0}, Case{1, 45010, 0}}) {
    kf->ClearMoveEffects();
    sent.clear();
    TDZ_Fight& f = Fight(c.Kind);
    f.FNetworked = 1;
    f.FProjectileCount = 4;
    // The reference points into the current fight, so it is taken anew after each Fight call.
    TDZ_Fight::TProjectile& p = f.FProjectiles[3];
    // The initializer is positional and follows the field order of TProjectile; a field added or
    // moved there shifts these values.
    p = {1, c.Projectile, 2, 2, 1, 0, 1, 6, 6};
    for (int frame = 0; frame < 10; ++frame) {
      scene.PlayMoveEffects();
      wb_NowTime += 50;
    }
    // Where no effect belongs to the projectile and battle kind, it gets no key and stays active
    // through all ten frames.
    if (c.Effect == 0) {
      EXPECT_EQ(kf->KeyCount, 0) << c.Projectile << " kind " << int(c.Kind);
      EXPECT_EQ(p.Active, 1);
      continue;
    }
    ASSERT_EQ(kf->KeyCount, 1);
    EXPECT_EQ(kf->Keys[0].MoveCode, c.Effect);
    EXPECT_EQ(kf->Keys[0].Key3, 2003);
    EXPECT_EQ(p.Active, 0);
    // Ten frames run but a single command is expected, so a projectile that has gone inactive must
    // not report again.
    EXPECT_EQ(sent, (std::vector<TCommand>{{241, 5, 3}}));
  }
}

TEST_F(MoveEffects, ACaptionEffectPlaysOnceAndClearsItself) {
  TDZ_Fight& f = Fight(1);
  Human& u = f.FPlayers[1];
  u.Used = 1;
  // The slot is filled by hand, without Acting, so the count must be raised to take in slot 1.
  f.FPlayerCount = 2;
  u.X = u.Y = 4;
  u.CaptionEffect = 801001;
  u.CaptionText = "caption";
  u.CaptionFlagA = u.CaptionFlagB = 1;
  int frames = 0;
  while (u.CaptionEffect != 0 && frames < 20) {
    scene.PlayMoveEffects();
    wb_NowTime += 50;
    ++frames;
  }
  EXPECT_LT(frames, 20);
  EXPECT_TRUE(u.CaptionText.Empty());
  EXPECT_EQ(u.CaptionFlagA + u.CaptionFlagB, 0);
}

// The bad unit sits in slot 1, ahead of the good one in slot 2, so leaving the loop at the first
// bad target, rather than passing over it, would hold up the good unit too.
TEST_F(MoveEffects, AUnitOffTheGridIsSkippedAlone) {
  TDZ_Fight& f = Fight(1);
  Human& bad = Acting(f.FPlayers, f.FPlayerCount, 1, 700, 102703);
  bad.TargetY = 250;
  bad.TargetX = 255;
  Human& good = Acting(f.FPlayers, f.FPlayerCount, 2, 701, 102703);
  Run(good);
  EXPECT_EQ(good.ActionStage, 3);
  EXPECT_EQ(bad.ActionStage, 2);
}

// Twelve frames of 81 ms make 972 ms: twelve ticks of 80 ms, four of 200 ms and three of 300 ms.
// ContestB and ContestC rise with every frame, ContestC from 1 to 13, while ContestE ends at 4,
// matching the 200 ms ticks.
TEST_F(MoveEffects, TheViewClockStepsItsCounters) {
  TDZ_Fight& f = Fight(19);
  scene.FClock.ContestC = 1;
  scene.FClock.Wave = 0;
  f.FPictureHold[1] = 1;
  // 81 ms a frame: every frame an 80 ms tick, every third a 200 ms tick, every fourth
  // a 300 ms tick.
  for (int frame = 0; frame < 12; ++frame) {
    wb_NowTime += 81;
    scene.PlayMoveEffects();
  }
  const TDZ::TViewClock& c = scene.FClock;
  EXPECT_EQ(c.Status9, 0);  // 12 steps: 0..11 and back to 0
  EXPECT_EQ(c.BArt1, 0);    // 0..5 twice
  EXPECT_EQ(c.Twelve1, 4);  // 0..7, then 4 more
  EXPECT_EQ(c.Count10, 1);
  EXPECT_EQ(c.ContestA, 0);
  EXPECT_EQ(c.ContestB, 12);
  EXPECT_EQ(c.ContestC, 13);
  EXPECT_EQ(c.Wave, 0);  // stays while at 0
  EXPECT_EQ(c.Twelve14, 5);
  EXPECT_EQ(f.FPictureHold[1], 0);
  EXPECT_EQ(c.ContestE, 4);
}

TEST_F(MoveEffects, LeavingTheBattleEmptiesTheEffectCache) {
  TSteppingClock clock;
  SetClock(&clock);
  scene.FRequest.Kind = 1;
  scene.FRequest.MapNo = 1000;
  scene.EnterBattle();
  // This test never calls Fight, so the pointer can only come from EnterBattle.
  ASSERT_NE(wb_DZ_Fight, nullptr);
  int32_t kind = 0;
  // The cache and the status list are given an entry each, so that finding them empty after
  // LeaveBattle means something.
  kf->LoadMoveEffect(801001, kind, 0, 0);
  kf->Statuses = {{7, 3004, 100}};
  ASSERT_NE(SessionSlot(&TBattleState::wb_PureShow), nullptr);
  scene.LeaveBattle();
  EXPECT_EQ(kf->KeyCount, 0);
  EXPECT_TRUE(kf->Handles.empty());
  EXPECT_TRUE(kf->Statuses.empty());
  EXPECT_EQ(SessionSlot(&TBattleState::wb_PureShow), nullptr);
  SetClock(nullptr);
}

}  // namespace
