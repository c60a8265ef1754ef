// The action ticks and the gauges on a manual clock, and the fall of a unit: the
// phase steps and the hit reports they send, the speech over a striking unit, the
// lag count after a clock jump, the fill by delay and carry, and what a fall changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "support/ModuleSession.h"
#include "battle/BattleCommand.h"
#include "battle/FightCommandFixture.h"

namespace {

// Starts FTimer2 afresh on the manual clock, so the milliseconds given to TicksAfter count from
// zero. Tests that loop over rows call Restart themselves to give each row a new battle.
struct FightTicks : FightCommandBench {
  void Restart() override {
    FightCommandBench::Restart();
    F().FGridLast = 30;
    F().FTimer2.Restart();
    Own().Action = 3;
    Own().TargetY = 22;
    Own().TargetX = 21;
  }
  // Runs the ticks after Ms milliseconds; the codes sent.
  std::vector<int> TicksAfter(uint64_t Ms) {
    clock.Advance(Ms);
    F().RunActionTicks();
    std::vector<int> codes;
    for (const std::string& m : Sent()) codes.push_back(static_cast<uint8_t>(m[0]));
    return codes;
  }
  using Codes = std::vector<int>;
};

// A tick lasts 75 ms and a phase ends at 8 ticks. AnimTicks starts at 6, so the two ticks due at
// 150 ms bring it to 8, step the phase and set the count back to 0.
TEST_F(FightTicks, TwoTicksAtOnceStepTheActionOnceAndRestartTheCount) {
  Own().AttackMode = 3;
  Own().AnimTicks = 6;
  EXPECT_EQ(TicksAfter(75), Codes{});  // not past 75 ms: nothing runs
  EXPECT_EQ(Own().AnimTicks, 6);
  EXPECT_EQ(TicksAfter(75), Codes{});  // 150 ms: two ticks
  EXPECT_EQ(Own().AnimTicks, 0);
  EXPECT_EQ(Own().AnimFrame, 0);
  EXPECT_EQ(F().FTickTotal, 2);
  EXPECT_EQ(F().FMaxLagTicks, 2);
  // 3 became 4 and ended the action at once.
  EXPECT_EQ(Own().AttackMode, 0);
  EXPECT_EQ(Own().Action, 0);
  EXPECT_EQ(Own().TargetY, 0);
  // Force runs a tick that is not yet due.
  F().RunActionTicks(true);
  EXPECT_EQ(F().FTickTotal, 2);
}

// The rows pair battle kind with action, as neither decides alone: action 4 is silent in kind 7
// and reports twice in kind 13. An FHitSent of 1 silences both steps, so the report at the first
// step must not leave the second one blocked.
TEST_F(FightTicks, AStrikeReportsItsHitsOnThePhaseTheKindNames) {
  const struct {
    const char* name;
    uint8_t kind;
    uint8_t action;
    uint8_t hitSent;
    int firstStep, secondStep;  // 223s sent at 1 -> 2 and at 3 -> 4
  } rows[] = {
      {"kind 7, a strike: 1 -> 2 only", 7, 3, 0, 1, 0},
      {"kind 7, an art of kind 4: never", 7, 4, 0, 0, 0},
      {"kind 13, an art of kind 4: both steps", 13, 4, 0, 1, 1},
      {"kind 13, already reported", 13, 4, 1, 0, 0},
  };
  for (const auto& r : rows) {
    Restart();
    F().FBattleKind = r.kind;
    F().FHitSent = r.hitSent;
    Own().Action = r.action;
    Own().AttackMode = 1;
    // 601 ms is eight whole ticks and 1 ms more, exactly one phase step.
    const Codes first = TicksAfter(8 * 75 + 1);
    EXPECT_EQ(Own().AttackMode, 2) << r.name;
    EXPECT_EQ(first, r.firstStep ? Codes{223} : Codes{}) << r.name;
    // Set by hand to skip the phase between, so the second wait covers the step from 3 to 4, which
    // also ends the action at 0.
    Own().AttackMode = 3;
    const Codes second = TicksAfter(8 * 75 + 1);
    EXPECT_EQ(second, r.secondStep ? Codes{223} : Codes{}) << r.name;
    EXPECT_EQ(Own().AttackMode, 0) << r.name;
  }
}

// Three conditions meet in the first call: this client is the host, the NPC is no structure, and
// its target cell is the one the own unit of the other side stands on. The next two calls break
// the first and the second condition in turn.
TEST_F(FightTicks, AnNpcRunByTheHostReportsItsStrikeUnlessItIsAStructure) {
  F().FNpcCount = 1;
  Human& n = F().FNpcs[0];
  n.Used = 1;
  n.Id = 100'000'001;
  n.Action = 3;
  n.Side = 2;
  n.TargetY = 20;  // the own unit's cell
  n.TargetX = 21;
  n.CharId = 1234;
  // The strike ends a phase further on each run, so AttackMode goes back to 1 before every call.
  // The lists are merged again after CharId changes, so that the entry in FUnits carries the new
  // id.
  const auto step = [&](uint8_t Host, int32_t CharId) {
    n.CharId = CharId;
    n.AttackMode = 1;
    F().FNpcHost = Host;
    F().FUnitCount = 2;
    F().FPlayerCount = 1;
    F().MergeUnitLists();
    return TicksAfter(8 * 75 + 1).size();
  };
  // The hit report of a run unit is sent only when it hit somebody (the own unit).
  EXPECT_EQ(step(1, 1234), 1u);
  EXPECT_EQ(step(0, 1234), 0u);
  EXPECT_EQ(step(1, 44010), 0u);
}

// Frame, art and position are set for all four rows; only the text depends on kind, action and
// effect. A plain strike in kind 7 therefore gets an empty text but still has TalkFrame 1.
TEST_F(FightTicks, TheArtsNameShowsOverAStrikeAsItBegins) {
  const struct {
    const char* name;
    uint8_t kind, action;
    int32_t effect;
    std::string text;
  } rows[] = {
      {"the life-and-death talisman", 7, 4, 360712, "生死符"},
      {"its second form", 7, 4, 361601, "生死符"},
      {"not as a plain strike", 7, 3, 360712, ""},
      {"the bomb siege", 15, 3, 100105, "丢置炸弹"},
  };
  for (const auto& r : rows) {
    Restart();
    F().FBattleKind = r.kind;
    Own().Action = r.action;
    Own().EffectId = r.effect;
    Own().AttackMode = 1;
    Own().PixelX = 100;
    Own().PixelY = 50;
    TicksAfter(8 * 75 + 1);
    const std::string gbk = Own().TalkText.Str();
    EXPECT_EQ(gbk, r.text) << r.name;
    EXPECT_EQ(Own().TalkFrame, 1) << r.name;
    EXPECT_EQ(Own().TalkArt, r.effect) << r.name;
    // Each byte of the text, not each character, moves it 7 pixels left. The empty text of the
    // plain strike sits at 100 + 152 = 252.
    EXPECT_EQ(Own().TalkX, 100 + 152 - 7 * static_cast<int>(gbk.size())) << r.name;
    EXPECT_EQ(Own().TalkY, 82) << r.name;
  }
}

// One tick passes. A flash at 11 goes to 12 and is kept, one already at 12 wraps to 0, and the
// move note is cleared when it would reach 3.
TEST_F(FightTicks, FlashesRunTwelveFramesAndTheMoveNoteThree) {
  Own().AttackMode = 0;
  Own().HurtTicks = 11;
  Own().HealTicks = 12;
  F().FMoveSent = 2;
  TicksAfter(76);
  EXPECT_EQ(Own().HurtTicks, 12);
  EXPECT_EQ(Own().HealTicks, 0);
  EXPECT_EQ(F().FMoveSent, 0);
}

// An hour is 3,600,000 / 75 = 48,000 ticks in one call. The total keeps them all, while the lag
// count stops at 255; merely cut to eight bits it would read 128.
TEST_F(FightTicks, AClockJumpSaturatesTheLagCount) {
  clock.Advance(3'600'000);
  F().RunActionTicks();
  EXPECT_EQ(F().FMaxLagTicks, 255);
  EXPECT_EQ(F().FTickTotal, 48'000);
}

// The own unit and one NPC start with the same speed and action, so a difference between their
// gauges comes from the rule under test. A point costs the speed plus the action's delay, 100 + 20
// = 120 ms. Each unit has its own timer, and both must be restarted for FillAfter to measure from
// zero.
struct FightGauges : FightCommandBench {
  void Restart() override {
    FightCommandBench::Restart();
    F().FNpcHost = 1;
    Own().Speed = 100;
    Own().Gauge = 0;
    Own().Action = 3;  // delay 20
    F().UnitTimer(Own())->Restart();
    F().FNpcCount = 1;
    Human& n = F().FNpcs[0];
    n.Used = 1;
    n.Speed = 100;
    n.Action = 3;
    F().UnitTimer(n)->Restart();
  }
  Human& Npc() { return F().FNpcs[0]; }
  void FillAfter(uint64_t Ms) {
    clock.Advance(Ms);
    F().FillGauges();
  }
};

// 250 ms pays two points of 120. The carry of 50 matches 250 mod the speed of 100, not the 10 ms
// left after two points.
TEST_F(FightGauges, TheOwnGaugeCarriesTheRestAndAnNpcDropsIt) {
  FillAfter(250);
  EXPECT_EQ(Own().Gauge, 2);
  EXPECT_EQ(Own().GaugeCarry, 50);
  EXPECT_EQ(Npc().Gauge, 2);
  EXPECT_EQ(Npc().GaugeCarry, 0);
  // 71 ms more: 121 with the carry passes one point for the own unit, none for the NPC.
  FillAfter(71);
  EXPECT_EQ(Own().Gauge, 3);
  EXPECT_EQ(Npc().Gauge, 2);
}

// A point costs 110 ms here, so 551 ms gives five. From 40 that would be 45 and is held at 42, one
// short of the 43 at which the own unit is ready; from 250 it gives 255 and the hold does not
// apply.
TEST_F(FightGauges, AMovingUnitWaitsAt42UnlessAFillPassesTheTop) {
  Own().Action = 1;  // delay 10
  Own().Gauge = 40;
  FillAfter(110 * 5 + 1);
  EXPECT_EQ(Own().Gauge, 42);
  Own().Gauge = 250;
  FillAfter(110 * 5 + 1);
  EXPECT_EQ(Own().Gauge, 255);
}

// Each time is chosen just past a multiple of the expected point. Sealed points replace the
// action's delay of 20 instead of adding to it: the NPC's point costs 100 + 1000 = 1100 ms, which
// 1101 ms pays once. For slowness, -5000 gives 500 + 100, capped at 200, so 300 ms a point; 300
// gives 130, so 230 ms.
TEST_F(FightGauges, TheDelayFollowsTheStatusAndTheGuardsOwner) {
  TModuleSession battle{[](TGameModule& m) { m.State<TBattleState>(); }};  // the fight's switches are the stay's
  const struct {
    const char* name;
    void (*arrange)(FightGauges&);
    uint64_t ms;      // the time of one fill
    int own, npc;     // the gauge points it gives
  } rows[] = {
      {"plain strikes: 120 ms a point", [](FightGauges&) {}, 240, 2, 2},
      {"sealed points: 1000 more for an NPC, 1400 for the own unit",
       [](FightGauges& t) {
         t.Own().Status[6] = 1;
         t.Npc().Status[6] = 1;
       },
       1101, 0, 1},
      {"a heavy wound slows the own unit only",
       [](FightGauges& t) {
         t.Own().Status[21] = 120;
         t.Npc().Status[21] = 120;
       },
       401, 1, 3},
      {"slowness: |v div 10| + 100, at most 200",
       [](FightGauges& t) {
         t.Own().Status[5] = -5000;
         t.Npc().Status[5] = 300;
       },
       301, 1, 1},
      {"the quick gauge", [](FightGauges&) { SessionValue(&TBattleState::wb_QuickGauge) = 1; }, 303, 3, 2},
      {"kind 13 takes the race slow", [](FightGauges& t) {
         t.F().FBattleKind = 13;
         t.Own().RaceSlow = 7;
       },
       281, 2, 2},
      {"the guard is slowed by its fainting owner",
       [](FightGauges& t) {
         t.Npc().CharId = 38179;
         t.Npc().OwnerSlot = 0;
         t.Own().Status[9] = 1;
       },
       901, 1, 1},
      {"a watching guard keeps its own delay",
       [](FightGauges& t) {
         t.Npc().CharId = 38179;
         t.Npc().OwnerSlot = 0;
         t.Npc().Watching = 1;
         t.Own().Status[9] = 1;
       },
       901, 1, 7},
  };
  for (const auto& r : rows) {
    Restart();
    r.arrange(*this);
    FillAfter(r.ms);
    EXPECT_EQ(Own().Gauge, r.own) << r.name;
    EXPECT_EQ(Npc().Gauge, r.npc) << r.name;
    // The switch lives in the session's state, which Restart does not reach, so without this line
    // the rows after the quick gauge would run fast too.
    SessionValue(&TBattleState::wb_QuickGauge) = 0;
  }
}

// A refused call leaves the timers running. The last fill comes without a further advance and
// still pays for both waits: 2000 / 120 gives 16 points.
TEST_F(FightGauges, OnlyTheHostFillsAndNotWhileThePanelIsHidden) {
  F().FNpcHost = 0;
  FillAfter(1000);
  EXPECT_EQ(Own().Gauge, 0);
  F().FNpcHost = 1;
  F().FPanelHidden = 1;
  FillAfter(1000);
  EXPECT_EQ(Npc().Gauge, 0);
  F().FPanelHidden = 0;
  F().FillGauges();
  EXPECT_EQ(Npc().Gauge, 16);
}

// The starting values are deliberately not the cleared ones: target 5, action 3 and gauge 60 let a
// test see that a fall resets them. A GuardSlot of -1 means no guard.
struct FightDown : FightCommandBench {
  void Restart() override {
    FightCommandBench::Restart();
    F().FGridLast = 30;
    F().FPlayerCount = 2;
    F().FNpcCount = 2;
    Own().GuardSlot = -1;
    Human& p = F().FPlayers[1];
    p.Used = 1;
    p.Id = 2002;
    p.Side = 2;
    p.Life = 10;
    p.GuardSlot = -1;
    for (Human& n : F().FNpcs) n.TargetUnit = 5;
    Human& n = F().FNpcs[0];
    n.Used = 1;
    n.Id = 100'000'001;
    n.CharId = 1234;
    n.Name = "Bandit";
    n.Side = 2;
    n.Life = 10;
    n.Action = 3;
    n.Gauge = 60;
  }
};

// SetUnitDown takes a slot and a list, 1 for players and 2 for NPCs. It acts only at life 0 or
// less, raises a negative life to 0, and returns early for a unit already down.
TEST_F(FightDown, AUnitFallsOnceAndOnlyWithoutLife) {
  Human& n = F().FNpcs[0];
  n.Life = 1;
  F().SetUnitDown(0, 2);
  EXPECT_EQ(n.Down, 0);
  EXPECT_EQ(F().FCheckEnd, 0);
  n.Life = -4;
  n.Status[3] = 9;
  F().SetUnitDown(0, 2);
  EXPECT_EQ(n.Down, 1);
  EXPECT_EQ(n.Life, 0);
  EXPECT_EQ(n.Action, 0);
  EXPECT_EQ(n.Gauge, 0);
  EXPECT_EQ(n.TargetUnit, -1);
  EXPECT_EQ(n.Status[3], 0);
  EXPECT_EQ(F().FNpcsMoved + F().FEndNow + F().FTerrainChanged + F().FCheckEnd, 4);
  // A second call changes nothing.
  F().FCheckEnd = 0;
  // A value a fall would overwrite with -1, so that a repeated fall would show.
  n.TargetUnit = 4;
  F().SetUnitDown(0, 2);
  EXPECT_EQ(F().FCheckEnd, 0);
  EXPECT_EQ(n.TargetUnit, 4);
  // Other lists and slots do nothing.
  F().SetUnitDown(0, 3);
  F().SetUnitDown(250, 1);
  EXPECT_EQ(F().FCheckEnd, 0);
}

// The own unit finds its guard through GuardSlot and takes its life but does not mark it down.
// Whoever handles the fall must still call SetUnitDown for the guard.
TEST_F(FightDown, TheOwnFallClosesTheSelectionAndGivesTheGuardNoLife) {
  F().FCmdState.Selection[0] = 12;
  F().FCmdState.Level = 2;
  F().FCmdState.Enabled = 1;
  Human& g = F().FNpcs[1];
  g.Used = 1;
  g.CharId = 38179;
  g.Life = 80;
  Own().GuardSlot = 1;
  Own().Life = 0;
  Own().HoldsTally = 1;
  F().SetUnitDown(0, 1);
  EXPECT_EQ(Own().Down, 1);
  EXPECT_EQ(Own().HoldsTally, 0);
  EXPECT_EQ(F().FCmdState.Selection[0] + F().FCmdState.Level + F().FCmdState.Enabled, 0);
  EXPECT_EQ(F().FRosterChanged, 1);
  EXPECT_EQ(g.Life, 0);
  EXPECT_EQ(g.Down, 0);  // it falls by its own call
  F().SetUnitDown(1, 2);
  EXPECT_EQ(g.Down, 1);
}

TEST_F(FightDown, TheOwnEscortsFallLosesTheBattleOutsideTheZoneKinds) {
  for (uint8_t kind : {3, 7}) {
    Restart();
    F().FBattleKind = kind;
    F().FRandIndex = 33;
    Human& n = F().FNpcs[0];
    n.CharId = 39036;
    n.OwnerId = 1001;
    n.Life = 0;
    // Lets the countdown timer run for 9 s first; otherwise an elapsed time of 0 would prove no
    // restart.
    clock.Advance(9000);
    F().SetUnitDown(0, 2);
    if (kind == 3) {
      EXPECT_EQ(F().FEndCode, 11);
      // The keyed copy mixes the code with FRandIndex and the id 1001: 1034 % 200 = 34, and 34 xor
      // 11 = 41.
      EXPECT_EQ(F().FEndCodeKeyed, ((33 + 1001) % 200) ^ 11);
      EXPECT_EQ(F().FTimers[0]->ElapsedMs(), 0u);  // the 15 s countdown starts again
    } else {
      EXPECT_EQ(F().FEndCode, 0) << "kind 7 is a zone kind";
    }
  }
}

// The second row meets every condition, and each other row breaks one of them: experience above
// 500, no owner, a side other than the own.
TEST_F(FightDown, AFallenFoeIsRememberedOnlyByAnExperiencedFighter) {
  const struct {
    const char* name;
    uint32_t experience;
    int32_t owner;
    uint8_t side;
    bool remembered;
  } rows[] = {
      {"500 is not enough", 500, 0, 2, false},
      {"501", 501, 0, 2, true},
      {"a foe with an owner", 501, 77, 2, false},
      {"a friend", 501, 0, 1, false},
  };
  for (const auto& r : rows) {
    Restart();
    Role().FCombatExp = r.experience;
    Human& n = F().FNpcs[0];
    n.OwnerId = r.owner;
    n.Side = r.side;
    n.Life = 0;
    F().SetUnitDown(0, 2);
    EXPECT_EQ(F().FAddNpc.NpcNumber, r.remembered ? 1234 : 0) << r.name;
    EXPECT_EQ(F().FAddNpc.Name.Str(), r.remembered ? "Bandit" : "") << r.name;
  }
}

}  // namespace
