#pragma once
#include <cstdint>
#include <string>

// What the cart code reaches outside its own files: the notice log, the casino and the
// ships' compact menu of a ferry ride (named events of the game session, answered by
// the feature that holds them), and the boarding destination window. An event that no
// module answers names what it did not reach and gives the quiet answer.
namespace cart_links {
void AddMessage(const std::string& Text);
bool CasinoOpen();
// The boarding destination window, unless it is open.
void OpenDestination(int32_t CartId, int32_t Route, int32_t StationId);
bool ShipMenuOpen();
// Hides the control panel and opens the ships' menu.
void OpenShipMenu();
// Closes the ships' menu and shows the control panel again.
void CloseShipMenu();
}  // namespace cart_links
