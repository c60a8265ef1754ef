// The player-founded sects of code 191 and the zone owners of code 180: the tables,
// the players' sect fields, the own state and the notices; cut and hostile payloads.
#include <gtest/gtest.h>

#include "features/orgs/OrgRankForm.h"
#include "features/orgs/OrgsState.h"
#include "features/sects/SectFounding.h"
#include "features/sects/Ozm_MyFactionForm.h"
#include "features/sects/Ozm_MyFactionMember.h"
#include "features/sects/SectRules.h"
#include "features/sects/SectsState.h"
#include "hud/CommandForm.h"
#include "support/AnswerBoxes.h"
#include "support/ByteString.h"
#include "text/DirtyWord.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/FactionManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

#include "OthersFixture.h"
#include "support/LentItemRecords.h"

namespace {

using SectMessages = OthersFixture;

// The payload is the message number 1, a 4-byte founder id, a 2-byte sect id, one more byte and
// then the name, which has no length in front and runs to the end. Known(501) has to come first:
// the notice takes Lin's name from the directory, and Player(501) is read back below.
TEST_F(SectMessages, FoundingStoresTheSectAndChargesTheOwnFounder) {
  Known(501, "Lin");
  Dispatch(191, OneByte(1) + U32(501) + U16(120) + U8(3) + "Moon");
  const Twb_Faction* f = SessionSlot(&TWorldState::wb_FactionManager)->Find(120);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Name, "Moon");
  EXPECT_EQ(f->LeaderId, 501);
  EXPECT_EQ(Player(501)->FSectId, 120);
  EXPECT_EQ(Player(501)->GetSectName(), "Moon");
  EXPECT_EQ(Notices(), std::vector<std::string>{"恭贺Lin创立了「Moon」门派"});

  // The own founder pays 5,000,000, never going below 0; no congratulation.
  struct {
    // The balance is unsigned, so 4,999,999 less 5,000,000 must stop at 0; a plain subtraction
    // would wrap round to 4,294,967,295. The other two rows sit on the price and one above it.
    uint32_t Before, After;
  } const kCases[] = {{4'999'999, 0}, {5'000'001, 1}, {5'000'000, 0}};
  for (const auto& c : kCases) {
    wb_NoteForm->FMessages.clear();
    wb_Role1->FMoney = c.Before;
    // All three rounds found sect 121 again, so a repeated founding of a sect already in the table
    // still charges the founder.
    Dispatch(191, OneByte(1) + U32(kOwn) + U16(121) + U8(0) + "Sun");
    EXPECT_EQ(wb_Role1->FMoney, c.After) << c.Before;
    EXPECT_TRUE(Notices().empty());
  }
  EXPECT_EQ(wb_Role1->GetSectId(), 121);
  // A founder the directory does not hold gets the record, without a notice.
  wb_NoteForm->FMessages.clear();
  // 777 was not introduced with Known, so there is no name to congratulate, but the sect must
  // still enter the table.
  Dispatch(191, OneByte(1) + U32(777) + U16(122) + U8(0) + "Star");
  EXPECT_NE(SessionSlot(&TWorldState::wb_FactionManager)->Find(122), nullptr);
  EXPECT_TRUE(Notices().empty());
}

// The steps build on each other: the sect must exist before anyone joins it, and the own character
// must be its master before the title change further down is reported to it.
TEST_F(SectMessages, JoiningMastersAndTitles) {
  Known(501, "Lin");
  Known(502, "Wu");
  Dispatch(191, OneByte(1) + U32(501) + U16(120) + U8(0) + "Moon");
  wb_NoteForm->FMessages.clear();

  // The own character joins: its sect, the new-member state and the notice.
  Dispatch(191, OneByte(10) + U32(kOwn) + U16(120));
  EXPECT_EQ(wb_Role1->GetSectId(), 120);
  EXPECT_EQ(Own().FPlayer->GetSectName(), "Moon");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->InOwnSect, 1);
  // Joining with 10 sets InOwnSect to 1, and 35 for the same character and sect sets it back to 0
  // with its own "正式加入" notice.
  Dispatch(191, OneByte(35) + U32(kOwn) + U16(120));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->InOwnSect, 0);
  Dispatch(191, OneByte(10) + U32(502) + U16(120));
  EXPECT_EQ(Player(502)->FSectId, 120);
  // Wu joined as well but left no line here, so this pins that another player's joining is silent.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Hero已经成为Moon门派", "Hero正式加入Moon门派"}));

  // The master hands over to the own character; the old master's name comes first.
  wb_NoteForm->FMessages.clear();
  // The two ids are the old master and then the new one. Swapping them would leave Lin as leader
  // and turn the notice round.
  Dispatch(191, OneByte(4) + U32(501) + U32(kOwn) + U16(120));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->GetLeader(120), kOwn);
  // As master, the own character hears of the titles it changes in its sect.
  Dispatch(191, OneByte(11) + U32(502) + "Elder");
  EXPECT_EQ(Player(502)->GetSectRankTitle(), "Elder");
  // A title is cut to 8 bytes: "LongerThanEight" becomes "LongerTh". Message 42 sets the title as
  // 11 does but adds no notice, which is why the list below has no line for Lin's title.
  Dispatch(191, OneByte(42) + U32(501) + "LongerThanEight");
  EXPECT_EQ(Player(501)->GetSectRankTitle(), "LongerTh");
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Lin将掌门位置让给Hero", "Wu的门派封号已成功改变成Elder"}));

  // A new master named by the server.
  wb_NoteForm->FMessages.clear();
  Dispatch(191, OneByte(34) + U32(502) + U16(120));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->GetLeader(120), 502);
  EXPECT_EQ(Notices(), std::vector<std::string>{"恭贺Wu接掌Moon门派"});

  // Leaving with sect 0 clears both fields and the new-member state.
  Dispatch(191, OneByte(10) + U32(kOwn) + U16(0));
  EXPECT_EQ(wb_Role1->GetSectId(), 0);
  EXPECT_EQ(Own().FPlayer->GetSectName(), "");
}

// Reasons 1 and 6 only take the master away, while 2, 5 and 9 remove the sect and clear its
// members. Reason 9 has no text of its own, so it shows that a reason without a notice still
// dissolves the sect.
TEST_F(SectMessages, EndOfASectByReason) {
  Known(501, "Lin");
  Known(502, "Wu");
  struct {
    uint8_t Reason;
    const char* Notice;
    bool SectStays;
  } const kCases[] = {
      {1, "掌门人被罢免成功", true},
      {6, "", true},
      {2, "门派被解散，因为门派缴不出钱", false},
      {5, "门派解散(server)", false},
      {9, "", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(int(c.Reason));
    // Each round founds the sect and fills it anew, because the previous reason may have taken
    // away its master, its members or the whole sect.
    Dispatch(191, OneByte(1) + U32(501) + U16(130) + U8(0) + "Moon");
    Dispatch(191, OneByte(10) + U32(kOwn) + U16(130));
    Dispatch(191, OneByte(10) + U32(502) + U16(130));
    Dispatch(191, OneByte(11) + U32(502) + "Elder");
    // Founding and joining have posted their own notices by now. They are dropped so that the
    // comparison sees just what the ending says.
    wb_NoteForm->FMessages.clear();
    Dispatch(191, OneByte(21) + U16(130) + U8(c.Reason));
    EXPECT_EQ(Notices(), std::string(c.Notice).empty() ? std::vector<std::string>{}
                                                       : std::vector<std::string>{c.Notice});
    if (c.SectStays) {
      // Leader id 0 stands for a sect without a master. The record itself remains and the own
      // character is still a member.
      EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->GetLeader(130), 0);
      EXPECT_EQ(wb_Role1->GetSectId(), 130);
      // Recalled for reason 6, the master leaves the sect too.
      EXPECT_EQ(Player(501)->FSectId, c.Reason == 6 ? 0 : 130);
      EXPECT_EQ(Player(502)->GetSectRankTitle(), "Elder");
    } else {
      EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->Find(130), nullptr);
      EXPECT_EQ(wb_Role1->GetSectId(), 0);
      EXPECT_EQ(Player(502)->FSectId, 0);
      EXPECT_EQ(Player(502)->GetSectRankTitle(), "");
    }
    // After reasons 1 and 6 the sect is still in the table and would carry over into the next
    // round. After the dissolving reasons this removes an id that is already gone.
    SessionSlot(&TWorldState::wb_FactionManager)->Remove(130);
  }
}

TEST_F(SectMessages, EldersStateBytesExpulsionsAndTitleLists) {
  Known(501, "Lin");
  Known(502, "Wu");
  Dispatch(191, OneByte(1) + U32(501) + U16(120) + U8(0) + "Moon");
  Dispatch(191, OneByte(10) + U32(502) + U16(120));
  std::string ids;
  // Nine times 502 and then 501. The eight places therefore all hold 502, which shows both that
  // repeated ids are kept and that the tenth id does not push its way in.
  for (uint32_t k = 0; k < 10; ++k) ids += U32(k < 9 ? 502 : 501);
  Dispatch(191, OneByte(46) + ids);  // ten ids: elders 1..8, the last two ignored
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->Find(120)->OfficerIds, (std::array<int32_t, 8>{502, 502, 502, 502, 502, 502, 502, 502}));

  // The four values differ so that two swapped fields would show: they go in order to InOwnSect,
  // FoundedBefore, SectStateByte3 and the role's FSectByte.
  Dispatch(191, OneByte(36) + std::string("\x01\x02\x03\x04", 4));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->InOwnSect, 1);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->FoundedBefore, 2);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->SectStateByte3, 3);
  EXPECT_EQ(wb_Role1->FSectByte, 4);
  // Message 51 carries a single byte that replaces FSectByte, here 4 by 9.
  Dispatch(191, OneByte(51) + U8(9));
  EXPECT_EQ(wb_Role1->FSectByte, 9);

  // Rank titles of many members: 13-byte records after two unused bytes.
  auto record = [&](uint32_t id, const std::string& title) {
    // A record is 4 bytes of id, 1 of length and 8 of title: "Head" is stored as length 4, its
    // four letters and four zeros. A title longer than 8 bytes must not be passed, since the
    // unsigned difference would wrap and the string constructor would throw.
    return U32(id) + U8(static_cast<uint8_t>(title.size())) + title + std::string(8 - title.size(), '\0');
  };
  Dispatch(191, OneByte(50) + U16(2) + record(501, "Head") + record(502, "Guard"));
  EXPECT_EQ(Player(501)->GetSectRankTitle(), "Head");
  EXPECT_EQ(Player(502)->GetSectRankTitle(), "Guard");

  wb_NoteForm->FMessages.clear();
  // These records vary in length, 7 bytes for Wu and 8 for Zhu, so the second is found only by
  // reading the first one's length correctly. The name travels in the message, which is why 999,
  // unknown to the directory, still gets a notice.
  Dispatch(191, OneByte(45) + U32(502) + U8(2) + "Wu" + U32(999) + U8(3) + "Zhu");
  EXPECT_EQ(Player(502)->FSectId, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Wu已经被门派开除", "Zhu已经被门派开除"}));

  // The own sect as the server knows it: only a sect of the table.
  Dispatch(191, OneByte(22) + U16(999));
  // Sect 999 is not in the table, so the own sect stays 0 instead of pointing at a sect without a
  // record.
  EXPECT_EQ(wb_Role1->GetSectId(), 0);
  Dispatch(191, OneByte(22) + U16(120));
  EXPECT_EQ(wb_Role1->GetSectId(), 120);
  EXPECT_EQ(Own().FPlayer->GetSectName(), "Moon");
}

TEST_F(SectMessages, IdsFromTwoToTheThirtyFirstAndCutPayloadsDropTheRest) {
  Known(501, "Lin");
  // Ids are kept as int32_t, where 0x80000000 would turn negative. The whole founding is refused,
  // not just the founder.
  Dispatch(191, OneByte(1) + U32(0x80000000u) + U16(140) + U8(0) + "Bad");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->Find(140), nullptr);
  // The elders stop at the first refused id; the ones before it stay.
  Dispatch(191, OneByte(1) + U32(501) + U16(141) + U8(0) + "Good");
  // The third id is valid and still must not be stored: reading stops at the refused one and does
  // not skip past it, so just the first place is filled.
  Dispatch(191, OneByte(46) + U32(501) + U32(0xFFFFFFFFu) + U32(501));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->Find(141)->OfficerIds, (std::array<int32_t, 8>{501, 0, 0, 0, 0, 0, 0, 0}));

  // These messages change sect data. The loop below sends each one at every length from 0 up to
  // one byte short of complete, so none of them arrives whole.
  const std::string messages[] = {
      OneByte(1) + U32(501) + U16(142) + U8(0) + "N", OneByte(4) + U32(501) + U32(501) + U16(141),
      OneByte(10) + U32(501) + U16(141),             OneByte(21) + U16(141) + U8(1),
      OneByte(34) + U32(501) + U16(141),             OneByte(36) + "\x01\x02\x03\x04",
      OneByte(45) + U32(501) + U8(3) + "Lin",        OneByte(50) + U16(1) + U32(501) + U8(1) + "T" + std::string(7, '\0'),
  };
  for (const std::string& m : messages)
    for (size_t n = 0; n < m.size(); ++n) Dispatch(191, m.substr(0, n));
  // What a cut message leaves behind is not checked here, since a name cut short can still be a
  // readable name. The test asks that the client gets through them all and stays in stage 3.
  EXPECT_EQ(Ctrl().FStage, 3);
}

TEST_F(SectMessages, ZoneOwnersTakeAtMostNineAndKeepTheOthers) {
  // The third place is filled beforehand so that a message with two owners shows whether it leaves
  // the places after them alone.
  SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[2].OrgId = 77;
  Dispatch(157, U8(6) + U8(2) + U16(40) + U16(41));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[0].OrgId, 40);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[1].OrgId, 41);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[2].OrgId, 77);

  std::string ten;
  // The owners are 101 to 110, so place k should hold 101 + k: place 7 holds 108, place 8 holds
  // 109, and 110 finds no place.
  for (uint16_t z = 1; z <= 10; ++z) ten += U16(static_cast<uint16_t>(100 + z));
  Dispatch(157, U8(6) + U8(10) + ten);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[7].OrgId, 108);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId, 109) << "the ninth is the sea headquarters' owner";

  // A list shorter than its count changes nothing.
  Dispatch(157, U8(6) + U8(3) + U16(1) + U16(2));
  // The count says 3 but two owners follow. Place 0 still holds 101 and not 1, so the length is
  // checked before the first place is written.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[0].OrgId, 101);
}

TEST_F(SectMessages, TheTablesOfANewWorldAskTheStageForListedIdsAndFilteredWords) {
  // Code 26's row holds 501 and 777 in its first two slots; 777 is a listed id.
  SessionSlot(&TWorldState::wb_FactionManager)->LoadHonourHolders(U8(1) + U8(26) + U8(2) + U32(501) + U32(777));
  Ctrl().FIds[0] = 777;
  Ctrl().FIdCount = 1;
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->GetHonourTitle(501, 1), "帮主");
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->GetHonourTitle(777, 1), "");
  // A count past the list's end reads no further than its 200 entries.
  Ctrl().FIdCount = 100000;
  EXPECT_FALSE(Ctrl().IsListedId(778));
  // The id 777 is still in FIds[0], but with a count of 0 it no longer counts as listed, and its
  // title comes back.
  Ctrl().FIdCount = 0;
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->GetHonourTitle(777, 1), "副帮主");

  DGL_DirtyWord words;
  words.Add("bad");
  DGL_DirtyWord* saved = wb_DirtyWord;
  // The global pointer now refers to a local object, so it has to be put back before the test ends
  // and words is destroyed.
  wb_DirtyWord = &words;
  TDirtyWordAsked bad{"a bad name"}, good{"a good name"};
  // The answer comes back in the event's own Dirty field, so both events are named variables that
  // can be read afterwards.
  ASSERT_TRUE(RaiseGameEvent(bad));
  ASSERT_TRUE(RaiseGameEvent(good));
  EXPECT_TRUE(bad.Dirty);
  EXPECT_FALSE(good.Dirty);
  SessionSlot(&TWorldState::wb_OrgManager)->OnCreateNameEntered(true, "bad");
  EXPECT_TRUE(Sent().empty());
  // Reading Sent() also empties it: this name's single request is counted once, and the check
  // after the rank command starts from nothing.
  SessionSlot(&TWorldState::wb_OrgManager)->OnCreateNameEntered(true, "good");
  EXPECT_EQ(Sent().size(), 1u);
  wb_DirtyWord = saved;

  // The rank view's "ChangeRank" opens the rank editor for a rank and sends nothing.
  SessionSlot(&TWorldState::wb_OrgManager)->OnRankFormCommand(true, "ChangeRank");
  EXPECT_TRUE(Sent().empty());
  ASSERT_NE(SessionSlot(&TOrgsState::wb_OrgRankForm), nullptr);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgRankForm)->FMode, 2);
}

// Only 501 is known, which separates two kinds of message. For 777, message 5 still posts its text
// with the name left out, while 12, 31 and 41 post nothing at all.
TEST_F(SectMessages, NoticesOfPenaltiesVotesMailAndMoney) {
  Known(501, "Lin");
  struct {
    // The first byte is the message number, and in many rows a later byte picks the text: for 19,
    // 1 reports the vote, 2 says it was already cast and 3 is silent. The 70000 in message 14
    // needs all four bytes, as two would give 4464.
    std::string Payload;
    // An empty list is a real expectation: the message must pass without posting anything.
    std::vector<std::string> Notices;
  } const kCases[] = {
      {OneByte(2) + U16(12), {"系统已经处罚12人"}},
      {OneByte(5) + U32(501) + U8(2) + U8(1), {"Lin被授权使用指令「门派发信」"}},
      {OneByte(5) + U32(501) + U8(4) + U8(0), {"Lin被取消使用指令「物品管理」"}},
      {OneByte(5) + U32(777) + U8(1) + U8(1), {"被授权使用指令「位阶封号」"}},
      {OneByte(5) + U32(501) + U8(5) + U8(1), {}},
      {OneByte(12) + U32(501) + "Elder", {"Lin改掉你的门派封号为Elder"}},
      {OneByte(12) + U32(777) + "Elder", {}},
      {OneByte(13) + U32(501), {"Lin特赦你的门派处罚"}},
      {OneByte(14) + U32(70000) + U16(3), {"门派尚余金钱：70000，成功寄发3封"}},
      {OneByte(18) + U8(1), {"设定门派特色值成功"}},
      {OneByte(18) + U8(0), {"设定门派特色值失败"}},
      {OneByte(19) + U16(4) + U8(1), {"投票成功，目前掌门的罢免票数：4"}},
      {OneByte(19) + U16(4) + U8(2), {"已经投过"}},
      {OneByte(19) + U16(4) + U8(3), {}},
      {OneByte(23) + U8(5) + U8(30), {"你被门派以违反规定处罚善恶值，尚余30分钟"}},
      {OneByte(23) + U8(6) + U8(30), {}},
      {OneByte(25) + U32(5), {"门派尚余金钱：5"}},
      {OneByte(26), {}},
      {OneByte(26) + U8(1), {"扣缴门派费成功"}},
      {OneByte(26) + U8(2) + U32(900), {"目前门派经费不足扣缴，请尽快汇款900钱补足"}},
      {OneByte(28) + U8(2) + "Wu", {"Wu已经收到2封警告函"}},
      {OneByte(29) + U32(501) + "Wu", {"Wu已经被门派师辈们公投开除"}},
      {OneByte(30) + "Wu", {"刚刚警告Wu失败，因为一天内不能同时发二封警告函给同一人"}},
      {OneByte(31) + U32(501) + U8(7) + U8(1), {"推举Lin当掌门，其得票数：7"}},
      {OneByte(31) + U32(777) + U8(7) + U8(1), {}},
      {OneByte(31) + U32(501) + U8(7) + U8(0), {"推举失败"}},
      {OneByte(32) + U32(501) + U8(3), {"Lin推举你当掌门，目前得票数：3"}},
      {OneByte(33) + U8(9), {"目前推举票数：9"}},
      {OneByte(39) + U16(9), {"同意你的票数不足，无法创派"}},
      {OneByte(40) + U32(501) + U16(6), {"Lin目前累积票数：6"}},
      {OneByte(41) + U32(501) + U8(0) + U16(6), {"Lin同意你创派，目前累积票数：6"}},
      {OneByte(41) + U32(777) + U8(0) + U16(6), {}},
      {OneByte(44) + U32(501) + U8(1), {"投同意开除票成功"}},
      {OneByte(44) + U32(501) + U8(0), {"投同意开除票失败"}},
      {OneByte(47) + U32(501) + U32(2000), {"Lin捐给门派2000钱两"}},
  };
  for (const auto& c : kCases) {
    wb_NoteForm->FMessages.clear();
    Dispatch(191, c.Payload);
    // The number printed on failure names the message, not the row: 5 alone has four rows, so the
    // expected text is needed to tell them apart.
    EXPECT_EQ(Notices(), c.Notices) << static_cast<int>(c.Payload[0]);
  }
}

// The kind picks the penalty's name and the next byte is the number of points. Kind 4 has no name,
// yet its line is still added with nothing after the heading.
TEST_F(SectMessages, MasterPenaltiesGoToTheSectChannel) {
  struct {
    uint8_t Kind;
    const char* Line;
  } const kCases[] = {{1, "门派公告: 掌门人处罚你「关监狱」，处罚7分"},
                      {2, "门派公告: 掌门人处罚你「无法学习武功」，处罚7分"},
                      {3, "门派公告: 掌门人处罚你「无法使用门频」，处罚7分"},
                      {4, "门派公告: "}};
  for (const auto& c : kCases) {
    wb_NoteForm->FChatLines.clear();
    Dispatch(191, OneByte(3) + U8(c.Kind) + U8(7));
    // This has to be an ASSERT, because the next lines read element 0, which an empty list does
    // not have.
    ASSERT_EQ(wb_NoteForm->FChatLines.size(), 1u);
    EXPECT_EQ(wb_NoteForm->FChatLines[0].Text, c.Line);
    EXPECT_EQ(wb_NoteForm->FChatLines[0].Channel, 11);
  }
}

TEST_F(SectMessages, ItemsStoredTakenAndWarningsTakenBack) {
  constexpr uint16_t kLetter = 58137;
  TLentItemRecords items{200};
  items.Define(kLetter, 20);
  // The last two fields are the tag and the amount: three letters of tag 2 here and one of tag 5
  // in the next message make the 4 counted below.
  Dispatch(191, OneByte(16) + U16(kLetter) + U16(1) + U8(2) + U16(3));
  Dispatch(191, OneByte(16) + U16(kLetter) + U16(1) + U8(5) + U16(1));
  EXPECT_EQ(wb_Role1->CountBagItem(kLetter), 4);
  // Storing two of tag 2 leaves the others; the line names the sect's money.
  Dispatch(191, OneByte(15) + U16(kLetter) + U16(1) + U8(2) + U16(2) + U32(800));
  // Of the four letters, two of tag 2 were stored, so one of each tag is left. Tag 5 must survive
  // this step for the next one to have something to remove.
  EXPECT_EQ(wb_Role1->CountBagItem(kLetter), 2);
  ASSERT_EQ(Chat().size(), 1u);
  EXPECT_EQ(wb_NoteForm->FChatLines[0].Channel, 10);
  // The text is searched for within the line, not compared with it, so whatever stands before the
  // amount is left open.
  EXPECT_NE(Chat()[0].find("成功存入，门派尚余金钱：800"), std::string::npos);
  // Taking the warnings back removes every letter of that tag, and only those.
  Dispatch(191, OneByte(37) + U8(5));
  EXPECT_EQ(wb_Role1->CountBagItem(kLetter), 1);
  // The total of 1 does not say which letter is left. Counting tag 2 shows that the one with tag 5
  // went.
  EXPECT_EQ(wb_Role1->CountFreeBagItemWithWear(kLetter, 2), 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"掌门已经取消对你的警告"});
}

// Leaving the sect (124) takes four warning letters and one of each sect token.
TEST_F(SectMessages, LeavingTheSectTakesTheLettersAndTokens) {
  constexpr uint16_t kLetter = 58137, kFirstToken = 53818, kLastToken = 53842;
  TLentItemRecords items{210};
  for (uint16_t item : {kLetter, kFirstToken, kLastToken}) items.Define(item, 20);
  // The five letters all differ in their last value, so taking four of them shows that the removal
  // does not keep to a single tag.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(wb_Role1->AddBagItem(kLetter, 1, 0, static_cast<uint8_t>(i)));
  // Two of each token are put in, so that taking one can be told from taking all: 2 - 1 leaves 1.
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(wb_Role1->AddBagItem(kFirstToken, 0, 0, 1));
    ASSERT_TRUE(wb_Role1->AddBagItem(kLastToken, 0, 0, 1));
  }
  Dispatch(124, U8(5));
  EXPECT_EQ(wb_Role1->CountBagItem(kLetter), 1);
  EXPECT_EQ(wb_Role1->CountBagItem(kFirstToken), 1);
  EXPECT_EQ(wb_Role1->CountBagItem(kLastToken), 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你已经脱离门派"});
}

TEST_F(SectMessages, FoundingQuestionAndNamePrompt) {
  Known(501, "Lin");
  ASSERT_TRUE(wb_OzmOKCancelForm && wb_TextInputForm);
  // An asker the directory does not hold opens no question, and FSectQuestion stays 0. This has to
  // be tried before 501 asks, which sets it to 1.
  Dispatch(191, OneByte(38) + U32(777));
  EXPECT_EQ(wb_OzmOKCancelForm->FSectQuestion, 0);
  Dispatch(191, OneByte(38) + U32(501));
  EXPECT_EQ(wb_OzmOKCancelForm->Prompt, "Lin要求你要不要支持创派");
  EXPECT_EQ(wb_OzmOKCancelForm->Seconds, 60);
  EXPECT_EQ(wb_OzmOKCancelForm->FSectQuestion, 1);
  // The player answers the question before his own founding goes on: the name prompt
  // would wait its turn behind it.
  AnswerQuestion(*wb_OzmOKCancelForm, true);

  // Ten votes are enough to go on to the name, whereas the same message with 9 posts the refusal
  // in the table of notices above.
  Dispatch(191, OneByte(39) + U16(10));
  EXPECT_EQ(Notices(), std::vector<std::string>{"同意你的票数有10票，恭喜你可以创派了"});
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要创立门派的名字");
  // The result is thrown away on purpose: requests sent up to here, such as one for the answered
  // question, must not count as the sending of a name.
  Sent();
  struct {
    const char* Name;
    const char* Notice;
    bool Sends;
  } const kCases[] = {{"", "门派名称不能空白", false}, {"Moon", "", true}};
  for (const auto& c : kCases) {
    wb_NoteForm->FMessages.clear();
    AnswerSectName(true, c.Name);
    EXPECT_EQ(Notices(), std::string(c.Notice).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
    // The requests are taken once into a variable, since a second call would find them already
    // gone.
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(sent.size(), c.Sends ? 1u : 0u) << c.Name;
    if (c.Sends && !sent.empty()) {
      EXPECT_NE(sent[0].find(c.Name), std::string::npos);
    }
  }
}

// The sect block at the head of 191/7 with the sect's name, member count and merge
// shares, then what follows it.
std::string SectBlock(uint16_t members, uint16_t votes, uint16_t state, const std::string& rest = std::string()) {
  std::string b(TSectStatusBlock::kSize, '\0');
  // The name is stored as a length byte and its letters, and each replace puts in as many bytes as
  // it takes out so that the later offsets hold. Another name needs a new length and count, and
  // one starting with A to F or a digit would be read as part of the \x04 escape.
  b.replace(40, 5, "\x04Moon");
  b.replace(65, 2, OthersFixture::U16(members));
  b.replace(96, 2, OthersFixture::U16(votes));
  b.replace(100, 2, OthersFixture::U16(state));
  return b + rest;
}

TEST_F(SectMessages, TheMergeDataTakesAVoteToTheServerFromHalfTheMembers) {
  TSectsState& sects = *SectsState();
  // Twice the votes must reach the members: 5 of 10 gives 10 and passes, 4 of 9 gives 8 and fails.
  // With 0 of 0 that sum would hold, yet it is refused. State 0 is turned down before the votes
  // matter, even with 9 of 10, and is the one case that leaves the menu open.
  struct {
    uint16_t Members, Votes, State;
    const char* Notice;
    bool Sends;
    bool Closes;
  } const kCases[] = {
      {10, 5, 1, "并派审核中...", true, true},
      {9, 4, 2, "同意票未达半数 无法并派", false, true},
      {0, 0, 1, "同意票未达半数 无法并派", false, true},
      {10, 9, 0, "无并派状态", false, false},
  };
  for (const auto& c : kCases) {
    // The main window's merge entry was chosen: it waits for the merge data.
    sects.OpenSectMenu();
    ASSERT_NE(sects.wb_MyFactionForm, nullptr);
    // The flag is set directly in place of a click on the entry. It is what makes the next 191/7
    // count as merge data and not as a member list.
    sects.wb_MyFactionForm->FMergeCheck = 1;
    // Anything sent while the menu opened is discarded, so that the check below sees the merge
    // request alone.
    Sent();
    wb_NoteForm->FMessages.clear();
    Dispatch(191, OneByte(7) + SectBlock(c.Members, c.Votes, c.State, "member list"));
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << c.Votes << "/" << c.Members;
    EXPECT_EQ(Sent(), c.Sends ? std::vector<std::string>{"\x9E\x3D"} : std::vector<std::string>{});
    EXPECT_EQ(sects.wb_MyFactionForm == nullptr, c.Closes) << c.Votes << "/" << c.Members;
    if (sects.wb_MyFactionForm) {
      // The message had "member list" after the block. The copy must hold the block alone, without
      // that tail.
      EXPECT_EQ(sects.wb_MyFactionForm->FStatusCopy, SectBlock(c.Members, c.Votes, c.State));
    }
    EXPECT_EQ(sects.wb_MyFactionMember, nullptr) << "merge data is no member list";
  }

  // Merge data cut short is dropped before anything is decided.
  ASSERT_NE(sects.wb_MyFactionForm, nullptr);
  wb_NoteForm->FMessages.clear();
  // The menu used here is the one the last row left open, so a row that does not close it has to
  // stay last in the table.
  Dispatch(191, OneByte(7) + std::string(103, 'm'));
  EXPECT_TRUE(Notices().empty());
  EXPECT_NE(sects.wb_MyFactionForm, nullptr);
  EXPECT_TRUE(sects.wb_MyFactionForm->FStatusCopy != std::string(103, 'm'));
}

TEST_F(SectMessages, TheMemberListGoesToTheMemberWindowWithTheMastersRights) {
  TSectsState& sects = *SectsState();
  ASSERT_NE(wb_CommandForm, nullptr);
  // Asked from the master's page of the sect menu: the master gets the duties, anyone
  // else the status view.
  wb_CommandForm->FSectMenuPage = 1;
  // No merge check is waiting here, so the same message opens the member window. The own character
  // does not lead a sect yet, which gives mode 2, the status view.
  Dispatch(191, OneByte(7) + SectBlock(3, 0, 0));
  ASSERT_NE(sects.wb_MyFactionMember, nullptr);
  EXPECT_EQ(sects.wb_MyFactionMember->FMode, 2);
  EXPECT_EQ(sects.wb_MyFactionMember->FReply.Block.SectName, "Moon");
  EXPECT_EQ(sects.wb_MyFactionMember->FReply.Block.Members, 3);
  // Closing clears the pointer, so the window found after the second message is certain to be a
  // new one with a newly chosen mode.
  sects.wb_MyFactionMember->Close();
  ASSERT_EQ(sects.wb_MyFactionMember, nullptr);
  // The first argument is the leader's id. The record alone is not enough for the master's view:
  // the next message also puts the own character into that sect.
  SessionSlot(&TWorldState::wb_FactionManager)->AddFaction(kOwn, 120, "Moon");
  Dispatch(191, OneByte(10) + U32(kOwn) + U16(120));
  Dispatch(191, OneByte(7) + SectBlock(3, 0, 0));
  ASSERT_NE(sects.wb_MyFactionMember, nullptr);
  EXPECT_EQ(sects.wb_MyFactionMember->FMode, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(SectMessages, CutNoticesDropQuietly) {
  Known(501, "Lin");
  const std::string messages[] = {
      OneByte(5) + U32(501) + U8(1) + U8(1), OneByte(15) + U16(58137) + U16(1) + U8(0) + U16(1) + U32(1),
      OneByte(19) + U16(1) + U8(1),          OneByte(26) + U8(2) + U32(1),
      OneByte(31) + U32(501) + U8(1) + U8(1), OneByte(41) + U32(501) + U8(0) + U16(6),
      OneByte(47) + U32(501) + U32(2),       OneByte(38) + U32(501),
  };
  for (const std::string& m : messages)
    for (size_t n = 1; n < m.size(); ++n) Dispatch(191, m.substr(0, n));
  EXPECT_EQ(Ctrl().FStage, 3);
}

}  // namespace
