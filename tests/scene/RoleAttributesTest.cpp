// Attributes by code: the code mapping of the skill pages, the conditions that compare
// an attribute and the plain store.
#include <gtest/gtest.h>

#include <cstdint>

#include "BagItems.h"
#include "world/Man.h"

namespace {

// Checks numeric attribute codes against the fields of a role. Comparing and storing first pass a
// code through MapAttributeCode, whereas SetAttribute takes it as it is. The two directions differ
// in places: some codes can be stored but not compared, and code 53 compares a computed value but
// stores a plain field.
class RoleAttributes : public BagItems {};

TEST(RoleAttributeCodes, TheSkillPagesMapOntoTheirSkills) {
  // Mapped runs move down by a fixed step: 120 to 125 by 10, 130 to 133 by 14, 144 and 145 by 24,
  // 155 to 162 by 33. Codes just outside the runs stay unchanged.
  const std::pair<uint16_t, uint16_t> cases[] = {{119, 119}, {120, 110}, {125, 115}, {126, 126}, {129, 129},
                                                 {130, 116}, {133, 119}, {134, 134}, {143, 143}, {144, 120},
                                                 {145, 121}, {146, 146}, {154, 154}, {155, 122}, {162, 129},
                                                 {163, 163}, {53, 53}, {0, 0}, {65535, 65535}};
  for (const auto& [code, mapped] : cases) EXPECT_EQ(Twb_Role::MapAttributeCode(code), mapped) << code;
}

TEST_F(RoleAttributes, ConditionsCompareByKindAndWidth) {
  role.FBasicSkills[8].Exp = 500;
  role.FBasicSkills[8].Level = 7;
  EXPECT_TRUE(role.CompareAttribute(131, 2, 500));  // 131 is 117: skill 8's experience
  EXPECT_TRUE(role.CompareAttribute(116, 2, 7));    // 116: its level
  // Kind 2 holds on equality and kind 3 fails on it. Below, kind 0 holds for equal values too, and
  // kind 1 when the field is the smaller.
  EXPECT_FALSE(role.CompareAttribute(131, 3, 500));

  role.FGoodEvil = -5;  // signed fields compare sign-extended
  EXPECT_TRUE(role.CompareAttribute(69, 1, 0));
  EXPECT_TRUE(role.CompareAttribute(69, 2, -5));
  role.FMoney = 0x80000000u;  // unsigned 32-bit fields zero-extended, 2^31 included
  EXPECT_TRUE(role.CompareAttribute(60, 0, 2147483648LL));
  // Read as signed, 0x80000000 would be negative and pass as less than 0.
  EXPECT_FALSE(role.CompareAttribute(60, 1, 0));
  role.FCombatExp = 4000000000u;
  EXPECT_TRUE(role.CompareAttribute(43, 2, 4000000000LL));

  role.FArmStrength = 20;
  role.FConstitution = 10;
  role.FMaxLoadBonus = 5;
  EXPECT_TRUE(role.CompareAttribute(53, 2, 135));  // compared: the capacity, not the bonus

  role.FBaseFigure = 3;
  EXPECT_FALSE(role.CompareAttribute(230, 2, 3));
  EXPECT_FALSE(role.CompareAttribute(231, 0, 0));
  // Comparing a zero field with 0 would succeed for kind 0, so a false here means that the code
  // itself is refused.
  for (uint16_t nothing : {29, 38, 49, 62, 77, 134, 150, 165, 174, 185, 220, 235, 242})
    EXPECT_FALSE(role.CompareAttribute(nothing, 0, 0)) << nothing;
  for (int kind : {-1, 4, 9}) EXPECT_FALSE(role.CompareAttribute(30, kind, 0)) << kind;
  role.FArtSlots[3] = 1205;
  EXPECT_TRUE(role.CompareAttribute(88, 2, 1205));
  role.FLifeSkills[2].Level = 40;
  role.FLifeSkills[2].Exp = 4000;
  EXPECT_TRUE(role.CompareAttribute(194, 2, 40));
  EXPECT_TRUE(role.CompareAttribute(195, 2, 4000));
}

TEST_F(RoleAttributes, ThePlayerRecordIdsAreComparedAndStoredThere) {
  // Sect and organisation ids are kept on the own character's player record, so without one there
  // is nothing to test.
  if (!AddOwn(3) || !wb_ManManager->FOwnMan->FPlayer) GTEST_SKIP() << "no player record for the own character";
  EXPECT_TRUE(role.StoreAttribute(65, 12));
  EXPECT_TRUE(role.StoreAttribute(70, 300));
  EXPECT_EQ(role.GetSectId(), 12);
  EXPECT_TRUE(role.CompareAttribute(65, 2, 12));
  EXPECT_TRUE(role.CompareAttribute(70, 0, 300));
  // 70000 does not fit in 16 bits, so it is refused rather than cut.
  EXPECT_FALSE(role.StoreAttribute(75, 70000));
}

TEST_F(RoleAttributes, TheStoreChecksTheWidthAndHasNoSideEffects) {
  EXPECT_TRUE(role.StoreAttribute(53, 40));
  EXPECT_EQ(role.FMaxLoadBonus, 40);
  EXPECT_TRUE(role.StoreAttribute(157, 1234));  // 157 is 124: skill 12's level
  EXPECT_EQ(role.FBasicSkills[12].Level, 1234);
  EXPECT_TRUE(role.StoreAttribute(230, 7));
  EXPECT_EQ(role.FBaseFigure, 7);

  // The first six values lie just outside their field: 256 and -1 for a byte, 32768 for signed 16
  // bits, 2^31 for signed 32, -1 and 2^32 for unsigned 32. The last four codes are refused
  // although their values are small.
  const struct {
    uint16_t Code;
    int64_t Value;
  } refused[] = {{30, 256}, {30, -1}, {69, 32768}, {24, int64_t{1} << 31}, {60, -1}, {60, int64_t{1} << 32},
                 {29, 0},   {62, 1},  {174, 0},    {212, 0}};
  for (const auto& r : refused) EXPECT_FALSE(role.StoreAttribute(r.Code, r.Value)) << r.Code << " " << r.Value;
  // Both refused stores to code 30 left the field untouched.
  EXPECT_EQ(role.FArmStrength, 0);
  EXPECT_TRUE(role.StoreAttribute(60, 4294967295LL));
  EXPECT_EQ(role.FMoney, 4294967295u);

  // The PK value goes to the figure only when the server sets it.
  Twb_Man* own = AddOwn(3);
  ASSERT_TRUE(own);
  EXPECT_TRUE(role.StoreAttribute(56, 9));
  EXPECT_EQ(own->FCrimeMarks, 0);
  EXPECT_TRUE(role.SetAttribute(56, 9));
  EXPECT_EQ(own->FCrimeMarks, 9);
  // The server's store does not map the skill-page codes.
  EXPECT_TRUE(role.SetAttribute(157, 5));
  // Still the value stored above; a mapped 157 would have put 5 here.
  EXPECT_EQ(role.FBasicSkills[12].Level, 1234);
}

}  // namespace
