// The party table and the groups: ids kept, gaps closed, a full table refusing, a
// group freed with no character left pointing at it, and the display name of a player.
#include <gtest/gtest.h>

#include "hud/ControlForm.h"
#include "text/DirtyWord.h"
#include "world/GroupManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PartyManager.h"
#include "world/Player.h"

namespace {

TEST(PartyTable, MembersKeepTheirOrderAndAFullPartyRefuses) {
  Twb_Party p(7);
  for (int32_t id = 1; id <= Twb_Party::kMemberLimit; ++id) EXPECT_TRUE(p.AddMember(id));
  EXPECT_FALSE(p.AddMember(99));
  EXPECT_TRUE(p.AddMember(3));  // a member already
  p.RemoveMember(2);
  EXPECT_EQ(p.FCount, 5);
  EXPECT_EQ(p.FMembers[1], 3);
  EXPECT_EQ(p.FMembers[5], 0);
  p.SetInfo(1, "一二三四五六七八九十甲乙丙");
  EXPECT_EQ(p.FName.size(), Twb_Party::kNameLimit);
}

TEST(PartyTable, AFullTableMakesNoPartyAndARemovedSlotIsReused) {
  auto table = std::make_unique<Twb_PartyManager>();
  for (int32_t i = 0; i < Twb_PartyManager::kSlots; ++i) ASSERT_EQ(table->AddParty(static_cast<int16_t>(i + 1)), i);
  EXPECT_EQ(table->AddParty(-5), -1);
  EXPECT_EQ(table->AddParty(10), 9);  // the one present
  table->RemoveParty(10);
  EXPECT_EQ(table->Find(10), nullptr);
  EXPECT_EQ(table->AddParty(-5), 9);
}

TEST(Groups, AFreedGroupLeavesNoCharacterPointingAtIt) {
  Twb_ManManager men;
  wb_ManManager = &men;
  {
    Twb_GroupManager groups;
    Twb_Man* leader = men.GetByIndex(men.AddMan(600));
    Twb_Man* member = men.GetByIndex(men.AddMan(601));
    Twb_Group* g = groups.AddGroup(600, "队");
    EXPECT_TRUE(g->AddMember(*member));
    EXPECT_EQ(leader->FGroupLead, 1);
    EXPECT_EQ(member->FGroupId, 600);
    // The member leaves the map: the group keeps its id, nothing else.
    men.RemoveMan(601);
    EXPECT_TRUE(g->HasMember(601));
    groups.RemoveGroup(600);
    EXPECT_EQ(leader->FGroup, nullptr);
    Twb_Man* other = men.GetByIndex(men.AddMan(602));
    groups.AddGroup(602, "二")->AddMember(*leader);
    EXPECT_NE(other->FGroup, nullptr);
  }
  // The table's end unbinds the rest.
  EXPECT_EQ(men.GetByIndex(men.IndexOfId(602))->FGroup, nullptr);
  EXPECT_EQ(men.GetByIndex(men.IndexOfId(600))->FGroup, nullptr);
  wb_ManManager = nullptr;
}

TEST(PlayerName, TheDisplayNameShowsHiddenBlanks) {
  Twb_Player p(1);
  p.SetName(std::string("A\xA1\x40" "B\xB0\xA1\xA1\x40", 9));
  EXPECT_EQ(p.GetNameForDisplay(), std::string("A\xA1\xB7" "B\xB0\xA1\xA1\xB7", 9));
  // A trail byte 0x40 after another lead byte stays.
  p.SetName(std::string("\xB0\xA1\x40", 3));
  EXPECT_EQ(p.GetNameForDisplay(), std::string("\xB0\xA1\x40", 3));
}

TEST(ChatFilter, ForbiddenWordsAreCutFromBothCopiesOnlyWhenFiltering) {
  DGL_DirtyWord words;
  words.Add("BAD");
  DGL_DirtyWord* saved = wb_DirtyWord;
  wb_DirtyWord = &words;
  EXPECT_EQ(Twb_ControlForm::FilterChatText("a bad bad end", "A BAD BAD END", true), "a   end");
  EXPECT_EQ(Twb_ControlForm::FilterChatText("a bad end", "A BAD END", false), "a bad end");
  wb_DirtyWord = saved;
}

}  // namespace
