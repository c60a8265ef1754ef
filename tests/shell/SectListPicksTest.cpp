// The picks of the name lists and the sect's decisions in the running game: the
// whisper target, the lists that stay open while their lines are decided, the vote
// line's new count; and the spar by name, the tool-set exchange, the sect merge pick
// and the sea headquarters menu.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChoiceListFixture.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "items/ItemsState.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "features/ships/Ozm_BoatManager.h"
#include "items/SparToolSetPicks.h"
#include "engine/tables/ShortString.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/FactionManager.h"
#include "world/Group.h"
#include "world/OrgManager.h"
#include "world/Role.h"

namespace {

// Feeds the list windows the byte records a server message would carry, picks a row, answers the
// question box and compares the outgoing bytes with the notices shown. Sent() hands over what went
// out since its last call and empties the store, so each check sees just the requests of its own
// step. Notices stay in the note form until a test clears FMessages. Rows count from 1 in Click
// and the Pick methods, but from 0 in Lines() and FRowValues.
struct SectListPicks : ChoiceListFixture {
  // A name in its fixed field: the length byte, then 16 bytes.
  static std::string Name16(const std::string& name) {
    // resize fills a short name with zero bytes to 16, so "Lin" becomes 03, the three letters and
    // 13 zeros: 17 bytes in all. The length byte is taken from the full name, so names here must
    // not exceed 16 bytes.
    std::string n = name;
    n.resize(16, '\0');
    return U8(static_cast<uint8_t>(name.size())) + n;
  }
  // Fills with spaces to a column width; left puts the text first, otherwise the spaces come
  // first. Pad("3", 6, false) gives five spaces and the 3. Width counts bytes, and a text already
  // as wide comes back uncut.
  static std::string Pad(const std::string& text, size_t width, bool left = true) {
    if (text.size() >= width) return text;
    return left ? text + std::string(width - text.size(), ' ') : std::string(width - text.size(), ' ') + text;
  }
  bool ListIsModal() const { return wb_MenuHandler->ModalOwner == wb_OzmForm; }
};

TEST_F(SectListPicks, AVoteLineCountsOneMoreAndRefusesASecondVote) {
  Known(501, "Lin");
  // The leading 12 is the total behind the slash. Lin's record carries 2 and a count of 3, which
  // the line shows as "3/12" after the padded columns.
  const std::string data = U16(12) + U16(0) + U32(501) + Name16("Lin") + U8(2) + U16(3) + U8(1) + U32(502) +
                           Name16("Mo") + U8(1) + U16(0) + U8(0);
  BuildOzmListPop(191, 43, data);
  ASSERT_TRUE(Form().FShown);
  const std::string head = Pad("Lin", 20) + "       " + Pad("2", 13);
  ASSERT_EQ(Lines()[0], head + Pad("3", 6, false) + "/12");

  // Cancel leaves the line, and the list keeps the modal lock.
  Click(1);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要投同意开除Lin");
  EXPECT_TRUE(Form().FShown) << "the question does not cancel the list under it";
  wb_OKCancelForm->Cancel();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Lines()[0], head + Pad("3", 6, false) + "/12");
  // The question box opened over the list, so the lock must return to the list once the box
  // closes.
  EXPECT_TRUE(ListIsModal());

  Click(1);
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA1\x23" + U32(501)});
  // The line is counted up on the client: no server message arrives between the OK and this check.
  EXPECT_EQ(Lines()[0], head + Pad("4", 6, false) + "/12");
  EXPECT_TRUE(ListIsModal());

  // Row 1 is refused because the vote was just cast. Row 2 was never voted on, but its record ends
  // in 0 where Lin's ended in 1.
  for (int32_t row : {1, 2}) {
    wb_NoteForm->FMessages.clear();
    Click(row);
    EXPECT_EQ(Notices(), std::vector<std::string>{"此人已投过或无权投票"}) << row;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SectListPicks, PardonAndTraineeExpulsionRemoveTheDecidedLine) {
  Known(501, "Lin");
  Known(502, "Mo");
  // The punished members: OK pardons the picked one, whose line leaves the list.
  BuildOzmListPop(191, 24, U16(2) + U32(501) + Name16("Lin") + U8(1) + U8(5) + U32(502) + Name16("Mo") + U8(2) + U8(9));
  ASSERT_EQ(Lines().size(), 2u);
  Click(2);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要特赦Mo");
  wb_OKCancelForm->Cancel();
  EXPECT_EQ(Lines().size(), 2u);
  EXPECT_TRUE(ListIsModal());
  Click(2);
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA1\x0F" + U32(502)});
  ASSERT_EQ(Lines().size(), 1u);
  // The id must leave together with its line. If 502 stayed behind, the rows and their ids would
  // no longer match and a later pick could act on the wrong member.
  EXPECT_EQ(Form().FRowValues, std::vector<int32_t>{501});
  EXPECT_TRUE(ListIsModal());

  // The trainees: expelling sends 99 2A with the id.
  Form().CloseList();
  // Both records carry the text "Ma", yet the question below names Lin: the name comes from the
  // known player with id 501, not from the record.
  BuildOzmListPop(185, 47, U32(501) + U8(2) + "Ma" + U8(0) + U32(502) + U8(2) + "Ma" + U8(0));
  ASSERT_EQ(Lines().size(), 2u);
  Click(1);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要开除Lin");
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x99\x2A" + U32(501)});
  EXPECT_EQ(Form().FRowValues, std::vector<int32_t>{502});
}

TEST_F(SectListPicks, ThePunishmentListsOKClosesAndSends) {
  BuildOzmListPop(191, 49, U16(1) + U32(501) + Name16("Lin") + U8(3));
  ASSERT_TRUE(Form().FShown);
  Form().OKButton->OnPress(TShiftState{}, 0);
  EXPECT_FALSE(Form().FShown);
  // This request goes out without an id: it belongs to the list's OK button, not to a picked row.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA1\x05"});
}

TEST_F(SectListPicks, ANameListSetsTheWhisperTargetOnlyForAKnownPlayer) {
  ASSERT_NE(wb_ControlForm, nullptr);
  Known(501, "Lin");
  // Starts from 0, so that the unchanged 0 after the first pick shows that no target was set.
  wb_ControlForm->FTalkTargetId = 0;
  // The roster's line starts with the name in 18 columns.
  BuildOzmListPop(191, 8, U16(2) + Name16("Gone") + std::string(9, '\0') + U8(1) + Name16("Lin") +
                                std::string(9, '\0') + U8(1));
  ASSERT_EQ(Lines().size(), 2u);
  Click(1);
  EXPECT_EQ(wb_ControlForm->FTalkTargetId, 0) << "a player not online";
  // The roster's records hold no id, so the pick has to find the player by the name in the line,
  // with the column's padding removed.
  EXPECT_EQ(Form().FRows[0].Text, "Gone") << "the line keeps the trimmed name";
  BuildOzmListPop(191, 8, U16(2) + Name16("Gone") + std::string(9, '\0') + U8(1) + Name16("Lin") +
                                std::string(9, '\0') + U8(1));
  Click(2);
  EXPECT_EQ(wb_ControlForm->FTalkTargetId, 501);
}

// ---- Spar by name ----

TEST_F(SectListPicks, SparByNameRefusesBeforeAnyBox) {
  Known(501, "Lin");
  // The base figure is what sets Monger apart from Lin, whom the next test challenges
  // successfully.
  OnMap(502, "Monger").SetBaseFigure(12);
  struct {
    const char* Name;
    const char* Notice;
  } const kCases[] = {
      {"", "姓名不可为空白"},
      {"Nobody", "输入名称错误或玩家不在线上"},
      {"hERO", "切磋对象不能是自己"},
      {"Monger", "无法与商人进行切磋"},
  };
  for (const auto& c : kCases) {
    wb_NoteForm->FMessages.clear();
    SparNameEntered(true, c.Name);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << c.Name;
  }
  // A name box closed without OK: even a valid name must send nothing and open no box, which the
  // last two checks confirm.
  SparNameEntered(false, "Lin");
  // A member of another's party.
  Twb_Man& lead = OnMap(503, "Lead");
  // Player 503 leads this party and the own character merely joins it, so the otherwise valid name
  // "Lin" is now refused.
  Twb_Group* group = SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(503, "T");
  ASSERT_NE(group, nullptr);
  group->AddMember(Own());
  (void)lead;
  wb_NoteForm->FMessages.clear();
  SparNameEntered(true, "Lin");
  EXPECT_EQ(Notices(), std::vector<std::string>{"你不是队长"});
  EXPECT_FALSE(wb_OzmOKCancelForm->Visible);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SectListPicks, ASparRequestWaitsInTheCountdownBoxAndIsWithdrawn) {
  Known(501, "Lin");
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  // The lower-case spelling still finds Lin; names are compared without regard to case, as with
  // "hERO" above.
  SparNameEntered(true, "lin");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9B\x14" + U32(501)});
  EXPECT_EQ(box.Prompt, "等待对方回应中");
  EXPECT_EQ(box.ShowCountdown, 1);
  EXPECT_FALSE(box.OKButton->Visible);
  EXPECT_EQ(box.CancelButton->Left, 70);
  EXPECT_EQ(SessionValue(&TItemsState::FDuelPending), 1);
  box.Cancel();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9B\x16"});
  // Other questions use the same box, so an OK button left hidden here would be missing from them.
  EXPECT_TRUE(box.OKButton->Visible) << "the shared box is given back whole";

  // Leading a party: the party request, withdrawn by its own code.
  Twb_Group* group = SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(kOwn, "T");
  ASSERT_NE(group, nullptr);
  wb_NoteForm->FMessages.clear();
  // The party holds its leader alone, so the request is refused for its head count; with Mate
  // added the same call goes out.
  SparNameEntered(true, "Lin");
  EXPECT_EQ(Notices(), std::vector<std::string>{"人数不对"});
  group->AddMember(OnMap(504, "Mate"));
  SparNameEntered(true, "Lin");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9B\x17" + U32(501)});
  EXPECT_EQ(box.CancelButton->Left, 100);
  box.Cancel();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9B\x19")});

  // Calls the closing handler directly: false with 2 sends the 2 as four bytes and then 101, while
  // true with 0 sends nothing.
  SparRequestClosed(false, 2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xC1\x07" + U32(2) + U8(101)});
  SparRequestClosed(true, 0);
  EXPECT_TRUE(Sent().empty());
}

// ---- Tool sets, merge pick, sea headquarters ----

TEST_F(SectListPicks, AToolSetIsExchangedWithItsOptionNumberPlusTwo) {
  TLentItemRecords items(29300);
  SetShortStr(items.Define(45331, 1).Name, "锤");
  SetShortStr(items.Define(45334, 1).Name, "钳");
  OpenToolSetList();
  ASSERT_TRUE(Form().FShown);
  ASSERT_EQ(Lines().size(), 27u);
  EXPECT_EQ(Lines()[15], "进阶日系打铁工具组");
  // Row 16 is Lines()[15], and the request's last byte is 16 + 2 = 18.
  Click(16);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要兑换锤,钳?");
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA3\x12" + U16(58239) + U16(0) + "\xC8" + U8(18)});
  // A cancelled exchange must leave nothing to send.
  Click(1);
  wb_OKCancelForm->Cancel();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SectListPicks, TheMergePickRefusesTheOwnSect) {
  SessionSlot(&TWorldState::wb_FactionManager)->AddFaction(501, 120, "Moon");
  Dispatch(191, std::string(1, '\x0A') + U32(kOwn) + U16(120));
  Form().SetBounds(0, 0, 300, 300);
  Form().AddOption("Moon");
  Form().AddOption("Sun");
  // FRowValues runs parallel to the options: row 1 reads 120, the sect the character was just put
  // in, and row 2 reads 121.
  Form().FRowValues = {120, 121};
  Form().PickMergeSect(1);
  EXPECT_EQ(Notices().back(), "别闹了！");
  EXPECT_TRUE(Sent().empty());
  Form().PickMergeSect(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9E\x3A" + U32(121)});
}

TEST_F(SectListPicks, TheSeaHeadquartersArrangementNeedsTheOwningOrganisationsSeats) {
  Twb_Organization* org = SessionSlot(&TWorldState::wb_OrgManager)->GetByIndex(SessionSlot(&TWorldState::wb_OrgManager)->Add(40));
  ASSERT_NE(org, nullptr);
  org->Id = 40;
  Own().FPlayer->FOrgId = 40;
  org->Members[8].Id = kOwn;  // seat 9
  OpenSeaBaseMenu();
  ASSERT_EQ(Lines(), (std::vector<std::string>{"1.布置海上总坛", "2.蛟龙特殊合成", "3.圣兽喂养", "4.设定收购金额"}));
  // Another organisation owns the base: nothing at all.
  SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId = 41;
  Form().PickSeaBaseAction(1);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(Sent().empty());
  SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId = 40;
  Form().PickSeaBaseAction(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"组织位阶不够"});
  EXPECT_TRUE(Sent().empty());
  // The character now sits in seats 7 and 9 at once, and seat 7 decides: the request goes out.
  org->Members[6].Id = kOwn;  // seat 7
  Form().PickSeaBaseAction(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA6\x02"});
  wb_NoteForm->FMessages.clear();
  // Seat 7 is enough for the arrangement in row 1 but not for the purchase amount in row 4, which
  // wants the leader.
  Form().PickSeaBaseAction(4);
  EXPECT_EQ(Notices(), std::vector<std::string>{"您不是帮主,无法使用此指令"});
}

// The sea headquarters' war: attack is the side the war request names 2, defence 1.
// The organisation holding the headquarters cannot attack it, nor can a ghost boat;
// defence has no such rule, and the third row sends nothing.
TEST_F(SectListPicks, TheSeaWarsSideIsChosenFromThreeRows) {
  OpenSeaWarSides();
  EXPECT_EQ(Form().FTitle, "总坛攻防战时间已到，欲加入何方？");
  ASSERT_EQ(Lines(), (std::vector<std::string>{"1.加入攻方", "2.加入守方", "3.取消"}));
  Own().FPlayer->FOrgId = 40;
  // ShipType 0 stands for no ship at all. An empty Sent or Notice means that none may appear.
  struct TCase {
    uint16_t Holder;
    uint8_t ShipType;
    int32_t Row;
    std::string Sent, Notice;
  };
  const TCase cases[] = {
      {41, 0, 1, "\x9E\x47\x02", ""},
      {41, 0, 2, "\x9E\x47\x01", ""},
      {41, 0, 3, "", ""},
      {40, 0, 1, "", "总坛组织人员 无法加入攻方"},
      {40, 0, 2, "\x9E\x47\x01", ""},
      {41, 7, 1, "", "幽灵快艇不能参战"},
      {41, 7, 2, "\x9E\x47\x01", ""},
      {41, 3, 1, "\x9E\x47\x02", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Holder) + "/" + std::to_string(c.ShipType) + "/" + std::to_string(c.Row));
    SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId = c.Holder;
    // Drops the ship of the case before; otherwise a type 7 boat would still refuse the attack in
    // the next case.
    FreeBoatManager();
    if (c.ShipType != 0) {
      TOzm_BoatManager& boats = EnsureBoatManager();
      // The boat is added under this same id, which makes its type the player's own ship type.
      boats.FOwnShipId = kOwn;
      boats.AddBoat(kOwn, c.ShipType, 100, 100, 500, 500, "own");
    }
    wb_NoteForm->FMessages.clear();
    // Empties the store, so that a request left from an earlier step is not counted for this case.
    Sent();
    Form().PickWarSide(c.Row);
    // Kept in a local because a second call to Sent() would come back empty.
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent, c.Sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Sent});
    const std::vector<std::string> notices = Notices();
    EXPECT_EQ(notices, c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
  }
  // The last case leaves a boat behind; freeing it keeps it out of the tests that follow.
  FreeBoatManager();
}

}  // namespace
