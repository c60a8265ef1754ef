// What a unit run by this client does with its turn: the strike or the step toward its
// target, the choice of the action kind and art, the wander without a target, the NPC
// step itself (held against its literal transcription on random grids), the own
// guard standing in for the own unit, and the fleeing horses. Random rules run on the
// seeded generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "BattleGrids.h"
#include "FightStepOracle.h"
#include "battle/BattleCommand.h"
#include "battle/FightAi.h"
#include "battle/FightCommandFixture.h"
#include "battle/KFManager.h"
#include "engine/tables/NpcTable.h"
#include "platform/Random.h"

namespace {

using namespace ai_param;

constexpr int kDef = 9001;  // the NPC definition the tests write (restored afterwards)
constexpr uint8_t kStrike = 215, kStep = 212, kOwnMove = 211;

struct FightAiAct : FightCommandBench {
  NpcRecord savedDef{};

  void SetUp() override {
    savedDef = NpcTable[kDef];
    NpcTable[kDef] = NpcRecord{};
    FightCommandBench::SetUp();
  }
  void TearDown() override {
    FightCommandBench::TearDown();
    NpcTable[kDef] = savedDef;
  }
  void Restart() override {
    FightCommandBench::Restart();
    grids::OpenField(F(), 100);
    F().TrackMaxSide(2);
    F().FNpcHost = 1;
    Place(Own(), 20, 21);
    Merge();
  }
  NpcRecord& Def() { return NpcTable[kDef]; }
  void Place(Human& u, int row, int column) {
    u.Y = static_cast<uint8_t>(row);
    u.X = static_cast<uint8_t>(column);
    u.PixelX = u.DrawX = F().Cell(row, column)->PixelX - 81;
    u.PixelY = u.DrawY = F().Cell(row, column)->PixelY - 91;
  }
  // A standing NPC (of side 2 unless told) with the default block, move radius 4.
  Human& Npc(int slot, int npc, int row, int column, int side = 2) {
    Human& u = F().FNpcs[slot];
    u = Human{};
    u.Used = 1;
    u.Id = 100'000'000 + slot * 100'000 + npc;
    u.CharId = npc;
    u.CharIndex = kDef;
    u.Side = static_cast<uint8_t>(side);
    u.Life = u.LifeMax = 1000;
    u.OwnerSlot = -1;
    u.TargetUnit = -1;
    u.MoveRadius = 4;
    u.ActFlag = 1;
    std::memcpy(u.AiParams, kDefaults, kComputed);
    std::memcpy(F().FAiParamTable[slot], kDefaults, kComputed);
    Place(u, row, column);
    F().AddUnitPresence(1, row, column, u.Side, 0);
    if (F().FNpcCount <= slot) F().FNpcCount = static_cast<uint16_t>(slot + 1);
    return u;
  }
  void Merge() {
    F().FUnitCount = static_cast<uint16_t>(F().FPlayerCount + F().FNpcCount);
    F().MergeUnitLists();
  }
  // The codes of the battle commands sent since the last call.
  std::vector<int> Codes() {
    std::vector<int> out;
    for (const std::string& m : Sent()) out.push_back(static_cast<uint8_t>(m[0]));
    return out;
  }
  // NPC slot 0 acts on the own unit (FUnits slot 0), at the distance of their cells.
  void ActOnOwn() {
    Human& u = F().FNpcs[0];
    u.TargetUnit = 0;
    u.TargetMode = 1;
    Merge();
    int dist = TDZ_Fight::GridDistance(u.Y, u.X, Own().Y, Own().X);
    F().AiActOnTarget(0, 0, dist);
  }
  // Takes the unit's presence off its cell, so that the next unit finds the field clear.
  void Lift(const Human& u) { F().RemoveUnitPresence(1, u.Y, u.X, u.Side, 0); }
  void SetSkills(uint16_t Poison, uint16_t Weapon, uint16_t Hidden) {
    Def().List93[8] = Poison;
    Def().List93[13] = Weapon;
    Def().List93[14] = Hidden;
  }
};

// ---- Strike or step ----

TEST_F(FightAiAct, AUnitStrikesWhatItReachesAndStepsTowardWhatItDoesNot) {
  struct Case {
    const char* name;
    int row, column;  // the NPC's cell; the own unit stands on (20, 21), or (92, 21) in the zone rows
    std::function<void(FightAiAct&, Human&)> set;
    bool strikes;
  } cases[] = {
      {"next to it", 20, 22, [](FightAiAct&, Human&) {}, true},
      {"two away, reach 1", 20, 23, [](FightAiAct&, Human&) {}, false},
      {"two away, reach 2", 20, 23, [](FightAiAct&, Human& U) { U.AiParams[kAreaReach] = 2; }, true},
      {"on its cell, a plain weapon", 20, 21, [](FightAiAct&, Human&) {}, false},
      {"on its cell, a shaped weapon", 20, 21, [](FightAiAct&, Human& U) { U.RangeShape = 1; }, true},
      {"shape 5 is a plain one", 20, 21, [](FightAiAct&, Human& U) { U.RangeShape = 5; }, false},
      {"in its column, a shaped weapon", 22, 21, [](FightAiAct&, Human& U) {
         U.RangeShape = 1, U.AiParams[kAreaReach] = 2; }, true},
      {"diagonal, a shaped weapon", 21, 22, [](FightAiAct&, Human& U) {
         U.RangeShape = 1, U.AiParams[kAreaReach] = 2; }, false},
      {"fleeing, a plain weapon", 20, 22, [](FightAiAct&, Human& U) { U.Escaping = 1; }, false},
      {"fleeing, a shaped weapon in line", 20, 22, [](FightAiAct&, Human& U) { U.Escaping = 1, U.RangeShape = 1; }, true},
      {"kind 11, the striker in the safe zone", 92, 22, [](FightAiAct& T, Human&) { T.F().FBattleKind = 11; }, false},
      {"kind 11, the foe in the safe zone", 89, 21, [](FightAiAct& T, Human&) {
         T.F().FBattleKind = 11, T.Place(T.Own(), 90, 21); }, false},
      {"kind 11, in the zone with a shaped weapon in line", 92, 22, [](FightAiAct& T, Human& U) {
         T.F().FBattleKind = 11, U.RangeShape = 1; }, true},
      {"kind 7 has no zone", 92, 22, [](FightAiAct&, Human&) {}, true},
  };
  for (const Case& k : cases) {
    Restart();
    if (k.row > 80) Place(Own(), 92, 21);
    Human& u = Npc(0, 1, k.row, k.column);
    k.set(*this, u);
    SetRandSeed(4);
    ActOnOwn();
    const std::vector<int> codes = Codes();
    const bool struck = !codes.empty() && codes.back() == kStrike;
    EXPECT_EQ(struck, k.strikes) << k.name;
    if (k.strikes) {
      EXPECT_EQ(u.Gauge, 0) << k.name;
      EXPECT_EQ(u.AttackMode, 1) << k.name;
      EXPECT_EQ(u.AimY, Own().Y) << k.name;
      EXPECT_EQ(u.AimX, Own().X) << k.name;
    } else {
      EXPECT_TRUE(u.Action < 2) << k.name << ": no action chosen";
    }
  }
}

TEST_F(FightAiAct, AUnitWithAnActionSetOnlyTurnsAndSendsItAgain) {
  Human& u = Npc(0, 1, 21, 21);
  u.Action = 3;
  u.EffectId = 120105;
  u.AimY = 7;
  u.AimX = 8;
  u.Gauge = 60;
  u.Facing = 0;
  ActOnOwn();
  EXPECT_EQ(Codes(), std::vector<int>{kStrike});
  EXPECT_EQ(u.Action, 3);
  EXPECT_EQ(u.EffectId, 120105);
  EXPECT_EQ(u.AimY, 7) << "the stored cells";
  EXPECT_EQ(u.Gauge, 60) << "the gauge is not emptied";
  EXPECT_EQ(u.Facing, TDZ_Fight::DirectionTo(Own().PixelX, Own().PixelY, u.PixelX, u.PixelY, 0));
  // A unit that holds faces its foe and sends nothing without an action.
  u.Action = 0;
  u.AiParams[kHold] = 1;
  ActOnOwn();
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(u.Action, 0);
  // One that acts only when hurt chooses once hurt.
  u.AiParams[kHold] = 0;
  u.AiParams[kWhenHurt] = 1;
  ActOnOwn();
  EXPECT_TRUE(Codes().empty());
  u.HurtTicks = 1;
  ActOnOwn();
  EXPECT_EQ(Codes(), std::vector<int>{kStrike});
}

TEST_F(FightAiAct, ThePlainKindFollowsTheSkillsAndEqualSkillsGiveAPlainAttackUpTo56000) {
  struct Case {
    const char* name;
    int npc;
    uint16_t poison, weapon, hidden;
    uint8_t preset;
    uint16_t art;  // slot 0
    uint8_t action;
    int32_t effect;
  } cases[] = {
      {"equal skills, 56000", 56000, 5, 5, 5, 0, 0, 2, 800301},
      {"equal skills, 56001", 56001, 5, 5, 5, 0, 0, 4, 801401},
      {"poison first", 1, 9, 5, 5, 0, 0, 5, 800901},
      {"hidden weapons first", 1, 5, 5, 9, 0, 0, 4, 801401},
      {"the weapon first", 1, 5, 9, 5, 0, 0, 2, 800301},
      {"no art: the preset healing becomes a plain attack", 56001, 5, 9, 5, 6, 0, 2, 800301},
      {"an art: above 56000 the weapon first keeps the preset healing", 56001, 5, 9, 5, 6, 1201, 6, 801001},
  };
  for (const Case& k : cases) {
    Restart();
    Def() = NpcRecord{};
    Def().Bytes79[2] = 12;  // weapon group 12
    SetSkills(k.poison, k.weapon, k.hidden);
    Def().Pairs123[0] = {k.art, 10};
    Human& u = Npc(0, k.npc, 20, 22);
    u.AiParams[kAction] = k.preset;
    ActOnOwn();
    EXPECT_EQ(u.Action, k.action) << k.name;
    EXPECT_EQ(u.EffectId, k.effect) << k.name;
    EXPECT_EQ(u.TargetY, Own().Y) << k.name << ": a plain kind aims at the foe's cell";
  }
  // Without an art in slot 0 no turn is a special attack, whatever the block says.
  Restart();
  Def() = NpcRecord{};
  SetSkills(1, 9, 1);
  Human& u = Npc(0, 1, 20, 22);
  u.AiParams[kAction] = 3;
  SetRandSeed(6);
  for (int i = 0; i < 30; ++i) {
    u.Action = 0;
    ActOnOwn();
    EXPECT_EQ(u.Action, 2);
  }
}

TEST_F(FightAiAct, ASpecialAttackTakesASettledArtAndAimsAtItsOwnCell) {
  TSC_KFManager kf;
  TKFAtrRec settled{};
  settled.Id = 1201;
  reinterpret_cast<uint8_t*>(&settled)[4] = 1;  // its kind: a strike art
  reinterpret_cast<uint8_t*>(&settled)[7] = 3;  // its grade
  TKFAtrRec other{};
  other.Id = 1202;
  kf.Atrs = {settled, other};
  kf.AtrCount = 2;
  kf.IndexTables();
  TSC_KFManager* saved = std::exchange(wb_KFManager, &kf);
  struct Case {
    const char* name;
    uint16_t art;
    bool special;
  } cases[] = {
      {"an art of kind 1", 1201, true},
      {"an art of another kind", 1202, false},
      {"an art without an attribute record", 1203, false},
  };
  for (const Case& k : cases) {
    Restart();
    Def() = NpcRecord{};
    Def().Pairs123[0] = {k.art, 50};
    SetSkills(1, 9, 1);
    Human& u = Npc(0, 1, 21, 21);
    u.AiParams[kAction] = 3;
    ActOnOwn();
    EXPECT_EQ(Codes(), std::vector<int>{kStrike}) << k.name;
    EXPECT_EQ(u.Action, k.special ? 3 : 2) << k.name;
    if (k.special) {
      EXPECT_EQ(u.EffectId / 100, 1201) << k.name;
      EXPECT_EQ(u.ActionLevel, 50) << k.name;
      EXPECT_EQ(u.ArtGrade, 3) << k.name;
      EXPECT_EQ(u.TargetY, u.Y) << "the special attack aims at its own cell";
      EXPECT_EQ(u.TargetX, u.X);
      EXPECT_EQ(u.AimY, Own().Y) << "with the foe's cell as its aim";
      EXPECT_EQ(u.AimX, Own().X);
    } else {
      EXPECT_EQ(u.AiArtSlot, 0) << k.name << ": the empty slots 1 and 2 fall back to slot 0";
    }
  }
  wb_KFManager = saved;
}

TEST_F(FightAiAct, TheOwnGuardWithoutSpecialEntriesStrikesWithTheOwnWeaponsEffect) {
  Def().Pairs123[0] = {1201, 50};
  Def().Bytes79[2] = 12;
  SetSkills(1, 9, 1);
  Role().FEquip[5].Item = 15001;
  Human& g = Npc(0, 38179, 20, 22);
  g.OwnerId = Own().Id;
  g.OwnerSlot = 0;
  g.AiParams[kAction] = 3;
  F().FCommands[3].EntryCount = 0;
  SetRandSeed(8);
  for (int i = 0; i < 10; ++i) {
    g.Action = 0;
    ActOnOwn();
    EXPECT_EQ(g.Action, 2);
    EXPECT_EQ(g.EffectId, TDZ_Fight::WeaponEffectId(0, 15001));
  }
  // Another NPC of the same definition takes its definition's weapon group.
  Human& n = Npc(1, 1, 20, 20);
  n.AiParams[kAction] = 2;
  n.TargetUnit = 0;
  n.TargetMode = 1;
  Merge();
  int dist = 1;
  F().AiActOnTarget(1, 0, dist);
  EXPECT_EQ(n.EffectId, TDZ_Fight::WeaponEffectId(1, 12));
}

TEST_F(FightAiAct, TheStepGoesToACellNextToTheTargetAndAGoalBelowZeroWraps) {
  // The own unit on (0, 0): a goal row or column of -1 is 255, which the step takes as
  // a wish for higher rows or columns; no cell past the grid is ever taken.
  int wrapped = 0;
  SetRandSeed(21);
  Place(Own(), 0, 0);
  for (int i = 0; i < 200; ++i) {
    Human& u = Npc(0, 1, 3, 3);
    u.OwnerId = 5;  // not weak: every try counts once
    ActOnOwn();
    ASSERT_LE(u.Y, 6);
    ASSERT_LE(u.X, 6);
    wrapped += u.Y > 3 || u.X > 3 ? 1 : 0;
    Lift(u);
  }
  EXPECT_GT(wrapped, 20);
  // A fixed unit never steps.
  Restart();
  Human& fixed = Npc(0, 1, 30, 30);
  fixed.AiParams[kFixed] = 1;
  fixed.Gauge = 70;
  ActOnOwn();
  EXPECT_EQ(fixed.Y, 30);
  EXPECT_EQ(fixed.Gauge, 70);
  EXPECT_TRUE(Codes().empty());
}

// ---- Wander ----

TEST_F(FightAiAct, AWanderWithMoveRadiusZeroStaysAndNpc50001KeepsItsRow) {
  Human& u = Npc(0, 1, 30, 30);
  u.MoveRadius = 0;
  SetRandSeed(3);
  for (int i = 0; i < 20; ++i) {
    u.ActFlag = 1;
    u.Gauge = 0;
    F().AiWander(0);
    EXPECT_EQ(u.Y, 30);
    EXPECT_EQ(u.X, 30);
    EXPECT_EQ(u.Gauge, 43) << "ready to act at once";
  }
  EXPECT_TRUE(Codes().empty()) << "no report for a unit that did not move";
  Human& ship = Npc(1, 50001, 40, 40);
  ship.OwnerId = 5;
  int moved = 0;
  for (int i = 0; i < 40; ++i) {
    ship.ActFlag = 1;
    const uint8_t x = ship.X;
    F().AiWander(1);
    EXPECT_EQ(ship.Y, 40);
    moved += ship.X != x ? 1 : 0;
  }
  EXPECT_GT(moved, 5);
  // A unit that does not roam does not wander.
  ship.AiParams[kRoams] = 0;
  ship.Gauge = 9;
  F().AiWander(1);
  EXPECT_EQ(ship.Gauge, 9);
}

// ---- The NPC step ----

TEST_F(FightAiAct, AWishThreeCellsAwayMovesZeroToThreeCellsAlongEachAxis) {
  int most = 0;
  SetRandSeed(12);
  for (int i = 0; i < 200; ++i) {
    Human& u = Npc(0, 1, 20, 20);
    u.MoveRadius = 6;
    F().NpcAutoStep(0, 23, 23);
    ASSERT_GE(u.Y, 20);
    ASSERT_GE(u.X, 20);
    ASSERT_LE(u.Y, 23);
    ASSERT_LE(u.X, 23);
    most = std::max({most, u.Y - 20, u.X - 20});
    if (u.Y != 20 || u.X != 20) {
      EXPECT_EQ(u.Gauge, 0);
      EXPECT_EQ(u.Action, 1);
      EXPECT_EQ(Codes(), std::vector<int>{kStep});
      EXPECT_EQ(u.ActFlag, 0) << "it sets out";
    }
    Lift(u);
  }
  EXPECT_EQ(most, 3);
}

TEST_F(FightAiAct, AWishOnTheOwnCellSearchesNoPathAndReportsNothing) {
  Human& u = Npc(0, 1, 20, 20);
  u.PathCount = 7;
  u.Facing = 3;
  F().NpcAutoStep(0, 20, 20);
  EXPECT_EQ(u.Gauge, 43);
  EXPECT_EQ(u.PathCount, 7) << "no path search";
  EXPECT_EQ(u.Facing, 3);
  EXPECT_TRUE(Codes().empty());
  EXPECT_EQ(u.ActFlag, 0);
  EXPECT_EQ(F().Cell(20, 20)->SidePresence[2], 99) << "its presence stays";
  // A unit still walking gets its gauge and sent cell, and does not move again.
  Human& w = Npc(1, 1, 30, 30);
  w.ActFlag = 0;
  w.OwnerId = 5;
  F().NpcAutoStep(1, 30, 34);
  EXPECT_EQ(w.X, 30);
  EXPECT_TRUE(Codes().empty());
  Human probe = w;
  F().KeyNpcCell(probe, 30, 30);
  EXPECT_TRUE(w.Gauge == 0 || (w.XKeyed == probe.XKeyed && w.Gauge == 43));
}

TEST_F(FightAiAct, WhenTheTriesReachFourTheUnitStaysEvenOnAGoodCell) {
  // A wish along the row: each try draws one Random(6) for the column. Units of the
  // same side hold columns 21 and 22, so draws of 1 and 2 fail (and keep the wish
  // ahead); 3..5 are good. Seeds whose first three draws fail: the fourth try's cell
  // is good but never taken. Seeds with two: the third try moves.
  F().AddUnitPresence(1, 20, 21, 2, 0);
  F().AddUnitPresence(1, 20, 22, 2, 0);
  const auto seedFor = [](int fails) {
    for (uint32_t seed = 1;; ++seed) {
      TRandom r(seed);
      bool fits = true;
      for (int i = 0; i < fails && fits; ++i) {
        const int d = r.Random(6);
        fits = d == 1 || d == 2;
      }
      if (fits && r.Random(6) >= 3) return seed;
    }
  };
  for (const int fails : {2, 3}) {
    Human& u = Npc(0, 1, 20, 20);
    u.MoveRadius = 6;
    u.OwnerId = 5;  // every try counts once
    SetRandSeed(seedFor(fails));
    F().NpcAutoStep(0, 20, 30);
    if (fails == 3) {
      EXPECT_EQ(u.X, 20) << "the fourth try is never taken";
      EXPECT_EQ(u.Gauge, 43);
    } else {
      EXPECT_GE(u.X, 23) << "the third try is";
    }
    Lift(u);
  }
}

TEST_F(FightAiAct, AnAimingUnitPicksUntilItSharesARowOrColumnWithItsTarget) {
  // The foe on (23, 23), a wish onto it: a unit that aims ends in its row or column
  // (or stays: the foe's own cell is vetoed); a plain one anywhere between.
  Place(Own(), 23, 23);
  Merge();
  int offLine[2] = {};
  SetRandSeed(5);
  for (int i = 0; i < 200; ++i) {
    for (const int shape : {1, 0}) {
      Human& u = Npc(0, 1, 20, 20);
      u.MoveRadius = 8;
      u.OwnerId = 5;
      u.RangeShape = shape;
      u.TargetMode = 1;
      u.TargetUnit = 0;
      F().NpcAutoStep(0, 23, 23);
      const bool moved = u.Y != 20 || u.X != 20;
      offLine[shape] += moved && u.Y != 23 && u.X != 23 ? 1 : 0;
      EXPECT_FALSE(u.Y == 23 && u.X == 23) << "never onto the foe";
      Lift(u);
    }
  }
  EXPECT_LE(offLine[1], 2);
  EXPECT_GT(offLine[0], 50);
}

TEST_F(FightAiAct, ASiegeFootSoldierOfSideOneRarelyWithdraws) {
  const auto stays = [&](int side) {
    int n = 0;
    SetRandSeed(31);
    F().FBattleKind = 5;
    for (int i = 0; i < 500; ++i) {
      Human& u = Npc(0, 44001, 60, 20, side);
      u.OwnerId = 5;
      F().NpcAutoStep(0, 56, 20);
      n += u.Y == 60 ? 1 : 0;
      Lift(u);
    }
    return n / 500.0;
  };
  // A first pick of the own cell (one in four) makes it the wish: the unit stays.
  // Otherwise side 1 below row 85 wishing a smaller row stays four times in five.
  EXPECT_NEAR(stays(1), 0.25 + 0.75 * 0.8, 0.05) << "side 1 below row 85 wishing a smaller row";
  EXPECT_NEAR(stays(2), 0.25, 0.05) << "the other side withdraws freely";
}

TEST_F(FightAiAct, TheStepIsReportedAs212OrAs211WithTheOwnUnitFollowingItsGuard) {
  Human& n = Npc(0, 1, 20, 25);
  n.OwnerId = 5;
  SetRandSeed(2);
  for (int i = 0; i < 20 && n.X == 25; ++i) {
    n.ActFlag = 1;
    F().NpcAutoStep(0, 20, 29);
  }
  ASSERT_NE(n.X, 25);
  EXPECT_EQ(Codes().back(), kStep);
  // The own guard: the own unit stands where the guard went, and its move is reported.
  Human& g = Npc(1, 38179, 20, 22);
  g.OwnerId = Own().Id;
  g.Side = 1;
  F().LinkGuardToOwner(1);
  EXPECT_EQ(Own().Watching, 1) << "the own unit watches while its guard fights";
  EXPECT_EQ(g.X, 21) << "the guard takes its owner's cell";
  Place(g, 20, 22);
  g.MoveRadius = 4;
  for (int i = 0; i < 20 && g.X == 22; ++i) {
    g.ActFlag = 1;
    F().NpcAutoStep(1, 20, 26);
  }
  ASSERT_NE(g.X, 22);
  const std::vector<std::string> sent = Sent();
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(static_cast<uint8_t>(sent.back()[0]), kOwnMove);
  EXPECT_EQ(static_cast<uint8_t>(sent.back()[1]), g.Y) << "the own unit's new cell";
  EXPECT_EQ(static_cast<uint8_t>(sent.back()[2]), g.X);
  EXPECT_EQ(Own().Y, g.Y);
  EXPECT_EQ(Own().X, g.X);
  EXPECT_EQ(Own().Facing, g.Facing);
  EXPECT_EQ(Own().PixelX, F().Cell(g.Y, g.X)->PixelX - 81);
  // The guard leaves: the own unit stands on its cell with its gauge.
  g.Gauge = 43;
  F().CopyGuardToOwnUnit(1);
  EXPECT_EQ(Own().Watching, 0);
  EXPECT_EQ(Own().Gauge, 43);
  EXPECT_EQ(Own().GuardSlot, -1);
}

TEST_F(FightAiAct, TheStepMatchesItsLiteralTranscriptionOnRandomGrids) {
  TDZ_Fight* savedFight = std::exchange(wb_DZ_Fight, nullptr);  // nothing is sent
  std::mt19937 rng(77);
  const auto pick = [&](std::initializer_list<int> Values) {
    return *(Values.begin() + std::uniform_int_distribution<size_t>(0, Values.size() - 1)(rng));
  };
  const auto any = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  for (int trial = 0; trial < 150; ++trial) {
    auto fa = std::make_unique<TDZ_Fight>(), fb = std::make_unique<TDZ_Fight>();
    TDZ_Fight &a = *fa, &b = *fb;
    grids::TRandomSpec spec;
    spec.Last = 30;
    const uint32_t seed = static_cast<uint32_t>(trial + 1);
    const int kind = pick({7, 5, 13, 14, 26});
    const int map = pick({0, 9601, 645500, 1733400});
    const int npc = pick({1, 44001, 47002, 38179, 43005, 60725});
    const int side = any(1, 3), radius = any(0, 8), shape = pick({0, 5, 1, 3}), mode = pick({0, 1, 2});
    const int owner = pick({0, 0, 1001}), follow = pick({0, 4, 5, 6}), act = pick({1, 1, 0});
    const int y = any(0, 30), x = any(0, 30), fy = any(0, 30), fx = any(0, 30);
    const int wantY = pick({any(0, 30), y + any(-3, 3), 255}), wantX = pick({any(0, 30), x + any(-3, 3), 255});
    for (TDZ_Fight* f : {&a, &b}) {
      grids::RandomField(*f, seed, spec);
      f->FBattleKind = static_cast<uint8_t>(kind);
      f->FMapId = map;
      Human& o = f->FPlayers[0];
      o.Used = 1;
      o.Id = o.CharId = 1001;
      o.Side = 1;
      o.Y = static_cast<uint8_t>(fy);
      o.X = static_cast<uint8_t>(fx);
      o.Facing = 2;
      f->FPlayerCount = 1;
      Human& u = f->FNpcs[0];
      u.Used = 1;
      u.Id = 100'000'000 + npc;
      u.CharId = npc;
      u.CharIndex = kDef;
      u.Side = static_cast<uint8_t>(side);
      u.Y = static_cast<uint8_t>(y);
      u.X = static_cast<uint8_t>(x);
      u.MoveRadius = static_cast<uint8_t>(radius);
      u.RangeShape = shape;
      u.TargetMode = static_cast<uint8_t>(mode);
      u.TargetUnit = mode == 0 ? -1 : 0;
      u.OwnerId = owner;
      u.OwnerSlot = owner ? 0 : -1;
      u.FollowMode = static_cast<uint8_t>(follow);
      u.ActFlag = static_cast<uint8_t>(act);
      u.Facing = 1;
      f->AddUnitPresence(1, y, x, u.Side, 0);
      f->FNpcCount = 1;
      f->FUnitCount = 2;
      f->MergeUnitLists();
    }
    SetRandSeed(seed);
    a.NpcAutoStep(0, static_cast<uint8_t>(wantY), static_cast<uint8_t>(wantX));
    const uint32_t after = RandSeed();
    SetRandSeed(seed);
    oracle::NpcAutoStep(b, 0, static_cast<uint8_t>(wantY), static_cast<uint8_t>(wantX));
    const std::string name = "trial " + std::to_string(trial);
    ASSERT_EQ(after, RandSeed()) << name << ": the same draws";
    const Human &ua = a.FNpcs[0], &ub = b.FNpcs[0];
    ASSERT_EQ(ua.Y, ub.Y) << name;
    ASSERT_EQ(ua.X, ub.X) << name;
    EXPECT_EQ(ua.YKeyed, ub.YKeyed) << name;
    EXPECT_EQ(ua.XKeyed, ub.XKeyed) << name;
    EXPECT_EQ(ua.Gauge, ub.Gauge) << name;
    EXPECT_EQ(ua.Action, ub.Action) << name;
    EXPECT_EQ(ua.Facing, ub.Facing) << name;
    EXPECT_EQ(ua.DrawX, ub.DrawX) << name;
    EXPECT_EQ(ua.ActFlag, ub.ActFlag) << name;
    ASSERT_EQ(ua.PathCount, ub.PathCount) << name;
    EXPECT_EQ(ua.PathCursor, ub.PathCursor) << name;
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(ua.Path[i].Y, ub.Path[i].Y) << name;
      EXPECT_EQ(ua.Path[i].X, ub.Path[i].X) << name;
    }
    EXPECT_EQ(a.FPlayers[0].Y, b.FPlayers[0].Y) << name;
    for (int r = 0; r <= 30; ++r)
      for (int c = 0; c <= 30; ++c) {
        ASSERT_EQ(a.Cell(r, c)->MoveDist, b.Cell(r, c)->MoveDist) << name << " at " << r << ", " << c;
        ASSERT_EQ(a.Cell(r, c)->SidePresence[side], b.Cell(r, c)->SidePresence[side]) << name;
      }
  }
  wb_DZ_Fight = savedFight;
}

// ---- The guard and the horses ----

TEST_F(FightAiAct, AClickEndsTheAutomaticFightingOfTheOwnGuardUnlessTheOwnUnitIsConfused) {
  struct Case {
    const char* name;
    std::function<void(FightAiAct&)> set;
    bool ends;
  } cases[] = {
      {"the own guard fights", [](FightAiAct&) {}, true},
      {"confused", [](FightAiAct& T) { T.Own().Status[10] = 1; }, false},
      {"automatic fighting off", [](FightAiAct& T) { T.F().FAutoOn = 0; }, false},
      {"no guard", [](FightAiAct& T) { T.Own().GuardSlot = -1; }, false},
      {"no guard in the slot", [](FightAiAct& T) { T.F().FNpcs[2].CharId = 1; }, false},
  };
  for (const Case& k : cases) {
    Restart();
    Npc(2, 38179, 20, 22).OwnerId = Own().Id;
    Own().GuardSlot = 2;
    F().FAutoOn = 1;
    k.set(*this);
    const uint8_t was = F().FAutoOn;
    F().CancelAutoByClick();
    EXPECT_EQ(F().FAutoOn, k.ends ? 0 : was) << k.name;
    EXPECT_EQ(Said(), k.ends ? std::vector<std::string>{"自动功能取消"} : std::vector<std::string>{}) << k.name;
  }
}

TEST_F(FightAiAct, AnotherPlayersGuardIsNoTargetAndFollowsItsOwner) {
  Human& p = F().FPlayers[1];
  p.Used = 1;
  p.Id = p.CharId = 2002;
  p.Side = 1;
  p.GuardSlot = -1;
  Place(p, 10, 10);
  F().FPlayerCount = 2;
  Human& g = Npc(0, 38179, 30, 30);
  g.OwnerId = 2002;
  g.Side = 1;
  F().LinkGuardToOwner(0);
  EXPECT_EQ(g.Watching, 1);
  EXPECT_EQ(p.GuardSlot, 0);
  Human& foe = Npc(1, 1, 10, 12);
  Merge();
  int dist = 0;
  EXPECT_NE(F().AiChooseTarget(1, dist), 2) << "the guard is never taken";
  Place(p, 14, 16);
  p.Facing = 6;
  F().MoveGuardWithOwner(1);
  EXPECT_EQ(g.Y, 14);
  EXPECT_EQ(g.X, 16);
  EXPECT_EQ(g.Facing, 6);
  EXPECT_EQ(g.DrawX, p.DrawX);
  EXPECT_EQ(g.DrawY, p.DrawY);
  EXPECT_EQ(g.Action, 1);
  EXPECT_EQ(g.ActFlag, 0);
  (void)foe;
}

TEST_F(FightAiAct, AFleeingHorseRunsToItsExitAndLeavesThereWithANotice) {
  struct Case {
    const char* name;
    int npc, owner;
    bool escapeCell;
    bool leaves;
  } cases[] = {
      {"a horse without a rider", 40117, 0, true, true},
      {"40116 like the others", 40116, 0, true, true},
      {"a ridden horse", 40117, 77, true, false},
      {"an ordinary exit cell", 40117, 0, false, false},
      {"not a horse", 40123, 0, true, false},
  };
  for (const Case& k : cases) {
    Restart();
    F().FTerrain[10][14].EscapeCell = k.escapeCell ? 1 : 0;
    Human& h = Npc(0, k.npc, 10, 10);
    h.Name = "小红马";
    h.OwnerId = k.owner;
    h.Escaping = 1;
    h.ExitY = 10;
    h.ExitX = 14;
    Merge();
    // Whatever it wishes, it runs for its exit, and the frames walk it there.
    F().NpcAutoStep(0, 3, 3);
    const bool runs = k.npc != 40123;
    EXPECT_EQ(h.X, runs ? 14 : h.X) << k.name;
    for (int frame = 0; frame < 100 && h.Used != 0; ++frame) F().UpdateNpcWalks();
    EXPECT_EQ(h.Used == 0, k.leaves) << k.name;
    if (k.leaves) {
      EXPECT_EQ(Said(), std::vector<std::string>{"小红马逃跑"}) << k.name;
      EXPECT_EQ(h.Escaped, 1);
      EXPECT_EQ(h.Escaping, 0);
      EXPECT_EQ(F().Cell(10, 14)->SidePresence[2], 0) << "its cell is free";
      EXPECT_EQ(F().FRosterChanged, 1);
    }
  }
}

}  // namespace
