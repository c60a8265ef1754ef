// Running the selected command: the refusals and the notices they give, the entry
// list, the own unit's prepared action, the commands carried out at once, the action
// area of the NPC units and the move style.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/FightCommandFixture.h"
#include "battle/KFManager.h"
#include "scene/SceneCtrl.h"
#include "world/KTime.h"

namespace {

using sender_test::ToHex;
using Strings = std::vector<std::string>;

// Runs one battle command at a time on the command bench and checks what follows: the notices from
// Said, the packets from Sent, and the state left in FCmdState and the own unit. Run drives a
// whole command through the hover field, while the list, area and move-style tests call the
// fight's methods directly. Tests that go through a table call Restart before arranging a row, so
// that one row's weapon, stage or map does not reach the next.
struct FightRun : FightCommandBench {
  Twb_SceneCtrl scene;
  void SetUp() override {
    FightCommandBench::SetUp();
    wb_SceneCtrl = &scene;
  }
  void TearDown() override {
    // The global points at a member of this fixture, so it has to be dropped before the fixture is
    // destroyed.
    wb_SceneCtrl = nullptr;
    FightCommandBench::TearDown();
  }
  void Restart() override {
    FightCommandBench::Restart();
    // Every command lists one art.
    for (int n = 1; n < TDZ_Fight::kCommands; ++n) {
      // Entries are counted from 1. With a single entry a command runs straight away instead of
      // opening its list, and art 1000 + n lets a test recognise it: command 3 gives art 1003 and
      // an effect id of 1003xx.
      F().FCommands[n].EntryCount = 1;
      F().FCommands[n].Entries[1].ArtId = 1000 + n;
    }
    F().FCmdState.Level = 1;
    F().FCmdState.Enabled = 1;
  }
  // Appends behind the arts already learnt and does not look for duplicates or check the array's
  // size. An art that is not learnt runs with level 0.
  void Learn(uint16_t Art, uint16_t Level) {
    Role().FArts[Role().FArtCount].ArtNo = Art;
    Role().FArts[Role().FArtCount].Level = Level;
    ++Role().FArtCount;
  }
  // Runs the command as a click and gives back what it said.
  Strings Run(int Command) {
    // The command is taken from the hover field, as for a click, so a test need not set
    // Selection[0] first.
    F().FCmdState.HoverCommand = static_cast<uint8_t>(Command);
    F().RunSelectedCommand(true);
    return Said();
  }
};

// What stays selected depends on the refusal: some put the selection back to 0, while the loading
// firearm and both rest refusals keep the command. The attack range stays 0 and nothing is sent in
// any of the rows.
TEST_F(FightRun, RefusalsTellThePlayerAndLeaveNothingSelected) {
  const struct {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the fixture comes in as the
    // argument.
    void (*arrange)(FightRun&);
    int command;
    Strings notes;
    uint8_t left;  // the command still selected
  } rows[] = {
      {"a firearm is no plain attack",
       [](FightRun& t) { t.Own().WeaponId = 14903; },
       2, {"火枪,无法用于(一般攻击)"}, 0},
      {"charging the sect skill", [](FightRun& t) { t.Own().SectCharging = 1; }, 3, {"门技集气状态中.."}, 0},
      {"a refused command", [](FightRun& t) { t.F().FStage = 6; }, 3, {"观战中无法使用"}, 0},
      {"a firearm still loading",
       [](FightRun& t) {
         t.Own().WeaponId = 14901;
         t.Own().GunTimer = new KTime;
         // Started at the present moment with a duration of 5, the loading is still under way when
         // the command runs.
         t.Own().GunTimer->FEffectStart = Now();
         t.Own().GunTimer->FDuration = 5;
       },
       3, {"火枪准备中"}, 3},
      {"no rest on the life-and-death stage",
       [](FightRun& t) {
         t.F().FBattleKind = 12;
         t.F().FStage = 3;
         t.F().FMapId = 100;
         t.scene.FMapNo = 2807;
       },
       9, {"生死擂台无法休息"}, 9},
      {"too tired to rest", [](FightRun& t) { t.Role().FEssence = 19; }, 9, {"精或神不足无法休息"}, 9},
      {"no escape from this cell",
       [](FightRun& t) {
         t.F().FBattleKind = 13;
         t.F().FMapId = 9602;
       },
       10, {"此处非逃离点"}, 0},
  };
  for (const auto& r : rows) {
    Restart();
    r.arrange(*this);
    EXPECT_EQ(Run(r.command), r.notes) << r.name;
    EXPECT_EQ(F().FCmdState.Selection[0], r.left) << r.name;
    EXPECT_EQ(Own().AttackRange, 0) << r.name;
    EXPECT_TRUE(Sent().empty()) << r.name;
  }
}

// With two entries the click moves the state from level 1 to 2 and leaves it enabled for the
// choice; no effect is prepared yet.
TEST_F(FightRun, ACommandWithSeveralEntriesOnlyOpensItsList) {
  F().FCommands[3].EntryCount = 2;
  EXPECT_TRUE(Run(3).empty());
  EXPECT_EQ(F().FCmdState.Level, 2);
  EXPECT_EQ(F().FCmdState.Enabled, 1);
  EXPECT_EQ(Own().EffectId, 0);
}

TEST_F(FightRun, ThePlainAttackReachesTwoCells) {
  EXPECT_TRUE(Run(2).empty());
  EXPECT_EQ(Own().EffectId, TDZ_Fight::WeaponEffectId(0, 0));
  EXPECT_EQ(Own().AttackRange, 2);
  EXPECT_EQ(Own().AreaRange, 0);
  // A prepared action closes the command state, in contrast to an opened list, which leaves
  // Enabled at 1.
  EXPECT_EQ(F().FCmdState.Enabled, 0);
}

// In kind 15 commands 3 and 4 send their own packets. Placing carries the own cell, Y before X: 12
// and 34 are 0C and 22 in hex. Detonating carries no cell.
TEST_F(FightRun, TheBombSiegePlacesAndDetonatesItsBombs) {
  F().FBattleKind = 15;
  Own().Y = 12;
  Own().X = 34;
  Run(3);
  Run(4);
  Strings sent;
  for (const std::string& m : Sent()) sent.push_back(ToHex(m));
  EXPECT_EQ(sent, (Strings{"9B 23 0C 22", "9B 25"}));
}

TEST_F(FightRun, TheUltimateArt5508AtLevel190DrawsAStageFrom7To9) {
  F().FCommands[27].Entries[1].ArtId = 5508;
  Learn(5508, 190);
  std::set<int32_t> stages;
  // The stage is drawn at random, so 60 runs make it all but certain that each of the three turns
  // up. The effect id is art * 100 + stage, for example 550807 for stage 7.
  for (int n = 0; n < 60; ++n) {
    F().FCmdState.Selection[0] = 0;
    EXPECT_TRUE(Run(27).empty());
    stages.insert(Own().EffectId - 550800);
  }
  EXPECT_EQ(stages, (std::set<int32_t>{7, 8, 9}));
  EXPECT_EQ(Own().ActionLevel, 190);
}

// These commands end the turn themselves. In the DE packets the sixth byte is the command number,
// 0B for 11; in the weapon calls the last byte is the number of the call, 01 for command 30 and 04
// for 33.
TEST_F(FightRun, TheCommandsCarriedOutAtOnce) {
  const struct {
    const char* name;
    void (*arrange)(FightRun&);
    int command;
    Strings notes;
    Strings sent;  // hex
    // Escape sends its packet but queues nothing, hence its 0.
    uint8_t queued;
  } rows[] = {
      {"defence", [](FightRun&) {}, 7, {}, {"DE E9 03 00 00 07 01 00 00 00 64"}, 7},
      {"rest", [](FightRun&) {}, 9, {}, {"DE E9 03 00 00 09 01 00 00 00 62"}, 9},
      {"automatic fighting", [](FightRun&) {}, 11, {"自动功能开启"}, {"DE E9 03 00 00 0B 01 00 00 00 67"}, 11},
      {"escape in kind 13 from its escape cell",
       [](FightRun& t) {
         t.F().FBattleKind = 13;
         t.F().FMapId = 9602;
         t.Own().X = 32;
         t.Own().Y = 27;
       },
       10, {}, {"9B 1B"}, 0},
      {"the attribute weapon's first call", [](FightRun& t) { t.Role().FEquip[5].Item = 11182; }, 30, {},
       {"31 73 01"}, 30},
      {"the special weapon's fourth call", [](FightRun& t) { t.Role().FEquip[5].Item = 15903; }, 33, {},
       {"31 37 04"}, 33},
  };
  for (const auto& r : rows) {
    Restart();
    r.arrange(*this);
    EXPECT_EQ(Run(r.command), r.notes) << r.name;
    Strings sent;
    for (const std::string& m : Sent()) sent.push_back(ToHex(m));
    EXPECT_EQ(sent, r.sent) << r.name;
    EXPECT_EQ(Own().QueuedCommand, r.queued) << r.name;
    EXPECT_EQ(Own().Gauge, 0) << r.name;  // the turn is over
  }
  // The rows after automatic fighting began with a Restart, which has switched it off again; the
  // flag is therefore checked on a run of its own.
  EXPECT_EQ(F().FAutoOn, 0);
  Restart();
  Run(11);
  EXPECT_EQ(F().FAutoOn, 1);
}

TEST_F(FightRun, InnerPowerEntryFourNeedsAMaximumOf250) {
  TSC_KFManager kf;
  TKFAtrRec r{};
  // The same id that Restart lists for command 17, so the effect id divided by 100 gives it back.
  r.Id = 1017;
  r.ListFlag = 0xFF;
  kf.Atrs.push_back(r);
  kf.AtrCount = 1;
  kf.IndexTables();
  wb_KFManager = &kf;
  F().FCommands[17].EntryCount = 7;
  // RunSelectedEntry is called directly, so the state a click would have left is set by hand: the
  // command in Selection[0], the entry in HoverEntry.
  F().FCmdState.Selection[0] = 17;
  F().FCmdState.HoverEntry = 4;
  F().RunSelectedEntry();
  EXPECT_EQ(Said(), Strings{"最大内力须大于250"});
  EXPECT_EQ(Own().EffectId, 0);
  // Exactly 250 is enough; the limit itself passes.
  Role().FInnerForceMax = 250;
  F().FCmdState.HoverEntry = 4;
  F().RunSelectedEntry();
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(Own().EffectId / 100, 1017);
  EXPECT_EQ(F().FCmdState.Enabled, 0);
  // The table is a local of this test, so the global must not outlive it.
  wb_KFManager = nullptr;
}

// The second argument of SetupActionArea is the index into FNpcs, here 5 and then 6. Character
// 44500 gets range 17 whatever its level, whereas 44008 has its level of 99 replaced by 1 before
// the range is worked out.
TEST_F(FightRun, NpcsOfTheGuardRangeReach17AtAnyLevel) {
  for (uint16_t level : {0, 1, 100, 600}) {
    Human& u = F().FNpcs[5];
    u.CharId = 44500;
    u.ActionLevel = level;
    F().SetupActionArea(1, 5);
    EXPECT_EQ(u.AttackRange, 17) << level;
  }
  // 44008 takes its fixed strike.
  Human& u = F().FNpcs[6];
  u.CharId = 44008;
  u.ActionLevel = 99;
  F().SetupActionArea(1, 6);
  EXPECT_EQ(u.EffectId, 380601);
  EXPECT_EQ(u.ActionLevel, 1);
  EXPECT_EQ(u.AttackRange, TDZ_Fight::LevelGrade(1, 1));
}

// The style is 0 for a plain walk, even with an art in slot 7. Command 18 or a leap mode other
// than 0 makes it a leap: 1 while slot 7 is empty, 2 when it holds an art.
TEST_F(FightRun, TheMoveStyleTellsAWalkFromALeap) {
  const struct {
    uint8_t command, leapMode;
    uint16_t slot;
    uint8_t style;
  } rows[] = {{1, 0, 1005, 0}, {18, 0, 0, 1}, {1, 1, 0, 1}, {18, 0, 1005, 2}, {1, 2, 1005, 2}};
  for (const auto& r : rows) {
    F().FCmdState.Selection[0] = r.command;
    Own().LeapMode = r.leapMode;
    Role().FArtSlots[7] = r.slot;
    EXPECT_EQ(F().MoveStyle(), r.style) << int(r.command) << " " << int(r.leapMode) << " " << r.slot;
  }
}

// The test selects nothing beforehand, and command 3 is taken. Its level is 0 because art 1003 has
// not been learnt.
TEST_F(FightRun, AReselectedAttackRunsTheCommandAgain) {
  F().ReselectAttack();
  EXPECT_EQ(F().FCmdState.Selection[0], 3);
  EXPECT_EQ(Own().EffectId / 100, 1003);
  EXPECT_EQ(Own().ActionLevel, 0);
}

TEST_F(FightRun, AnItemActionGivesBackNothingWhileTheUnitActs) {
  Own().ItemId = 16001;
  Own().ItemKind = 6;
  // Any finish that comes while Action is not 0 must leave the item in place; the same call clears
  // it once Action is back at 0.
  Own().Action = 3;
  F().FinishItemAction();
  EXPECT_EQ(Own().ItemId, 16001);
  Own().Action = 0;
  F().FinishItemAction();
  EXPECT_EQ(Own().ItemId, 0);
}

}  // namespace
