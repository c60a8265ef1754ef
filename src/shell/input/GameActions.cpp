// The input rules' direct steps that the game does not hold yet: each names itself in
// the register of what is not built and answers "nothing there". The steps the game
// holds live beside the rest of its input side in shell/stage.
#include "shell/input/GameActions.h"

#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"

bool GameActions::IsRankingPopup(const Twb_GrBasic*) { NotBuilt("features/contests", "ranking pop-up"); return false; }
void GameActions::HoverButton(const Twb_GrBasic*) { NotBuilt("features/contests", "famous-fight mode buttons"); }
bool GameActions::AssistantTakesKey(uint16_t, TShiftState) { NotBuilt("features/mall", "assistant key"); return false; }
void GameActions::ToggleAssistant() { NotBuilt("features/mall", "assistant toggle"); }
bool GameActions::ShortcutHoldsItem(uint8_t) { NotBuilt("hud", "short-cut item"); return false; }
void GameActions::ReleaseShortcutSelection(uint8_t) { NotBuilt("hud", "short-cut selection released"); }
int GameActions::TakePendingCommand() { NotBuilt("hud", "pending command"); return 0; }
// The player's pick was cancelled: the invitation window shows again.
void GameActions::ShowBoardingInvitation() {
  if (TOzm_InvitManGetOnShip* invite = wb_InvitManGetOnShip) invite->ShowAgain();
}
bool GameActions::PressGardenPractice() { NotBuilt("features/martial", "garden practice press"); return false; }
