// The placement and action commands as they go on the wire: golden bodies on fixed
// keys, serials and ticks, the kinds that send nothing or a raw message instead, and
// the rules of the action command in their order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/FightCommandFixture.h"
#include "world/KTime.h"
#include "world/SceneState.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

namespace {

using sender_test::Hex;
using sender_test::ToHex;
using Strings = std::vector<std::string>;

// Bench with a known unit in NPC slot 3, laid again on every Restart. Its keyed bytes (0x21, 0x22)
// differ on purpose from its plain cell (10, 11), so a golden body shows which of the two pairs a
// command took. Its id 0x01020304 reads 04 03 02 01 on the wire, low byte first.
struct FightRequests : FightCommandBench {
  Human& Npc() { return F().FNpcs[3]; }
  void Restart() override {
    FightCommandBench::Restart();
    Npc().Used = 1;
    Npc().Id = 0x01020304;
    Npc().Y = 10;
    Npc().X = 11;
    Npc().YKeyed = 0x21;
    Npc().XKeyed = 0x22;
    Npc().Facing = 5;
  }
  // An own strike on cell (20, 21) with its keyed copy.
  void ArmStrike(int32_t Effect) {
    // Each field gets a value of its own, so a swapped pair shows in the body: the plain target
    // appears as 14 15, the keyed copy as 33 44, and level 150 as 96 00.
    Own().Action = 3;
    Own().AttackMode = 1;
    Own().EffectId = Effect;
    Own().RangeShape = 4;
    Own().TargetY = 20;
    Own().TargetX = 21;
    Own().TargetYKeyed = 0x33;
    Own().TargetXKeyed = 0x44;
    Own().Facing = 2;
    Own().ActionLevel = 150;
  }
};

// The manual clock's tick at the start, as the move bodies carry it.
constexpr const char* kTick = "40 42 0F 00";

TEST_F(FightRequests, MovesPositionsAndPickUpsHaveTheirGoldenBodies) {
  // Each row changes the state Restart laid out, then sends one command. Codes 212, 227 and 231
  // with mode 1 and param 3 speak for NPC slot 3; for code 211 the same two numbers are the cell
  // walked to, 12 and 34 going out as 0C 22.
  const struct {
    const char* name;
    void (*arrange)(FightRequests&);
    uint8_t code, mode;
    int32_t param;
    std::string expected;  // "" nothing
  } rows[] = {
      {"a walk: seven bytes", [](FightRequests&) {}, 211, 12, 34, std::string("D3 0C 22 64 ") + kTick},
      {"after a leap: the eighth byte", [](FightRequests& t) { t.Own().LeapMode = 1; }, 211, 12, 34,
       std::string("D3 0C 22 64 ") + kTick + " 01"},
      {"a leap with item 1005 in the leap slot",
       [](FightRequests& t) {
         // Both the selection and the item in the slot are set here, and the eighth byte becomes
         // 02 where a plain leap has 01.
         t.F().FCmdState.Selection[0] = 18;
         t.Role().FArtSlots[7] = 1005;
       },
       211, 12, 34, std::string("D3 0C 22 64 ") + kTick + " 02"},
      {"confused: the own cell, whatever was passed", [](FightRequests& t) { t.Own().Status[10] = 1; }, 211, 0, 0,
       std::string("D3 14 15 66 ") + kTick},
      {"kind 6 moves nothing", [](FightRequests& t) { t.F().FBattleKind = 6; }, 211, 12, 34, ""},
      {"kind 10 moves nothing", [](FightRequests& t) { t.F().FBattleKind = 10; }, 211, 12, 34, ""},
      {"a run unit's step: keyed cell, plain check", [](FightRequests&) {}, 212, 1, 3,
       std::string("D4 04 03 02 01 21 22 62 ") + kTick},
      {"own position", [](FightRequests&) {}, 227, 0, 0, "E3 E9 03 00 00 14 15 03 66"},
      {"a run unit's position goes keyed, its check over the plain cell", [](FightRequests&) {}, 227, 1, 3,
       "E3 04 03 02 01 21 22 05 63"},
      {"no position while watching", [](FightRequests& t) { t.F().FStage = 6; }, 227, 0, 0, ""},
      {"no position in kind 24", [](FightRequests& t) { t.F().FBattleKind = 24; }, 227, 0, 0, ""},
      {"facing", [](FightRequests&) {}, 231, 1, 3, "E7 04 03 02 01 05"},
      {"pick-up", [](FightRequests&) {}, 228, 0, 0, "E4 14 15"},
      {"no pick-up in kind 12 on map 9602",
       [](FightRequests& t) {
         t.F().FBattleKind = 12;
         t.F().FMapId = 9602;
       },
       228, 0, 0, ""},
      {"the guard's idle signal", [](FightRequests&) {}, 226, 0, 0, "E2"},
  };
  for (const auto& r : rows) {
    Restart();
    r.arrange(*this);
    // Set after the row's own changes and to a value other than 0 or 1, so that a release left
    // alone (7) can be told from one that was spent (0).
    Own().Released = 7;
    SendBattleAction(r.code, r.mode, r.param);
    EXPECT_EQ(SentHex(), r.expected.empty() ? Strings{} : Strings{r.expected}) << r.name;
    // Only a move that went through the gate spends the release.
    EXPECT_EQ(Own().Released, r.code == 211 && !r.expected.empty() ? 0 : 7) << r.name;
  }
}

TEST_F(FightRequests, TheWarFieldSendsItsOwnCellRawAndNeverAMove) {
  F().FBattleKind = 19;
  // With the entry mark set the release counts. The raw body holds the own id, the own cell as
  // two-byte numbers (14 00 15 00) and the facing; the 12 and 34 passed in appear nowhere. The
  // send also puts the saved speed of 30 back.
  Role().FBattleEntryMark1 = 1;
  Own().Released = 1;
  Own().Speed = 1;
  Own().SavedSpeed = 30;
  SendBattleAction(211, 12, 34);
  EXPECT_EQ(SentHex(), Strings{"D1 09 E9 03 00 00 14 00 15 00 03"});
  EXPECT_EQ(Own().Released, 0);
  EXPECT_EQ(Own().Speed, 30);
  // Without the release nothing goes, yet the release is spent.
  Own().Released = 2;
  // A release of 2 is not zero and still does not open the gate here, while the table of moves,
  // which does not set the entry mark, sends with 7.
  SendBattleAction(211, 12, 34);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Own().Released, 0);
  // The own release is 0 by now, so a run unit's step does not wait for it. The body carries the
  // unit's id and its plain cell 0A 00 0B 00, not the keyed one.
  SendBattleAction(212, 1, 3);
  EXPECT_EQ(SentHex(), Strings{"D1 09 04 03 02 01 0A 00 0B 00 05"});
}

TEST_F(FightRequests, AnActionHasItsGoldenBodyAndAFormationEffectGoesAsAction16) {
  ArmStrike(100105);
  SendBattleAction(215, 0, 0);
  // In order: code, own id, action 3, attack mode 1, effect 100105 (09 87 01 00), shape 4, target,
  // keyed target, facing, five zero bytes, the serial, the level and the check byte.
  EXPECT_EQ(SentHex(), Strings{"D7 E9 03 00 00 03 01 09 87 01 00 04 14 15 33 44 02 00 00 00 00 00 01 00 00 00 96 00 67"});
  EXPECT_EQ(Own().Action, 3);

  ArmStrike(230601);
  SendBattleAction(215, 0, 0);
  const Strings sent = SentHex();
  ASSERT_EQ(sent.size(), 1u);
  // A byte takes three characters in the hex text, so byte n starts at 3 * n: the action is byte 5
  // (offset 15) and the serial starts at byte 22 (offset 66). Only the body says 16; the unit's
  // own action stays 3.
  EXPECT_EQ(sent[0].substr(15, 2), "10");   // action 16
  EXPECT_EQ(sent[0].substr(66, 11), "02 00 00 00");  // the next serial
  EXPECT_EQ(sent[0].substr(sent[0].size() - 2), "61");
  EXPECT_EQ(Own().Action, 3);
}

TEST_F(FightRequests, TheActionRulesRunInTheirOrder) {
  TModuleSession world;  // the world the game-master flag belongs to
  const struct {
    const char* name;
    void (*arrange)(FightRequests&);
    bool sent;
    Strings notes;
  } rows[] = {
      {"an item without its three marks", [](FightRequests& t) { t.Own().ItemId = 28202; }, false, {}},
      {"the first pill starts its timer",
       [](FightRequests& t) {
         t.Own().ItemId = 28202;
         t.F().FMarkC[0] = t.F().FMarkC[1] = t.F().FMarkC[2] = 1;
       },
       true, {"「煞气不减丹」药效开始"}},
      {"the training pill with its automatic use switched on",
       [](FightRequests& t) {
         // The notes are compared as a list, so the timer's note has to come before the one about
         // automatic use.
         t.Own().ItemId = 28203;
         t.F().FMarkC[0] = t.F().FMarkC[1] = t.F().FMarkC[2] = 1;
         t.Role().FAutoTrainPill = 1;
       },
       true, {"「练功丹」药效开始", "开始,自动使用「练功丹」"}},
      {"the training pill while its timer runs",
       [](FightRequests& t) {
         // Timer 2 belongs to the training pill. As it already runs, the pill is not started again
         // and no note is said, but the action still goes.
         t.Own().ItemId = 28203;
         t.F().FMarkC[0] = t.F().FMarkC[1] = t.F().FMarkC[2] = 1;
         t.Role().FEffectTimers[2]->FRunning = 1;
       },
       true, {}},
      {"the gate closed: the pill starts, nothing goes",
       [](FightRequests& t) {
         // The note without a send pins the order: the pill is handled before the release is
         // checked, so a closed gate does not hold the pill back.
         t.Own().ItemId = 28203;
         t.F().FMarkC[0] = t.F().FMarkC[1] = t.F().FMarkC[2] = 1;
         t.Role().FBattleEntryMark1 = 1;
         t.Own().Released = 0;
       },
       false, {"「练功丹」药效开始"}},
      {"the game master sees the effect and shape", [](FightRequests&) { SessionValue(&TWorldState::wb_GMFlag) = 1; }, true,
       {" ID: 100105 Style: 4"}},
      {"default effect 1 holds the action back", [](FightRequests& t) { t.Own().EffectId = 1; }, false, {}},
  };
  for (const auto& r : rows) {
    Restart();
    // The strike is armed before the row's changes, so a row can override it, as the last one does
    // with effect 1.
    ArmStrike(100105);
    r.arrange(*this);
    SendBattleAction(215, 0, 0);
    // The flag is put back to 0 after every send, so that the game master's note cannot turn up in
    // a later row.
    SessionValue(&TWorldState::wb_GMFlag) = 0;
    EXPECT_EQ(Sent().size(), r.sent ? 1u : 0u) << r.name;
    EXPECT_EQ(Said(), r.notes) << r.name;
  }
}

TEST_F(FightRequests, TwoActionsCloserThanTheirIntervalSendOne) {
  ArmStrike(100105);
  F().FArmedEffect = 100105;
  const int32_t interval = F().ActionInterval();
  // Besides checking that there is a pace at all, this keeps interval - 1 from going negative
  // before the cast to an unsigned tick count.
  ASSERT_GT(interval, 0);
  SendBattleAction(215, 0, 0);  // the first of a run always goes
  EXPECT_EQ(Sent().size(), 1u);
  clock.Advance(static_cast<uint64_t>(interval - 1));
  SendBattleAction(215, 0, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(wb_ActionPace.TooEarly, 1);
  clock.Advance(1);
  // Exactly one interval has passed since the action that went out. The refused try in between did
  // not start the wait anew, and this send clears its count.
  SendBattleAction(215, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(wb_ActionPace.TooEarly, 0);
}

TEST_F(FightRequests, AFirearmWithoutRoundsWarnsAndStillShoots) {
  ArmStrike(397401);
  Own().WeaponId = 14901;
  Own().GunTimer = new KTime;
  // The timer starts out running, so the 0 expected below shows that the shot stopped it.
  Own().GunTimer->FRunning = 1;
  Role().FGunState = 0x03;  // no rounds in bits 2..7
  Role().FGunLoaded = 1;
  F().FCmdState.Selection[0] = 3;
  SendBattleAction(215, 0, 0);
  EXPECT_EQ(Sent().size(), 1u);
  // The warning does not hold the shot back: one action goes out and one note is said.
  EXPECT_EQ(Said(), Strings{"已无弹药,请装填.."});
  EXPECT_EQ(Own().GunTimer->FRunning, 0);
  EXPECT_EQ(F().FCmdState.Selection[0], 0);  // one shot loaded: the command list is rebuilt
  EXPECT_EQ(wb_ActionPace.GunMarks, 1);
}

TEST_F(FightRequests, TheBombSiegeAndTheWarFieldNeverSendAnAction) {
  F().FBattleKind = 15;
  Own().EffectId = 800901;
  Own().Released = 1;
  Own().TargetY = 7;
  Own().TargetX = 8;
  SendBattleAction(215, 0, 0);
  // The short body ends in the target cell (7, 8). The effect, the keyed copy and the serial of an
  // ordinary action are not in it.
  EXPECT_EQ(SentHex(), Strings{"9B 26 07 08"});
  EXPECT_EQ(Own().Released, 0);
  Own().Y = 95;  // inside the safe zone
  Own().Released = 1;
  SendBattleAction(215, 1, 3);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Said(), Strings{"安全区域范围攻击无效"});

  F().FBattleKind = 19;
  ArmStrike(100105);
  Own().AimY = 5;
  Own().AimX = 6;
  SendBattleAction(215, 0, 0);
  // The raw form again, with 07 as its second byte where a move has 09. It ends in the target (20,
  // 21) and then the aim (5, 6), each number two bytes with the low one first.
  EXPECT_EQ(SentHex(), Strings{"D1 07 E9 03 00 00 E9 03 14 00 15 00 05 00 06 00"});
}

TEST_F(FightRequests, AGuardStrikesOnlyWithTheBattleFlagAndTheOwnRelease) {
  Npc().CharId = 38179;
  Npc().OwnerSlot = 0;
  Npc().EffectId = 100100;
  Npc().Action = 3;
  SendBattleAction(215, 1, 3);
  EXPECT_TRUE(Sent().empty());
  // Nothing was sent, yet the effect went from 100100 to 100101: the guard's effect is changed
  // before the gate is asked, so a refused strike leaves a trace on the unit.
  EXPECT_EQ(Npc().EffectId, 100101);
  Role().FBattleEntryMark1 = 1;
  Own().Released = 1;
  SendBattleAction(215, 1, 3);
  const Strings sent = SentHex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 14), "D7 E9 03 00 00");  // the owner's id
  EXPECT_EQ(Own().Released, 0);
  // Another run unit goes at once; some NPCs never strike on the wire.
  Npc().CharId = 44008;
  // The own release was spent by the guard's strike and is not given back, so this send shows that
  // the unit does without it.
  SendBattleAction(215, 1, 3);
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Npc().Action, 3);
  Npc().CharId = 44005;
  SendBattleAction(215, 1, 3);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FightRequests, TheNpcReportGoesOutAtTheSetUpOnTheSessionsCheckCount) {
  // A count of 4 takes in slots 0 to 3, and the unit stands in slot 3.
  F().FNpcCount = 4;
  Npc().Side = 2;
  // One unit: the check index (1 + the command's offset) mod 7 + 1 picks function 1.
  SendBattleAction(218, 0, 0);
  // The unit is reported by its id, its side 2 and its keyed cell 21 22; the plain cell (10, 11)
  // does not appear.
  EXPECT_EQ(SentHex(), Strings{"DA B1 00 00 00 01 61 04 03 02 01 02 21 22 00 00 00"});
  F().FBattleKind = 28;
  SendBattleAction(218, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "battle kind 28 sends no report";
  // Back to a kind other than 28, so that the silence below comes from the session's keys and not
  // from the battle kind.
  F().FBattleKind = 7;
  keys.M = 0;
  SendBattleAction(218, 0, 0);
  EXPECT_TRUE(Sent().empty()) << "nothing before the session's keys";
}

}  // namespace
