// The headquarters windows in a game session of their own. The dialogue, opened by its
// messages (181/9, 181/10, 188/61) and by the merchant's item and answered by presses on
// its lines through the window stack: which line a press hits, what each answer sends
// or refuses, and the road encounter's countdown on the manual clock. The lists and the
// booking window: what the readers make of their messages, the bidding list's
// scrolling by its arrows and track, the schedule's and the ranking's rows, and the
// booking list's booked rows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/GameNotice.h"
#include "features/orgs/AttackBooking.h"
#include "features/orgs/Headquarters.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "features/orgs/PrologueScenes.h"
#include "hud/CommandFixture.h"
#include "items/ItemFamilyKit.h"
#include "support/EventAnswer.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "ui/PictureStrip.h"
#include "ui/ScrollButton.h"
#include "world/Group.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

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
  // The prologues read to their end, and whether the conference's pop-up is up.
  std::vector<TPrologueRead> Read;
  bool PopUpUp = false;
  std::unique_ptr<TEventAnswer<TPrologueRead>> ReadAnswer;
  // Whether the martial drill window is up.
  bool DrillUp = false;
  std::unique_ptr<TEventAnswer<TDrillWindowAsked>> DrillAnswer;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 300;
    for (const char* key : {"tlk002", "arr202", "alf001", "scr005", "scr007", "scr008", "add007", "org009", "ivt005"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 1000, 1000}};
    }
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Notices.push_back(Text); }, nullptr});
    RegisterOrgs(Modules);
    ReadAnswer = std::make_unique<TEventAnswer<TPrologueRead>>(Modules, [this](TPrologueRead& e) {
      e.PopUpUp = PopUpUp;
      Read.push_back(e);
    });
    DrillAnswer = std::make_unique<TEventAnswer<TDrillWindowAsked>>(Modules, [this](TDrillWindowAsked& e) { e.Open = DrillUp; });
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
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
  }
  void TearDown() override {
    Own->FGroup = nullptr;
    if (TOzm_NpcTalk* talk = SessionSlot(&TOrgsState::wb_NpcTalk)) {
      H->RemoveForm(talk);
      delete talk;
    }
    Frame();
    wb_GameSession = nullptr;
    Session.reset();
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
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
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    Requests.Sent();
    Click(kLeft + c.Dx, kTop + c.Dy);
    // An encounter's answer names its line to the server and stays open.
    const std::vector<std::string> sent = SentHex();
    if (c.Line == 0) EXPECT_TRUE(sent.empty()) << c.Dx << "," << c.Dy;
    else EXPECT_EQ(sent, std::vector<std::string>{"9E 36 0" + std::to_string(c.Line)}) << c.Dx << "," << c.Dy;
    H->RemoveForm(SessionSlot(&TOrgsState::wb_NpcTalk));
    delete SessionSlot(&TOrgsState::wb_NpcTalk);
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
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << c.Name;
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FTitle, "破军城总坛攻防战时间已到，欲加入何方？");
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FSpeakerName, "总坛看守员");
    PressLine(c.Line);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << c.Name << ": every answer ends the talk";
    EXPECT_EQ(Notice(), c.Notice) << c.Name;
    EXPECT_EQ(H->TargetMap, c.TargetMap) << c.Name;
    EXPECT_TRUE(SentHex().empty()) << c.Name;
  }
  Own->FId = kOwnId;
  // Away from the headquarters maps the guard names nothing and enters nothing.
  Scene.FMapNo = 1000;
  H->TargetMap = 0;
  Message(181, U8(10));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FTitle, "总坛攻防战时间已到，欲加入何方？");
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
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << c.Name;
    ASSERT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 1);
    ASSERT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FLines.size(), 3u);
    Lead(c.Leads);
    PressLine(c.Line);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << c.Name;
    EXPECT_EQ(Notice(), c.Notice) << c.Name;
    EXPECT_EQ(SentHex(), c.Sent) << c.Name;
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_ViewOrgFightDay) != nullptr, c.Schedule) << c.Name;
    if (SessionSlot(&TOrgsState::wb_ViewOrgFightDay)) SessionSlot(&TOrgsState::wb_ViewOrgFightDay)->CloseClicked();
    Frame();
  }
  // A member gets the schedule itself.
  Lead(false);
  Message(181, U8(9) + std::string(9 * 8, '\0'));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_NE(SessionSlot(&TOrgsState::wb_ViewOrgFightDay), nullptr);
}

// The merchant: rest sends the guarded request; buying asks first, and only OK calls
// him with the item's slot and opens his shop.
TEST_F(HeadquartersTalk, TheMerchantRestsOrSellsAfterTheConfirmation) {
  itemkit::CallMerchant(9);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FSpeakerName, "商人");
  PressLine(2);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_FALSE(SessionSlot(&TOrgsState::wb_NpcTalk)->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定现在要呼叫商人购买物品？");
  wb_OKCancelForm->Cancel();
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_TRUE(SentHex().empty());

  itemkit::CallMerchant(9);
  PressLine(2);
  wb_OKCancelForm->OK();
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], "A3 0F 09");
  EXPECT_EQ(sent[1].substr(0, 5), "09 24");
  EXPECT_EQ(Commands->FPendingNpcCode, 58204);

  itemkit::CallMerchant(9);
  PressLine(1);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  const std::vector<std::string> rest = SentHex();
  ASSERT_EQ(rest.size(), 1u);
  EXPECT_EQ(rest[0].substr(0, 5), "57 03");
}

// The encounter's 300 seconds on the manual clock: unanswered it goes without a word;
// answered in time the countdown stops and the outcome the server fixed stays until
// the next button.
TEST_F(HeadquartersTalk, TheEncounterCountsDownAndStopsWhenAnswered) {
  Message(188, U8(61) + U8(1) + U8(3));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FLines[0], "1.走过去质问他要做什么。");
  EXPECT_FALSE(SessionSlot(&TOrgsState::wb_NpcTalk)->FNextButton->Visible);
  EXPECT_TRUE(Shows("300秒"));
  Advance(299'000);
  EXPECT_TRUE(Shows("1秒"));
  Advance(1'000);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << "300 s to the millisecond are still in time";
  Advance(1);
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_TRUE(SentHex().empty());

  Message(188, U8(61) + U8(1) + U8(3));
  Advance(299'000);
  PressLine(4);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 36 04"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FLines, std::vector<std::string>{"两人瞪了一会儿，觉得无聊而作罢。(什么事都没发生)"});
  EXPECT_TRUE(SessionSlot(&TOrgsState::wb_NpcTalk)->FNextButton->Visible);
  Advance(600'000);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_FALSE(Shows("0秒"));
  EXPECT_FALSE(Shows("1秒"));
  PressLine(1);
  EXPECT_TRUE(SentHex().empty()) << "answered once";
  ClickButton(SessionSlot(&TOrgsState::wb_NpcTalk)->FNextButton);
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
}

// A second encounter message fills the open dialogue again: its kind stays, the new
// outcome counts. Scenes past the eleventh and outcomes outside 1..4 are dropped.
TEST_F(HeadquartersTalk, AnEncounterRefillsTheOpenTalkAndOddOnesAreDropped) {
  Message(188, U8(61) + U8(1) + U8(2));
  Message(188, U8(61) + U8(4) + U8(4));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 6);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FPage, 4);
  H->RemoveForm(SessionSlot(&TOrgsState::wb_NpcTalk));
  delete SessionSlot(&TOrgsState::wb_NpcTalk);
  for (const std::string& odd : {U8(12) + U8(1), U8(0) + U8(1), U8(1) + U8(0), U8(1) + U8(5)}) {
    Message(188, U8(61) + odd);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  }
}

// An encounter that comes during a drill is dropped: it does not wait for the drill's end.
TEST_F(HeadquartersTalk, NoEncounterOpensDuringADrill) {
  DrillUp = true;
  Message(188, U8(61) + U8(1) + U8(3));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  DrillUp = false;
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  Message(188, U8(61) + U8(1) + U8(3));
  EXPECT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
}

// The speakers of the prologues: 58098 a sprite figure, 58120 a role's figure.
struct PrologueTalk : HeadquartersTalk {
  std::array<NpcRecord, 3> Saved{};
  uint16_t SavedCount = 0;
  void SetUp() override {
    HeadquartersTalk::SetUp();
    SavedCount = NpcCount;
    for (size_t i = 0; i < Saved.size(); ++i) Saved[i] = NpcTable[i];
    Record(1, 58098, 1500, "掌门");
    Record(2, 58120, 300, "师兄");
    NpcCount = 2;
    Own->SetName("Me");
  }
  void TearDown() override {
    for (size_t i = 0; i < Saved.size(); ++i) NpcTable[i] = Saved[i];
    NpcCount = SavedCount;
    HeadquartersTalk::TearDown();
  }
  static void Record(size_t At, uint16_t Id, uint16_t Figure, const std::string& Name) {
    NpcRecord& r = NpcTable[At];
    r = NpcRecord{};
    r.Id = Id;
    r.Word25 = Figure;
    r.Name[0] = static_cast<uint8_t>(Name.size());
    std::memcpy(&r.Name[1], Name.data(), Name.size());
  }
  // The next button pressed; its pressed picture shows a moment before it takes
  // another press.
  void Next() {
    ClickButton(SessionSlot(&TOrgsState::wb_NpcTalk)->FNextButton);
    Advance(kPressedFrameMs + 1);
    Frame();
  }
  // The page text drawn at its place under the title.
  std::string PageShown() {
    Paint.Clear();
    Frame();
    for (const auto& t : Paint.Texts)
      if (t.X == kLeft + 203 && t.Y == kTop + 248) return t.Text;
    return {};
  }
};

// Every prologue has one text and one speaker per page.
TEST(Prologues, EachPageHasItsText) {
  for (int kind = kFirstPrologueKind; kind <= kLastPrologueKind - 2; ++kind) {
    SCOPED_TRACE(kind);
    const TPrologue* p = Prologue(kind);
    ASSERT_NE(p, nullptr);
    const std::vector<std::string> pages = ProloguePages(kind);
    EXPECT_EQ(pages.size(), p->Pages);
    for (const std::string& page : pages) EXPECT_FALSE(page.empty());
  }
  EXPECT_EQ(Prologue(16), nullptr);
  EXPECT_EQ(Prologue(41), nullptr);
  EXPECT_TRUE(ProloguePages(41).empty());
}

// Kind 17 read page by page: each page shows its own text and its speaker (the player
// himself for an id without a record); after the fifth the conference follows and the
// talk closes.
TEST_F(PrologueTalk, PagesTurnWithTheirSpeakersAndTheLastHandsOverToTheConference) {
  OpenPrologueTalk(Context, 17);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  const uint32_t opened = SessionSlot(&TOrgsState::wb_NpcTalk)->FOpenedAt;
  EXPECT_TRUE(SessionSlot(&TOrgsState::wb_NpcTalk)->FNextButton->Visible);
  EXPECT_TRUE(Shows("180秒"));
  const std::vector<std::string> pages = ProloguePages(17);
  struct TPage {
    const char* Name;
    int32_t Figure;
  };
  const TPage speakers[] = {{"掌门", 1500}, {"师兄", 300}, {"Me", Own->GetFigure()}, {"掌门", 1500}, {"Me", Own->GetFigure()}};
  for (size_t i = 0; i < std::size(speakers); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    EXPECT_EQ(PageShown(), pages[i]);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FSpeakerName, speakers[i].Name);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FFigure, speakers[i].Figure);
    EXPECT_TRUE(Shows(speakers[i].Name));
    if (i + 1 < std::size(speakers)) {
      EXPECT_FALSE(Shows(pages[i + 1]));
      Next();
      EXPECT_TRUE(Read.empty());
    }
  }
  Advance(30'000);
  Next();
  ASSERT_EQ(Read.size(), 1u);
  EXPECT_EQ(Read[0].Kind, 17);
  EXPECT_EQ(Read[0].OpenedAt, opened) << "the prompt counts from the talk's start";
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_TRUE(SentHex().empty());
}

// With the conference's pop-up already up, the last page stays and the page index
// does not run past it.
TEST_F(PrologueTalk, APopUpAlreadyUpKeepsTheLastPage) {
  PopUpUp = true;
  OpenPrologueTalk(Context, 30);
  Next();
  Next();
  Next();
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FPage, 1);
  EXPECT_EQ(Read.size(), 2u);
  EXPECT_EQ(PageShown(), ProloguePages(30)[1]);
}

// The 180 s run out: the kind's timeout code goes to the server and the talk ends;
// kind 27 sends nothing.
TEST_F(PrologueTalk, TheTimeoutTellsTheKindsCode) {
  struct TCase {
    int32_t Kind;
    std::vector<std::string> Sent;
  };
  for (const TCase& c : {TCase{17, {"9B 1C 02 01"}}, TCase{40, {"9B 1C 02 0A"}}, TCase{27, {}}}) {
    SCOPED_TRACE(c.Kind);
    OpenPrologueTalk(Context, c.Kind);
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    Advance(179'000);
    EXPECT_TRUE(Shows("1秒"));
    Advance(1'000);
    Frame();
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << "180 s to the millisecond are still in time";
    EXPECT_TRUE(SentHex().empty());
    Advance(1);
    Frame();
    Frame();
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    EXPECT_EQ(SentHex(), c.Sent);
  }
}

// A voice off (65535, kind 23's fifth page) shows no face and no name; a dialogue
// already open keeps its kind.
TEST_F(PrologueTalk, AVoiceOffHasNoFaceAndAnOpenTalkStays) {
  OpenPrologueTalk(Context, 23);
  for (int i = 0; i < 4; ++i) Next();
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FPage, 4);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FSpeakerName, "");
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FFigure, TOzm_NpcTalk::kNoPicture);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FPortrait, TOzm_NpcTalk::kNoPicture);
  OpenPrologueTalk(Context, 17);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 23);
}

}  // namespace hq_talk_test

namespace hq_lists_test {

std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string Le(uint64_t v, int n) {
  std::string b;
  for (int i = 0; i < n; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  return b;
}
std::string Time(double Days) {
  std::string b(8, '\0');
  std::memcpy(b.data(), &Days, 8);
  return b;
}
std::string Bid(const std::string& Name, int64_t Price) {
  return U8(static_cast<uint8_t>(Name.size())) + Name + Le(static_cast<uint64_t>(Price), 8);
}
std::string Bids(int Count) {
  std::string p;
  for (int i = 1; i <= Count; ++i) p += Bid("org" + std::to_string(i), 1000 * i);
  return p;
}

constexpr uint16_t kOrg = 40;

struct HeadquartersLists : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  Twb_OrgManager Orgs;
  Twb_PlayerManager Players;
  TLogCapture Quiet;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 300;
    for (const char* key : {"alf001", "scr005", "scr007", "scr008", "add007", "org009", "ivt005"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 1000, 1000}};
    }
    RegisterOrgs(Modules);
    wb_PlayerManager = &Players;
    Twb_Player* me = Players.GetByIndex(Players.AddPlayer(5000));
    me->FOrgId = kOrg;
    Own->FPlayer = me;
    Orgs.GetByIndex(Orgs.Add(kOrg))->Name = "Heaven";
    Scene.FMapNo = 9601;
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    Frame();
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    TCommandTest::TearDown();
  }
  void Message(uint8_t Code, const std::string& Payload) {
    Handlers.Dispatch(Context, Code, Payload);
    Frame();
  }
  void ClickButton(const Twb_GrBasic* B) {
    const TPoint o = B->ScreenOrigin();
    Click(o.X + B->Width / 2, o.Y + B->Height / 2);
  }
  // The texts drawn by a frame now, top to bottom as drawn.
  std::vector<TRecordingPaint::TText> Drawn() {
    Paint.Clear();
    Frame();
    return Paint.Texts;
  }
};

TEST(HeadquartersReaders, ScheduleTimesAreDatesOrNothing) {
  struct TCase {
    double Days;
    const char* Text;
  } cases[] = {
      {46376.0 + 20.0 / 24, "2026/12/20 , 20:00:00"},
      {46377.75, "2026/12/21 , 18:00:00"},
      {2.5, "1900/01/01 , 12:00:00"},
      {0.0, ""},
      {std::numeric_limits<double>::quiet_NaN(), ""},
      {std::numeric_limits<double>::infinity(), ""},
      {1e300, ""},
      {-1e300, ""},
  };
  for (const TCase& c : cases) EXPECT_EQ(ScheduleTimeText(c.Days), c.Text) << c.Days;
  EXPECT_EQ(DayText(46377), "2026/12/21");
  // Records past the message's end stay empty.
  std::string p = U8(1) + Time(46377.75) + U8(2) + Time(0) + U8(3) + Time(46376.5);
  const std::array<std::string, 8> times = ReadAttackSchedule(p + U8(4) + "\x01\x02");
  EXPECT_EQ(times[0], "2026/12/21 , 18:00:00");
  EXPECT_EQ(times[1], "");
  EXPECT_EQ(times[2], "2026/12/20 , 12:00:00");
  EXPECT_EQ(times[3], "");
}

TEST(HeadquartersReaders, TheRankingStopsAtAValueOf2To31) {
  const TPeakRanking r =
      ReadPeakRanking(Le(40, 4) + Le(9800, 4) + Le(0, 8) + Le(41, 4) + Le(5, 4) + Le(0x80000000u, 4) + Le(1, 4) +
                      Le(42, 4) + Le(7, 4));
  EXPECT_TRUE(r.Malformed);
  EXPECT_EQ(r.Entries[0].OrgId, 40u);
  EXPECT_EQ(r.Entries[1].OrgId, 0u);
  EXPECT_EQ(r.Entries[2].OrgId, 41u);
  EXPECT_EQ(r.Entries[3].OrgId, 0u) << "nothing after the bad entry";
  EXPECT_EQ(r.Entries[4].OrgId, 0u);
  EXPECT_FALSE(ReadPeakRanking(Le(40, 4) + Le(0x7FFFFFFF, 4)).Malformed);
  EXPECT_TRUE(ReadPeakRanking(Le(40, 4) + Le(0x80000000u, 4)).Malformed) << "a score of 2^31 too";
}

TEST(HeadquartersReaders, BidsAndBookingsTakeWholeRecords) {
  const TBids bids = ReadBids(Bid("a", 5) + Bid("bb", -3) + Bid("cut", 9).substr(0, 6));
  ASSERT_EQ(bids.Rows.size(), 2u);
  EXPECT_EQ(bids.Rows[1].Name, "bb");
  EXPECT_EQ(bids.Rows[1].Price, -3);
  EXPECT_TRUE(bids.Cut);
  EXPECT_FALSE(ReadBids("").Cut);

  const TAttackBookings b = ReadAttackBookings(Le(46377, 2) + "\x03\x02\x05\x06\x04");
  EXPECT_EQ(b.Day, 46377);
  EXPECT_EQ(b.Slot[0], 3);
  EXPECT_EQ(b.Headquarters[1], 6);
  EXPECT_EQ(b.Slot[2], 0) << "a pair cut in half is free";
  EXPECT_EQ(b.Headquarters[2], 0);
}

TEST(HeadquartersReaders, MapsNameTheirHeadquarters) {
  const std::pair<int32_t, int32_t> cases[] = {{9600, 0}, {9601, 1}, {9605, 5}, {9606, 1},
                                               {9610, 5}, {9613, 8}, {9614, 0}, {1000, 0}};
  for (const auto& [map, hq] : cases) EXPECT_EQ(HeadquartersOfMap(map), hq) << map;
  EXPECT_EQ(HeadquartersName(8), "五毒城");
  EXPECT_EQ(HeadquartersName(0), "");
  EXPECT_EQ(HeadquartersName(9), "");
}

// Thirty bids: the down arrow stops with bid 20 on the first row (bids 20..30 shown);
// the thumb travels with the first row and a press in its track scrolls a row.
TEST_F(HeadquartersLists, TheBiddingListScrollsToItsLastPage) {
  OpenBiddingList(1, Bids(30));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgCompetePrice), nullptr);
  TOzm_OrgCompetePrice& w = *SessionSlot(&TOrgsState::wb_OrgCompetePrice);
  EXPECT_EQ(w.FTitle, "「破军城」竞标情况");
  EXPECT_EQ(w.FShownCount, 11);
  EXPECT_EQ(w.FThumb->Top, 100);
  for (int i = 0; i < 25; ++i) {
    ClickButton(w.FDown);
    Advance(300);
  }
  EXPECT_EQ(w.FTopRow, 19);
  EXPECT_EQ(w.FThumb->Top, 305);
  const std::vector<TRecordingPaint::TText> texts = Drawn();
  const auto row = [&](const std::string& t) {
    for (const auto& d : texts)
      if (d.Text == t) return d.Y - w.Top;
    return -1;
  };
  EXPECT_EQ(row("20．org20"), 110);
  EXPECT_EQ(row("30．org30"), 310);
  EXPECT_EQ(row("19．org19"), -1);
  // The price ends at x 488, eight pixels a byte.
  for (const auto& d : texts)
    if (d.Text == "30000") {
      EXPECT_EQ(d.X - w.Left, 488 - 40);
    }
  // The track above the thumb scrolls up a row.
  Click(w.Left + 525, w.Top + 150);
  EXPECT_EQ(w.FTopRow, 18);
  EXPECT_EQ(w.FThumb->Top, 100 + 205 * 18 / 19);
  // A row pressed is selected by its place in the whole list.
  Click(w.Left + 100, w.Top + 110 + 20 * 2 + 5);
  EXPECT_EQ(w.FSelected, 20);
  ClickButton(w.FClose);
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgCompetePrice), nullptr);
}

TEST_F(HeadquartersLists, AShortBiddingListDoesNotScroll) {
  OpenBiddingList(2, Bids(11));
  TOzm_OrgCompetePrice& w = *SessionSlot(&TOrgsState::wb_OrgCompetePrice);
  ClickButton(w.FDown);
  Click(w.Left + 525, w.Top + 250);
  EXPECT_EQ(w.FTopRow, 0);
  EXPECT_EQ(w.FThumb->Top, 100);
  // A second list waits until the first is closed.
  OpenBiddingList(3, Bids(2));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgCompetePrice), &w);
  EXPECT_EQ(w.FRowCount, 11);
}

// The schedule: headquarters without a time take no row, the rows close up, and an
// unknown holder reads "无".
TEST_F(HeadquartersLists, TheScheduleListsOnlyHeadquartersWithATime) {
  Orgs.FHonourSlots[2].OrgId = kOrg;
  Orgs.FHonourSlots[5].OrgId = 99;
  std::string p;
  for (int hq = 1; hq <= 8; ++hq) p += U8(0) + Time(hq == 3 ? 46377.75 : hq == 6 ? 46376.5 : 0);
  OpenAttackSchedule(p);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ViewOrgFightDay), nullptr);
  const int32_t top = SessionSlot(&TOrgsState::wb_ViewOrgFightDay)->Top;
  const std::vector<TRecordingPaint::TText> texts = Drawn();
  const auto at = [&](const std::string& t) {
    for (const auto& d : texts)
      if (d.Text == t) return d.Y - top;
    return -1;
  };
  EXPECT_EQ(at("天魁城"), 127);
  EXPECT_EQ(at("Heaven"), 127);
  EXPECT_EQ(at("2026/12/21 , 18:00:00"), 127);
  EXPECT_EQ(at("光明顶"), 152);
  EXPECT_EQ(at("无"), 152);
  EXPECT_EQ(at("破军城"), -1);
}

// The ranking: a rank with id 0 keeps its place empty; an unknown organisation reads
// "无" in both columns.
TEST_F(HeadquartersLists, TheRankingKeepsTheEmptyRanksPlace) {
  Message(181, U8(34) + Le(40, 4) + Le(9800, 4) + Le(0, 8) + Le(777, 4) + Le(5000, 4));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_IntegrationRankOrg), nullptr);
  const int32_t top = SessionSlot(&TOrgsState::wb_IntegrationRankOrg)->Top;
  std::vector<std::pair<std::string, int32_t>> rows;
  for (const auto& d : Drawn())
    if (d.Y - top >= 132) rows.push_back({d.Text, d.Y - top});
  const std::vector<std::pair<std::string, int32_t>> expected = {
      {"1", 132}, {"Heaven", 132}, {"9800", 132}, {"3", 192}, {"无", 192}, {"无", 192}};
  EXPECT_EQ(rows, expected);
}

// The booking window: the offered day, the rows other headquarters booked in red and
// not to be picked, who booked them beside the pointer, and OK sending the slot code.
TEST_F(HeadquartersLists, BookedRowsCannotBePickedAndOkSendsTheSlot) {
  Orgs.FHonourSlots[0].OrgId = kOrg;
  Message(181, U8(11) + Le(46377, 2) + "\x03\x02\x05\x06\x04\x01");
  ASSERT_NE(SessionSlot(&TOrgsState::wb_SetOrgFightDay), nullptr);
  TOzm_SetOrgFightDay& w = *SessionSlot(&TOrgsState::wb_SetOrgFightDay);
  EXPECT_EQ(w.FDate1, "2026/12/21");
  EXPECT_EQ(w.FOwnBooking, "2026/12/21  20:00～21:30");
  EXPECT_FALSE(w.FDrop2->Visible) << "one date only";
  ClickButton(w.FDrop1);
  Frame();
  TOzm_OrgFightTimePop& pop = *w.FPop;
  ASSERT_TRUE(pop.Visible);
  EXPECT_EQ(pop.Left, 402);
  EXPECT_EQ(pop.Top, 280);
  EXPECT_EQ(pop.FItems[0], "14:00～15:30");
  EXPECT_EQ(pop.FItems[2], "18:00～19:30");
  // Row 3 belongs to headquarters 2.
  MoveTo(402 + 20, 280 + 10 + 36 + 5);
  bool named = false;
  for (const auto& d : Drawn())
    if (d.Text == "贪狼城已预定") named = d.X == 402 + 20 + 15;
  EXPECT_TRUE(named);
  // A press closes the list; on a booked row it picks nothing.
  Click(402 + 20, 280 + 10 + 36 + 5);
  EXPECT_EQ(pop.FChoice, -1);
  EXPECT_FALSE(pop.Visible);
  Frame();
  EXPECT_EQ(w.FChoice1, "");
  Advance(300);
  ClickButton(w.FDrop1);
  Frame();
  Click(402 + 20, 280 + 10 + 18 + 5);
  EXPECT_EQ(pop.FChoice, 2);
  Frame();
  EXPECT_EQ(w.FChoice1, "16:00～17:30");
  ClickButton(w.FOK);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"94 0A 02"});
  Frame();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_SetOrgFightDay), nullptr);

  // OK without a pick sends nothing.
  Message(181, U8(11) + Le(46377, 2));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_SetOrgFightDay), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_SetOrgFightDay)->FOwnBooking, "");
  ClickButton(SessionSlot(&TOrgsState::wb_SetOrgFightDay)->FOK);
  Frame();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_SetOrgFightDay), nullptr);
}

}  // namespace hq_lists_test
