/*
 * Keeps the link to the ship control window in one function-local static, built on first use, so
 * it can be filled at any point of start-up; an unfilled half reports through NotBuilt instead of
 * being called.
 */
#include "battle/ShipWindowLink.h"

#include "engine/util/NotBuilt.h"

namespace {
TShipWindowLink& ShipWindowLinkSlot() {
  static TShipWindowLink link;
  return link;
}
}  // namespace

void SetShipWindowLink(TShipWindowLink Link) { ShipWindowLinkSlot() = std::move(Link); }

uint8_t ShipWindowKind() {
  const TShipWindowLink& l = ShipWindowLinkSlot();
  if (!l.ShipKind) {
    NotBuilt("features/ships", "the ship control window's kind, without the ships' module");
    return 0;
  }
  return l.ShipKind();
}

void ShowShipControlWindow(bool Shown) {
  const TShipWindowLink& l = ShipWindowLinkSlot();
  if (!l.Show) return NotBuilt("features/ships", "the ship control window shown, without the ships' module");
  l.Show(Shown);
}
