// The battle's end: which code the rules find, when it is reported and by which of the
// two requests, the end byte each request carries, and the short commands around it
// (stance, side, escape, the field reports) as they go on the wire.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/DZ.h"
#include "battle/FightCommandFixture.h"
#include "battle/FightEndRequests.h"
#include "platform/Random.h"
#include "scene/Fep_EventPack.h"
#include "world/FightState.h"

namespace {

using sender_test::ToHex;
using Strings = std::vector<std::string>;

// Drives the end rules against a manual clock. A test arranges the units and the battle's fields,
// then Evaluate moves time on and runs SendEndRequest once, so a case is judged by the codes that
// left and by the FEndCode that stayed behind. The base SetUp calls Restart virtually, so a test's
// first battle already has the live foe, the all-gone rule and the lone reporter set up below.
struct FightEnd : FightCommandBench {
  void Restart() override {
    FightCommandBench::Restart();
    F().FBattleKind = 1;
    F().FAllGoneRule = 1;
    // This client alone stands on its side: it reports the end.
    F().FSide1Count = 1;
    // The foe has to stand before a case begins: with FAllGoneRule on, an empty side 2 would
    // itself be an end.
    Foe(0);
  }
  // A live foe NPC of side 2 in Slot.
  Human& Foe(int32_t Slot) {
    Human& n = F().FNpcs[Slot];
    n.Used = 1;
    // Slot 0 gives 100'000'007 and slot 1 gives 100'100'007, so ids stay distinct while CharId is
    // 7 for both unless a row changes it.
    n.Id = 100'000'000 + Slot * 100'000 + 7;
    n.CharId = 7;
    n.Side = 2;
    n.Life = 100;
    // The count only grows: Foe(1) raises it from 1 to 2, and a later Foe(0) would leave it at 2.
    F().FNpcCount = static_cast<uint16_t>(std::max<int32_t>(F().FNpcCount, Slot + 1));
    F().MergeUnitLists();
    return n;
  }
  // Sets both signs of a fall, Down and a Life of 0, and merges the lists again. A row that
  // changes Life by hand has to call MergeUnitLists itself.
  void Fell(Human& U) {
    U.Down = 1;
    U.Life = 0;
    F().MergeUnitLists();
  }
  // One evaluation after Ms more milliseconds; the codes of what was sent.
  std::vector<int> Evaluate(uint64_t Ms) {
    // Time moves before the evaluation, so Evaluate(0) judges again at the same instant. Calls add
    // up: 5'001 and then 15'001 puts the second evaluation 20.002 s into the battle.
    clock.Advance(Ms);
    F().SendEndRequest();
    std::vector<int> codes;
    // Goes through uint8_t because char may be signed, in which case 229 would come out as -27.
    for (const std::string& m : Sent()) codes.push_back(static_cast<uint8_t>(m[0]));
    return codes;
  }
};

using Codes = std::vector<int>;

// Each row evaluates twice: once at 5.001 s, when a code may be found, and once after the row's
// wait, when it may be reported. Reporting adds 1000 to the code and keeps it, so 22 becomes 1022.
// An end click first turns 22 into 222 or 11 into 111, which shortens the wait from 15 s to one
// second. The wait must be exceeded, not just reached, hence 15'001 beside 15'000.
TEST_F(FightEnd, TheEndTableByKindCountsCodeTimeAndReporter) {
  const struct {
    const char* name;
    // A plain function pointer, so the row lambdas cannot capture anything and reach the bench
    // through their argument.
    void (*arrange)(FightEnd&);
    Codes first;           // sent by an evaluation 5.001 s into the battle
    uint16_t found;        // the code it leaves
    uint64_t wait;         // then this much later
    Codes later;           // sent by a second evaluation
    uint16_t last;
  } rows[] = {
      {"the foes stand: nothing", [](FightEnd&) {}, {}, 0, 20'000, {}, 0},
      {"all foes gone: 22 waits 15 s, then the reporter sends 229",
       [](FightEnd& t) { t.Fell(t.F().FNpcs[0]); }, {}, 22, 15'001, {229}, 1022},
      {"not yet after exactly 15 s", [](FightEnd& t) { t.Fell(t.F().FNpcs[0]); }, {}, 22, 15'000, {}, 22},
      {"another player of the own side: 230 for 22",
       [](FightEnd& t) {
         t.Fell(t.F().FNpcs[0]);
         t.F().FSide1Count = 2;
       },
       {}, 22, 15'001, {230}, 1022},
      {"the own side fell: the reporter sends 229 for 11",
       [](FightEnd& t) { t.Fell(t.Own()); }, {}, 11, 15'001, {229}, 1011},
      {"a defeat is never sent by a client that does not report",
       [](FightEnd& t) {
         t.Fell(t.Own());
         // Two players on the own side mean this client is not the reporter. For a win that only
         // changes the request to 230, but an unclicked defeat stays at 11 even after a minute.
         t.F().FSide1Count = 2;
       },
       {}, 11, 60'000, {}, 11},
      {"the end clicked: 222 after one second",
       [](FightEnd& t) {
         t.Fell(t.F().FNpcs[0]);
         t.F().FEndClicked = 1;
         t.F().FSide1Count = 3;
       },
       {}, 222, 1'001, {230}, 1222},
      {"the end clicked on a defeat: 111 after one second",
       [](FightEnd& t) {
         t.Fell(t.Own());
         t.F().FEndClicked = 1;
         // A count of 0 also fails the reporter test, yet the clicked defeat goes out by 230,
         // unlike the unclicked one above.
         t.F().FSide1Count = 0;
       },
       {}, 111, 1'001, {230}, 1111},
      {"kind 29 reports a defeat as 33, at once and by 230",
       [](FightEnd& t) {
         t.F().FBattleKind = 29;
         // The code is found and reported within the first evaluation, so the row already expects
         // 1033 there and nothing from the second.
         t.F().FEndRules[0].OnOwnDown = 1;
         t.Fell(t.Own());
       },
       {230}, 1033, 0, {}, 1033},
      {"kind 25: a defeat found before counts as clicked",
       [](FightEnd& t) {
         t.F().FBattleKind = 25;
         // No click is set here. The first evaluation leaves 11, and the second takes that earlier
         // defeat as clicked, so it goes as 111 after 1.001 s and ends as 1111.
         t.Fell(t.Own());
       },
       {}, 11, 1'001, {230}, 1111},
      {"kind 13 never sends 222",
       [](FightEnd& t) {
         t.F().FBattleKind = 13;
         t.F().SetEndCode(22);
         t.F().FEndClicked = 1;
       },
       {}, 222, 60'000, {}, 222},
      {"kind 14 never sends 22", [](FightEnd& t) {
         t.F().FBattleKind = 14;
         t.Fell(t.F().FNpcs[0]);
         t.F().FSide1Count = 2;
       },
       {}, 22, 60'000, {}, 22},
      {"the zone kinds count no sides: kind 11 finds nothing with its foes gone",
       [](FightEnd& t) {
         t.F().FBattleKind = 11;
         t.Fell(t.F().FNpcs[0]);
         t.Fell(t.Own());
       },
       {}, 0, 60'000, {}, 0},
      {"watching with one camp empty: 3 by 230", [](FightEnd& t) {
         t.F().FStage = 6;
         t.Fell(t.F().FNpcs[0]);
         // With the all-gone rule off, the 3 cannot come from the ordinary count of fallen foes.
         t.F().FAllGoneRule = 0;
         t.F().FSide1Count = 2;
       },
       {}, 3, 15'001, {230}, 1003},
      {"rule set 1: the own life at 1 is a fall", [](FightEnd& t) {
         t.F().FDecided = 1;
         // Down stays 0, so the fall is recognised by the life of 1 alone.
         t.Own().Life = 1;
         t.F().MergeUnitLists();
       },
       {}, 11, 15'001, {229}, 1011},
      {"an entry-1 time rule: 22 after its seconds", [](FightEnd& t) { t.F().FEndRules[1].HoldSeconds = 5; }, {},
       22, 15'001, {229}, 1022},
      {"an entry-0 goal cell: 11 on it", [](FightEnd& t) {
         // Column 21, row 20 is where the fixture puts the own unit, so the goal is met without a
         // move.
         t.F().FEndRules[0].CellX = 21;
         t.F().FEndRules[0].CellY = 20;
         t.Own().ActFlag = 1;
       },
       {}, 11, 15'001, {229}, 1011},
      {"an entry-1 fallen NPC: 22", [](FightEnd& t) {
         t.F().FEndRules[1].NpcDownId = 9;
         // The foe in slot 0 still stands, so this 22 comes from the fallen-NPC rule and not from
         // the all-gone rule.
         Human& n = t.Foe(1);
         n.CharId = 9;
         t.Fell(n);
       },
       {}, 22, 0, {}, 22},
      {"an entry-0 watched NPC hurt to its life: 11", [](FightEnd& t) {
         t.F().FEndRules[0].BossId = 7;
         // The foe's life is exactly 100, so reaching the limit is enough; it need not drop below
         // it.
         t.F().FEndRules[0].BossLife = 100;
         t.F().FNpcs[0].HurtTicks = 3;
       },
       {}, 11, 0, {}, 11},
      {"the own fall with its rule: 1, reported by nobody", [](FightEnd& t) {
         t.F().FEndRules[0].OnOwnDown = 1;
         t.F().FBattleKind = 28;
         t.Fell(t.Own());
       },
       {}, 1, 60'000, {}, 1},
  };
  for (const auto& r : rows) {
    // The clock is not set back between rows. Times count from the new battle that Restart makes,
    // not from the start of the test.
    Restart();
    r.arrange(*this);
    EXPECT_EQ(Evaluate(5'001), r.first) << r.name;
    EXPECT_EQ(F().FEndCode, r.found) << r.name;
    EXPECT_EQ(Evaluate(r.wait), r.later) << r.name;
    EXPECT_EQ(F().FEndCode, r.last) << r.name;
  }
}

TEST_F(FightEnd, NothingInTheFirstFiveSecondsUnlessNowAndTheEscapeGoesAtOnce) {
  Fell(F().FNpcs[0]);
  EXPECT_EQ(Evaluate(5'000), Codes{});
  EXPECT_EQ(F().FEndCode, 0);
  // Lifts the five-second hold for one evaluation and is used up by it. It does not shorten the 15
  // s countdown: the 22 is found but not sent.
  F().FEndNow = 1;
  EXPECT_EQ(Evaluate(0), Codes{});
  EXPECT_EQ(F().FEndCode, 22);
  EXPECT_EQ(F().FEndNow, 0);
  // An escape's code 6 goes on the same evaluation, by the reporter's 229.
  Restart();
  F().SetEndCode(6);
  F().FEndNow = 1;
  EXPECT_EQ(Evaluate(0), Codes{229});
  EXPECT_EQ(F().FEndCode, 1006);
  // Reported: never evaluated again.
  F().FEndNow = 1;
  EXPECT_EQ(Evaluate(60'000), Codes{});
  EXPECT_EQ(F().FEndCode, 1006);
}

TEST_F(FightEnd, AFoeJoiningDuringTheCountdownCancelsTheCode) {
  Fell(F().FNpcs[0]);
  EXPECT_EQ(Evaluate(5'001), Codes{});
  EXPECT_EQ(F().FEndCode, 22);
  clock.Advance(10'000);
  // Only the notification is given; no unit is added to the field. The fallen foe therefore still
  // leaves side 2 empty, and the later evaluation can find 22 again.
  F().OnFoeJoined(1);  // the own side: nothing
  EXPECT_EQ(F().FEndCode, 22);
  F().OnFoeJoined(2);
  EXPECT_EQ(F().FEndCode, 0);
  // The foe stands: the countdown begins again when the code is found again.
  EXPECT_EQ(Evaluate(6'000), Codes{});
  EXPECT_EQ(F().FEndCode, 22);
  // 30 s have passed since the first finding but only 14 s since the second, so silence here shows
  // that the countdown restarted. The next 1.001 s takes it past 15 s.
  EXPECT_EQ(Evaluate(14'000), Codes{});
  EXPECT_EQ(Evaluate(1'001), Codes{229});
}

TEST_F(FightEnd, TheKeyedCodeAndTheReporterPatterns) {
  Role().SetId(1234);
  F().FRandIndex = 0;
  F().SetEndCode(11);
  // The key is the role's id mod 200: 1234 mod 200 = 34, and 34 xor 11 = 41.
  EXPECT_EQ(F().FEndCodeKeyed, 41);
  const struct {
    uint8_t side;
    uint16_t a, b, c;
    bool reports;
  } rows[] = {{1, 1, 0, 0, true},  {2, 0, 1, 0, true},  {3, 0, 0, 1, true},  {1, 0, 1, 0, false},
              {2, 1, 1, 0, false}, {4, 0, 0, 2, false}, {1, 1, 0, 1, false}, {0, 0, 0, 0, false}};
  // A client reports when the count for its own side is exactly 1 and the other two are 0. Side 3
  // is counted in FOtherSideCount; side 4 with a count of 2 there does not report.
  for (const auto& r : rows) {
    Own().Side = r.side;
    F().FSide1Count = r.a;
    F().FSide2Count = r.b;
    F().FOtherSideCount = r.c;
    EXPECT_EQ(F().IsEndReporter(), r.reports) << int{r.side} << ": " << r.a << r.b << r.c;
  }
}

// Stands in for the random draw, so the drawn bytes become fixed: 4 + 2 = 6 and 6 xor 12 = 10, or
// 3 + 2 = 5 and 5 xor 12 = 9.
int32_t Draw2() { return 2; }

TEST_F(FightEnd, TheEndByteByThePhaseDigit) {
  // K = 1001: m = (1001 + 271) mod 30 = 12; the keyed code gives back the code.
  const int64_t k = 1001;
  // Xor with the same key undoes itself: 1001 mod 200 = 1, so 11 is keyed to 10, and 10 xor 1 is
  // 11 again.
  const auto keyed = [&](uint16_t Code) { return static_cast<uint16_t>((k % 200) ^ Code); };
  const struct {
    uint16_t code;
    uint8_t b229, b230;
  } rows[] = {
      {11, 12, 12 ^ 2}, {111, 12, 12 ^ 2}, {22, 12 ^ 1, 12}, {222, 12 ^ 1, 12},
      {33, (4 + 2) ^ 12, 12}, {3, (4 + 2) ^ 12, 12}, {6, 12, 12 ^ 1}, {0, (4 + 2) ^ 12, (3 + 2) ^ 12},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(EndRequestByte(229, k, keyed(r.code), Draw2), r.b229) << r.code;
    EXPECT_EQ(EndRequestByte(230, k, keyed(r.code), Draw2), r.b230) << r.code;
  }
}

TEST_F(FightEnd, TheEndRequestsOnTheWireAndTheBattleWaitTheyClear) {
  TFep_EventPack events;
  wb_EventPack = &events;
  const struct {
    uint8_t code;
    uint16_t end;
    uint8_t decided;
    std::string body;
    bool clears;
  } rows[] = {
      {229, 22, 0, "E5 0D 01 00 00 00 66", false},
      {229, 11, 0, "E5 0C 01 00 00 00 66", true},
      {230, 22, 0, "E6 0C 01 00 00 00 61", false},
      {230, 6, 0, "E6 0D 01 00 00 00 61", true},
      {230, 6, 1, "E6 0D 01 00 00 00 61", false},
      // The decided battle sends a lost end as the plain m.
      {230, 11, 1, "E6 0C 01 00 00 00 61", false},
      {230, 11, 0, "E6 0E 01 00 00 00 61", false},
  };
  for (const auto& r : rows) {
    // Every body expects serial 1, which holds only because each row starts with a fresh request
    // builder.
    Restart();
    wb_EventPack = &events;
    // The event pack is shared by all rows, so the wait is set again; otherwise a row that cleared
    // it would make the next one look as if it had cleared it too.
    events.FBattleWait = 1;
    F().FDecided = r.decided;
    F().SetEndCode(r.end);
    SendBattleAction(r.code, 0, 0);
    EXPECT_EQ(SentHex(), Strings{r.body}) << int{r.code} << " " << r.end;
    EXPECT_EQ(events.FBattleWait == 0, r.clears) << int{r.code} << " " << r.end;
  }
  // A drawn byte: 229 of a phase ending in 3 is (4..7) xor m and clears nothing.
  Restart();
  wb_EventPack = &events;
  events.FBattleWait = 1;
  GlobalRandom().SetSeed(5);
  // A second generator on the same seed foretells the draw. This works only while nothing else
  // draws from the global one between SetSeed and the send.
  TRandom copy(5);
  const int drawn = copy.Random(4);
  F().SetEndCode(33);
  SendBattleAction(229, 0, 0);
  const Strings sent = SentHex();
  ASSERT_EQ(sent.size(), 1u);
  // In the hex text "E5 " takes three characters, so the end byte is the two digits at position 3.
  EXPECT_EQ(sent[0].substr(3, 2), ToHex(std::string(1, static_cast<char>((4 + drawn) ^ 12))));
  EXPECT_EQ(events.FBattleWait, 1);
  wb_EventPack = nullptr;
}

TEST_F(FightEnd, TheShortCommandsHaveTheirGoldenBodies) {
  TDZ scene;
  // Goes out low byte first, as the 02 01 in the bodies of 210 and 217.
  scene.FRequest.BattleNo = 0x0102;
  wb_DZ = &scene;
  const struct {
    const char* name;
    void (*arrange)(FightEnd&);
    uint8_t code, mode;
    int32_t param;
    Strings expected;
  } rows[] = {
      {"own stance: id, command, serial, check", [](FightEnd& t) { t.Own().QueuedCommand = 7; }, 222, 0, 0,
       {"DE E9 03 00 00 07 01 00 00 00 64"}},
      {"a run unit's stance",
       [](FightEnd& t) {
         // The id is built as in Foe: 100'000'000 + 4 x 100'000 + 58120. For this command mode 1
         // picks a run unit and the parameter is its slot.
         t.F().FNpcs[4].Id = 100'458'120;
         t.F().FNpcs[4].QueuedCommand = 9;
       },
       222, 1, 4, {"DE 88 DE FC 05 09 01 00 00 00 62"}},
      {"the run units 60882..60891 never send a stance", [](FightEnd& t) { t.F().FNpcs[4].Id = 100'460'885; }, 222, 1,
       4, {}},
      {"kind 14 holds the resting 58120",
       [](FightEnd& t) {
         // The same unit and command as in the sent row above; only the battle kind differs, and
         // it alone holds the stance back.
         t.F().FBattleKind = 14;
         t.F().FNpcs[4].Id = 100'458'120;
         t.F().FNpcs[4].QueuedCommand = 9;
       },
       222, 1, 4, {}},
      {"side change", [](FightEnd& t) { t.Own().Side = 3; }, 214, 0, 0, {"D6 E9 03 00 00 03 64"}},
      {"battle number and grid size", [](FightEnd& t) { t.F().FGridLast = 40; }, 210, 0, 0,
       {"D2 02 01 00 00 29"}},
      {"the fight object's byte", [](FightEnd& t) { t.F().FFightObjectByte = 9; }, 219, 0, 0, {"DB 09"}},
      {"no fight object byte in kind 28", [](FightEnd& t) { t.F().FBattleKind = 28; }, 219, 0, 0, {}},
      {"the deployment cells: none qualifies", [](FightEnd&) {}, 217, 0, 0, {"D9 02 01 67"}},
      {"the deployment cells in their loop order",
       [](FightEnd& t) {
         // Marked out of order on purpose: the body lists [2][1], [3][1], [1][2], so the second
         // index is the outer loop and the first the inner one. Each cell is written as b, then a.
         for (auto [b, a] : {std::pair{3, 1}, std::pair{1, 2}, std::pair{2, 1}}) {
           t.F().FTerrain[b][a].Open = 1;
           t.F().FTerrain[b][a].EscapeCell = 1;
         }
         t.F().FGridLast = 5;
       },
       217, 0, 0, {"D9 02 01 67 02 01 03 01 01 02"}},
      // The check's sum is negative for every art: its remainder gives check byte 0.
      {"the formation art", [](FightEnd& t) { t.Own().FormationArt = 101901; }, 236, 0, 0,
       {"EC 0D 8E 01 00 00"}},
      {"the frame lag", [](FightEnd& t) { t.F().FMaxLagTicks = 4; }, 237, 0, 0, {"ED 04"}},
      {"ready", [](FightEnd&) {}, 238, 0, 0, {"EE 62"}},
      {"the charge byte", [](FightEnd&) {}, 245, 1, 0, {"F5 01"}},
      {"formation withdrawn", [](FightEnd&) {}, 232, 0, 0, {"E8 00 67"}},
      {"formation formed, with no marked cell: two bytes", [](FightEnd&) {}, 232, 1, 0, {"E8 01 61"}},
  };
  for (const auto& r : rows) {
    Restart();
    r.arrange(*this);
    Own().Released = 7;
    SendBattleAction(r.code, r.mode, r.param);
    EXPECT_EQ(SentHex(), r.expected) << r.name;
  }
  wb_DZ = nullptr;
}

TEST_F(FightEnd, TheEscapeCommand) {
  const struct {
    const char* name;
    void (*arrange)(FightEnd&);
    Strings expected;
    Strings notes;
  } rows[] = {
      {"sent", [](FightEnd&) {}, {"F9"}, {}},
      {"kind 15 from row 93", [](FightEnd& t) {
         t.F().FBattleKind = 15;
         t.Own().Y = 93;
       },
       {"F9"}, {}},
      {"kind 15 elsewhere", [](FightEnd& t) { t.F().FBattleKind = 15; }, {}, {"此处非逃离点"}},
  };
  for (const auto& r : rows) {
    Restart();
    r.arrange(*this);
    // Set before every attempt, because the command must clear it when the escape is refused as
    // well as when it is sent.
    F().FEscaping = 1;
    SendBattleAction(249, 0, 0);
    EXPECT_EQ(SentHex(), r.expected) << r.name;
    EXPECT_EQ(Said(), r.notes) << r.name;
    EXPECT_EQ(F().FEscaping, 0) << r.name;
  }
}

}  // namespace

namespace {

// The end rules are the fight start's: the start-rule byte picks the rule set, the
// start's first flag and an event's conditions make the first rule, the event's
// effects the second; the all-gone rule is not the start's.
TEST_F(FightEnd, TheFightStartGivesTheEndRules) {
  // A reference into the current battle's setup, so what is filled in below is what TakeStartRules
  // reads.
  TDZ_StartSetup& s = F().FSetup;
  s.FirstFlag = 1;
  s.StartRule = 1;
  // The first side's values feed the losing rule: Values[0] is the NPC whose fall loses the
  // battle, and Values[1] the seconds to hold.
  s.Sides[0].Values[0] = 12345;
  s.Sides[0].Values[1] = 300;
  s.Second.Flag = 1;
  s.Second.Value = 7;
  s.Second.Word = 20;
  s.Second.Pair[0] = 12;
  s.Second.Pair[1] = 34;
  s.Second.Value2 = 10000;
  s.Second.Long = 1'000'000;
  F().FEndRules[0].CellX = 9;  // left from before
  F().TakeStartRules();
  const TDZ_Fight::TEndRule& lose = F().FEndRules[0];
  const TDZ_Fight::TEndRule& win = F().FEndRules[1];
  EXPECT_EQ(F().FDecided, 1) << "the start-rule byte";
  EXPECT_EQ(lose.OnOwnDown, 1) << "the start's first flag";
  EXPECT_EQ(lose.NpcDownId, 12345);
  EXPECT_EQ(lose.HoldSeconds, 300);
  EXPECT_EQ(lose.CellX, 0) << "the start gives the first rule no goal cell";
  EXPECT_EQ(lose.BossId, 0);
  EXPECT_EQ(win.OnOwnDown, 0) << "the own fall is the first rule's alone";
  EXPECT_EQ(win.NpcDownId, 7);
  EXPECT_EQ(win.HoldSeconds, 20);
  EXPECT_EQ(win.CellX, 12);
  EXPECT_EQ(win.CellY, 34);
  EXPECT_EQ(win.BossId, 10000);
  EXPECT_EQ(win.BossLife, 1'000'000);
  // Restart had set it to 1, so an unchanged 1 shows that TakeStartRules does not touch it.
  EXPECT_EQ(F().FAllGoneRule, 1) << "left as it was";

  // Without the all-gone rule the foe's fall ends the battle only when the start names
  // it as the win.
  for (const uint16_t named : {uint16_t{0}, uint16_t{7}}) {
    // Replaces the battle that s, lose and win refer to, so none of them may be used from here on.
    Restart();
    F().FAllGoneRule = 0;
    // 7 is the CharId Foe gives the unit in slot 0, so its fall meets the win rule; 0 names
    // nobody, and the same fall then leaves the code at 0.
    F().FSetup.Second.Value = static_cast<int16_t>(named);
    F().TakeStartRules();
    Fell(F().FNpcs[0]);
    clock.Advance(6000);
    F().SendEndRequest();
    EXPECT_EQ(F().FEndCode, named != 0 ? 22 : 0) << named;
  }
}

}  // namespace
