// Parties and groups from the server: parties added, dissolved, left and kicked from,
// invitations, joins and marks, the party list, and the characters of code 97 put
// into their party's group.
#include <gtest/gtest.h>

#include "features/martial/StudyWugon.h"
#include "ui/OKCancelForm.h"
#include "world/OrgManager.h"
#include "OthersFixture.h"

namespace {

using PartyMessages = OthersFixture;

// Code 42 carries the leader's id, the party's id and its name. One message must update four
// places: the party manager, the leader's player record, the group manager, whose key is the
// leader's id, and the figure's lead mark.
TEST_F(PartyMessages, APartyWithItsLeaderGetsAGroupOnTheMap) {
  OnMap(20001, "头");
  Dispatch(42, U32(20001) + U16(7) + "青龙");
  const Twb_Party* p = SessionSlot(&TWorldState::wb_PartyManager)->Find(7);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->FName, "青龙");
  EXPECT_EQ(p->FLeaderId, 20001);
  EXPECT_EQ(Player(20001)->FPartyId, 7);
  ASSERT_NE(SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001), nullptr);
  EXPECT_EQ(Man(20001)->FGroupLead, 1);
  // Code 43 carries the leader's id, not the party's 7. The figure stays on the map, so its group
  // pointer has to be cleared along with the group.
  Dispatch(43, U32(20001));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_PartyManager)->Find(7), nullptr);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001), nullptr);
  EXPECT_EQ(Man(20001)->FGroup, nullptr);
}

TEST_F(PartyMessages, ALeaderLeavingEndsThePartyAMemberLeavingOnlyHimself) {
  Known(20001, "头", 7);
  Known(20002, "员", 7);
  // AddParty returns an index, hence the lookup around it.
  Twb_Party* p = SessionSlot(&TWorldState::wb_PartyManager)->GetByIndex(SessionSlot(&TWorldState::wb_PartyManager)->AddParty(7));
  p->SetInfo(20001, "青龙");
  p->AddMember(20002);
  p->AddMember(kOwn);
  Dispatch(45, U32(20002));
  EXPECT_FALSE(p->HasMember(20002));
  EXPECT_TRUE(p->HasMember(kOwn));
  Known(kOwn, "Hero", 7);
  // Code 44 is the kick and code 45 the voluntary leave; the notice checked here follows the own
  // id in a kick.
  Dispatch(44, U32(kOwn));
  EXPECT_FALSE(p->HasMember(kOwn));
  EXPECT_EQ(Notices().back(), "你已被踢出队伍");
  Dispatch(45, U32(20001));
  // Asked of the manager and not of p, since the party has left the manager and p may no longer be
  // used.
  EXPECT_EQ(SessionSlot(&TWorldState::wb_PartyManager)->Find(7), nullptr);
}

TEST_F(PartyMessages, AnInvitationFromOutOfReachIsDeclinedAtOnceAndShowsNothing) {
  Dispatch(46, U32(20404));
  // The answer is byte 0x2D, then 0 for no or 1 for yes, then the inviter's id. The explicit
  // length 2 keeps the zero byte, at which a plain C string would end.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x2D\x00", 2) + U32(20404)});
  EXPECT_TRUE(Notices().empty());
  EXPECT_FALSE(wb_OKCancelForm->Visible);
}

TEST_F(PartyMessages, AnInvitationFromAReachableLeaderAsksWithTheInviterAsTag) {
  Twb_Man& inviter = OnMap(20001, "头", 1216, 900);
  SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(20001, "青龙");
  // Makes sure that the refusals below come from the figure and the block, not from distance.
  ASSERT_TRUE(wb_ManManager->CanReach(20001));
  // A merchant figure takes none.
  Known(kOwn, "Hero").FFigure = 12;
  Dispatch(46, U32(20001));
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  Player(kOwn)->FFigure = 1;
  // While invitations are blocked, a notice.
  wb_SceneCtrl->FInviteBlock = 1;
  Dispatch(46, U32(20001));
  EXPECT_EQ(Notices().back(), "头邀你加入队伍失败");
  // Covers both refusals above: unlike an inviter out of reach, neither sends an answer.
  EXPECT_TRUE(Sent().empty());
  wb_SceneCtrl->FInviteBlock = 0;
  Dispatch(46, U32(20001));
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "青龙小队队长头 想邀你加入队伍，接受吗？");
  EXPECT_GE(wb_OKCancelForm->Left, 150);
  EXPECT_LT(wb_OKCancelForm->Left, 500);
  ASSERT_TRUE(wb_OKCancelForm->OnConfirm);
  // The second argument is the tag, and it comes back as the id in the answer.
  wb_OKCancelForm->OnConfirm(true, 20001);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x2D\x01", 2) + U32(20001)});
  (void)inviter;
}

TEST_F(PartyMessages, AJoinNamesTheJoinerToTheOwnGroupOnly) {
  OnMap(20001, "头");
  Twb_Man& joiner = OnMap(20002, "员");
  Known(20001, "头", 7);
  SessionSlot(&TWorldState::wb_PartyManager)->GetByIndex(SessionSlot(&TWorldState::wb_PartyManager)->AddParty(7))->SetInfo(20001, "青龙");
  SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(20001, "青龙");
  // Sub-code 1 of code 47: the joiner's id, then the leader's. The joiner starts without a party
  // id, so the 7 found below comes from the leader's party.
  const std::string join = U8(1) + U32(20002) + U32(20001);
  // Another group's join shows nothing.
  Dispatch(47, join);
  EXPECT_EQ(joiner.FGroup, SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001));
  EXPECT_EQ(Player(20002)->FPartyId, 7);
  EXPECT_TRUE(SessionSlot(&TWorldState::wb_PartyManager)->Find(7)->HasMember(20002));
  EXPECT_TRUE(Notices().empty());
  // The own group's.
  SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001)->AddMember(Own());
  // The same join again: the joiner is already a member, yet the notice still appears now that the
  // own figure is in the group.
  Dispatch(47, join);
  EXPECT_EQ(Notices().back(), "员 加入你方队伍");
  // The own character's.
  Dispatch(47, U8(1) + U32(kOwn) + U32(20001));
  EXPECT_EQ(Notices().back(), "你已经加入队伍");
}

TEST_F(PartyMessages, MarksAreStoredAsSentWithAFirstIdOfZeroKeptAsOne) {
  Dispatch(47, U8(4) + U32(0) + U32(5) + U32(6));
  EXPECT_EQ(wb_PlayerManager->FMarkedIdsA, (std::array<int32_t, 3>{1, 5, 6}));
  Dispatch(47, U8(10) + U32(9));
  EXPECT_EQ(wb_PlayerManager->FMarkedIdsC, (std::array<int32_t, 4>{9, 0, 0, 0}));
  // Ten bytes follow the sub-code: two whole ids and two stray bytes, which must not become a
  // third id.
  Dispatch(47, U8(11) + U32(3) + U32(4) + "xy");
  EXPECT_EQ(wb_PlayerManager->FIdListA, (std::vector<int32_t>{3, 4}));
  Dispatch(47, U8(3) + U16(88));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FMarkedOrg, 88);
  Known(20002, "员");
  // Sub-code 2 is a refusal: the one who refuses comes first, then the inviter, here the own
  // character.
  Dispatch(47, U8(2) + U32(20002) + U32(kOwn));
  EXPECT_EQ(Notices().back(), "员 拒绝加入你的队伍");
}

TEST_F(PartyMessages, ThePartyListRebuildsTheGroupsFromThePartyIdsOnTheMap) {
  OnMap(20001, "头");
  Twb_Man& member = OnMap(20002, "员");
  Known(20001, "头", 7);
  Known(20002, "员", 7);
  // The entry names the leader but not the member, who gets into the group only through the party
  // id 7 in his player record.
  Dispatch(69, U16(7) + U32(20001) + U8(4) + "青龙");
  ASSERT_NE(SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001), nullptr);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001)->FName, "青龙");
  EXPECT_EQ(member.FGroup, SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001));
}

TEST_F(PartyMessages, AShortStateOfAPartyLeaderMakesHisGroupWithoutMembers) {
  Known(20001, "头", 7);
  SessionSlot(&TWorldState::wb_PartyManager)->GetByIndex(SessionSlot(&TWorldState::wb_PartyManager)->AddParty(7))->SetInfo(20001, "青龙");
  Dispatch(97, ShortRecord(20001, 10, 10));
  const Twb_Group* g = SessionSlot(&TWorldState::wb_GroupManager)->FindGroup(20001);
  ASSERT_NE(g, nullptr);
  // The leader is not counted in FCount, so a group with him alone reads 0 and the first member
  // makes it 1.
  EXPECT_EQ(g->FCount, 0);
  EXPECT_EQ(Man(20001)->FGroupLead, 1);
  // The party id has to be known before the short state arrives, because it decides the group the
  // new figure joins.
  Known(20002, "员", 7);
  Dispatch(97, ShortRecord(20002, 12, 10));
  EXPECT_EQ(g->FCount, 1);
  // The group made for the leader is kept, not replaced, when a member appears.
  EXPECT_EQ(Man(20002)->FGroup, g);
}

}  // namespace
