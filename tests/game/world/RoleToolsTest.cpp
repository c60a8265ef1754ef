// Click-targeted actions: healing's checks, the tool kinds, the work request of a
// work step, releasing the work tool, and when a horse must go to the stable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EquipWorld.h"
#include "net/requests/MsgSender.h"
#include "support/FakeKeys.h"
#include "ui/Cursor.h"
#include "world/Horse.h"
#include "world/Man.h"

namespace {

class RoleTools : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    FSavedCursor = wb_Cursor;
    wb_Cursor = &FCursor;
    wb_MsgSender->SetCheckKeys(&FKeys);  // work requests carry a check byte
  }
  void TearDown() override {
    wb_Cursor = FSavedCursor;
    EquipWorld::TearDown();
  }
  Twb_Cursor FCursor;
  sender_test::TFakeKeys FKeys;
  Twb_Cursor* FSavedCursor = nullptr;
};

TEST_F(RoleTools, HealingChecksTheArtThenSpiritThenEssence) {
  role.FSpirit = 5;
  role.FEssence = 0;
  role.BeginHealTargeting();
  EXPECT_EQ(Notices(), std::vector<std::string>{"需装备恒山慈悲疗法或者逍遥仙鹤术"});
  role.FArtSlots[14] = 1322;
  role.BeginHealTargeting();
  EXPECT_EQ(Notices(), std::vector<std::string>{"精不足"});
  role.FSpirit = 0;
  role.BeginHealTargeting();
  EXPECT_EQ(Notices(), std::vector<std::string>{"神不足"});
  role.FSpirit = role.FEssence = 5;
  role.BeginHealTargeting();
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(FCursor.Kind, 6);
  EXPECT_TRUE(static_cast<bool>(FCursor.ClickAction));
}

TEST_F(RoleTools, ToolKindsByItem) {
  const std::vector<std::pair<uint32_t, uint8_t>> cases = {
      {45016, 0}, {45010, 1}, {45024, 2}, {45008, 5}, {45040, 9}, {45037, 10}, {45019, 11},
      {45403, 201}, {45421, 206}, {45428, 209}, {45405, 210}, {0x1'0000u + 45010, 0}};
  for (auto [item, kind] : cases) {
    SCOPED_TRACE(item);
    role.SetToolKind(item);
    EXPECT_EQ(role.FToolKind, kind);
    EXPECT_EQ(role.FToolItem, kind ? item : 0u);
  }
}

TEST_F(RoleTools, TheWorkActionCarriesTheToolAndTheEndClearsTheStep) {
  role.SetWorkTool(45001, 0x0203, 50);
  EXPECT_EQ(FCursor.Kind, 20);
  FCursor.SkillKind = 2;
  FCursor.SkillArg = 7;
  role.SendWorkAction(1);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(FCursor.SkillKind, 2);
  role.SendWorkAction(3);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // A0 20, the serial, then action, kind, wear, value, item and target.
  EXPECT_EQ(sent[0].substr(0, 2), B({0xA0, 0x20}));
  EXPECT_EQ(sent[0].substr(6, 9), B({3, 2, 50, 0, 0x03, 0x02, 0xC9, 0xAF, 7}));
  EXPECT_EQ(FCursor.SkillKind, 0);
  EXPECT_EQ(FCursor.SkillArg, 0);
}

TEST_F(RoleTools, AWorkItemBeyondSixteenBitsIsRefused) {
  role.FWorkTool = 0x1'0000u + 45001;
  FCursor.SkillKind = 2;
  role.SendWorkAction(1);
  EXPECT_TRUE(Sent().empty());
  FCursor.SkillKind = 4;  // the advanced work carries no item
  role.SendWorkAction(1);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(RoleTools, AClickWithNoWorkAreaOnlyReleasesTheTool) {
  Define(45001, kKind3);
  Put(3, 0, 45001, 50, 4, 3);
  role.BeginWorkTargeting(45001, 3, 50);
  EXPECT_EQ(FCursor.Kind, 20);
  role.OnWorkTargetClick();
  EXPECT_EQ(role.Bag(3).Entries[0].State, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleTools, AHorseGoesToTheStableOffTheListedMaps) {
  EXPECT_FALSE(role.HorseMustBeStabled(3001));  // no horse out
  FOwn->SetHorse(1);
  ASSERT_NE(FOwn->FHorse, nullptr);
  for (uint16_t map : {3000, 9000, 9151, 9350, 9352, 9801, 9825, 9854}) EXPECT_FALSE(role.HorseMustBeStabled(map)) << map;
  for (uint16_t map : {3001, 10000, 9353, 9826, 12000}) EXPECT_TRUE(role.HorseMustBeStabled(map)) << map;
}

TEST_F(RoleTools, TheHorseRecordShowsOnTheOwnFigure) {
  role.FHorseKind = 3;
  role.FHorseName = "Swift";
  role.FHorseValue2 = 40;
  role.FHorseValue3 = 90;
  role.SyncHorseDisplay();
  ASSERT_NE(FOwn->FHorse, nullptr);
  EXPECT_EQ(FOwn->FHorse->GetName(), "Swift");
  role.FHorseKind = 0;
  role.SyncHorseDisplay();
  EXPECT_EQ(FOwn->FHorse, nullptr);
}

}  // namespace
