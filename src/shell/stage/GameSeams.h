#pragma once
#include <vector>

// Fills the seams through which the lower libraries reach the game: notices to the
// message log, the timed effects' play time and role flags, what the network client
// reads of the own role, figure, fight and main form, and the window stack's routes
// to the stage. Each answer reads the game's live objects when it is asked, so the
// seams are installed once and stay; the stage controller and the main form install
// them when they are created.
void InstallGameSeams();
// The bag button's press: refused during the own figure's transition effect and in
// the house editor; otherwise the bag window opens over the other main windows.
void OpenBagFromButton();
// The command panel button's press: the command panel over the other main windows
// (CommandSeams.cpp).
void OpenCommandPanelFromButton();
// The cart manager's links (CartSeams.cpp); the ride buttons' clicks, once the HUD
// made them: the switch button leaves the inside view, the get-off button asks.
void InstallCartSeams();
void WireRideButtons();
void LeaveInsideView();
void OnGetOffButton();
