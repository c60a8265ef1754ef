// The input rules' steps that reach the ships: the own ship as the aiming cursor's
// shot carries it, the gun's loading flag the cursor clears, and the boarding
// invitation that a cancelled choice of a guest brings back.
#include "features/ships/Ozm_BoatManager.h"
#include "hud/Ozm_CtrlBoat.h"
#include "features/ships/ShipCommands.h"
#include "shell/input/GameActions.h"
#include "shell/input/InputState.h"
#include "shell/stage/GameInputSeams.h"
#include "hud/HudState.h"

bool TClientUiInput::OwnShip(TUiShip& Ship) const {
  const TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat);
  const TOzm_BoatManager* boats = wb_BoatManager;
  if (!ctrl || !boats || boats->FOwnShipId == 0) return false;
  Ship.Number = static_cast<uint32_t>(boats->FOwnShipId);
  Ship.Code = ctrl->FGunPost;
  Ship.Weapon = static_cast<uint8_t>(ctrl->FFiringValue);
  Ship.Gun = ctrl->FShellClass;
  return true;
}

void TClientUiInput::ClearBombardFlag() {
  if (TOzm_CtrlBoat* ctrl = SessionSlot(&THudState::wb_CtrlBoat)) ctrl->FLoading = false;
}

void GameActions::ShowBoardingInvitation() { ShowShipInvitationWindow(); }
