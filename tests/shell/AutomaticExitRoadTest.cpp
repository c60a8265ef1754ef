// The automatic reconnection as a player meets it, the whole client on the headless
// host against the local game server in this process: switched on in the special
// options with its password, it lets a connection that breaks while the furnace
// refines end the game at once, without the box that tells of the break.
#include <gtest/gtest.h>

#include <string>

#include "features/houses/GoldStoveForm.h"
#include "features/houses/HousesState.h"
#include "features/houses/ServiceRoomsState.h"
#include "hud/SysButton.h"
#include "items/Ozm_Form.h"
#include "shell/DemoServerClient.h"
#include "shell/ShellState.h"
#include "shell/SpecialForm.h"
#include "shell/SysForm.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MessageForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

using AutomaticExitRoad = TDemoServerClient;

TEST_F(AutomaticExitRoad, ABreakWhileTheFurnaceRefinesEndsTheGameWithoutItsBox) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("rooms", "rooms1", 0));

  // The system menu's special options: switch 21 asks for the password, then warns.
  ClickOn(wb_SysButtons[4]);
  Twb_SysForm* sys = SessionSlot(&TShellState::wb_SysForm);
  ASSERT_NE(sys, nullptr);
  ClickOn(sys->FButtons[7]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShellState::wb_SpecialForm) && SessionSlot(&TShellState::wb_SpecialForm)->Visible; }, 20));
  int x = -1, y = -1;
  for (int py = SessionSlot(&TShellState::wb_SpecialForm)->Top; py < SessionSlot(&TShellState::wb_SpecialForm)->Top + SessionSlot(&TShellState::wb_SpecialForm)->Height && x < 0; ++py)
    for (int px = SessionSlot(&TShellState::wb_SpecialForm)->Left; px < SessionSlot(&TShellState::wb_SpecialForm)->Left + SessionSlot(&TShellState::wb_SpecialForm)->Width && x < 0; ++px)
      if (SessionSlot(&TShellState::wb_SpecialForm)->SwitchAt(px, py) == 21) x = px + 4, y = py + 4;
  ASSERT_GE(x, 0);
  Click(x, y);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入密码");
  Type("rooms1");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 20));
  ClickOn(wb_OzmForm->OKButton);
  ClickOn(SessionSlot(&TShellState::wb_SpecialForm)->FOkButton);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TShellState::wb_SpecialForm)->Visible; }, 20));

  // The furnace from the item bar refines two products (the character's alchemy is
  // the test's: no message of these rooms carries it).
  ServiceRoomsState()->AlchemyKind = 1;
  wb_Role1->FAlchemyLevel = 30;
  DragToItemBarAndUse(58256);
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_ExplainForm) && SessionSlot(&THousesState::wb_ExplainForm)->Visible; }, 20));
  ClickOn(SessionSlot(&THousesState::wb_ExplainForm)->FOkButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_GoldStoveForm) && SessionSlot(&THousesState::wb_GoldStoveForm)->Visible; }, 20));
  ClickOn(SessionSlot(&THousesState::wb_GoldStoveForm)->FRefineButton);
  ASSERT_TRUE(Until([] { return wb_OzmForm->Visible && wb_OzmForm->FShown; }, 20));
  const TRect second = wb_OzmForm->RowRect(2);
  Click(second.Left + 10, second.Top + 5);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 20));
  ClearField();
  Type("2");
  Key(VK_RETURN);
  ASSERT_EQ(wb_Cursor->Kind, 89) << "the furnace's cursor works";
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount, 0);

  server.reset();  // its connections close with it
  ASSERT_TRUE(Until([&] { return app->Terminated(); }, 50));
  EXPECT_TRUE(Ctrl().FAutoExitStarted);
  EXPECT_FALSE(wb_MessageForm && wb_MessageForm->Visible);
}

}  // namespace
