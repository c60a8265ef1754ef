// The input rules' steps that reach the famous war's ranking pop-up and camp buttons.
// The other steps live beside the rest of the game's input side in shell/stage.
#include "shell/input/GameActions.h"

#include "features/contests/FamousFight.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"

bool GameActions::IsRankingPopup(const Twb_GrBasic* Popup) { return IsFamousRankPop(Popup); }
void GameActions::HoverButton(const Twb_GrBasic* Button) { HoverFamousCampButton(Button); }
