// What the own record carries and shows on the figure, the removal of one bag entry,
// and the single values the server changes with their refusals.
#include <gtest/gtest.h>

#include "BagItems.h"
#include "engine/tables/ItemTable.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/PayloadReader.h"
#include "world/Role.h"

namespace {

class RoleItems : public BagItems {
 protected:
  void SetUp() override {
    BagItems::SetUp();
    Define(kItem, kKind1);
  }
  static constexpr uint16_t kItem = 500;
};

TEST_F(RoleItems, RemovingFreesTheFirstMatchOfItemValueWearAndState) {
  Put(1, 0, kItem, 9, 20);
  Put(1, 1, kItem, 8);
  Put(1, 2, kItem, 9);
  EXPECT_FALSE(role.RemoveBagItem(kItem, 3, 0, 7));  // no such wear
  EXPECT_FALSE(role.RemoveBagItem(kItem, 4, 0, 9));  // no such value
  EXPECT_TRUE(role.RemoveBagItem(kItem, 3, 0, 9));   // the entry in state 20 is passed over
  EXPECT_EQ(role.Bag(1).Entries[0].Item, kItem);
  EXPECT_EQ(role.Bag(1).Entries[2].Item, 0);
  EXPECT_EQ(role.Bag(1).Count, 2);
  EXPECT_EQ(role.FBagCount, 2);
  EXPECT_EQ(role.Bag(1).Used, 3);  // the used length stays
  EXPECT_FALSE(role.RemoveBagItem(501, 3, 0, 9));  // no record, no section
}

TEST_F(RoleItems, TheFigureShowsWhatTheFirstEntryOfEachRangeSays) {
  Put(3, 0, 43005, 0);  // a mercenary token worn out: 0, and the later one is not looked at
  Put(3, 1, 43006, 1);
  Put(3, 2, 47040, 2);
  Put(5, 0, 51020, 1);
  Put(5, 1, 52003, 1);
  Put(5, 2, 50521, 1);
  Put(5, 3, 50060, 1);
  EXPECT_EQ(role.GetMercenaryToken(), 0);
  EXPECT_EQ(role.GetEscortCargo(), 47040);  // section 3 decides before section 5
  EXPECT_EQ(role.GetCarriedPet(), 52003);
  EXPECT_EQ(role.GetSectToken(), 2);
  Twb_Role empty;
  EXPECT_EQ(empty.GetEscortCargo(), 0);
  EXPECT_EQ(empty.GetCarriedPet(), 0);
  EXPECT_EQ(empty.GetSectToken(), 0);
}

TEST_F(RoleItems, TheLifeSkillTitleIsTheHighestSkillsIndexAndTens) {
  EXPECT_EQ(role.GetLifeSkillTitle(), 0);
  role.FLifeSkills[3].Level = 9;
  EXPECT_EQ(role.GetLifeSkillTitle(), 0);
  role.FLifeSkills[4].Level = 57;
  role.FLifeSkills[6].Level = 57;  // a tie keeps the lower index
  EXPECT_EQ(role.GetLifeSkillTitle(), 45);
  role.FLifeSkills[10].Level = 255;
  EXPECT_EQ(role.GetLifeSkillTitle(), 110);
}

TEST_F(RoleItems, SingleValuesKeepToTheirFieldsWidth) {
  struct Case {
    uint16_t Code;
    int64_t Value;
    bool Ok;
  };
  const Case cases[] = {{60, 4'000'000'000LL, true}, {60, -294'967'296LL, false}, {69, -2000, true},
                        {69, 40000, false},          {52, 256, false},           {21, 65535, true},
                        {74, -1, true},              {100, 70000, true},         {211, 5, true},
                        {12, 99, true}};
  for (const Case& c : cases) EXPECT_EQ(role.SetAttribute(c.Code, c.Value), c.Ok) << c.Code << " " << c.Value;
  EXPECT_EQ(role.FMoney, 4'000'000'000u);
  EXPECT_EQ(role.FGoodEvil, -2000);
  // The skills are no codes the attribute list sets: ignored, whatever the value.
  EXPECT_EQ(role.FBasicSkills[0].Level, 0);
  EXPECT_EQ(role.FLifeSkills[10].Exp, 0u);
  role.FEssenceSkip = 2;
  EXPECT_TRUE(role.SetAttribute(22, 10));
  EXPECT_EQ(role.FEssenceSkip, 1);
  EXPECT_FALSE(role.SetSkillValue(100, 15, 1, 1));
  EXPECT_TRUE(role.SetSkillValue(100, 15, 9, 1));  // an unknown field does nothing
  EXPECT_FALSE(role.SetStatusOrArtSlot(85, 15, 1));
  EXPECT_TRUE(role.SetStatusOrArtSlot(62, 27, -3));
  EXPECT_EQ(role.FStatus[27], -3);
}

TEST_F(RoleItems, AfterADeathTheBagIsAppendedAndTheEquipmentAndItsLooksCleared) {
  Twb_Man* own = AddOwn(10001);
  wb_Role1 = &role;
  Put(1, 0, kItem, 9);
  role.FEquip[0] = {kItem, 3, 9, 0};
  own->SetEquipLook(1, kItem, 3, 9);
  TEnterWorldSpec spec;
  spec.Money = 321;
  spec.GoodEvilWire = 1990;
  std::string message = std::string{1, 0} + std::string{static_cast<char>(kItem & 0xFF), static_cast<char>(kItem >> 8)} +
                        std::string{4, 0, 8} + WriteRoleBlock(spec);
  TPayloadReader r(message, 29);
  role.LoadRoleData(r);
  EXPECT_EQ(role.FBagCount, 2);  // appended
  EXPECT_EQ(role.FEquip[0].Item, 0);
  EXPECT_EQ(own->FLook1.Item, 0);
  EXPECT_EQ(role.FMoney, 321u);
  EXPECT_EQ(own->FMorality, -10);
  for (size_t n = 0; n < message.size(); ++n) {
    TPayloadReader cut(std::string_view(message).substr(0, n), 29);
    EXPECT_THROW(role.LoadRoleData(cut), TPayloadError) << n;
  }
  wb_Role1 = nullptr;
}

}  // namespace
