// The request builder: golden bytes per request, with the serial step pinned to 1
// and a fake key state (M = 7, accessor k gives 0x60 + k), so each check byte
// shows which accessor was chosen.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/Commute.h"
#include "engine/util/TextUtils.h"
#include "net/requests/AccountRequests.h"
#include "net/requests/GMRequests.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RaceRoutes.h"
#include "platform/HostNull.h"
#include "support/SenderWorld.h"
#include "support/SenderFixture.h"
#include "engine/util/FrameClock.h"

namespace {

using namespace sender_test;

// Each row pairs a call with the messages it must queue. In the expected strings a pair of hex
// digits is one byte, and a quote starts literal text that runs to the next space. Numbers go low
// byte first, so 0x01020304 is written 04 03 02 01. An empty list means the call must send
// nothing, as for a skill deletion without a name. Letter case matters: the login and second
// password texts arrive in lower case without spaces, while the texts of a role deletion keep
// their capitals.
TEST_F(MsgSender, GoldenRequests) {
  // A member is an id followed by x and y: {7, 110, 210} goes out as 07 00 00 00, 6E 00, D2 00, a
  // four-byte id and two-byte coordinates.
  const TGroupMember two[] = {{7, 110, 210}, {8, 90, 190}};
  const TGroupMember one[] = {{7, 1, 2}};
  // 0x100 has its set bit in the second byte, so the id list row also proves the byte order, which
  // an id of 1 alone would show less clearly.
  const int64_t ids[] = {1, 0x100};
  // The rows expect fresh state: those that carry a serial expect 1, and the change scene rows
  // with a moved clock sit beside one without. That pair pins a strict limit: 1,800,001 ms after
  // the start adds a trailing 01, exactly 1,800,000 ms does not. The walk to (0, 0) sends nothing
  // because a new sender already holds that as its last target.
  const std::vector<TRow> rows = {
      {"login", [&](auto& m) { SendLogin(m, "Ab 12", "", launchAccount); },
       {"01 00 0A 00 'ab00000012 00 00 05 00 'v1.2a"}},
      {"session check", [&](auto& m) { SendSessionCheck(m, transferTarget); },
       {"18 C9 00 00 00 1D 05 00 00 00 04 03 02 01"}},
      {"enter world", [](auto& m) { SendEnterWorld(m, 1, ""); }, {"19 01"}},
      {"create role", [](auto& m) { SendCreateRole(m, 2, "abc"); }, {"20 02 'abc"}},
      {"mode switch", [](auto& m) { SendModeSwitch(m, 3); }, {"76 03"}},
      {"referrer", [](auto& m) { SendReferrer(m, 0x01020304, 10); }, {"79 04 03 02 01 0F 00 00 00"}},
      {"second password", [](auto& m) { SendSecondPassword(m, "Ab C", "X1"); }, {"58 03 00 'abc 02 00 'x1"}},
      {"real-name registration", [](auto& m) { SendRealNameRegistration(m, "LI Si", "11010519491231002X"); },
       {"01 01 04 00 'lisi 12 00 '11010519491231002x"}},
      {"set password", [](auto& m) { SendSetPassword(m, "A", "B C", ""); }, {"14 01 00 'a 02 00 'bc 00 00"}},
      {"delete role", [](auto& m) { SendDeleteRole(m, "PW", "CODE"); }, {"33 01 02 'PW 'CODE"}},
      {"betray sect", [](auto& m) { SendBetraySect(m, "PW", "C"); }, {"67 01 00 00 00 02 'PW 01 'C"}},
      {"delete skill", [](auto& m) { SendDeleteSkill(m, "P", "C", "art", 9); }, {"6A 09 01 'P 01 'C 'art"}},
      {"delete skill without a name", [](auto& m) { SendDeleteSkill(m, "P", "C", "", 9); }, {}},
      {"leave game", [](auto& m) { SendLeaveGame(m); }, {"05"}},
      {"game-master command", [&](auto& m) { SendGMCommand(m, 0x01020304, 15, ""); }, {"73 04 03 02 01 0F"}},
      {"peer address, not connected", [](auto& m) { SendPeerAddress(m); }, {"02 FF"}},
      {"pending request", [](auto& m) { SendPendingRequest(m, 0x0A0B0C0D); }, {"1A 0D 0C 0B 0A"}},
      {"nickname", [](auto& m) { SendNickname(m, "nick"); }, {"13 'nick"}},
      {"id list", [&](auto& m) { SendIdList(m, ids); }, {"6D 02 01 00 00 00 00 01 00 00"}},
      {"command w", [](auto& m) { SendCommandW(m); }, {"77"}},
      {"card recharge", [](auto& m) { SendCardRecharge(m, "c", "p", 1); }, {}},
      {"timed effect end", [](auto& m) { SendTimedEffectEnd(m); }, {}},
      // 100 + 200 + 7 = 307; 307 mod 7 = 6: accessor 7.
      {"walk", [](auto& m) { SendWalk(m, 100, 200, 3); }, {"07 01 64 00 C8 00 03 67"}},
      {"walk to the starting target", [](auto& m) { SendWalk(m, 0, 0, 1); }, {}},
      {"group walk", [&](auto& m) { SendGroupWalk(m, 100, 200, 2, two); },
       {"07 02 64 00 C8 00 02 07 00 00 00 6E 00 D2 00 08 00 00 00 5A 00 BE 00"}},
      // Distance from (0, 0) to the own figure at (100, 200): 223; 705 mod 7 = 5.
      {"walk report", [&](auto& m) { SendWalkReport(m, 10, 20, 300, 400, own, Race()); },
       {"06 0A 00 14 00 2C 01 90 01 DF 00 66"}},
      {"walk report after a reset", [&](auto& m) { m.ResetWalkTarget(); SendWalkReport(m, 10, 20, 300, 400, own, Race()); },
       {"06 0A 00 14 00 2C 01 90 01 00 00 66"}},
      // Serial 1: 100 + 200 + 1 = 301, mod 7 = 0: accessor 1.
      {"change scene", [](auto& m) { SendChangeScene(m, 1000, 100, 200, 4); },
       {"08 01 00 00 00 E8 03 64 00 C8 00 04 61"}},
      {"change scene after half an hour",
       [](auto& m) { wb_NowTime += 1'800'001; SendChangeScene(m, 1000, 100, 200, 4); },
       {"08 01 00 00 00 E8 03 64 00 C8 00 04 61 01"}},
      {"change scene at exactly half an hour",
       [](auto& m) { wb_NowTime += 1'800'000; SendChangeScene(m, 1000, 100, 200, 4); },
       {"08 01 00 00 00 E8 03 64 00 C8 00 04 61"}},
      // 100 + 400 + 1 = 501, mod 7 = 4: accessor 5.
      {"rechange scene", [](auto& m) { SendRechangeScene(m, 1000, 100, 200, 4); },
       {"5D E8 03 64 00 C8 00 04 01 00 00 00 65"}},
      {"scene event", [](auto& m) { SendSceneEvent(m, 3); }, {"12 03"}},
      {"action ack", [](auto& m) { SendActionAck(m); }, {"72"}},
      {"scene ping 1", [](auto& m) { SendScenePing1(m); }, {"57 01 01 00 00 00 64"}},
      {"scene ping 2", [](auto& m) { SendScenePing2(m); }, {"57 02 01 00 00 00 62"}},
      {"group place", [&](auto& m) { SendGroupPlace(m, std::span(two, 1)); }, {"2E 07 00 00 00 6E 00 D2 00"}},
      // 500 + 2 + 1 = 503, mod 7 = 6: accessor 7.
      {"group action", [&](auto& m) { SendGroupAction(m, 500, 2, one); },
       {"2F 01 00 00 00 F4 01 02 67 07 00 00 00 01 00 02 00"}},
      {"group action 2", [&](auto& m) { SendGroupAction2(m, 500, 2, one); },
       {"2F 01 00 00 00 F4 01 02 67 07 00 00 00 01 00 02 00"}},
  };
  ExpectGolden(rows);
}

// The whole part is taken toward zero, so -1234.9 becomes -1234. As 1234 = 5 * 241 + 29, C++'s own
// remainder would be -29; the byte must be the non-negative 241 - 29 = 212, which is D4 on the
// wire.
TEST_F(MsgSender, TheSessionByteOfANegativeRunningValue) {
  keys.Running = -1234.9;  // whole part -1234; -1234 mod 241 = 212
  SendSessionCheck(*s, transferTarget);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"18 C9 00 00 00 D4 05 00 00 00 04 03 02 01"});
}

// M is the divisor of the check byte rule, so at 0 there is no remainder to take and a request
// that needs the byte has to be dropped before it is built.
TEST_F(MsgSender, NothingNeedingACheckByteIsSentBeforeTheFirstSeed) {
  keys.M = 0;
  EXPECT_FALSE(SendWalk(*s, 100, 200, 3));  // not queued: a waiting report stays
  SendWalkReport(*s, 1, 2, 3, 4, own, Race());
  SendChangeScene(*s, 1, 2, 3, 4);
  SendRechangeScene(*s, 1, 2, 3, 4);
  SendScenePing1(*s);
  SendScenePing2(*s);
  SendGroupAction(*s, 1, 2, {});
  EXPECT_TRUE(Sent().empty());
  // A dropped request must not use up a serial. If the serial were taken before the key state is
  // tested, the change scene and ping calls above would have moved it.
  EXPECT_EQ(s->GetSerial(), 0);  // no serial was taken either
  SendSceneEvent(*s, 1);  // no check byte: goes
  EXPECT_EQ(Sent().size(), 1u);
}

// The accessor number is the remainder by M plus one, and accessors 1 to 12 give a byte while a
// number outside that range gives 0. With M = 7 and 13 the remainder is 6, so accessor 7 answers
// 0x67. The signed form keeps C++'s negative remainders: -8 leaves -1, which leads to accessor 0.
TEST_F(MsgSender, TheCheckByteRule) {
  EXPECT_EQ(*s->CheckSigned(13), 0x67);  // 13 mod 7 = 6: accessor 7
  EXPECT_EQ(*s->CheckSigned(-1), 0);     // remainder -1: accessor 0
  EXPECT_EQ(*s->CheckSigned(-2), 0);     // below -1: also 0
  EXPECT_EQ(*s->CheckSigned(-8), 0);
  EXPECT_EQ(*s->CheckSigned(0xFFFFFFFFll), 0);  // a signed selector: -1
  // The same 32 bits read as unsigned stay positive: 4,294,967,295 mod 7 = 3, so accessor 4 gives
  // 0x64, where the signed form gave 0.
  EXPECT_EQ(*s->CheckUnsigned(0xFFFFFFFFu), 0x60 + static_cast<int>(0xFFFFFFFFu % 7) + 1);
  keys.M = 20;
  EXPECT_EQ(*s->CheckSigned(11), 0x6C);  // accessor 12
  EXPECT_EQ(*s->CheckSigned(12), 0);     // accessor 13
  // With M = 1 the remainder is 0 for whatever value comes in, so accessor 1 is the sole choice.
  keys.M = 1;
  for (int e : {0, 5, 1000}) EXPECT_EQ(*s->CheckSigned(e), 0x61);
}

// A value too wide for its field throws instead of being cut down. Coordinates and map numbers
// have two bytes, so 70,000 is refused, and the lengths and the id count have one byte, so 256 is
// one too many.
TEST_F(MsgSender, RefusedFieldsQueueNothing) {
  EXPECT_THROW(SendWalk(*s, 70'000, 1, 0), std::out_of_range);
  EXPECT_THROW(SendWalk(*s, -1, 1, 0), std::out_of_range);
  EXPECT_THROW(SendDeleteRole(*s, std::string(256, 'p'), "c"), std::out_of_range);
  EXPECT_THROW(SendBetraySect(*s, "p", std::string(256, 'c')), std::out_of_range);
  EXPECT_THROW(SendReferrer(*s, 1, 0xFFFFFFFFll), std::out_of_range);
  EXPECT_THROW(SendEnterWorld(*s, 256, ""), std::out_of_range);
  const std::vector<int64_t> many(256, 1);
  EXPECT_THROW(SendIdList(*s, many), std::out_of_range);
  EXPECT_THROW(SendChangeScene(*s, 70'000, 1, 1, 1), std::out_of_range);
  EXPECT_TRUE(Sent().empty());
  // The refused scene change must leave the serial alone, and the refused walks must not be
  // remembered as the last target; otherwise a later valid walk to that place could be taken for a
  // repeat.
  EXPECT_EQ(s->GetSerial(), 0);
  EXPECT_EQ(s->FLastWalkX, 0);
}

// The fixture pins the step to 1, so this test makes its own sender. The first step is measured
// from 0, the serial a new sender starts at, and 200 draws leave practically no chance that one of
// five evenly drawn steps is missed.
TEST_F(MsgSender, SerialsStepByOneToFiveAndStayOneOnTheSecondSocket) {
  Twb_MsgSender real;  // the program's random steps
  std::set<int> steps;
  int32_t last = 0;
  for (int i = 0; i < 200; ++i) {
    const int32_t next = real.NextSerial();
    steps.insert(next - last);
    last = next;
  }
  EXPECT_EQ(steps, (std::set<int>{1, 2, 3, 4, 5}));
  commute.FUseSecondSocket = true;
  EXPECT_EQ(real.NextSerial(), 1);
  EXPECT_EQ(real.NextSerial(), 1);
  EXPECT_EQ(real.GetSerial(), 1);
  // Back to the first socket before the overflow check: on the second one NextSerial would just
  // answer 1 and never reach the limit.
  commute.FUseSecondSocket = false;
  // From the largest 32-bit value even a step of 1 does not fit, so the result is an error
  // whichever step is drawn, and the serial does not wrap to a negative number.
  real.SetSerial(0x7FFFFFFF);
  EXPECT_THROW(real.NextSerial(), std::overflow_error);
}

// Walks and walk reports share one remembered target, and a request to that same target is
// dropped. Sent() hands over what was queued since the last call and empties the queue, so each
// count below covers just the call before it.
TEST_F(MsgSender, WalksAndReportsToTheSameGoalAreSuppressed) {
  EXPECT_TRUE(SendWalk(*s, 5, 5, 1));  // queued: it supersedes the waiting report
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_FALSE(SendWalk(*s, 5, 5, 2));  // the last target: nothing, and the waiting report stays
  EXPECT_TRUE(Sent().empty());
  SendWalkReport(*s, 0, 0, 5, 5, own, Race());  // the walk's goal is the last target too
  EXPECT_TRUE(Sent().empty());
  // A report to a new goal is sent and makes (9, 9) the target. The next one starts from (1, 1)
  // but has the same goal, so it is dropped: the start does not count.
  SendWalkReport(*s, 0, 0, 9, 9, own, Race());
  EXPECT_EQ(Sent().size(), 1u);
  SendWalkReport(*s, 1, 1, 9, 9, own, Race());
  EXPECT_TRUE(Sent().empty());
  // Without the reset the walk to (9, 9) would be dropped as a repeat of the last report.
  s->ResetWalkTarget();
  SendWalk(*s, 9, 9, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

// A plain report has 12 bytes: the code, four two-byte coordinates, the distance and the check
// byte. The fourth and eighth carry one more. The goal's x changes with i, because repeated goals
// would be dropped and would not advance the pattern.
TEST_F(MsgSender, EveryFourthReportCarriesTheMarker) {
  std::vector<size_t> lengths;
  for (int i = 0; i < 8; ++i) {
    SendWalkReport(*s, 0, 0, 10 + i, 10, own, Race());
    for (const std::string& m : Sent()) lengths.push_back(m.size());
  }
  EXPECT_EQ(lengths, (std::vector<size_t>{12, 12, 12, 13, 12, 12, 12, 13}));
}

TEST_F(MsgSender, TheReportDistanceDoesNotOverflow) {
  s->FLastWalkX = 1;
  s->FReportX = 0;
  s->FReportY = 0;
  own.X = 50'000;  // 50,000² overflows 32 bits but is a fine distance
  own.Y = 0;
  SendWalkReport(*s, 0, 0, 1, 2, own, Race());
  const auto a = Sent();
  ASSERT_EQ(a.size(), 1u);
  // The distance follows the code byte and four two-byte coordinates, so it starts at index 9.
  // 50,000 is 0xC350, low byte first 50 C3.
  EXPECT_EQ(ToHex(a[0].substr(9, 2)), "50 C3");  // 50,000
  // From -30,000 to 60,000 is 90,000, above the 65,535 a two-byte field holds. Cutting off the
  // high bits would give 24,464, so the expected 20,000 shows a replacement value and not a
  // wrapped one.
  s->FReportX = -30'000;
  own.X = 60'000;  // 90,000 does not fit the field
  SendWalkReport(*s, 0, 0, 3, 4, own, Race());
  const auto b = Sent();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(ToHex(b[0].substr(9, 2)), "20 4E");  // 20,000
}

// Puts the own figure on the race map at checkpoint 1 of route 1 with the finish still open. Route
// and checkpoint count from 1, while the table is indexed from 0.
struct RaceCourse : MsgSender {
  void SetUp() override {
    MsgSender::SetUp();
    own.MapNo = kRaceMap;
    race.Route = 1;
    race.Checkpoint = 1;
    race.FinishOpen = 1;
  }
  // Places the own figure and reports a walk from (1, 2) to a new goal.
  std::vector<std::string> ReportAt(int32_t x, int32_t y) {
    own.X = x;
    own.Y = y;
    SendWalkReport(*s, 1, 2, static_cast<int32_t>(goal), 7, own, Race());
    ++goal;
    return SentHex();
  }
  // Raised after each report so that none is dropped for repeating its goal. It shows in the
  // bytes: 100 is 64 00 in the first report and 101 is 65 00 in the second.
  int goal = 100;
};

TEST_F(RaceCourse, TheTableHoldsItsKnownRows) {
  const auto& r = wb_RaceRoutes;
  auto same = [](const TRaceCheckpoint& c, int x, int y, int kind) { return c.X == x && c.Y == y && c.Kind == kind; };
  EXPECT_TRUE(same(r[0][0], 7392, 2352, 3));
  EXPECT_TRUE(same(r[0][1], 8688, 2064, 11));
  EXPECT_TRUE(same(r[0][2], 8208, 1680, 1));
  EXPECT_TRUE(same(r[0][3], 0, 0, 255)) << "checkpoints the client does not know are none";
  EXPECT_TRUE(same(r[0][74], 7104, 2448, 0));
  EXPECT_TRUE(same(r[1][27], 7248, 2928, 0));
  EXPECT_TRUE(same(r[2][26], 7248, 2928, 0));
  EXPECT_TRUE(same(r[3][0], 7728, 2448, 7));
  EXPECT_TRUE(same(r[3][24], 7104, 2448, 0));
  EXPECT_TRUE(same(r[1][28], 0, 0, 255));
  EXPECT_TRUE(same(r[3][74], 0, 0, 255));
  for (const auto& route : r)
    for (const auto& c : route) EXPECT_TRUE(c.Kind <= 12 || c.Kind == 255);
  EXPECT_EQ(RaceCheckpointAt(4, 75), &r[3][74]);
  // Each pair is one step outside a single bound: routes run from 1 to 4 and checkpoints from 1 to
  // 75. The answer is a null pointer, so a caller must test it before use.
  for (auto [route, c] : {std::pair{0, 1}, {5, 1}, {1, 0}, {1, 76}}) EXPECT_EQ(RaceCheckpointAt(route, c), nullptr);
}

// The first message gives the start (1, 2) and the goal. Inside the rectangle a second one repeats
// the goal with the figure's own place as start: 90 1C is 7312 and F4 08 is 2292. The third, 9B
// 2C, names the checkpoint reached, and the counter then moves on.
TEST_F(RaceCourse, ACheckpointEdgeCountsAsInside) {
  // Checkpoint 1 of route 1 at (7392, 2352): the rectangle runs from (7312, 2292).
  EXPECT_EQ(ReportAt(7311, 2292), std::vector<std::string>{"9B 2D 01 00 02 00 64 00 07 00"});
  EXPECT_EQ(race.Checkpoint, 1);
  EXPECT_TRUE(notes.FMessages.empty());
  // On the edge: three messages, the notice, and the next checkpoint.
  EXPECT_EQ(ReportAt(7312, 2292), (std::vector<std::string>{"9B 2D 01 00 02 00 65 00 07 00",
                                                             "9B 2D 90 1C F4 08 65 00 07 00", "9B 2C 01 00"}));
  EXPECT_EQ(race.Checkpoint, 2);
  ASSERT_EQ(notes.FMessages.size(), 1u);
  EXPECT_EQ(notes.FMessages[0].Text, "请前往下一点");
  EXPECT_EQ(notes.FMessages[0].Colour, 0);
  // The far corner (x + 182, y + 128) of the next checkpoint is inside too.
  const TRaceCheckpoint& next = wb_RaceRoutes[0][1];
  EXPECT_EQ(ReportAt(next.X + 182, next.Y + 128).size(), 3u);
  EXPECT_EQ(race.Checkpoint, 3);
}

// At the finish the third message is 9B 2B instead of 9B 2C, and the checkpoint stays at 25.
// FinishOpen is what stops a repeat: once it is 0, a report from within the same rectangle yields
// just the race position.
TEST_F(RaceCourse, TheFinishCountsOnce) {
  race.Route = 4;
  race.Checkpoint = 25;  // the finish at (7104, 2448)
  const auto first = ReportAt(7104 + 242, 2448 + 155);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[2], "9B 2B");
  EXPECT_EQ(race.FinishOpen, 0);
  ASSERT_EQ(notes.FMessages.size(), 1u);
  EXPECT_EQ(notes.FMessages[0].Text, "已到达终点");
  EXPECT_EQ(ReportAt(7104, 2448).size(), 1u);  // only the race position
  EXPECT_EQ(race.Checkpoint, 25);
}

// On this map the walk report is replaced by the race position, code 9B 2D. Five reports go past
// the fourth, where the ordinary report would carry its marker. The first five characters of the
// hex text are the first two bytes.
TEST_F(RaceCourse, NoReportIsEverSentOnTheRaceMap) {
  race.Route = 0;  // no race running: only the race positions
  for (int i = 0; i < 5; ++i)
    for (const std::string& m : ReportAt(10, 10)) EXPECT_EQ(m.substr(0, 5), "9B 2D");
}

// The points are shown locally and cause no network traffic. The number is put into the fixed
// text, which goes to the chat lines and not to the notices.
TEST_F(MsgSender, RemainingPointsGoToTheMessageLog) {
  ShowRemainingPoints(*s, 345);
  EXPECT_TRUE(Sent().empty());
  ASSERT_EQ(notes.FChatLines.size(), 1u);
  EXPECT_EQ(notes.FChatLines[0].Text, "系统讯息: 剩下点数:345    可玩期限：永久免费");
  EXPECT_EQ(notes.FChatLines[0].Channel, 12);
  EXPECT_TRUE(notes.FChatLines[0].LinkCheck);
  EXPECT_EQ(notes.FChatLines[0].Speaker, -1);
}

// The digits are padded to eight and the prefix goes in front: 12345 becomes 00012345, then
// q00012345, nine characters, hence 09 00. The password loses its space and capitals and counts
// eight.
TEST_F(MsgSender, TheLoginUsesTheLauncherAccountAsPrefix) {
  launchAccount = "q";
  SendLogin(*s, "12345", "Pass Word", launchAccount);
  launchAccount.clear();
  // Hex turns the quoted notation into bytes and ToHex writes them as plain hex pairs, the form
  // SentHex returns.
  EXPECT_EQ(SentHex(), std::vector<std::string>{ToHex(Hex("01 00 09 00 'q00012345 08 00 'password 05 00 'v1.2a"))});
}

}  // namespace
