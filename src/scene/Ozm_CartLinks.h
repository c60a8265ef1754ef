#pragma once
#include <cstdint>
#include <string>

#include "engine/util/NotBuilt.h"

// What the cart code reaches above the scene: the notice log, the control panel and
// the windows of the features. The game installs its set at start-up; each default
// reports the missing part.
class ICartLinks {
 public:
  virtual ~ICartLinks() = default;
  virtual void AddMessage(const std::string&) { NotBuilt("hud", "cart notice"); }
  virtual bool CasinoOpen() const {
    NotBuilt("features/minigames", "board-game hall open");
    return false;
  }
  // The boarding destination window, unless it is open.
  virtual void OpenDestination(int32_t /*CartId*/, int32_t /*Route*/, int32_t /*StationId*/) {
    NotBuilt("scene", "boarding destination window");
  }
  virtual bool ShipMenuOpen() const {
    NotBuilt("features/ships", "ship menu open");
    return false;
  }
  // Hides the control panel and opens the ships' menu.
  virtual void OpenShipMenu() { NotBuilt("features/ships", "ship menu"); }
  // Closes the ships' menu and shows the control panel again.
  virtual void CloseShipMenu() { NotBuilt("features/ships", "ship menu closed"); }
};
ICartLinks& CartLinks();
ICartLinks* SetCartLinks(ICartLinks* Links);
