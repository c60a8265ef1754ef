// The input rules' steps that reach the crafting recipe window: a press during a
// crafting work cursor, and the end of the work cursor's timed action.
#include "engine/util/NotBuilt.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "shell/input/GameActions.h"

void GameActions::ClearRecipeChoice() {
  if (TFep_ComChooseForm2* recipes = wb_ComChooseForm2) recipes->FAutoCraftOn = false;
  NotBuilt("items", "choice dialog's pending item cleared");
}

bool GameActions::FinishComposeChoice() {
  // Only an auto-craft keeps the cursor in its crafting kind for the next step.
  TFep_ComChooseForm2* recipes = wb_ComChooseForm2;
  if (!recipes || !recipes->FAutoCraftOn) return false;
  NotBuilt("features/crafting", "the next auto-craft step");
  return true;
}
