// The map character: who can be targeted by which id, the name as the plates show it
// and the walking speed of a group.
#include <gtest/gtest.h>

#include <string>

#include "WorldFixture.h"
#include "net/Commute.h"
#include "world/Editions.h"
#include "world/Group.h"

namespace {

using ManTest = WorldFixture;

TEST_F(ManTest, TheServersOwnCharactersAreNeverAttacked) {
  AddOwn(1);
  for (const auto& [id, target] : {std::pair{99, 99}, {100, -1}, {150, -1}, {300, -1}, {301, 301}})
    EXPECT_EQ(Add(id)->GetAttackTargetId(), target) << id;
}

TEST_F(ManTest, AFreeCharacterIsAnAttackTargetAndAFightingOneABattleTarget) {
  AddOwn(1);
  Twb_Man* m = Add(500);
  EXPECT_EQ(m->GetAttackTargetId(), 500);
  EXPECT_EQ(m->GetBattleTargetId(), -1);
  EXPECT_EQ(m->GetIdleTargetId(), 500);
  m->FKindByte = 0xC2;  // kind 2 under two aura bits
  EXPECT_EQ(m->GetAttackTargetId(), -1);
  EXPECT_EQ(m->GetBattleTargetId(), 500);
  EXPECT_EQ(m->GetIdleTargetId(), -1);
  EXPECT_EQ(m->GetIdIfNotFighting(), -1);
  m->FAction = 3;  // no target in this state
  EXPECT_EQ(m->GetBattleTargetId(), -1);
  // The own character is no target of any kind.
  Twb_Man* own = FMans->FOwnMan;
  EXPECT_EQ(own->GetAttackTargetId(), -1);
  EXPECT_EQ(own->GetIdleTargetId(), -1);
}

TEST_F(ManTest, AGroupMemberIsAttackedThroughItsGroupUnlessItIsTheOwnGroup) {
  Twb_Man* own = AddOwn(1);
  Twb_Man* leader = Add(600);
  Twb_Man* member = Add(601);
  Twb_Group theirs;
  theirs.FId = leader->FId;
  member->FGroup = &theirs;
  member->FGroupId = 600;
  EXPECT_EQ(member->GetAttackTargetId(), 600);
  EXPECT_EQ(member->GetIdleTargetId(), -1);
  EXPECT_FALSE(member->CanActAlone());
  own->FGroup = &theirs;
  own->FGroupId = 600;
  EXPECT_EQ(member->GetAttackTargetId(), -1);
}

TEST_F(ManTest, AGroupWalksAtItsSlowestMembersSpeed) {
  Twb_Man* leader = Add(600);
  Twb_Man* member = Add(601);
  Twb_Man* other = Add(602);
  Twb_Group g;
  g.FId = leader->FId;
  g.FCount = 2;
  g.FMemberIds = {member->FId, other->FId};
  member->FGroup = &g;
  leader->FSpeed = 200;
  other->FSpeed = 300;
  EXPECT_EQ(member->GetGroupSpeed(), 200);
  other->FSpeed = 150;
  EXPECT_EQ(member->GetGroupSpeed(), 150);
  // A group with a member that left the map is read as no group.
  FMans->RemoveMan(602);
  EXPECT_EQ(member->GetGroupSpeed(), Twb_Man::kNormalSpeed);
}

TEST_F(ManTest, AShownNameMakesItsEndsVisible) {
  struct TCase {
    std::string Name;
    std::string Shown;
  };
  const TCase cases[] = {
      {" Lee", "\x0ALee"},                            // a blank at the start
      {"Lee ", "Lee\x0A"},                            // and at the end
      {"L e", "L e"},                                 // inside: kept
      {"\xA1\x40Lee", "\xA1\xB7Lee"},                  // a hidden code at the start
      {"Lee\xA1\x40", "Lee\xA1\xB7"},                  // and at the end
      {"L\xA1\x40x", "L\xA1\x40x"},                    // inside: kept
      {"Lee\xC8\x58", "Lee\xC8\x58"},                  // filtered from names, not hidden
      {"Lee\xA1", ""},                                // ends inside a character
  };
  Twb_Man* m = Add(7);
  for (const TCase& c : cases) {
    m->SetName(c.Name);
    EXPECT_EQ(m->GetShownName(), c.Shown) << c.Name;
  }
  Twb_Man bare;
  EXPECT_EQ(bare.GetShownName(), "");
}

TEST_F(ManTest, OnTheSecondServerTheTagGoesBeforeTheNameCutAsEveryTagIs) {
  Twb_Commute connection;
  Twb_Commute* const saved = wb_Commute;
  const TEditions savedEditions = Editions();
  wb_Commute = &connection;
  Twb_Man* m = Add(7);
  m->SetName("Lee");
  m->FServerTag = "Server12";
  EXPECT_EQ(m->GetShownName(), "Lee");
  connection.FUseSecondSocket = true;
  Editions() = {true, true, false, false};  // as the main form starts
  EXPECT_EQ(m->GetShownName(), "Serve Lee");
  Editions() = {};
  EXPECT_EQ(m->GetShownName(), "Server Lee");
  Editions() = savedEditions;
  wb_Commute = saved;
}

TEST_F(ManTest, AnItemReachesACharacterWithin160Pixels) {
  FMap->FViewX = 1000;
  FMap->FViewY = 500;
  Twb_Man* m = Add(7, 1100, 600);  // screen (100, 100)
  EXPECT_TRUE(m->IsPointNearForItem(41003, 260, 100));
  EXPECT_FALSE(m->IsPointNearForItem(41003, 261, 100));
  EXPECT_TRUE(m->IsPointNearForItem(42116, 100, 0));
  EXPECT_FALSE(m->IsPointNearForItem(41004, 100, 100));  // an item without reach
}

}  // namespace
