// The champion-king contest and the top-organisation event on the game stage: the team
// table and its registration window's rules and requests, the prize list and the prize
// box's withdrawal, the recommendation ranking's rows and the event's notices.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "features/contests/KingBox.h"
#include "features/contests/KingContest.h"
#include "features/contests/KingForm.h"
#include "hud/NoteForm.h"
#include "items/Ozm_Form.h"
#include "shell/WorldStageFixture.h"
#include "support/OwnSender.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "world/Group.h"
#include "world/GroupManager.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

namespace {

using worldstage::U16;
using worldstage::U32;

// Builds raw message bytes from numbers. Values above 127 keep their bit pattern in a char, and
// zero bytes stay in the string because each byte is pushed singly.
std::string KB(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// A length byte and the text in a field of Capacity bytes.
std::string KingField(const std::string& Text, size_t Capacity, int Length = -1) {
  // The field has a fixed size whatever the text, so the records built from it keep their offsets.
  // Text must fit in Capacity, or the field grows.
  std::string f(1 + Capacity, '\0');
  // A negative Length writes the true size; another value writes a false one on purpose, such as
  // 200 for an 8-byte password.
  f[0] = static_cast<char>(Length < 0 ? static_cast<int>(Text.size()) : Length);
  f.replace(1, Text.size(), Text);
  return f;
}

// One team as the server sends it: a password field of 1 + 8 bytes and ten member fields of 1 +
// 16, together 9 + 170 = 179 bytes. The first member is the leader.
std::string KingTeamRecord(const std::string& Password, std::initializer_list<std::string> Members) {
  std::string r = KingField(Password, 8);
  size_t k = 0;
  for (const std::string& m : Members) r += KingField(m, 16), ++k;
  // Places without a member are filled with empty fields so that the record reaches its full
  // length. More than ten names would make it too long.
  for (; k < 10; ++k) r += KingField("", 16);
  return r;
}

std::string KingEmptyTeam() { return KingTeamRecord("", {}); }

// The whole table: team 2 (no password, Hero's rival), team 5 (open), team 7 (with a
// password), team 9 (full); the rest free.
std::string KingTable() {
  std::string t;
  // The records carry no team number; their position alone gives it, so free teams must be written
  // out as well. The table is 20 * 179 = 3580 bytes.
  for (int n = 1; n <= 20; ++n) {
    if (n == 2) t += KingTeamRecord("", {"Wu", "Lin"});
    else if (n == 5) t += KingTeamRecord("", {"Zhao", "Qian", "Sun"});
    else if (n == 7) t += KingTeamRecord("abc", {"Li"});
    else if (n == 9) t += KingTeamRecord("", {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"});
    else t += KingEmptyTeam();
  }
  return t;
}

struct KingContest : WorldStage {
  bool ownSender = false;
  void SetUp() override {
    WorldStage::SetUp();
    ownSender = wb_MsgSender == nullptr;
    // The same rule as in the gift tests: a sender is made only when the stage has none, and only
    // that one is freed.
    if (ownSender) MakeLiveSender();
  }
  void TearDown() override {
    WorldStage::TearDown();
    if (ownSender) FreeLiveSender();
  }
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  // Tests that expect silence compare this count, since LastNotice would go on returning an older
  // text.
  size_t Notices() const { return wb_NoteForm ? wb_NoteForm->FMessages.size() : 0; }
  TKingContestState& State() { return *KingContestState(); }
  // Answers the prompt that is open: it puts the text in the shared editor and confirms, which
  // runs whatever the prompt was opened for.
  void Type(const std::string& Text) {
    wb_TextInputForm->Editor->SetText(Text);
    wb_TextInputForm->OK();
  }
  // The own figure leads a group of Members members.
  void LeadGroup(int32_t Members) {
    // The group takes the own figure's id, and that is what makes the figure its leader; another
    // id in FId makes it a plain member.
    Twb_Group* g = SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(worldstage::kOwn, "party");
    ASSERT_NE(g, nullptr);
    // Only the count is set, with no real members behind it.
    g->FCount = Members;
    Own()->FGroup = g;
  }
};

TEST_F(KingContest, TheTableFillsTheTeamsAndOpensTheWindowAndTheUpdatesFollow) {
  Handle(169, KB({170}) + KingTable());
  ASSERT_NE(SessionSlot(&TContestsState::wb_KingForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TContestsState::wb_KingForm)->Visible);
  EXPECT_EQ(State().Team(5)->Members[0], "Zhao");
  EXPECT_EQ(State().Team(7)->Password, "abc");
  EXPECT_EQ(State().Team(9)->HeadCount(), 10);
  // Only teams with a leader count: 2, 5, 7 and 9.
  EXPECT_EQ(State().TeamCount(), 4);
  // A length above its field is cut to the field.
  Handle(169, KB({171, 3}) + KingField("12345678", 8, 200) + KingField("LongLeaderName16", 16, 99) + std::string(9 * 17, '\0'));
  // The claimed lengths 200 and 99 are cut to 8 and 16, so a false length cannot pull in bytes of
  // the next field.
  EXPECT_EQ(State().Team(3)->Password, "12345678");
  EXPECT_EQ(State().Team(3)->Members[0], "LongLeaderName16");
  Handle(169, KB({172, 5}));
  EXPECT_FALSE(State().Team(5)->HasLeader());
  // Team 3 came and team 5 went, so 4 + 1 - 1 is 4 again.
  EXPECT_EQ(State().TeamCount(), 4);
}

TEST_F(KingContest, ATeamOutsideTheTableOrAShortRecordStopsTheMessage) {
  Handle(169, KB({170}) + KingTable());
  // A copy by value, so the messages below cannot change what they are compared with.
  const TKingContestState before = State();
  // The numbers just below and just above the range 1..20, and the largest a byte can hold.
  for (int team : {0, 21, 255}) {
    Handle(169, KB({171, team}) + KingTeamRecord("", {"X"}));
    Handle(169, KB({172, team}));
  }
  // Cut at every length: the team number alone, or a record short of its 179 bytes.
  const std::string update = KB({171, 2}) + KingTeamRecord("pw", {"Y"});
  // The full update is 2 + 179 = 181 bytes, so the cuts run from 1, the kind alone, to 180, one
  // byte short. None of them may alter team 2.
  for (size_t n = 1; n < update.size(); ++n) Handle(169, update.substr(0, n));
  for (int n = 1; n <= 20; ++n) EXPECT_EQ(State().Team(n)->Members, before.Teams[n - 1].Members) << n;
  // The whole table cut short keeps the records before the cut.
  Handle(169, KB({170}) + KingTable().substr(0, 179 * 6 + 20));
  // The cut leaves six whole records and 20 bytes of the seventh. Teams 1 to 6 are taken, and team
  // 7 loses the leader it had before, so old teams do not survive a new table that breaks off.
  EXPECT_EQ(State().Team(5)->Members[0], "Zhao");
  EXPECT_FALSE(State().Team(7)->HasLeader());
}

TEST_F(KingContest, JoiningFollowsItsRulesInOrder) {
  Handle(169, KB({170}) + KingTable());
  TQV_KingForm& f = *SessionSlot(&TContestsState::wb_KingForm);
  Sent();
  // A null Notice means that no new notice may appear, and an empty Request means that nothing may
  // be sent. The free slot expects both.
  struct TCase {
    const char* Name;
    int Team;
    bool InGroup;
    bool Member;
    const char* Notice;
    std::string Request;
  } const cases[] = {
      {"in a party", 5, true, false, "组队状况下,不能使用此指令", ""},
      {"a free slot", 4, false, false, nullptr, ""},
      {"already a member", 5, false, true, "已报名过..", ""},
      {"a full team", 9, false, false, "队伍已满", ""},
      {"an open team", 5, false, false, nullptr, KB({0x31, 0x67, 5})},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each case starts without a group, so the party of the first case does not block the others.
    Own()->FGroup = nullptr;
    if (c.InGroup) LeadGroup(4);
    // Hero is the own figure's name. Placed in team 2, it must block joining team 5 as well:
    // membership counts across the whole table.
    State().Team(2)->Members[1] = c.Member ? "Hero" : "Lin";
    const size_t notices = Notices();
    f.JoinTeam(c.Team);
    if (c.Notice) EXPECT_EQ(LastNotice(), c.Notice);
    else EXPECT_EQ(Notices(), notices);
    EXPECT_EQ(Sent(), c.Request.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Request});
  }
  Own()->FGroup = nullptr;
}

TEST_F(KingContest, APasswordIsAskedInEightBytesAndSentAfterTheTeam) {
  Handle(169, KB({170}) + KingTable());
  Sent();
  SessionSlot(&TContestsState::wb_KingForm)->JoinTeam(7);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入密码");
  // The limit matches the 8-byte password field of the team record.
  EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 8);
  Type("abc");
  // The editor is shared by many prompts, so the limit has to return to 16 once the answer is in.
  EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 16);
  // The password follows the team number as bare text, without a length byte.
  EXPECT_EQ(Sent(), std::vector<std::string>{KB({0x31, 0x67, 7}) + "abc"});
  // By the leader's name: the typed name finds the team.
  SessionSlot(&TContestsState::wb_KingForm)->JoinTeam(0);
  // Team 0 stands for no chosen team and asks for the leader's name instead. Zhao leads team 5,
  // which has no password, so the request goes out without a second prompt.
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入队长名称");
  Type("Zhao");
  EXPECT_EQ(Sent(), std::vector<std::string>{KB({0x31, 0x67, 5})});
  SessionSlot(&TContestsState::wb_KingForm)->JoinTeam(0);
  Type("Nobody");
  EXPECT_EQ(LastNotice(), "无此队伍,请输入正确的队长名称");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(KingContest, FoundingWantsTheLeaderOfFourAndConfirmsAPassword) {
  Handle(169, KB({170}) + KingTable());
  Sent();
  SessionSlot(&TContestsState::wb_KingForm)->FoundTeam();
  EXPECT_EQ(LastNotice(), "你尚未组队无法报名");
  // Three members are one too few, and the leader is told so.
  LeadGroup(3);
  SessionSlot(&TContestsState::wb_KingForm)->FoundTeam();
  EXPECT_EQ(LastNotice(), "人数不对");
  // A member who does not lead gets no answer at all.
  Own()->FGroup->FId = worldstage::kOwn + 1;
  const size_t notices = Notices();
  SessionSlot(&TContestsState::wb_KingForm)->FoundTeam();
  EXPECT_EQ(Notices(), notices);
  // Leadership and the fourth member are both restored, so founding gets as far as the password
  // prompt.
  Own()->FGroup->FId = worldstage::kOwn;
  Own()->FGroup->FCount = 4;
  // An empty password founds at once.
  SessionSlot(&TContestsState::wb_KingForm)->FoundTeam();
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入密码,(空白将不设定密码)");
  Type("");
  // Without a password the request is just its two command bytes.
  EXPECT_EQ(Sent(), std::vector<std::string>{KB({0x31, 0x66})});
  // Another is confirmed while the window hides.
  SessionSlot(&TContestsState::wb_KingForm)->FoundTeam();
  Type("pw12");
  EXPECT_FALSE(SessionSlot(&TContestsState::wb_KingForm)->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定将密码设定为: 「pw12」？");
  // Nothing may go out before the player confirms the password; the request follows only on OK.
  EXPECT_TRUE(Sent().empty());
  wb_OKCancelForm->OK();
  EXPECT_TRUE(SessionSlot(&TContestsState::wb_KingForm)->Visible);
  EXPECT_EQ(Sent(), std::vector<std::string>{KB({0x31, 0x66}) + "pw12"});
  // Twenty teams leave no room.
  for (int n = 1; n <= 20; ++n) State().Team(n)->Members[0] = "L" + std::to_string(n);
  // The group is still a valid one of four under the own figure, so the full table alone causes
  // this refusal.
  SessionSlot(&TContestsState::wb_KingForm)->FoundTeam();
  EXPECT_EQ(LastNotice(), "队伍已满");
  Own()->FGroup = nullptr;
}

TEST_F(KingContest, LeavingAndTheMemberListFollowTheOwnTeam) {
  Handle(169, KB({170}) + KingTable());
  Sent();
  SessionSlot(&TContestsState::wb_KingForm)->LeaveTeam();
  // Neither command may send anything while the own name stands in no team.
  SessionSlot(&TContestsState::wb_KingForm)->ShowMyTeam();
  EXPECT_EQ(LastNotice(), "你尚未加入队伍");
  EXPECT_TRUE(Sent().empty());
  State().Team(5)->Members[3] = "Hero";
  SessionSlot(&TContestsState::wb_KingForm)->LeaveTeam();
  EXPECT_EQ(Sent(), std::vector<std::string>{KB({0x31, 0x68, 5})});
  // Leaving only sends the request. The local table keeps the name until the server's answer
  // changes it, so the list still shows Hero in the fourth row.
  SessionSlot(&TContestsState::wb_KingForm)->ShowMyTeam();
  ASSERT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FTitle, "队伍成员");
  ASSERT_EQ(wb_OzmForm->FRows.size(), 4u);
  EXPECT_EQ(wb_OzmForm->FRows[3].Text, "Hero            ");
  // The member list takes the place of the registration window, so any reference to that form is
  // stale from here on.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_KingForm), nullptr);
}

TEST_F(KingContest, TheRowsScrollByOneAndTheThumbFollows) {
  Handle(169, KB({170}) + KingTable());
  TQV_KingForm& f = *SessionSlot(&TContestsState::wb_KingForm);
  // TopIndex counts from 0, and the first row shows team TopIndex + 1. Ten steps down stop at 6
  // instead of running past the end of the table.
  for (int i = 0; i < 10; ++i) f.PageDown();
  EXPECT_EQ(f.TopIndex, 6);
  EXPECT_EQ(f.Thumb->Top, 345);
  f.PageUp();
  EXPECT_EQ(f.TopIndex, 5);
  // A click on a row joins that row's team.
  Sent();
  // The rows start 80 below the window's top and are 21 high; the extra 4 lands inside the row.
  // With TopIndex 5 the first row is team 6.
  f.MouseDown({}, f.Left + 100, f.Top + 80 + 21 * (5 - 5) + 4);  // slot 6 is free: nothing
  EXPECT_TRUE(Sent().empty());
  f.PageUp();
  f.PageUp();
  // Two steps up brought TopIndex from 5 to 3, so the second row is team 3 + 1 + 1 = 5.
  f.MouseDown({}, f.Left + 100, f.Top + 80 + 21 * 1 + 4);  // top 3: the second row is team 5
  EXPECT_EQ(Sent(), std::vector<std::string>{KB({0x31, 0x67, 5})});
}

// One prize is four bytes: the item and its count, two bytes each.
std::string KingPrizeEntry(uint16_t Item, uint16_t Count) { return U16(Item) + U16(Count); }

TEST_F(KingContest, ThePrizeListStoresAtMost599AndTheBoxWithdraws) {
  // A list without entries opens no box.
  Handle(169, KB({175}));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_KingBox), nullptr);
  std::string many;
  // One entry more than the list keeps, with items numbered 1000 to 1599 so that each position can
  // be told from its item.
  for (int i = 0; i < 600; ++i) many += KingPrizeEntry(static_cast<uint16_t>(1000 + i), 1);
  Handle(169, KB({175}) + many);
  EXPECT_EQ(State().PrizeRows, 599);
  EXPECT_EQ(State().Prizes[598].Item, 1598);
  // The 600th entry is dropped, and its place in the array stays untouched.
  EXPECT_EQ(State().Prizes[599].Item, 0);
  ASSERT_NE(SessionSlot(&TContestsState::wb_KingBox), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_KingBox)->RowCount, 599);
  for (int i = 0; i < 700; ++i) SessionSlot(&TContestsState::wb_KingBox)->PageDown();
  // The box shows ten rows, so the last top row is 599 - 10 = 589.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_KingBox)->TopIndex, 589);
  // A shorter list brings the top row back within it.
  Handle(169, KB({175}) + KingPrizeEntry(7, 2) + KingPrizeEntry(1234, 5));
  TQV_KingBox& box = *SessionSlot(&TContestsState::wb_KingBox);
  EXPECT_EQ(box.RowCount, 2);
  // With two rows left, the old top row 589 would point far past the list, so it must go back to
  // 0.
  EXPECT_EQ(box.TopIndex, 0);
  Sent();
  box.MouseDown({}, box.Left + 60, box.Top + 80 + 21 + 4);
  // The click hits the second row, item 1234 with a count of 5, and that count sets the upper end
  // of the prompt.
  EXPECT_EQ(wb_TextInputForm->Prompt, "  请输入数量 1..5");
  EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 3);
  Type("3");
  EXPECT_EQ(wb_TextInputForm->Editor->MaxLength, 16);
  // After 31 6A 01 come the item and the quantity, low byte first: 1234 is D2 04 and 3 is 03 00.
  EXPECT_EQ(Sent(), std::vector<std::string>{KB({0x31, 0x6A, 0x01, 0xD2, 0x04, 0x03, 0x00})});
  // One above the count of 5, then zero and a negative number. Each must bring the notice and send
  // nothing.
  for (int32_t wrong : {6, 0, -1}) {
    box.QuantityEntered(true, wrong);
    EXPECT_EQ(LastNotice(), "请输入正确数字");
  }
  EXPECT_TRUE(Sent().empty());
  // The box stays open after a withdrawal until kind 176 closes it.
  Handle(169, KB({176}));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_KingBox), nullptr);
}

TEST_F(KingContest, TheRankingRowsArePaddedInTheChoiceDialog) {
  // The first number, 7, is the own organisation's value. Each entry is then a place byte, a
  // four-byte value, a length byte and the name; a length of 0 shows as "-".
  Handle(169, KB({149, 1}) + U32(7) + KB({1}) + U32(300) + KB({4}) + "Wolf" + KB({2}) + U32(42) + KB({0}) + KB({3}) +
                  U32(5) + KB({2}) + "Ox");
  ASSERT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FTitle, "天下第一帮 - 举荐值排名");
  EXPECT_EQ(wb_OzmForm->FSubTitle, "   名次      举荐值  组织名称");
  std::vector<std::string> rows;
  for (const auto& r : wb_OzmForm->FRows) rows.push_back(r.Text);
  // Row 0 is blank, so place n stands in row n, and the own organisation comes last.
  EXPECT_EQ(rows, (std::vector<std::string>{"", "   1         300     Wolf", "   2         42      -",
                                            "   3         5       Ox", "   所属组织  7       -"}));
  // Closed here so that the next FShown check can only be met by the second message.
  wb_OzmForm->CloseList();
  // 215 kind 1 names the rows from the organisation table: id 0 is "-".
  Handle(169, KB({215, 1}) + U32(0) + U32(9) + U32(0) + U32(8) + U32(0) + U32(7) + U32(11));
  ASSERT_TRUE(wb_OzmForm->FShown);
  // This form has no place bytes: three pairs of id and value come in order of rank, then the own
  // value 11.
  EXPECT_EQ(wb_OzmForm->FRows[1].Text, "   1         9       -");
  EXPECT_EQ(wb_OzmForm->FRows[4].Text, "   所属组织  11      -");
  wb_OzmForm->CloseList();
}

TEST_F(KingContest, TheTopOrganisationEventTellsItsNotices) {
  struct TCase {
    std::string Payload;
    const char* Notice;
  } const cases[] = {
      {KB({215, 2, 1, 7}), "使用成功，当前组织举荐值为：7"},
      {KB({215, 2, 0}), "没有组织不能使用"},
      {KB({215, 3, 10}), "参战失败！"},
      {KB({215, 4, 0}), "战斗还有10分钟结束"},
      {KB({215, 4, 2}), "战斗结束，接下来发送获胜组织的奖励"},
  };
  for (const TCase& c : cases) {
    Handle(169, c.Payload);
    EXPECT_EQ(LastNotice(), c.Notice);
  }
  const size_t notices = Notices();
  // Unknown kinds and results, a ranking of kind 0 and a kind 2 without its result byte must all
  // pass in silence.
  for (const std::string& p : {KB({215, 3, 11}), KB({215, 4, 3}), KB({215, 9}), KB({149, 0}) + U32(1), KB({215, 2})})
    Handle(169, p);
  EXPECT_EQ(Notices(), notices);
}

}  // namespace
