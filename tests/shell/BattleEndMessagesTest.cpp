// The formation messages (226, 236, 237, 238), the hosting switch (235), the end
// countdown (244) and the escape's result (249) as the battle applies them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleGrids.h"
#include "battle/FightCommandFixture.h"
#include "fixtures/BattleEndWriter.h"
#include "shell/handlers/BattleMessages.h"

namespace {

using namespace fixtures;
using Strings = std::vector<std::string>;

// Feeds written battle messages to HandleBattleMessage and checks three outcomes: the fields of
// the fight and its units, the notices shown (Said) and the bytes sent back (SentHex). Restart
// builds the common scene, an own unit at row 10, column 10 with one mate on side 1 and one unit
// on side 2, and a test may call it again for a fresh scene. Reading the notices or the sent bytes
// also empties them, so each check covers only what happened since the previous one.
struct BattleEndMessages : FightCommandBench {
  void Restart() override {
    FightCommandBench::Restart();
    InstallBattleCases();
    grids::OpenField(F(), 20);
    F().TrackMaxSide(2);
    F().FBattleKind = 1;
    Own().Y = 10;
    Own().X = 10;
    Own().MoveRadius = 4;
    Mate(1, 1002, 1);
    Mate(2, 1003, 2);
    F().FPlayerCount = 3;
    F().FUnitCount = 3;
    // The merge comes last because it builds the joint unit list from the players and counts set
    // above.
    F().MergeUnitLists();
  }
  // Slot also sets the column, so the units stand apart: slot 1 at row 5, column 6 and slot 2 at
  // row 5, column 7.
  Human& Mate(int32_t Slot, int32_t Id, uint8_t Side) {
    Human& u = F().FPlayers[Slot];
    u.Used = 1;
    u.Id = u.CharId = Id;
    u.Side = Side;
    u.Y = 5;
    u.X = static_cast<uint8_t>(5 + Slot);
    return u;
  }
  // K is the stance number from 1, while StanceCount is indexed from 0.
  int Stance(int Row, int Column, int K) { return F().Cell(Row, Column)->StanceCount[K - 1]; }
};

TEST_F(BattleEndMessages, FormationStatesEnterLeaveAndTell) {
  // The own unit takes stance 1 and its formation is complete; the mate takes 2.
  HandleBattleMessage(226, WriteFormationStates({{1001, 1, 9, 4}, {1002, 2, 3, 0}, {1003, 1, 9, 0}}));
  EXPECT_EQ(Said(), Strings{"阵型成立"});
  // The state grows by 100 per stance from 412601: stance 1 gives 412701, stance 2 gives 412801
  // and stance 4 gives 413001.
  EXPECT_EQ(Own().FormationState, 412701);
  EXPECT_EQ(Own().FormationMade, 1);
  EXPECT_EQ(Own().FormationB1, 9);
  EXPECT_EQ(Own().FormationB2, 4);
  EXPECT_EQ(Stance(10, 10, 1), 1);
  EXPECT_EQ(F().FPlayers[1].FormationState, 412801);
  EXPECT_EQ(Stance(5, 6, 2), 1);
  EXPECT_EQ(F().FPlayers[2].FormationState, 0) << "another side is not looked at";
  // Already standing: the state stays, and a complete unit is not entered again.
  HandleBattleMessage(226, WriteFormationStates({{1001, 3, 9, 0}}));
  EXPECT_EQ(Own().FormationState, 412701);
  EXPECT_EQ(Stance(10, 10, 1), 1);
  EXPECT_EQ(Said(), Strings{"阵型成立"});
  // Leaving: the own unit hears it and keeps the kind it left; a mate leaves quietly.
  HandleBattleMessage(226, WriteFormationStates({{1002, 0, 0, 0}, {1001, 0, 0, 0}}));
  EXPECT_EQ(Said(), Strings{"取消布阵"});
  EXPECT_EQ(Own().LastFormationKind, 1);
  EXPECT_EQ(Own().FormationState, 0);
  EXPECT_EQ(Own().FormationMade, 0);
  EXPECT_EQ(Stance(10, 10, 1), 0);
  EXPECT_EQ(Stance(5, 6, 2), 0);
  // A leave without a stance tells and goes on with the rest of the message.
  Own().LastFormationKind = 7;
  HandleBattleMessage(226, WriteFormationStates({{1001, 0, 0, 0}, {1002, 4, 0, 0}}));
  EXPECT_EQ(Said(), Strings{"取消布阵"});
  // The 7 was planted beforehand: only a leave from a standing formation records the kind left, so
  // it must survive here.
  EXPECT_EQ(Own().LastFormationKind, 7);
  EXPECT_EQ(F().FPlayers[1].FormationState, 413001);
  // A trailing entry of a unit cut short ends there; one of nobody is skipped.
  HandleBattleMessage(226, WriteFormationStates({{1001, 2, 0, 0}}).substr(0, 5));
  // The five bytes kept are the id and the stance, enough to enter stance 2.
  EXPECT_EQ(Own().FormationState, 412801);
  HandleBattleMessage(226, std::string("\x01\x02\x03\x04\x05", 5));
  EXPECT_TRUE(Said().empty());
}

TEST_F(BattleEndMessages, FormationArtsMarkTheAreaAndOnlyTheOwnUnitHears) {
  Own().Facing = 0;
  HandleBattleMessage(236, WriteFormationArts({{1001, 101901}}));
  EXPECT_EQ(Said(), Strings{"布阵成功"});
  EXPECT_EQ(F().Cell(9, 9)->FormationMark, 1);
  EXPECT_EQ(F().FRosterChanged, 1);
  EXPECT_TRUE(Sent().empty());
  // A mate's art only marks its area.
  Human& mate = F().FPlayers[1];
  mate.Y = 15;
  mate.X = 15;
  // The mate was moved to row 15, column 15 first, so its marks can be told from the own unit's,
  // which must outlast its withdrawal.
  HandleBattleMessage(236, WriteFormationArts({{1002, 361101}}));
  EXPECT_TRUE(Said().empty());
  EXPECT_EQ(F().Cell(15, 15)->FormationMark, 1);
  // Art 0 withdraws: the mate's cells go, and its side's request says so.
  HandleBattleMessage(236, WriteFormationArts({{1002, 0}}));
  EXPECT_EQ(mate.FormationArt, 0);
  EXPECT_EQ(F().Cell(15, 15)->FormationMark, 0);
  EXPECT_EQ(F().Cell(9, 9)->FormationMark, 1);
  EXPECT_EQ(SentHex(), Strings{"E8 00 67"});
  // Too little room: the own art is taken back and reported as 0.
  for (int c = 0; c <= 20; ++c) F().FTerrain[9][c].Open = F().FTerrain[11][c].Open = 0;
  // Marks from the own unit's first placing still stand, so the field is wiped by hand before the
  // second try. Rows 9 and 11, either side of its row 10, are now closed.
  for (int r = 0; r <= 20; ++r)
    for (int c = 0; c <= 20; ++c) F().Cell(r, c)->FormationMark = 0;
  HandleBattleMessage(236, WriteFormationArts({{1001, 101901}}));
  EXPECT_EQ(Said(), Strings{"空间不足,布阵失败"});
  EXPECT_EQ(Own().FormationArt, 0);
  // EC is 236, the same code as the message received, followed by art 0 in four bytes.
  EXPECT_EQ(SentHex(), Strings{"EC 00 00 00 00 65"});
}

TEST_F(BattleEndMessages, FormationValuesAndTheLagRequest) {
  Own().FormationArt = 101901;
  HandleBattleMessage(238, WriteFormationValues({{1001, {1019, 2, 3, 3800}, 1019}}));
  EXPECT_EQ(Own().FormationValues[2], 1019);
  EXPECT_EQ(Own().FormationValues[4], 3);
  // The fourth value lands in slot 11: 3800 is stored as 2307 here, while 3801 below is stored as
  // sent.
  EXPECT_EQ(Own().FormationValues[11], 2307);
  // The skill is the sent number times 100 plus 1, so 1019 becomes 101901 and matches the art in
  // place. Below, 3611 becomes 361101, which differs, and the own art is withdrawn.
  EXPECT_EQ(Own().FormationSkill, 101901);
  EXPECT_EQ(Own().FormationArt, 101901) << "the same art stays";
  EXPECT_TRUE(Sent().empty());
  HandleBattleMessage(238, WriteFormationValues({{1001, {0, 0, 0, 3801}, 3611}, {1002, {5, 0, 0, 0}, 1}}));
  EXPECT_EQ(Own().FormationValues[11], 3801);
  EXPECT_EQ(Own().FormationArt, 0);
  EXPECT_EQ(SentHex(), Strings{"EC 00 00 00 00 65"});
  EXPECT_EQ(F().FPlayers[1].FormationSkill, 101);
  F().FMaxLagTicks = 3;
  HandleBattleMessage(237, "");
  // ED is 237 again, and the byte after it is FMaxLagTicks.
  EXPECT_EQ(SentHex(), Strings{"ED 03"});
}

TEST_F(BattleEndMessages, TheHostSwitchClearsTargetsAndShots) {
  F().FBattleKind = 11;
  F().FModuleCount = 2;
  F().FModules[1].ShotState = 3;
  Human& n = F().FNpcs[0];
  n.Used = 1;
  n.TargetUnit = 4;
  n.Action = 3;
  F().FNpcCount = 1;
  HandleBattleMessage(235, WriteBattleByte(1));
  EXPECT_EQ(F().FNpcHost, 1);
  EXPECT_EQ(F().FModules[1].ShotState, 0);
  EXPECT_EQ(n.TargetUnit, -1);
  EXPECT_EQ(n.Action, 0);
  // A value of 2 also turns hosting off; the test shows 1 as the value that turns it on.
  HandleBattleMessage(235, WriteBattleByte(2));
  EXPECT_EQ(F().FNpcHost, 0);
}

TEST_F(BattleEndMessages, TheCountdownRestartsTheTimerOnceAndNotWhileACodeIsSet) {
  clock.Advance(4'000);
  HandleBattleMessage(244, WriteBattleByte(3));
  EXPECT_EQ(F().FPhaseByte, 3);
  EXPECT_EQ(F().FTimers[0]->ElapsedMs(), 0u);
  EXPECT_EQ(F().FMergeNeeded, 0);
  clock.Advance(4'000);
  HandleBattleMessage(244, WriteBattleByte(4));
  EXPECT_EQ(F().FPhaseByte, 4);
  // The second countdown byte is stored, but the timer keeps running from the first message, hence
  // 4000 ms and not 0.
  EXPECT_EQ(F().FTimers[0]->ElapsedMs(), 4'000u);
  Restart();
  F().SetEndCode(22);
  clock.Advance(4'000);
  HandleBattleMessage(244, WriteBattleByte(1));
  // With an end code set, the phase still counts as started though timer 0 is left alone.
  EXPECT_EQ(F().FPhaseStarted, 1);
  EXPECT_EQ(F().FTimers[0]->ElapsedMs(), 4'000u);
}

TEST_F(BattleEndMessages, TheEscapesResult) {
  const struct {
    const char* name;
    // A plain function pointer suffices because the lambdas capture nothing and get the fixture as
    // their argument.
    void (*arrange)(BattleEndMessages&);
    uint8_t result;
    Strings notes;
    Strings sent;
  } rows[] = {
      {"on an escape cell", [](BattleEndMessages& t) { t.F().FTerrain[10][10].EscapeCell = 1; }, 0, {"逃离失败"}, {}},
      {"on an escape cell whatever the light foot",
       [](BattleEndMessages& t) {
         // The escape cell is decided first: even with art 2602 at level 30 the notice is the
         // plain failure, not the light-foot one.
         t.F().FTerrain[10][10].EscapeCell = 1;
         t.Role().FArtSlots[7] = 2602;
         t.Role().FArts[0] = {};
         t.Role().FArts[0].ArtNo = 2602;
         t.Role().FArts[0].Level = 30;
         t.Role().FArtCount = 1;
       },
       0, {"逃离失败"}, {}},
      {"by light foot 20",
       [](BattleEndMessages& t) {
         // The slot names the art and the record in FArts gives its level, so both are filled, and
         // FArtCount takes in the record.
         t.Role().FArtSlots[7] = 2602;
         t.Role().FArts[0].ArtNo = 2602;
         t.Role().FArts[0].Level = 20;
         t.Role().FArtCount = 1;
       },
       0, {"使用轻功逃离失败"}, {}},
      {"elsewhere, with a defence queued: its stance again", [](BattleEndMessages& t) { t.Own().QueuedCommand = 7; },
       0, {"此处非逃离点"}, {"DE E9 03 00 00 07 01 00 00 00 64"}},
      {"a result of 2 repeats the failure", [](BattleEndMessages&) {}, 2, {"此处非逃离点"}, {}},
      {"escaped: code 6 reported at once", [](BattleEndMessages& t) { t.F().FSide1Count = 1; }, 1, {},
       {"E5 0C 01 00 00 00 66"}},
      {"escaping still: 2 starts it again",
       [](BattleEndMessages& t) {
         // FEscaping makes the difference: the same result 2 without it gives only the failure
         // notice, while here a message goes out and no notice appears.
         t.F().FEscaping = 1;
         t.F().FSide1Count = 2;
       },
       2, {}, {"E6 0D 01 00 00 00 61"}},
  };
  for (const auto& r : rows) {
    // Each row needs a fresh scene: an art left from the light-foot row would change the notice of
    // the rows that expect none.
    Restart();
    r.arrange(*this);
    HandleBattleMessage(249, WriteBattleByte(r.result));
    EXPECT_EQ(Said(), r.notes) << r.name;
    EXPECT_EQ(SentHex(), r.sent) << r.name;
  }
  // Read after the loop, so it checks the end code that holds once the last row, the repeated
  // escape, has run.
  EXPECT_EQ(F().FEndCode, 1006);
}

}  // namespace
