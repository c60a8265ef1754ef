// The play assistant's part of the key router: it is offered every key first, and
// F12 shows or hides it.
#include "features/mall/PlayAssistantForm.h"
#include "shell/input/GameActions.h"

bool GameActions::AssistantTakesKey(uint16_t key, TShiftState shift) { return Form3 && Form3->HandleHotkey(key, shift); }

void GameActions::ToggleAssistant() {
  if (Form3) Form3->ToggleVisible(true);
}
