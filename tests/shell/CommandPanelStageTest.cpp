// The game stage's command panel button: the panel comes up over the other main
// windows, which go.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "hud/CommandForm.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "ui/MenuHandler.h"

namespace {

class CommandPanelStageTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    GoTo(1);
    Ctrl().FRoleId = 1001;
    GoTo(3);
  }
  void TearDown() override {
    GoTo(4);
    StageFixture::TearDown();
  }
};

TEST_F(CommandPanelStageTest, TheFourthButtonShowsThePanelAndHidesTheBag) {
  ASSERT_NE(wb_CommandForm, nullptr);
  ASSERT_NE(wb_SysButtons[3], nullptr);
  EXPECT_FALSE(wb_CommandForm->Visible);
  wb_SysButtons[2]->MouseDown(0, 0, 0);
  wb_MenuHandler->ProcessQueues();
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);

  wb_SysButtons[3]->Release();
  wb_SysButtons[3]->MouseDown(0, 0, 0);
  wb_MenuHandler->ProcessQueues();
  EXPECT_TRUE(wb_CommandForm->Visible);
  EXPECT_EQ(wb_MenuHandler->Focus, wb_CommandForm);
  EXPECT_FALSE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  EXPECT_EQ(wb_CommandForm->FTab, 1);

  // Hidden by its own run of a command, it comes back on the next press.
  wb_MenuHandler->ShowForm(wb_CommandForm, false);
  wb_SysButtons[3]->Release();
  wb_SysButtons[3]->MouseDown(0, 0, 0);
  EXPECT_TRUE(wb_CommandForm->Visible);
}

}  // namespace
