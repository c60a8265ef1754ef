// The HUD while a small game runs in the game stage: the strip's six system buttons
// leave the screen at the start and come back at the end.
#include <gtest/gtest.h>

#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "StageFixture.h"

namespace {

struct SmallGameHud : StageFixture {};

TEST_F(SmallGameHud, TheSystemButtonsHideForTheGameAndShowAfterIt) {
  GoTo(3);
  ASSERT_NE(wb_SceneCtrl, nullptr);
  ASSERT_NE(wb_MenuHandler, nullptr);
  wb_MenuHandler->ProcessQueues();
  for (Twb_SysButton* b : wb_SysButtons) ASSERT_TRUE(b && b->Visible);
  ASSERT_NE(wb_NoteForm, nullptr);
  wb_NoteForm->FDisplayMode = 2;
  wb_NoteForm->FInteractive = true;
  wb_SceneCtrl->StartSmallGame(10);  // a game without a class
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_EQ(wb_NoteForm->FDisplayMode, 1);
  EXPECT_FALSE(wb_NoteForm->FInteractive);
  wb_MenuHandler->ProcessQueues();
  for (Twb_SysButton* b : wb_SysButtons) EXPECT_FALSE(b->Visible);
  wb_SceneCtrl->EndSmallGame();
  wb_MenuHandler->ProcessQueues();
  for (Twb_SysButton* b : wb_SysButtons) EXPECT_TRUE(b->Visible);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
}

}  // namespace
