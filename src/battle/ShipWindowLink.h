#pragma once
// What the battle asks of the ship control window, which lives higher up (the ships'
// module fills the link at start-up): the own ship's kind while the window exists, and
// the window shown in place of the control panel or the panel back.
#include <cstdint>
#include <functional>

struct TShipWindowLink {
  // 0 while no ship control window exists.
  std::function<uint8_t()> ShipKind;
  std::function<void(bool)> Show;
};

void SetShipWindowLink(TShipWindowLink Link);
// The ship kind of the window, 0 when none (or when nothing filled the link).
uint8_t ShipWindowKind();
void ShowShipControlWindow(bool Shown);
