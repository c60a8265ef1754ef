// The headquarters dialogue in a game session of its own, opened by its messages (181/9,
// 181/10, 188/61) and by the merchant's item, and answered by presses on its lines
// through the window stack: which line a press hits, what each answer sends or refuses,
// and the road encounter's countdown on the manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "hud/CommandFixture.h"
#include "items/ItemFamilyKit.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "world/Group.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

void RegisterOrgs(TGameModule& m);

namespace hq_talk_test {

std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }

constexpr uint16_t kOrg = 40;
constexpr int32_t kOwnId = 5000;
// The dialogue's corner and its first line.
constexpr int32_t kLeft = 130, kTop = 70, kLineX = kLeft + 240, kLine1Y = kTop + 230;

struct HeadquartersTalk : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  Twb_OrgManager Orgs;
  Twb_PlayerManager Players;
  Twb_Group Party;
  TLogCapture Quiet;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 300;
    for (const char* key : {"tlk002", "arr202", "alf001", "scr005", "scr007", "scr008", "add007", "org009", "ivt005"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 1000, 1000}};
    }
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    RegisterOrgs(Modules);
    wb_OrgManager = &Orgs;
    wb_PlayerManager = &Players;
    Twb_Player* me = Players.GetByIndex(Players.AddPlayer(kOwnId));
    me->SetName("Me");
    me->FOrgId = kOrg;
    Own->FPlayer = me;
    Role.SetOrgId(kOrg);
    Twb_Organization* org = Orgs.GetByIndex(Orgs.Add(kOrg));
    org->Name = "Heaven";
    org->Members[0] = {kOwnId, 1};
    // The player stands at headquarters 1, which another organisation holds.
    Scene.FMapNo = 9601;
    Orgs.FHonourSlots[0].OrgId = 77;
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    Own->FGroup = nullptr;
    if (TOzm_NpcTalk* talk = wb_NpcTalk) {
      H->RemoveForm(talk);
      delete talk;
    }
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    wb_PlayerManager = nullptr;
    wb_OrgManager = nullptr;
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  void Message(uint8_t Code, const std::string& Payload) {
    Handlers.Dispatch(Context, Code, Payload);
    Frame();
  }
  void PressLine(int32_t Line) { Click(kLineX, kLine1Y + 18 * (Line - 1) + 8); }
  std::string Notice() const { return Notices.empty() ? std::string() : Notices.back(); }
  void Lead(bool Leads) { Orgs.Find(kOrg)->Members[0].Position = Leads ? 1 : 2; }
  // Whether a frame drawn now shows the text.
  bool Shows(const std::string& Text) {
    Paint.Clear();
    Frame();
    return !TextsOf(Text).empty();
  }
  void ClickButton(const Twb_GrBasic* B) {
    const TPoint o = B->ScreenOrigin();
    Click(o.X + B->Width / 2, o.Y + B->Height / 2);
  }
};

// A press hits a line within its 16-pixel band from x 203 to 550 of the window; the
// two pixels under each band and the columns beside it hit nothing.
TEST_F(HeadquartersTalk, APressHitsTheLineWhoseBandHoldsIt) {
  struct TCase {
    int32_t Dx, Dy;
    int32_t Line;  // 0: none
  } cases[] = {
      {240, 230, 1}, {240, 245, 1}, {240, 246, 0}, {240, 247, 0}, {240, 248, 2}, {240, 263, 2},
      {240, 284, 4}, {240, 299, 4}, {240, 300, 0}, {202, 231, 0}, {203, 231, 1}, {550, 231, 1},
      {551, 231, 0},
  };
  for (const TCase& c : cases) {
    Message(188, U8(61) + U8(1) + U8(3));
    ASSERT_NE(wb_NpcTalk, nullptr);
    Requests.Sent();
    Click(kLeft + c.Dx, kTop + c.Dy);
    // An encounter's answer names its line to the server and stays open.
    const std::vector<std::string> sent = SentHex();
    if (c.Line == 0) EXPECT_TRUE(sent.empty()) << c.Dx << "," << c.Dy;
    else EXPECT_EQ(sent, std::vector<std::string>{"9E 36 0" + std::to_string(c.Line)}) << c.Dx << "," << c.Dy;
    H->RemoveForm(wb_NpcTalk);
    delete wb_NpcTalk;
  }
}

// The war guard by the player's id, party and organisation: the game's helpers (ids
// 71..400) may only watch, a party enters no side, the holder may not attack.
TEST_F(HeadquartersTalk, TheWarGuardAnswersByIdPartyAndHolder) {
  struct TCase {
    const char* Name;
    int32_t OwnId;
    bool InParty, Holds;
    int32_t Line;
    const char* Notice;
    int32_t TargetMap;  // 0: no side entered
  } cases[] = {
      {"attack", kOwnId, false, false, 1, "", 9606},
      {"defend", kOwnId, false, true, 2, "", 9606},
      {"watch", kOwnId, true, false, 3, "", 9606},
      {"cancel", kOwnId, false, false, 4, "", 0},
      {"party attacks", kOwnId, true, false, 1, "组队不能进入", 0},
      {"party defends", kOwnId, true, false, 2, "组队不能进入", 0},
      {"holder attacks", kOwnId, false, true, 1, "守方不能加入攻方", 0},
      {"helper attacks", 71, false, false, 1, "", 0},
      {"helper defends", 400, true, false, 2, "", 0},
      {"helper watches", 400, false, false, 3, "", 9606},
      {"past the helpers", 401, false, false, 1, "", 9606},
  };
  for (const TCase& c : cases) {
    Own->FId = c.OwnId;
    Own->FGroup = c.InParty ? &Party : nullptr;
    Orgs.FHonourSlots[0].OrgId = c.Holds ? kOrg : 77;
    H->TargetMap = 0;
    Notices.clear();
    Message(181, U8(10));
    ASSERT_NE(wb_NpcTalk, nullptr) << c.Name;
    EXPECT_EQ(wb_NpcTalk->FTitle, "破军城总坛攻防战时间已到，欲加入何方？");
    EXPECT_EQ(wb_NpcTalk->FSpeakerName, "总坛看守员");
    PressLine(c.Line);
    EXPECT_EQ(wb_NpcTalk, nullptr) << c.Name << ": every answer ends the talk";
    EXPECT_EQ(Notice(), c.Notice) << c.Name;
    EXPECT_EQ(H->TargetMap, c.TargetMap) << c.Name;
    EXPECT_TRUE(SentHex().empty()) << c.Name;
  }
  Own->FId = kOwnId;
  // Away from the headquarters maps the guard names nothing and enters nothing.
  Scene.FMapNo = 1000;
  H->TargetMap = 0;
  Message(181, U8(10));
  EXPECT_EQ(wb_NpcTalk->FTitle, "总坛攻防战时间已到，欲加入何方？");
  PressLine(3);
  EXPECT_EQ(H->TargetMap, 0);
}

// The leader's guard: the schedule while it is open, and the booking step only for the
// leader whose organisation holds this headquarters.
TEST_F(HeadquartersTalk, TheScheduleGuardShowsTheScheduleAndTakesTheLeadersBooking) {
  struct TCase {
    const char* Name;
    uint8_t ScheduleOpen;
    bool Leads, Holds;
    int32_t Line;
    const char* Notice;
    std::vector<std::string> Sent;
    bool Schedule;
  } cases[] = {
      {"not open yet", 0, true, true, 1, "尚未开放", {}, false},
      {"the schedule", 1, true, true, 1, "", {}, true},
      {"cancel", 1, true, true, 2, "", {}, false},
      {"booking by a member", 1, false, true, 3, "非帮主", {}, false},
      {"booking elsewhere", 1, true, false, 3, "你不是此总坛的人", {}, false},
      {"booking", 1, true, true, 3, "", {"94 09"}, false},
  };
  for (const TCase& c : cases) {
    Role.FNpcTalkFlag = c.ScheduleOpen;
    Orgs.FHonourSlots[0].OrgId = c.Holds ? kOrg : 77;
    Lead(true);
    Notices.clear();
    Message(181, U8(9) + std::string(9 * 8, '\0'));
    ASSERT_NE(wb_NpcTalk, nullptr) << c.Name;
    ASSERT_EQ(wb_NpcTalk->FKind, 1);
    ASSERT_EQ(wb_NpcTalk->FLines.size(), 3u);
    Lead(c.Leads);
    PressLine(c.Line);
    EXPECT_EQ(wb_NpcTalk, nullptr) << c.Name;
    EXPECT_EQ(Notice(), c.Notice) << c.Name;
    EXPECT_EQ(SentHex(), c.Sent) << c.Name;
    EXPECT_EQ(wb_ViewOrgFightDay != nullptr, c.Schedule) << c.Name;
    if (wb_ViewOrgFightDay) wb_ViewOrgFightDay->CloseClicked();
    Frame();
  }
  // A member gets the schedule itself.
  Lead(false);
  Message(181, U8(9) + std::string(9 * 8, '\0'));
  EXPECT_EQ(wb_NpcTalk, nullptr);
  EXPECT_NE(wb_ViewOrgFightDay, nullptr);
}

// The merchant: rest sends the guarded request; buying asks first, and only OK calls
// him with the item's slot and opens his shop.
TEST_F(HeadquartersTalk, TheMerchantRestsOrSellsAfterTheConfirmation) {
  itemkit::CallMerchant(9);
  ASSERT_NE(wb_NpcTalk, nullptr);
  EXPECT_EQ(wb_NpcTalk->FSpeakerName, "商人");
  PressLine(2);
  ASSERT_NE(wb_NpcTalk, nullptr);
  EXPECT_FALSE(wb_NpcTalk->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定现在要呼叫商人购买物品？");
  wb_OKCancelForm->Cancel();
  Frame();
  EXPECT_EQ(wb_NpcTalk, nullptr);
  EXPECT_TRUE(SentHex().empty());

  itemkit::CallMerchant(9);
  PressLine(2);
  wb_OKCancelForm->OK();
  Frame();
  EXPECT_EQ(wb_NpcTalk, nullptr);
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "A3 0F 09");
  EXPECT_EQ(sent[1].substr(0, 5), "09 24");
  EXPECT_EQ(Commands->FPendingNpcCode, 58204);

  itemkit::CallMerchant(9);
  PressLine(1);
  EXPECT_EQ(wb_NpcTalk, nullptr);
  const std::vector<std::string> rest = SentHex();
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].substr(0, 5), "57 03");
}

// The encounter's 300 seconds on the manual clock: unanswered it goes without a word;
// answered in time the countdown stops and the outcome the server fixed stays until
// the next button.
TEST_F(HeadquartersTalk, TheEncounterCountsDownAndStopsWhenAnswered) {
  Message(188, U8(61) + U8(1) + U8(3));
  ASSERT_NE(wb_NpcTalk, nullptr);
  EXPECT_EQ(wb_NpcTalk->FLines[0], "1.走过去质问他要做什么。");
  EXPECT_FALSE(wb_NpcTalk->FNextButton->Visible);
  EXPECT_TRUE(Shows("300秒"));
  Advance(299'000);
  EXPECT_TRUE(Shows("1秒"));
  Advance(1'000);
  ASSERT_NE(wb_NpcTalk, nullptr) << "300 s to the millisecond are still in time";
  Advance(1);
  Frame();
  EXPECT_EQ(wb_NpcTalk, nullptr);
  EXPECT_TRUE(SentHex().empty());

  Message(188, U8(61) + U8(1) + U8(3));
  Advance(299'000);
  PressLine(4);
  ASSERT_NE(wb_NpcTalk, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 36 04"});
  EXPECT_EQ(wb_NpcTalk->FLines, std::vector<std::string>{"两人瞪了一会儿，觉得无聊而作罢。(什么事都没发生)"});
  EXPECT_TRUE(wb_NpcTalk->FNextButton->Visible);
  Advance(600'000);
  ASSERT_NE(wb_NpcTalk, nullptr);
  EXPECT_FALSE(Shows("0秒"));
  EXPECT_FALSE(Shows("1秒"));
  PressLine(1);
  EXPECT_TRUE(SentHex().empty()) << "answered once";
  ClickButton(wb_NpcTalk->FNextButton);
  Frame();
  EXPECT_EQ(wb_NpcTalk, nullptr);
}

// A second encounter message fills the open dialogue again: its kind stays, the new
// outcome counts. Scenes past the eleventh and outcomes outside 1..4 are dropped.
TEST_F(HeadquartersTalk, AnEncounterRefillsTheOpenTalkAndOddOnesAreDropped) {
  Message(188, U8(61) + U8(1) + U8(2));
  Message(188, U8(61) + U8(4) + U8(4));
  ASSERT_NE(wb_NpcTalk, nullptr);
  EXPECT_EQ(wb_NpcTalk->FKind, 6);
  EXPECT_EQ(wb_NpcTalk->FPage, 4);
  H->RemoveForm(wb_NpcTalk);
  delete wb_NpcTalk;
  for (const std::string& odd : {U8(12) + U8(1), U8(0) + U8(1), U8(1) + U8(0), U8(1) + U8(5)}) {
    Message(188, U8(61) + odd);
    EXPECT_EQ(wb_NpcTalk, nullptr);
  }
}

}  // namespace hq_talk_test
