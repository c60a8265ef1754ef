// The battle messages that change units already in the battle: sides (214), actions
// (215), lives (216) and the values list (217), with the life rules of players and
// NPCs, the wards, the breaking state, the kind-26 zero life and the money notice.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleGrids.h"
#include "battle/DZ_Fight.h"
#include "battle/FightCommandFixture.h"
#include "engine/util/GameNotice.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "hud/NoteForm.h"
#include "shell/handlers/BattleMessages.h"
#include "world/Role.h"

namespace {

using namespace fixtures;

constexpr int32_t kOwnUnit = 1001, kOtherUnit = 1002;

struct BattleActions : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  Twb_Role role;
  Twb_NoteForm notes;
  const int32_t npc = NpcUnitId(3, 44);
  TNoticeSink savedNotices;

  void SetUp() override {
    InstallBattleCases();
    // The notices go to this test's log whatever sink an earlier test left installed.
    savedNotices = SetNoticeSink({[this](const std::string& text, int colour) {
                                    notes.AddMessage(text, static_cast<uint8_t>(colour));
                                  },
                                  nullptr});
    wb_DZ_Fight = fight.get();
    wb_Role1 = &role;
    wb_NoteForm = &notes;
    grids::OpenField(f, 20);
    f.FBattleKind = 7;
    f.TrackMaxSide(2);
    f.FPlayerCount = 2;
    f.FNpcCount = 4;
    f.FUnitCount = 6;
    Unit(f.FPlayers[0], kOwnUnit, 1, 500);
    Unit(f.FPlayers[1], kOtherUnit, 1, 400);
    Unit(f.FNpcs[3], npc, 2, 300).CharId = 44;
    f.MergeUnitLists();
  }
  void TearDown() override {
    SetNoticeSink(savedNotices);
    wb_DZ_Fight = nullptr;
    wb_Role1 = nullptr;
    wb_NoteForm = nullptr;
  }
  Human& Unit(Human& u, int32_t Id, uint8_t Side, int32_t Life) {
    u.Used = 1;
    u.Id = Id;
    u.Side = Side;
    u.Life = u.LifeMax = Life;
    u.ActFlag = 1;
    return u;
  }
  std::vector<std::string> Said() {
    std::vector<std::string> out;
    for (const auto& n : notes.FMessages) out.push_back(n.Text);
    notes.FMessages.clear();
    return out;
  }
};

TEST_F(BattleActions, SidesChangeAndRaiseTheHighestSide) {
  HandleBattleMessage(214, WriteUnitSides({{kOtherUnit, 7}, {555, 9}, {npc, 1}}) + std::string(3, '\x09'));
  EXPECT_EQ(f.FPlayers[1].Side, 7);
  EXPECT_EQ(f.FNpcs[3].Side, 1);
  EXPECT_EQ(f.FMaxSide, 7);  // the unknown unit's side is not counted
  EXPECT_EQ(f.FCheckEnd, 1);
  EXPECT_EQ(f.FTerrainChanged, 1);
}

TEST_F(BattleActions, AnActionSixteenIsAPlayersSpecialAttackAndOnlyAnNpcsGaugeEmpties) {
  f.FPlayers[1].Gauge = f.FNpcs[3].Gauge = 30;
  f.FPlayers[1].QueuedCommand = 4;
  HandleBattleMessage(215, WriteUnitAction({kOtherUnit, 16, 1, 100105, 4, 5, 6, 7, 8, 2}));
  HandleBattleMessage(215, WriteUnitAction({npc, 16, 2, 200201, 1, 9, 10, 11, 12, 5}));
  const Human &p = f.FPlayers[1], &n = f.FNpcs[3];
  EXPECT_EQ(p.Action, 3);
  EXPECT_EQ(p.QueuedCommand, 0);
  EXPECT_EQ(p.EffectId, 100105);
  EXPECT_EQ(p.TargetY, 5);
  EXPECT_EQ(p.AimX, 8);
  EXPECT_EQ(p.Facing, 2);
  EXPECT_EQ(p.Gauge, 30);
  EXPECT_EQ(n.Action, 16);
  EXPECT_EQ(n.AttackMode, 2);
  EXPECT_EQ(n.RangeShape, 1);
  EXPECT_EQ(n.Gauge, 0);
  // A message cut short keeps the fields read before the cut.
  HandleBattleMessage(215, WriteUnitAction({kOtherUnit, 4, 1, 5, 6, 1, 1, 1, 1, 1}).substr(0, 12));
  EXPECT_EQ(p.Action, 4);
  EXPECT_EQ(p.RangeShape, 6);
  EXPECT_EQ(p.TargetY, 1);
  EXPECT_EQ(p.TargetX, 6);
}

TEST_F(BattleActions, TheLifeRulesOfPlayersAndNpcs) {
  Human &own = f.FPlayers[0], &other = f.FPlayers[1], &n = f.FNpcs[3];
  // A player raised above its maximum; an NPC is not.
  HandleBattleMessage(216, WriteUnitLives({{kOtherUnit, 450}, {npc, 350}}));
  EXPECT_EQ(other.LifeMax, 450);
  EXPECT_EQ(other.HealTicks, 1);
  EXPECT_EQ(n.Life, 350);
  EXPECT_EQ(n.LifeMax, 300);
  // Two wards take what they absorbed off the number shown.
  own.WardOn[0] = own.WardOn[2] = 1;
  own.WardAbsorbed[0] = 30;
  own.WardAbsorbed[2] = 20;
  own.WardAbsorbed[1] = 99;  // not active
  HandleBattleMessage(216, WriteUnitLives({{kOwnUnit, 400}}));
  EXPECT_EQ(own.LifeDelta, 50);
  EXPECT_EQ(own.HurtTicks, 1);
  EXPECT_EQ(own.WardAbsorbed[0], 0);
  EXPECT_EQ(own.WardAbsorbed[1], 99);
  EXPECT_EQ(role.FVitality, 400);
  // A dead player keeps its life, but the own role's life is still set.
  own.Life = 0;
  f.FStatusChanged = 0;
  HandleBattleMessage(216, WriteUnitLives({{kOwnUnit, 77}}));
  EXPECT_EQ(own.Life, 0);
  EXPECT_EQ(role.FVitality, 77);
  EXPECT_EQ(f.FStatusChanged, 1);
  // A dead NPC is skipped; an NPC at 0 falls.
  HandleBattleMessage(216, WriteUnitLives({{npc, 0}}));
  EXPECT_EQ(n.Down, 1);
  HandleBattleMessage(216, WriteUnitLives({{npc, 200}}));
  EXPECT_EQ(n.Life, 0);
}

// Lives at the ends of the 32-bit range: the life lost is worked out wide and held to
// the field's range, and the entry after the extreme one is still applied.
TEST_F(BattleActions, ExtremeLivesGiveAHeldLifeLostAndTheMessageGoesOn) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min(), kMax = std::numeric_limits<int32_t>::max();
  struct TCase {
    bool Npc;
    int32_t Old, New;
    int32_t Absorbed;  // by each of two active wards (players only)
    int32_t Lost;
  };
  const TCase cases[] = {
      {false, 1, kMin, 0, kMax},           // 1 - min is past the top
      {false, kMax, -1, 0, kMax},          // max + 1
      {false, kMax, kMin, 0, kMax},        // the widest fall
      {false, 1, kMax, kMax, kMin},        // a rise less two full wards is past the bottom
      {false, kMin + 2, 1, 0, kMin + 1},   // below 0: the life is not above 0, nothing changes
      {false, 5, kMax, 0, 5 - kMax},       // a rise inside the range
      {true, kMax, kMin, 0, kMax},
      {true, 1, kMax, 0, 1 - kMax},
      {true, 2, kMin, 0, kMax},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.Npc ? "npc " : "player ") << c.Old << " -> " << c.New);
    Human& u = c.Npc ? f.FNpcs[3] : f.FPlayers[1];
    Human& next = c.Npc ? f.FPlayers[1] : f.FNpcs[3];
    u.Life = u.LifeMax = c.Old;
    u.LifeDelta = c.Old > 0 ? 0 : kMin + 1;
    u.Down = 0;
    u.WardOn[0] = u.WardOn[1] = c.Absorbed != 0;
    u.WardAbsorbed[0] = u.WardAbsorbed[1] = c.Absorbed;
    next.Life = next.LifeMax = 100;
    next.Down = 0;
    HandleBattleMessage(216, WriteUnitLives({{u.Id, c.New}, {next.Id, 60}}));
    EXPECT_EQ(u.LifeDelta, c.Lost);
    EXPECT_EQ(u.Life, c.Old <= 0 ? c.Old : std::max(c.New, 0)) << "a unit that falls is down at 0";
    EXPECT_EQ(next.Life, 60) << "the entry after the extreme one";
    EXPECT_EQ(next.LifeDelta, 40);
  }
}

TEST_F(BattleActions, TheBreakingStateEndsOnTheSecondChange) {
  Human& u = f.FPlayers[1];
  u.EffectD = 20;
  f.MergeUnitLists();
  HandleBattleMessage(216, WriteUnitLives({{kOtherUnit, 390}}));
  EXPECT_EQ(u.EffectD, 20);
  HandleBattleMessage(216, WriteUnitLives({{kOtherUnit, 380}}));
  EXPECT_EQ(u.EffectD, 0);
  EXPECT_EQ(f.FUnits[f.FindUnitById(kOtherUnit)].EffectD, 0);
}

TEST_F(BattleActions, KindTwentySixZeroLifeOnlyClearsTheFirstNpcAimingAtTheUnit) {
  f.FBattleKind = 26;
  Human& second = Unit(f.FNpcs[1], NpcUnitId(1, 45), 2, 100);
  second.TargetUnit = 1;  // FUnits[1] is the other player
  second.TargetMode = 2;
  Human& third = f.FNpcs[3];
  third.TargetUnit = 1;
  third.TargetMode = 2;
  f.MergeUnitLists();
  f.FUnits[1].CharId = kOtherUnit;
  HandleBattleMessage(216, WriteUnitLives({{kOtherUnit, 0}}));
  EXPECT_EQ(f.FPlayers[1].Life, 400);
  EXPECT_EQ(f.FUnits[f.FindUnitById(second.Id)].TargetUnit, -1);
  EXPECT_EQ(second.TargetUnit, -1);  // the next merge keeps it
  EXPECT_EQ(third.TargetUnit, 1);
  // Kind 31 drops the rest of the message.
  f.FBattleKind = 31;
  f.FCheckEnd = 0;
  HandleBattleMessage(216, WriteUnitLives({{kOtherUnit, 0}, {npc, 1}}));
  EXPECT_EQ(f.FNpcs[3].Life, 300);
  EXPECT_EQ(f.FCheckEnd, 0);
}

TEST_F(BattleActions, TheMoneyGainIsNotedOncePerGain) {
  f.FPlayers[0].MoneySeen = 1000;
  role.FMoney = 1050;
  HandleBattleMessage(216, WriteUnitLives({{npc, 0}}));
  EXPECT_EQ(Said(), std::vector<std::string>{"得到金钱50两"});
  HandleBattleMessage(216, WriteUnitLives({{kOtherUnit, 10}}));
  EXPECT_TRUE(Said().empty());
  // The values list is only read.
  HandleBattleMessage(217, WriteUnitLives({{kOtherUnit, 5}, {npc, 5}}));
  EXPECT_EQ(f.FPlayers[1].Life, 10);
}

}  // namespace

namespace {

// The whole road on a manual clock: a command is picked, the press on the foe sends
// the own action, the server's echo and lives come back through the dispatch, and the
// third strike fells the foe with its purse noted.
struct ClickActResult : FightCommandBench {
  void Restart() override {
    FightCommandBench::Restart();
    InstallBattleCases();
    grids::OpenField(F(), 30);
    F().TrackMaxSide(2);
    for (int n = 1; n < TDZ_Fight::kCommands; ++n) {
      F().FCommands[n].EntryCount = 1;
      F().FCommands[n].Entries[1].ArtId = 1000 + n;
    }
    Own().ActFlag = 1;
    Own().MoneySeen = Role().FMoney = 1000;
    Human& foe = F().FNpcs[0];
    foe.Used = foe.ActFlag = 1;
    foe.Id = fixtures::NpcUnitId(0, 1);
    foe.CharId = 1;
    foe.Side = 2;
    foe.Y = 20;
    foe.X = 22;
    foe.Life = foe.LifeMax = 300;
    F().FNpcCount = 1;
    F().FUnitCount = 2;
    F().MergeUnitLists();
  }
  // A press on the foe's cell with the strike picked from the open panel; the codes
  // that went out.
  std::vector<int> Strike() {
    Own().Gauge = 43;
    Own().Action = 0;
    F().FCmdState.Enabled = 1;
    F().FCmdState.Level = 1;
    F().FCmdState.HoverCommand = 2;
    F().RunSelectedCommand(true);
    Sent();
    const CellRd& c = *F().Cell(20, 22);
    F().MouseMoved(c.LayoutX + 48, c.LayoutY + 16);
    F().ClickCell(F().FMouseX, F().FMouseY, 0);
    F().MouseReleased();
    std::vector<int> codes;
    for (const std::string& m : Sent()) codes.push_back(static_cast<uint8_t>(m[0]));
    return codes;
  }
};

TEST_F(ClickActResult, ThreeStrikesFellTheFoeAndTheGainIsNoted) {
  const int32_t foe = fixtures::NpcUnitId(0, 1);
  for (int32_t life : {200, 100, 0}) {
    ASSERT_EQ(Strike(), std::vector<int>{215}) << life;
    EXPECT_EQ(Own().Action, 2);
    HandleBattleMessage(215, WriteUnitAction({kOwnUnit, 2, 2, Own().EffectId, 0, 20, 22, 20, 22, Own().Facing}));
    if (life == 0) Role().FMoney = 1050;
    HandleBattleMessage(216, WriteUnitLives({{foe, life}}));
    EXPECT_EQ(F().FNpcs[0].Life, life);
    EXPECT_EQ(F().FNpcs[0].LifeDelta, 100);
  }
  EXPECT_EQ(F().FNpcs[0].Down, 1);
  EXPECT_EQ(Said(), std::vector<std::string>{"得到金钱50两"});
}

}  // namespace
