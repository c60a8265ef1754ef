#pragma once
// The ship control window's commands and keys as rules: the eight command buttons
// (boarding fight, anchor, sails, aid, crew posts, rowing, repair, going ashore), the
// sail steering of the mast crew and the loading and aiming of a gun. Each checks the
// player's post aboard and the own ship, refuses with a notice or sends its ship
// request; the server's answers come back as the ships' messages.
#include <cstdint>

#include "hud/Ozm_CtrlBoat.h"

class TObject;

class TShipCommands final {
 public:
  // Command buttons 1 to 8.
  void Command(TOzm_CtrlBoat& Ctrl, int32_t Button);
  // The sail buttons: a turn by Step (-1 left, +1 right), the confirmation and the
  // cancelling of the proposed direction.
  void TurnSail(TOzm_CtrlBoat& Ctrl, int32_t Step);
  void ConfirmSail(TOzm_CtrlBoat& Ctrl);
  void CancelSail(TOzm_CtrlBoat& Ctrl);
  // The gun buttons.
  void Aim(TOzm_CtrlBoat& Ctrl);
  void LoadGun(TOzm_CtrlBoat& Ctrl);
  void StepShellKind(TOzm_CtrlBoat& Ctrl, int32_t Step);
  // The mouse is on post icon Kind (1 to 5): the crew pop-up takes that kind, and
  // pops up when PopUp. Whether it shows.
  void HoverCrew(TOzm_CtrlBoat& Ctrl, uint8_t Kind, bool PopUp);
  bool CrewPopShown() const;

  // The one-shot map clicks the commands arm: the clicked object for the boarding
  // fight and the aid, the map point for the landing.
  static void MeleeClick(const TObject* Clicked);
  static void AidClick(const TObject* Clicked);
  static void LandClick(int32_t MapX, int32_t MapY);
  // The captain's set-sail cursor: it waits for a click on open water near the own
  // figure, keeps that point for the boarding that follows and asks to put out there.
  static void ArmSetSail();
  static void SetSailClick(int32_t MapX, int32_t MapY);
  // The sea's way out: the server is asked once to end the voyage (again only after
  // the captain has steered).
  static void AskVoyageEnd();
  // The answer to the repair question for repair room Room.
  static void RepairConfirmed(bool Ok, int32_t Room);
};

// The rules the window's buttons and keys reach (the ships' module answers them).
TShipCommands& ShipCommandRules();

// A cancelled choice of cursor kind 6 shows the boarding invitation window again; it
// exists only while a captain, not yet at sea, invites his crew.
void ShowShipInvitationWindow();
