// The organisation windows in a game session of their own, opened by their messages
// (84, 88, 89) and driven through their buttons, editors and keys: what each sends,
// what it hands the organisation table, and that each way out frees the window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/orgs/AskJoinOrgForm.h"
#include "features/orgs/EditOrgRule.h"
#include "features/orgs/OrgRankForm.h"
#include "features/orgs/OrgRuleForm.h"
#include "features/orgs/OrgsState.h"
#include "features/orgs/ViewOrgRankForm.h"
#include "hud/CommandFixture.h"
#include "ui/Editor.h"
#include "ui/FixedLabel.h"
#include "ui/Ozm_Memo.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "support/LeBytes.h"

// Declared outside the unnamed namespace on purpose: inside it this would name a different
// function, local to these tests.
void RegisterOrgs(TGameModule& m);

namespace {

std::string Counted(const std::string& t) { return U8(static_cast<uint8_t>(t.size())) + t; }
// Twelve bytes, the least a rank list needs. The first, second and fourth numbers are the ones the
// window keeps as its three head values.
std::string RankHeader() { return U16(3) + U32(1200000) + U32(0) + U16(350); }
std::string Rule(uint8_t n, const std::string& t) { return U8(n) + Counted(t); }

constexpr uint16_t kOrg = 40;
// In hex 1B59, so the answers to an invitation carry it low byte first as 59 1B 00 00.
constexpr int32_t kOrgMate = 7001;

// Modules is built from Handlers, so Handlers has to stay declared before it. The managers are
// plain members that globals point at, which is why TearDown clears those pointers before the
// fixture goes.
struct OrgWindows : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  Twb_OrgManager Orgs;
  Twb_PlayerManager Players;

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterOrgs(Modules);
    wb_PlayerManager = &Players;
    Own->FPlayer = Player(5000, "Me");
    Player(kOrgMate, "Mate");
    Role.SetOrgId(kOrg);
    Twb_Organization* org = Orgs.GetByIndex(Orgs.Add(kOrg));
    org->Name = "Heaven";
    // The own player holds position 1, which the windows demand for changing ranks and rules; the
    // mate's position 2 is not enough.
    org->Members[0] = {5000, 1};
    org->Members[1] = {kOrgMate, 2};
    // The session is made after RegisterOrgs, so the module it is built from already has the
    // organisation windows registered.
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    // The session goes while the managers still exist, so windows that are still open can be
    // destroyed before what they may refer to.
    Session.reset();
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    TCommandTest::TearDown();
  }
  Twb_Player* Player(int32_t id, const std::string& name) {
    Twb_Player* p = Players.GetByIndex(Players.AddPlayer(id));
    p->SetName(name);
    p->FOrgId = kOrg;
    return p;
  }
  void Message(uint8_t code, const std::string& payload) { Handlers.Dispatch(Context, code, payload); }
  void Type(const std::string& bytes) {
    for (char c : bytes) H->KeyPress(c);
  }
  void Key(uint16_t k) { H->KeyDown(k, 0); }
  // The frames after a close: the window stack frees what was dismissed.
  void Settle() {
    Frame();
    Frame();
  }
  // Entry 0 is the own player's, as SetUp filled it. Windows opened after this see a member below
  // the first rank.
  void DemoteOwn() { Orgs.Find(kOrg)->Members[0].Position = 2; }
};

// ---- Ranks ----

TEST_F(OrgWindows, ARankListUnderItsHeaderOpensNothingAndASecondIsIgnored) {
  // One byte short of the header, so no window may open.
  Message(88, RankHeader().substr(0, 11));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ViewOrgRankForm), nullptr);
  Message(88, RankHeader() + Counted("boss") + U8(1) + Counted("the leader"));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_ViewOrgRankForm), nullptr);
  Twb_ViewOrgRankForm* const first = SessionSlot(&TOrgsState::wb_ViewOrgRankForm);
  EXPECT_EQ(first->HeadValue1, 3);
  EXPECT_EQ(first->HeadValue2, 1200000);
  EXPECT_EQ(first->HeadValue3, 350);
  EXPECT_EQ(H->ModalOwner, first);
  Frame();
  EXPECT_EQ(first->FPositionLabels[0]->Caption, "      boss") << "(140 - 32) / 2 = 54 pixels: six blanks";
  EXPECT_EQ(first->FPositionLabels[0]->Hint, "the leader");
  // A list that arrives while the window is up is dropped as a whole: the window stays the same
  // object and its first slot still reads "boss".
  Message(88, RankHeader() + Counted("other") + U8(1) + Counted(""));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ViewOrgRankForm), first);
  EXPECT_EQ(first->Slots[0].Caption, "      boss");
}

TEST_F(OrgWindows, AHeadquartersHolderAsksTheBeastValuesAndSeesTheFeedingAmount) {
  struct TCase {
    const char* Name;
    uint16_t Sea, Zone3;
    std::vector<std::string> Sent;
  };
  const TCase cases[] = {
      {"no headquarters", 0, 0, {}},
      {"zone 3", 0, kOrg, {"9B 21"}},
      {"the sea and zone 3", kOrg, kOrg, {"A6 04", "9B 21"}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Entry 2 decides about zone 3 and entry 8 about the sea. Each holder's query is separate, and
    // with both held the sea's goes out first.
    Orgs.FHonourSlots[2].OrgId = c.Zone3;
    Orgs.FHonourSlots[8].OrgId = c.Sea;
    OrgsState()->FFeedPerUnit = 1250;
    Message(88, RankHeader());
    ASSERT_NE(SessionSlot(&TOrgsState::wb_ViewOrgRankForm), nullptr);
    EXPECT_EQ(SentHex(), c.Sent);
    // Forgets what was painted while the window opened, so that the counts below are those of a
    // single frame.
    Paint.Clear();
    Frame();
    // The feeding amount depends on zone 3 alone; the sea adds a query but no text.
    const bool holds = c.Zone3 != 0;
    EXPECT_EQ(TextsOf("圣兽每单位喂养金额").size(), holds ? 1u : 0u);
    if (holds) {
      ASSERT_EQ(TextsOf("1250").size(), 1u);
      EXPECT_EQ(TextsOf("1250")[0].X + 8 * 4, 688) << "the amount ends at x 688";
      EXPECT_EQ(TextsOf("1250")[0].Y, SessionSlot(&TOrgsState::wb_ViewOrgRankForm)->Top + 140);
    }
    SessionSlot(&TOrgsState::wb_ViewOrgRankForm)->CloseClicked();
    Settle();
    // Takes out what closing sent, so the next row compares only its own requests.
    Requests.Sent();
  }
}

TEST_F(OrgWindows, ChangeRanksBelowTheFirstRankRefusesAndTheFirstRankGetsTheEditor) {
  DemoteOwn();
  Message(88, RankHeader());
  // Below the first rank the button still closes the list and sends the closing request; what it
  // leaves out is the editor.
  SessionSlot(&TOrgsState::wb_ViewOrgRankForm)->ChangeRanks();
  EXPECT_EQ(LastNotice(), "第一位阶才能修改");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"24 05 01"});
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ViewOrgRankForm), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRankForm), nullptr);
  Settle();

  Orgs.Find(kOrg)->Members[0].Position = 1;
  // The organisations' module opens the rank editor for the table (wb_OrgManager).
  Message(88, RankHeader());
  SessionSlot(&TOrgsState::wb_ViewOrgRankForm)->ChangeRanks();
  // The closing request is the same as in the refusal, so the only differences are the missing
  // notice and the editor that takes over the modal state.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"24 05 01"});
  ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgRankForm), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRankForm)->FMode, 2);
  EXPECT_EQ(H->ModalOwner, SessionSlot(&TOrgsState::wb_OrgRankForm));
}

TEST_F(OrgWindows, TheRankEditorTrimsJumpsOnEnterTakesThePickedRankAndStaysHiddenUntilTheNext) {
  std::vector<std::string> results;
  // Writes the flag and the text into one string, so a single comparison checks both, and the
  // vector's size shows how often the editor answered.
  const TOrgResult keep = [&](bool Ok, const std::string& T) { results.push_back((Ok ? "1:" : "0:") + T); };
  OpenOrgRankEditor(2, keep);
  Twb_OrgRankForm* const first = SessionSlot(&TOrgsState::wb_OrgRankForm);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->FValue->Text, "") << "the creation's 5 is cleared";
  EXPECT_EQ(H->Focus, first->FName);
  Type("Mate");
  Key(VK_RETURN);
  EXPECT_EQ(H->Focus, first->FValue) << "Enter jumps to the value";
  // The third row of the drop-down list is the fourth rank.
  first->DropDown();
  Frame();
  ASSERT_NE(first->FRankPop, nullptr);
  const Twb_RankPop& pop = *first->FRankPop;
  // The rows are 18 pixels high and start 8 below the list's top, so the third covers 44 to 61 and
  // the click lands at 49. Its rank is 4 because the list starts with rank 2.
  Click(pop.Left + 20, pop.Top + 8 + 18 * 2 + 5);
  EXPECT_EQ(first->FValue->Text, "4");
  EXPECT_EQ(first->FRankPop->SelectedRank, 4);
  first->Confirm();
  // The first 4 is the length of "Mate" and the last one is the picked rank.
  EXPECT_EQ(results, std::vector<std::string>{"1:4@#@Mate4"});
  Settle();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRankForm), first) << "a rank's confirm leaves the editor";
  EXPECT_TRUE(Session->Owns(first));

  // The next editor frees it (the address sanitizer sees a leak or a double free); a
  // title's editor takes ten bytes, trims both fields and has no rank list.
  OpenOrgRankEditor(1, keep);
  Twb_OrgRankForm* const second = SessionSlot(&TOrgsState::wb_OrgRankForm);
  EXPECT_NE(second, first);
  Settle();
  // The first editor is gone by now. Its pointer serves only as an address to look up and must not
  // be followed any more.
  EXPECT_FALSE(Session->Owns(first));
  EXPECT_EQ(Session->WindowCount(), 1u);
  EXPECT_EQ(second->FDropButton, nullptr);
  Type(" ab ");
  Key(VK_RETURN);
  Type(" 3");
  second->Confirm();
  // The length is counted after trimming: " ab " has four bytes but goes out as 2.
  EXPECT_EQ(results.back(), "1:2@#@ab3");
  Settle();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRankForm), nullptr) << "a title's confirm frees the editor";
  EXPECT_EQ(Session->WindowCount(), 0u);
}

// ---- Rules ----

struct OrgRules : OrgWindows {
  // Sixty bytes hold only while the literal is compiled in a double-byte encoding. With three
  // bytes a character it would be ninety, and the line lengths checked below would not come out.
  std::string SixtyBytes() {
    std::string s;
    for (int i = 0; i < 30; ++i) s += "规";
    return s;
  }
  void OpenRules() { Message(89, Rule(2, SixtyBytes()) + Rule(7, "meet")); }
  // The rule editor on rule Row of the first page, its memo replaced by Text.
  void EditRow(int32_t Row, const std::string& Text) {
    SessionSlot(&TOrgsState::wb_OrgRuleForm)->EditRow(Row);
    Twb_EditOrgRule* e = SessionSlot(&TOrgsState::wb_OrgRuleForm)->FEditor;
    // An ASSERT in a helper leaves the helper only, so after a failure here the calling test still
    // goes on.
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(H->ModalOwner, e);
    e->FMemo->Lines = {Text};
    e->FMemo->CaretLine = 0;
    e->FMemo->SetLineText(Text);
    e->Confirm();
    EXPECT_EQ(H->ModalOwner, SessionSlot(&TOrgsState::wb_OrgRuleForm)) << "the editor gives the modal state back";
  }
  // The rules request after rule 1 became Text.
  std::string Records(const std::string& First) {
    // The request repeats all fifteen rules, not just the edited one. Rules without text go as
    // their number and a length of 0.
    std::string records = U8(1) + Counted(First) + U8(2) + Counted(SixtyBytes());
    for (uint8_t n = 3; n <= 15; ++n) records += n == 7 ? Rule(7, "meet") : U8(n) + U8(0);
    return "F" + records;
  }
};

TEST_F(OrgRules, TheRulesNotGivenShowTheirNumberAndLongOnesIndentTheirSecondLine) {
  Message(89, Rule(2, SixtyBytes()) + Rule(7, "meet") + Rule(9, std::string(60, 'n')) + Rule(10, std::string(60, 't')));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgRuleForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TOrgsState::wb_OrgRuleForm)->IsFirstRank);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRuleForm)->Rules[0].First, "1.");
  // Behind "2." the characters start on odd bytes, so one begins at byte 49 and brings the line to
  // 50.
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRuleForm)->Rules[1].First.size(), 50u) << "the character at byte 49 stays whole";
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRuleForm)->Rules[6].First, "7.meet");
  // Rule 9 and 10 on the second page.
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->PageDown();
  Paint.Clear();
  Frame();
  // The number takes part of the first line: "9." leaves room for 47 letters and 13 of the 60 go
  // over, while "10." leaves room for 46 and 14 go over. The blanks are as wide as the number with
  // its dot.
  EXPECT_EQ(TextsOf("  " + std::string(13, 'n')).size(), 1u) << "rule 9: two blanks";
  EXPECT_EQ(TextsOf("   " + std::string(14, 't')).size(), 1u) << "rule 10: three blanks";
  // Rule 11 shows its number: the last page follows.
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->PageDown();
  // A page holds five rules, so the pages start at 1, 6 and 11.
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRuleForm)->FirstShown, 11);
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->PageUp();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRuleForm)->FirstShown, 6);
}

TEST_F(OrgRules, OneEditSendsAllFifteenRecordsAndAnUnchangedOneNothing) {
  OpenRules();
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->EditRow(2);
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->FEditor->Confirm();
  // The rule went through the memo as several lines and was joined again. Changed compares the
  // text and not the fact that the editor was confirmed.
  EXPECT_FALSE(SessionSlot(&TOrgsState::wb_OrgRuleForm)->Changed) << "the same text back";
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->CloseClicked();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"24 05 01"});
  Settle();

  OpenRules();
  // The blanks at both ends are trimmed and the double blank inside stays.
  EditRow(1, " keep  the peace ");
  EXPECT_TRUE(SessionSlot(&TOrgsState::wb_OrgRuleForm)->Changed);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRuleForm)->Rules[0].First, "1.keep  the peace");
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->CloseClicked();
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 2u);
  // The rules have to go before the closing request, and they go once, when the window closes, not
  // with each edit.
  EXPECT_EQ(sent[0], Records("keep  the peace"));
  EXPECT_EQ(sender_test::ToHex(sent[1]), "24 05 01");
  Settle();
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRuleForm), nullptr);
  EXPECT_EQ(Session->WindowCount(), 0u);
}

TEST_F(OrgRules, ViewRanksRefusedByTheRateLimitStillSavesAndEditingBelowTheFirstRankSavesNothing) {
  // Five requests in the last second: the limit refuses the sixth.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Role.CanSendRequest());
  OpenRules();
  EditRow(1, "changed");
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->ViewRanks();
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0], Records("changed")) << "the rules go first";
  // Compares the first two bytes only: in hex they take five characters with the blank between
  // them.
  EXPECT_EQ(sender_test::ToHex(sent[1]).substr(0, 5), "51 02") << "then the ranks are asked";
  EXPECT_EQ(sender_test::ToHex(sent[2]), "24 05 01");
  Settle();

  DemoteOwn();
  OpenRules();
  EXPECT_FALSE(SessionSlot(&TOrgsState::wb_OrgRuleForm)->IsFirstRank);
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->Changed = true;  // as if a rule had been edited before
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->EditRules();
  EXPECT_EQ(LastNotice(), "第一位阶才能修改");
  // The rules request would stand before this one, as it did above. Its absence shows that Changed
  // alone does not save for a member below the first rank.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"24 05 01"}) << "closed without saving";
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRuleForm), nullptr);
}

TEST_F(OrgRules, TheEditorFillsThirtyByteLinesReturnsAHundredBytesAndComesBackOnScreen) {
  OpenRules();
  SessionSlot(&TOrgsState::wb_OrgRuleForm)->EditRow(2);
  Twb_EditOrgRule* e = SessionSlot(&TOrgsState::wb_OrgRuleForm)->FEditor;
  ASSERT_EQ(e->FMemo->Lines.size(), 3u);
  EXPECT_EQ(e->FMemo->Lines[0].size(), 30u);
  EXPECT_EQ(e->FMemo->Lines[1].size(), 30u);
  // Each cut falls behind a whole character at byte 30. The second 30 bytes are a remainder and
  // are cut as well, which leaves an empty line for the caret.
  EXPECT_EQ(e->FMemo->Lines[2], "") << "the rest after the last cut";
  EXPECT_EQ(e->RuleNumber, "2");
  e->FMemo->Lines = {std::string(30, 'a'), std::string(30, 'b'), std::string(30, 'c'), std::string(30, 'd')};
  e->FMemo->CaretLine = 3;
  e->FMemo->SetLineText(std::string(30, 'd'));
  // 120 letters and "2." come to 122 bytes; the number counts, so 98 letters remain.
  EXPECT_EQ(e->Result().size(), 100u);
  EXPECT_EQ(e->Result().substr(0, 3), "2.a");
  e->Cancel();

  struct TDrop {
    int32_t Left, Top, WantLeft, WantTop;
  };
  // The screen is 800 by 600 and a window that has left it comes back until 20 pixels show. At
  // -353 its right edge is at 0 and it moves to -333; at -352 one column still shows and it stays.
  for (const TDrop& d : {TDrop{800, 600, 780, 580}, TDrop{-353, -218, 20 - 353, 20 - 217}, TDrop{-352, -217, -352, -217},
                         TDrop{100, 100, 100, 100}}) {
    int32_t left = d.Left, top = d.Top;
    Twb_EditOrgRule::BringBack(left, top, 353, 217);
    EXPECT_EQ(left, d.WantLeft) << d.Left;
    EXPECT_EQ(top, d.WantTop) << d.Top;
  }
}

// ---- Invitation ----

TEST_F(OrgWindows, TheInvitationReadsItsRecordPagesItsRulesAndAnswersTheInviter) {
  std::string record = U8(6) + "Heaven" + std::string(14, '\0');
  for (int i = 0; i < 15; ++i) record += U8(4) + "rank" + std::string(12, '\0');
  record += U32(24) + U32(3) + U32(1200000) + U32(0);
  for (int i = 1; i <= 15; ++i) {
    const std::string text = i == 2 ? "be kind" : "";
    record += Counted(text) + std::string(100 - text.size(), '\0');
  }
  // Checks the padding above: one wrong count would shift every field behind it, and the cut case
  // below would end in another place.
  ASSERT_EQ(record.size(), kOrgRecordSize);
  struct TCase {
    const char* Name;
    std::string Record;
    std::string WantRule2;
  };
  // The cut record keeps 292 bytes, the whole of rule 1 and five bytes of rule 2: its length 7 and
  // "be k". The three missing letters are read as zero bytes.
  const TCase cases[] = {
      {"whole", record, "be kind"},
      {"cut inside the rules: zero-filled", record.substr(0, 292 + 101 + 5), std::string("be k\0\0\0", 7)},
      {"over-long: cut at 1,807 bytes", record + "extra bytes", "be kind"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Message(84, U32(kOrgMate) + c.Record);
    Twb_AskJoinOrgForm* const w = SessionSlot(&TOrgsState::wb_AskJoinOrgForm);
    ASSERT_NE(w, nullptr);
    // The message carries only the inviter's id. The name comes from the player table, where SetUp
    // entered the mate.
    EXPECT_EQ(w->InviterName, "Mate");
    EXPECT_EQ(w->Record.Name, "Heaven");
    EXPECT_EQ(w->Record.Value1, 24);
    EXPECT_EQ(w->Record.Rules[1], c.WantRule2);
    EXPECT_EQ(w->Record.Rules[14], "");
    Message(84, U32(kOrgMate) + record);
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_AskJoinOrgForm), w) << "one invitation at a time";
    w->PreviousRule();
    // Paging stops at both ends instead of going round: back from rule 1 stays at 1, and twenty
    // steps from rule 5 end at 15.
    EXPECT_EQ(w->RuleIndex, 1);
    for (int i = 0; i < 4; ++i) w->NextRule();
    EXPECT_EQ(w->RuleLine(), "5.");
    for (int i = 0; i < 20; ++i) w->NextRule();
    EXPECT_EQ(w->RuleIndex, 15);
    Paint.Clear();
    Frame();
    ASSERT_EQ(TextsOf("Mate邀请是否愿意加入组织？").size(), 1u);
    EXPECT_EQ(TextsOf("Mate邀请是否愿意加入组织？")[0].X, (620 - 4) / 2);
    w->Accept();
    // The second byte is the answer, 1 for yes and 0 for no, followed by the inviter's id in four
    // bytes.
    EXPECT_EQ(SentHex(), std::vector<std::string>{"4F 01 59 1B 00 00"});
    // The window has to be freed before the next row, or its invitation would be ignored like the
    // second one above.
    Settle();
    EXPECT_EQ(SessionSlot(&TOrgsState::wb_AskJoinOrgForm), nullptr);
  }
  // Declining answers 0; an invitation with its id only shows no record.
  Message(84, U32(kOrgMate));
  ASSERT_NE(SessionSlot(&TOrgsState::wb_AskJoinOrgForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TOrgsState::wb_AskJoinOrgForm)->RecordText.empty());
  SessionSlot(&TOrgsState::wb_AskJoinOrgForm)->Decline();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"4F 00 59 1B 00 00"});
}

}  // namespace
