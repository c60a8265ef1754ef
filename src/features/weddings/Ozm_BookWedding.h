#pragma once
// The wedding booking window: the next eight game days by four slots, each booked
// cell with the name of its booker. In booking mode the player picks a free cell (or
// takes back the own booking made here), confirms the 2,000 taels and presses OK,
// which sends the booking; in view mode it only shows the grid. Opened by 174/1 and
// 174/16 through the game session.
#include <array>
#include <cstdint>
#include <string>

#include "features/weddings/WeddingRules.h"
#include "ui/Form.h"

class Twb_Button;

class TOzm_BookWedding : public Twb_Form {
 public:
  static constexpr uint8_t kNone = 255;
  TOzm_BookWedding();
  ~TOzm_BookWedding() override;

  // Reads the grid from the payload, sets the mode (1 booking, 2 view) and shows the
  // window modal. A malformed payload keeps the cells read before the fault.
  void OpenBooking(uint8_t Mode, const std::string& Payload);
  void OkClick();
  void Close();
  // The answers of the confirmations.
  void ConfirmBook();
  void ConfirmCancel();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The cell (day * 4 + slot) under a screen point; -1 outside every cell.
  int CellAt(int x, int y) const;
  const weddings::TBookingCell& Cell(int Day, int Slot) const { return FCells[static_cast<size_t>(Day * 4 + Slot)]; }

  uint32_t FBase = 0;
  std::array<std::pair<std::string, std::string>, weddings::kDays> FLabels{};
  std::array<weddings::TBookingCell, 32> FCells{};
  uint8_t FMode = 1;
  bool FHoldsBooking = false;
  uint8_t FPickedDay = kNone, FPickedSlot = kNone;
  uint8_t FNewDay = kNone, FNewSlot = kNone;
  uint8_t FHeldDay = kNone, FHeldSlot = kNone;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;

 private:
  bool OwnNameInGrid() const;
  void Regain();
};

