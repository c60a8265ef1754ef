// The input rules' steps that reach the crafting recipe window: a press during a
// crafting work cursor, and the end of the work cursor's timed action.
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/houses/GoldStoveForm.h"
#include "items/Ozm_Form.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/StallRequests.h"
#include "shell/input/GameActions.h"
#include "shell/stage/GameInputSeams.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/crafting/CraftingState.h"
#include "features/houses/HousesState.h"

void GameActions::ClearRecipeChoice() {
  if (TFep_ComChooseForm2* recipes = SessionSlot(&TCraftingState::wb_ComChooseForm2)) recipes->FAutoCraftOn = false;
  if (TOzm_Form* choice = wb_OzmForm) choice->FPendingItem = 0;
}

bool GameActions::FinishComposeChoice() {
  // Only an auto-craft keeps the cursor in its crafting kind for the next step; a
  // refused step ends the work action at once.
  TFep_ComChooseForm2* recipes = SessionSlot(&TCraftingState::wb_ComChooseForm2);
  return recipes && recipes->FinishAutoStep();
}

bool GameActions::ChoiceHasPendingItem() {
  const TOzm_Form* choice = wb_OzmForm;
  return choice && choice->FPendingItem != 0;
}

bool TClientUiInput::CancelCrafting(int32_t Kind) {
  Twix_HighLevelSkill* skills = SessionSlot(&TWorldState::wb_HighLevelSkill);
  if (Twix_GoldStoveForm* stove = SessionSlot(&THousesState::wb_GoldStoveForm)) {
    // The furnace's refining (its cursor, kind 89) stops, with the porter it hired.
    if (Kind == 89) {
      if (skills && skills->FPorterMode != 0 && wb_MsgSender) SendCancelPorter(*wb_MsgSender);
      if (skills) skills->FPorterMode = 0;
      if (wb_MsgSender) SendStopCrafting(*wb_MsgSender);
      AddNotice("合成中断", 0);
    }
    stove->ResetProgress();
    if (skills) skills->FPracticeEntry = 0;
    return true;
  }
  if (!skills) return false;
  // The advanced skills' practice stops repeating; only its own cursor (88) is taken
  // back here.
  skills->EndPractice();
  skills->FPracticeEntry = 0;
  return Kind == 88;
}
