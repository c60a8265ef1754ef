// The bag window of the game stage: its system button opens it with the own bag in its
// item grid, read through the toolkit's seam from the live role, the item table and
// the child's storage.
#include <gtest/gtest.h>

#include <vector>

#include "engine/tables/ItemTable.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "StageFixture.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/UiGame.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

class BagWindowTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    GoTo(1);
    Ctrl().FRoleId = 1001;
    GoTo(3);
    // Two items of the table: kind 12 goes to the second section, kind 34 to the fourth.
    SaveIndex = {ItemIndexMap[10002], ItemIndexMap[20002]};
    SaveKinds = {ItemTable[1].Kind, ItemTable[2].Kind};
    ItemIndexMap[10002] = 1;
    ItemTable[1].Kind = 12;
    ItemIndexMap[20002] = 2;
    ItemTable[2].Kind = 34;
  }
  void TearDown() override {
    ItemIndexMap[10002] = SaveIndex[0];
    ItemIndexMap[20002] = SaveIndex[1];
    ItemTable[1].Kind = SaveKinds[0];
    ItemTable[2].Kind = SaveKinds[1];
    GoTo(4);
    StageFixture::TearDown();
  }
  std::vector<uint16_t> SaveIndex;
  std::vector<uint8_t> SaveKinds;
};

TEST_F(BagWindowTest, TheBagButtonOpensTheWindowWithTheBagInItsGrid) {
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemForm), nullptr);
  ASSERT_NE(wb_SysButtons[2], nullptr);
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  TRoleBagSection& second = wb_Role1->Bag(2);
  second.Entries[0] = {10002, 7, 9, 1, 0, 0};
  second.Entries[1] = {10002, 7, 8, 1, 20, 0};  // reserved by the item bar
  second.Used = 2;
  second.Count = 2;

  wb_SysButtons[2]->MouseDown(0, 0, 0);
  wb_MenuHandler->ProcessQueues();
  EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  EXPECT_EQ(wb_MenuHandler->Focus, SessionSlot(&TItemsState::wb_ItemForm));
  TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
  EXPECT_TRUE(grid.Visible);
  ASSERT_EQ(grid.ItemLists.size(), 4u);
  ASSERT_EQ(grid.ItemLists[1].size(), 2u);
  EXPECT_EQ(grid.ItemLists[1][0].ItemNo, 10002);
  EXPECT_EQ(grid.ItemLists[1][0].Value, 7);
  EXPECT_EQ(grid.ItemLists[1][0].ItemTag, 9);
  EXPECT_EQ(grid.ItemLists[1][0].State, 1);
  EXPECT_EQ(grid.ItemLists[1][1].State, 3);
  EXPECT_TRUE(grid.ItemLists[0].empty());

  // The items' kinds choose their tab.
  grid.AddItemByKind(20002, 0, 0, 0, 1);
  grid.AddItemByKind(30003, 0, 0, 0, 1);  // no record
  EXPECT_EQ(grid.ItemLists[3].size(), 1u);
  EXPECT_EQ(UiGame().BagSectionOfItem(10002), 2);
  EXPECT_EQ(UiGame().BagSectionOfItem(30003), 0);
}

// While an advanced-skill practice runs the bag button does nothing; otherwise the
// opening sums what the worn pieces add to the element values.
TEST_F(BagWindowTest, APracticeKeepsTheBagShutAndTheOpeningSumsTheWornPieces) {
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  ItemTable[2].Effects[0] = {2301, 9};
  wb_Role1->FEquip[5] = {20002, 1, 1, 0};
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FPracticeTime = wb_NowTime;
  wb_SysButtons[2]->MouseDown(0, 0, 0);
  wb_MenuHandler->ProcessQueues();
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FStarAttack, 0);
  SessionSlot(&TWorldState::wb_HighLevelSkill)->EndPractice();
  wb_SysButtons[2]->MouseDown(0, 0, 0);
  wb_MenuHandler->ProcessQueues();
  EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FStarAttack, 9);
  ItemTable[2].Effects[0] = {};
  wb_Role1->FEquip[5] = {};
}

TEST_F(BagWindowTest, TheSeamReadsTheChildsStorage) {
  TOzm_ChildManager children;
  TOzm_ChildManager* before = SessionSlot(&TWorldState::wb_ChildManager);
  SessionValue(&TWorldState::wb_ChildManager) = &children;
  children.FStorage[2][0] = {10002, 1, 2, 0};
  const std::vector<TUiBagSlot> third = UiGame().ChildStorageSection(3);
  ASSERT_EQ(third.size(), 310u);
  EXPECT_EQ(third[0].ItemNo, 10002);
  EXPECT_EQ(third[0].ItemTag, 2);
  EXPECT_TRUE(UiGame().ChildStorageSection(5).empty());
  SessionValue(&TWorldState::wb_ChildManager) = before;
}

}  // namespace
