// The load and the carrying capacity, item counts, wear ratings and requirements.
#include <gtest/gtest.h>

#include "BagItems.h"

namespace {

// Checks what the role derives from its bag, equipment, pets, skills and item records. SetUp
// writes three records, whose third Define argument is the weight, and the tests then place
// entries with Put or write role fields directly. The last argument of Put is the entry's state,
// and each query reads states in its own way, so the same bag gives different totals. The expected
// numbers depend on those states and on the records staying as defined.
class RoleCounts : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    Define(kRope, kKind3, 2);
    Define(kBoots, kKind1, 5);
    Define(kHerb, kKind4, 1);
  }
  static constexpr uint16_t kRope = 610, kBoots = 611, kHerb = 612;
};

TEST_F(RoleCounts, CarryingCapacity) {
  Define(40331, kKind3);
  Define(40515, kKind3);
  role.FArmStrength = 20;
  role.FConstitution = 10;
  EXPECT_EQ(role.GetMaxLoad(), 130);
  // Two entries of 40331 add 100 once, 130 to 230; the second load item adds its own 100 only
  // after its state changes from 4 to 17.
  Put(3, 0, 40331, 1);
  Put(3, 1, 40331, 1);
  EXPECT_EQ(role.GetMaxLoad(), 230);  // each load item counts once
  Put(3, 2, 40515, 1, 4);  // a work tool does not count
  EXPECT_EQ(role.GetMaxLoad(), 230);
  role.Bag(3).Entries[2].State = 17;
  EXPECT_EQ(role.GetMaxLoad(), 330);
  role.FMaxLoadBonus = 65535;
  EXPECT_EQ(role.GetMaxLoad(), 65535);  // saturates
}

TEST_F(RoleCounts, APetThatIsOutCarriesToo) {
  role.FArmStrength = 20;
  role.FConstitution = 10;
  role.FPets[1].Species = 52008;
  role.FPets[4].Species = 52001;
  // The pet number counts from 1: 2 picks FPets[1] and adds 20, 5 picks FPets[4] and adds 10,
  // while 0 and 6 add nothing.
  const std::pair<uint8_t, int> cases[] = {{0, 130}, {2, 150}, {5, 140}, {6, 130}};
  for (const auto& [out, capacity] : cases) {
    role.FPetOut = out;
    EXPECT_EQ(role.GetMaxLoad(), capacity) << int{out};
  }
}

TEST_F(RoleCounts, TheSect15SkillBonus) {
  Twb_Man* own = AddOwn(3);
  ASSERT_TRUE(own);
  role.SetSectId(15);
  if (role.GetSectId() != 15) GTEST_SKIP() << "no player record for the own character";
  // Strength and constitution are not set here, so the result is the bonus alone; it steps up at
  // 13 and at 25.
  const std::pair<uint8_t, int> cases[] = {{12, 0}, {13, 2}, {24, 2}, {25, 4}};
  for (const auto& [skill, bonus] : cases) {
    role.FSectSkill = skill;
    EXPECT_EQ(role.GetMaxLoad(), bonus) << int{skill};
  }
}

TEST_F(RoleCounts, WhatWeighs) {
  Put(3, 0, kRope, 1);
  Put(3, 1, kRope, 1, 19);  // drop requested
  Put(3, 2, kRope, 1, 20);
  Put(3, 3, kRope, 1, 21);
  Put(3, 4, kRope, 1, 17);  // in use
  Put(4, 0, kHerb, 1, 0x80);
  Put(3, 5, 999, 1);  // no record: nothing
  role.FEquip[8] = TRoleEquipSlot{kBoots, 1, 1, 18};  // an equip pending still weighs
  // Three of the five ropes weigh 2 each, the herb 1 and the worn boots 5, which makes 12.
  EXPECT_EQ(role.GetLoad(), 2 + 2 + 2 + 1 + 5);
  // Entry 999 has no weight but is still counted: 7 bag entries less the two ropes that are not
  // held, plus the worn boots.
  EXPECT_EQ(role.CountHeldItems(false), 5 + 1);
  EXPECT_EQ(role.CountItems(), 7 + 1);
}

TEST_F(RoleCounts, CountingCarriedPieces) {
  Put(1, 0, kBoots, 100);
  Put(1, 1, kBoots, 90, 2);
  Put(1, 2, kBoots, 100, 19);
  role.FEquip[8] = TRoleEquipSlot{kBoots, 1, 3, 0};
  EXPECT_TRUE(role.CheckItemCount(kBoots, 0, 3));  // two in the bag, one worn
  EXPECT_FALSE(role.CheckItemCount(kBoots, 0, 4));
  EXPECT_TRUE(role.CheckItemCountMatching(kBoots, 2, true, 2));  // only the bag's full-wear piece
  // A second argument of 9 fails even though no pieces are asked for.
  EXPECT_FALSE(role.CheckItemCount(kBoots, 9, 0));
  EXPECT_EQ(role.CountBagItem(kBoots), 3);
  EXPECT_EQ(role.CountFreeBagItem(kBoots), 1);
  Put(3, 0, kRope, 7, 4);
  Put(3, 1, kRope, 8, 0);
  EXPECT_EQ(role.CountFreeBagItem(kRope), 2);  // a work tool is free in section 3
  EXPECT_EQ(role.CountFreeBagItemWithWear(kRope, 8), 1);
  EXPECT_EQ(role.CountMatchingFreeBagItem(kRope, 3, 7), 1);
  EXPECT_EQ(role.CountMatchingFreeBagItem(kRope, 4, 7), 0);
}

TEST_F(RoleCounts, WearRatingsUseASinglePrecisionRatio) {
  // Against a full wear of 100, the border values 66 and 33 still get the better rating; 65 and 32
  // are the first to drop.
  const std::pair<uint8_t, int> cases[] = {{67, 0}, {66, 0}, {65, 1}, {34, 1}, {33, 1}, {32, 2}, {0, 2}};
  for (const auto& [wear, rating] : cases) {
    Twb_Role fresh;
    TRoleBagSection& bag = fresh.Bag(3);
    bag.Entries[0] = TRoleBagEntry{kRope, 1, wear, 1, 0, 0};
    bag.Used = bag.Count = 1;
    EXPECT_EQ(fresh.GetItemWearRating(kRope), rating) << int{wear};
  }
  // The loop filled only its own fresh roles, so this role carries no rope and gets -1 instead of
  // a rating.
  EXPECT_EQ(role.GetItemWearRating(kRope), -1);
  Define(613, kKind3, 0, 0);
  Put(3, 0, 613, 5);
  EXPECT_EQ(role.GetItemWearRating(613), 2);  // a full wear of 0 never divides
}

TEST_F(RoleCounts, SkillsAndRequirements) {
  role.FArtCount = 1;
  role.FArts[0].ArtNo = 77;
  role.FArts[0].Level = 5;
  role.FArts[1].ArtNo = 78;  // beyond the count
  EXPECT_EQ(role.GetSkillLevel(77), 5);
  EXPECT_EQ(role.GetSkillLevel(78), 0);
  EXPECT_TRUE(role.CompareSkillLevel(78, 1, 1));
  EXPECT_FALSE(role.CompareSkillLevel(78, 0, 1));
  EXPECT_TRUE(role.CompareSkillLevel(77, 2, 5));
  // The record is changed in place, so requirements add up from call to call; the sex must stay
  // matched for the later checks to reach skill and attribute.
  ItemRecord& r = Define(620, kKind1);
  r.NeedSex = 2;
  role.FSex = 1;
  EXPECT_FALSE(role.MeetsItemRequirements(620));
  role.FSex = 2;
  r.NeedSkill = 77;
  r.NeedSkillLevel = 6;
  EXPECT_FALSE(role.MeetsItemRequirements(620));
  r.NeedSkill = 79;  // not learned: no refusal
  r.NeedAttribute = 82;  // basic skill 8, its experience
  r.NeedAmount = 100;
  role.FBasicSkills[8].Exp = 99;
  EXPECT_FALSE(role.MeetsItemRequirements(620));
  role.FBasicSkills[8].Exp = 100;
  EXPECT_TRUE(role.MeetsItemRequirements(620));
  r.NeedAttribute = 151;  // skill 15: out of range, refused
  EXPECT_FALSE(role.MeetsItemRequirements(620));
  // Figures have no fixed offset from the species: 18 species further on, the figure is only 14
  // higher.
  EXPECT_EQ(Twb_Role::GetPetFigure(52001), 20504);
  EXPECT_EQ(Twb_Role::GetPetFigure(52019), 20518);
  EXPECT_EQ(Twb_Role::GetPetFigure(52020), -1);
}

}  // namespace
