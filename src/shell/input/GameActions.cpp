// The input rules' direct steps that the game does not hold yet: each names itself in
// the register of what is not built and answers "nothing there". The steps the game
// holds live beside the rest of its input side in shell/stage.
#include "shell/input/GameActions.h"

#include "engine/util/NotBuilt.h"
#include "features/contests/FamousFight.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"

bool GameActions::IsRankingPopup(const Twb_GrBasic* Popup) { return IsFamousRankPop(Popup); }
void GameActions::HoverButton(const Twb_GrBasic* Button) { HoverFamousCampButton(Button); }
bool GameActions::ShortcutHoldsItem(uint8_t) { NotBuilt("hud", "short-cut item"); return false; }
void GameActions::ReleaseShortcutSelection(uint8_t) { NotBuilt("hud", "short-cut selection released"); }
int GameActions::TakePendingCommand() { NotBuilt("hud", "pending command"); return 0; }
bool GameActions::PressGardenPractice() { NotBuilt("features/martial", "garden practice press"); return false; }
