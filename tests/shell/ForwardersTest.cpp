// The requests that go through the stage controller, as they are queued for the send
// pump: the chat channels, the nearby chat with its ids, the walk and its held-back
// reports, the character requests, the referrer and the month-fee answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "net/KeySchedule.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "platform/Clock.h"
#include "support/ByteString.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "support/ModuleSession.h"
#include "world/WalkLink.h"
#include "StageFixture.h"

// Calls the stage controller's request methods and compares the bytes they queue. Sent() hands
// over what was queued and empties the queue, so each check sees just the requests made since the
// last one. SetUp stands the own character at 1000, 800, where a walk report starts when no goal
// is held back. The walk tests move wb_NowTime by hand, because reports that follow too soon are
// held back. One of them goes through WalkLinkReport, which reaches the controller only while a
// module session with RegisterHookAnswers is alive.
void RegisterHookAnswers(TGameModule& m);

namespace {

// The role, the character and their manager are the fixture's own members. The global pointers are
// swapped to them for the length of a test, and the saved values go back in TearDown, before the
// members are destroyed.
struct Forwarders : StageFixture {
  Twb_Role role;
  Twb_Man man;
  Twb_ManManager men;
  Twb_Role* savedRole = nullptr;
  Twb_ManManager* savedMen = nullptr;
  Twb_KeySchedule savedKeys;

  void SetUp() override {
    StageFixture::SetUp();
    GoTo(1);  // the request builder
    // This has to follow GoTo(1), which makes the object that wb_MsgSender points to.
    wb_MsgSender->SetSerialStep(1);
    // Copied before the next call, which builds the test's schedule in the global one.
    savedKeys = wb_KeySchedule;
    BuildSessionKeySchedule(ByteString({0x21, 0x43, 0x65, 0x87}));
    men.FOwnMan = &man;
    man.SetX(1000);
    man.SetY(800);
    savedRole = std::exchange(wb_Role1, &role);
    savedMen = std::exchange(wb_ManManager, &men);
    // Drops whatever the setup queued, so that a test's first Sent() holds only its own requests.
    Sent();
  }
  void TearDown() override {
    wb_Role1 = savedRole;
    wb_ManManager = savedMen;
    wb_KeySchedule = savedKeys;
    StageFixture::TearDown();
  }
  // The route of a walk report: from x, y, to x, y.
  static std::string Route(int fx, int fy, int tx, int ty) {
    // Each coordinate takes two bytes, low byte first: 1000 is 0x03E8 and goes out as E8 03. The
    // tests compare just these nine bytes of a report.
    return ByteString({0x06, fx & 0xFF, fx >> 8, fy & 0xFF, fy >> 8, tx & 0xFF, tx >> 8, ty & 0xFF, ty >> 8});
  }
};

TEST_F(Forwarders, ChatLinesGoToTheirChannelsWithTheLinkBlock) {
  using F = void (TStageContext::*)(const std::string&);
  const std::pair<F, int> channels[] = {
      {&TStageContext::SendPublicChat, 1}, {&TStageContext::SendBroadcastChat, 2},
      {&TStageContext::SendSectChat, 4},   {&TStageContext::SendTeamChat, 5},
      {&TStageContext::SendPartyChat, 6},  {&TStageContext::SendGreetingChat, 11},
      {&TStageContext::SendWishChat, 13},
  };
  for (const auto& [send, channel] : channels) {
    (Ctrl().*send)("hi");
    // The zero between the channel and the text is the link block of a line without links.
    EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x02, channel, 0}) + "hi"}) << channel;
  }
  Ctrl().SendWhisper(0x01020304, "yo");
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x03, 4, 3, 2, 1, 0}) + "yo"});
  // The service line has no link block: its text follows the two leading bytes directly.
  Ctrl().SendServiceChat("help");
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0xC7, 0x04}) + "help"});
}

TEST_F(Forwarders, NearbyChatCarriesItsIdsAndAtMost255OfThem) {
  Ctrl().SendNearbyChat({}, "hey");
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x04, 0, 0}) + "hey"});
  // Ids take four bytes each, low byte first, so 0x10000 arrives whole as 0, 0, 1, 0.
  Ctrl().SendNearbyChat({7, 0x10000}, "x");
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x04, 2, 7, 0, 0, 0, 0, 0, 1, 0, 0}) + "x"});

  std::vector<uint32_t> many(300);
  for (uint32_t i = 0; i < many.size(); ++i) many[i] = i;
  Ctrl().SendNearbyChat(many, "z");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 255);
  // The leading byte and the count, 255 ids of four bytes, the empty link block and the one letter
  // make 1024 bytes. The count is a single byte in which 300 would read as 44, so the list itself
  // is shortened to match it.
  EXPECT_EQ(sent[0].size(), 2u + 255 * 4 + 1 + 1);
}

TEST_F(Forwarders, ListsLogoutNicknameMonthFee) {
  const int64_t ids[] = {5, 6};
  Ctrl().SendIdList(ids);
  Ctrl().SendLogout();
  Ctrl().SendNickname("nick");
  // The answer false queues nothing: five calls are made here, and four requests are expected.
  Ctrl().OnMonthFeeAnswer(false);
  Ctrl().OnMonthFeeAnswer(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{ByteString({0x6D, 2, 5, 0, 0, 0, 6, 0, 0, 0}), ByteString({0x05}),
                                               ByteString({0x13}) + "nick", ByteString({0x7F, 2})}));
}

TEST_F(Forwarders, WalkAndSceneChangeCutDirectionAndMapAndDropWideCoordinates) {
  TTempFolder tmp{TTempFolder::Enter{}};
  TManualClock clock(EncodeDateTime(2024, 3, 1, 10, 0, 0));
  SetClock(&clock);
  CreateTestLogs();

  Ctrl().SendWalk(300, 400, 0x105);
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 300 is 0x012C and goes out as 2C 01. The direction 0x105 keeps only its low byte, 05.
  EXPECT_EQ(sent[0].substr(0, 7), ByteString({0x07, 0x01, 0x2C, 0x01, 0x90, 0x01, 0x05}));

  Ctrl().SendChangeScene(300, 400, 0x203, 0x11305);
  sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // 08, serial, map, x, y, direction.
  EXPECT_EQ(sent[0].substr(5, 7), ByteString({0x05, 0x13, 0x2C, 0x01, 0x90, 0x01, 0x03}));

  // Coordinates are refused rather than cut: in 16 bits 70,000 would turn into 4464, a different
  // place that looks valid.
  Ctrl().SendWalk(70'000, 1, 0);
  Ctrl().SendChangeScene(1, -1, 0, 1);
  Ctrl().ReportWalk(1, 70'000);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(Ctrl().FWalkPending);
  // Read before FreeLogs() takes the log away; the text is checked once the logs and the clock are
  // put back.
  const std::string errors = Slurp(wb_ErrorLog->FileName());
  FreeLogs();
  SetClock(nullptr);
  EXPECT_NE(errors.find("walk dropped: coordinate 70000"), std::string::npos) << errors;
  EXPECT_NE(errors.find("scene change dropped: coordinate -1"), std::string::npos);
  EXPECT_NE(errors.find("walk report dropped"), std::string::npos);
}

TEST_F(Forwarders, AHeldBackReportIsWhereTheNextOneStartsAndAWalkDropsIt) {
  wb_NowTime = kStart + 10'000;
  Ctrl().ReportWalk(1100, 900);
  EXPECT_EQ(Sent().at(0).substr(0, 9), Route(1000, 800, 1100, 900));

  wb_NowTime += 300;
  Ctrl().ReportWalk(1200, 950);  // held back
  EXPECT_TRUE(Sent().empty());

  wb_NowTime += 400;  // 700 ms after the first: the next report starts at the held one
  Ctrl().ReportWalk(1300, 990);
  // The character still stands at 1000, 800, so this start can only be the goal that was held
  // back. That goal gets no report of its own.
  EXPECT_EQ(Sent().at(0).substr(0, 9), Route(1200, 950, 1300, 990));
  EXPECT_FALSE(Ctrl().FWalkPending);
  // -1 means that no goal is held.
  EXPECT_EQ(Ctrl().FWalkMarkX, -1);

  // A walk request drops a held-back report: nothing is flushed after it.
  wb_NowTime += 100;
  Ctrl().ReportWalk(1400, 990);
  EXPECT_TRUE(Ctrl().FWalkPending);
  Ctrl().SendWalk(1010, 810, 2);
  EXPECT_FALSE(Ctrl().FWalkPending);
  EXPECT_EQ(Ctrl().FWalkMarkX, -1);
  Sent();
  // A second is well past the 600 ms wait, so the silence shows that the report was dropped and is
  // not just still waiting.
  wb_NowTime += 1000;
  Ctrl().FlushWalkReport();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Forwarders, LegsWithin600MsKeepOnlyTheLastGoalForLater) {
  // The own walk's legs reach the stage through the events the stage answers.
  TModuleSession world{{RegisterHookAnswers}};
  wb_NowTime = kStart + 10'000;
  WalkLinkReport(1100, 900);
  EXPECT_EQ(Sent().at(0).substr(0, 9), Route(1000, 800, 1100, 900));
  wb_NowTime += 200;
  WalkLinkReport(1150, 900);
  wb_NowTime += 200;
  WalkLinkReport(1180, 920);
  Ctrl().FlushWalkReport();  // 400 ms: still too soon
  EXPECT_TRUE(Sent().empty());
  // 200 + 200 + 201 makes 601 ms since the report that went out, just past the wait.
  wb_NowTime += 201;
  Ctrl().FlushWalkReport();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The late report starts at 1000, 800, where the character still stands, and not at 1100, 900,
  // the goal already reported.
  EXPECT_EQ(sent[0].substr(0, 9), Route(1000, 800, 1180, 920));  // the middle goal is gone
  Ctrl().FlushWalkReport();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Forwarders, CharacterRequestsKeepTheirNamesAndSlots) {
  // The index counts from 0 and the slot sent from 1, so index 1 asks for slot 2 and fills
  // FRoleName2.
  Ctrl().FRoleSlotIndex = 1;
  Ctrl().RequestRoleName("abc");
  EXPECT_EQ(Ctrl().FRoleName2, "abc");
  EXPECT_EQ(Ctrl().FRoleSlot, 2);
  Ctrl().FRoleSlotIndex = 0;
  Ctrl().RequestRoleName("xy");
  EXPECT_EQ(Ctrl().FRoleName1, "xy");
  EXPECT_EQ(Sent(), (std::vector<std::string>{ByteString({0x20, 2}) + "abc", ByteString({0x20, 1}) + "xy"}));

  Ctrl().SelectRole(1, "");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x18);  // the session check goes first
  // SelectRole takes the slot already counted from 1 and sends it unchanged.
  EXPECT_EQ(sent[1], ByteString({0x19, 1}));
  EXPECT_EQ(Ctrl().FRoleSlot, 1);
}

TEST_F(Forwarders, TheReferrerIsTheNumberTypedWithOrWithoutTheProductCode) {
  struct TCase {
    bool ok;
    const char* text;
    const char* account;
    bool answered;
    int64_t id;  // -1: nothing sent
  } const cases[] = {
      {true, "qv12345", "", true, 12345},  {true, "QV12345", "", true, 12345},
      {true, "12345", "", true, 12345},    {true, "Qv7", "", true, 7},
      {true, "abc", "", false, -1},        {true, "0", "", false, -1},
      {true, "qv", "", false, -1},         {true, "qv-5", "", false, -1},
      {true, "12 345", "", false, -1},     {true, "99999999999", "", false, -1},
      {false, "ignored", "67890", true, 67890},
      {false, "ignored", "demo", true, -1},
  };
  // With ok false the text is ignored and the account stands in for it: 67890 is sent, while
  // "demo" is no number and sends nothing, though the answer still counts. 99999999999 is refused
  // because it does not fit the request's 32 bits.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.text + std::string(" / ") + c.account);
    Ctrl().FReferrerValue = 10;
    // Set beforehand so that the check below proves each answer clears it, a refused one too.
    Ctrl().FReferrerSkipped = true;
    Ctrl().FAccount = c.account;
    EXPECT_EQ(Ctrl().AnswerReferrer(c.ok, c.text), c.answered);
    EXPECT_FALSE(Ctrl().FReferrerSkipped);
    const std::vector<std::string> sent = Sent();
    if (c.id < 0) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], wb_req::U8(0x79) + wb_req::U32(c.id) + wb_req::U32(15));
  }
}

}  // namespace
