#pragma once
// The supplies window: the captain sets the quantities of his ship's stores (food,
// sailors, five kinds of shells and, when handing stores to another ship, thunderbolt
// bombs), typing a row or stepping it with plus and minus. The window keeps each row
// within the limits of its mode, shows the price of the change and sends the
// increases as one ship request.
//
// Modes: 1 stores before sailing out (186/33), 2 buying stores for a ship in the
// harbour (186/45), 3 handing stores to another ship (186/73, eight rows), 4 buying
// stores aboard (the harbour menu, from the ship control window's counts). Mode 1 has
// no close button: it ends through OK and leads on to sailing out.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_CtrlBoat;
class TOzm_Editor;

class TOzm_SeaSupply : public Twb_Form {
 public:
  static constexpr int kRows = 8;
  // Unit prices of rows 1 to 7.
  static constexpr std::array<uint16_t, 8> kPrices = {0, 10, 500, 200, 400, 600, 700, 800};
  // The fewest sailors a ship of class 1 to 8 sails with.
  static constexpr std::array<int32_t, 8> kMinSailors = {10, 20, 50, 70, 140, 180, 20, 10};

  TOzm_SeaSupply();
  ~TOzm_SeaSupply() override;

  // The mode and what depends on it: the row count, the close button, every row
  // blank at "0" and no row focused.
  void Create(uint8_t Mode);
  // Mode 1 to 3: the records of the message after its sub-code (a malformed record
  // ends the reading, the rows read stay); mode 4: the ship control window's counts.
  // Then the window takes the focus and the modal state.
  void Fill(std::string_view Payload);

  // Keeps one row within the limits of the mode (a blank row becomes "0").
  void ClampRow(int32_t Row);
  // An editor was pressed: the row focused before is clamped, the pressed one is
  // focused.
  void EditorPressed(int32_t Row);
  void OnPlus(int32_t Row);
  void OnMinus(int32_t Row);
  void OnOK();
  void OnReset();
  // True (with the notice) when the number of sailors is below the minimum of the
  // ship's class.
  bool CheckSailors(int32_t Sailors) const;
  // Leaving: in mode 1 on to the invitation window, or for classes 1 and 8 to the
  // set-sail question.
  void CloseAndSail();
  // Clears the pending argument and frees the window (queued: it may be one of its
  // own handlers that closes it).
  void Close();
  static bool IsDigits(std::string_view Text);

  // The row's text and number.
  const std::string& RowText(int32_t Row) const;
  int32_t RowValue(int32_t Row) const;
  void SetRowValue(int32_t Row, int32_t Value);
  void SetRowText(int32_t Row, const std::string& Text);

  void Paint() override;

  std::array<TOzm_Editor*, kRows + 1> FEditors{};
  std::array<uint16_t, kRows + 1> FReceived{};
  Twb_CloseButton* FCloseButton = nullptr;
  std::array<int32_t, kRows + 1> FFloor{};
  std::array<int32_t, kRows + 1> FCap{};
  std::array<int32_t, kRows + 1> FRemaining{};
  int32_t FAmmoTotal = 0;
  int32_t FFocusedRow = -1;
  uint8_t FMode = 1;
  uint8_t FRowCount = 7;
  uint8_t FLastNoticeRow = 0;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FResetButton = nullptr;
  std::array<Twb_Button*, kRows + 1> FPlus{}, FMinus{};

 private:
  bool IsAmmoRow(int32_t Row) const { return Row >= 3 && (Row <= 7 || (Row == 8 && FMode == 3)); }
  // The own ship's count of the row (the ship control window's), 0 without one.
  int32_t ShipQuantity(int32_t Row) const;
  void Overloaded(int32_t Row, const std::string& Text);
  void ClampForPurchase(int32_t Row);
  void ClampForAid(int32_t Row);
};

// An open supplies window is closed, a new one of the mode made and filled.
void OpenSeaSupply(uint8_t Mode, std::string_view Payload);
