#pragma once
// The ring slot machine: 22 prize cells fixed on the screen, laid out beforehand by
// the prize chooser. The server opens it, draws the prize and reports a double-up;
// the light runs around the ring and stops on the first cell holding the drawn prize.
// One spin per opening; the win is collected while the multiplier is above 0. The
// window is drawn only while its shown flag is set: the double-up asks the player to
// confirm the gamble through the feature confirmation dialog, which hides the machine
// while it is open.
#include <array>
#include <cstdint>
#include <string>

#include "features/mall/SpinLight.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class TQor_Laba : public Twb_Form {
 public:
  static constexpr int kCells = 22;
  enum : uint8_t { kIdle = 0, kSpinning = 1, kResult = 2, kDoubling = 3 };

  // The cells' prizes come from the slot machines' state (all 0 without one).
  TQor_Laba();
  ~TQor_Laba() override;

  // The server's three answers (the payload after the sub-code).
  static void OnOpenResult(uint8_t Result);
  static void OnSpinResult(uint16_t Item);
  // Won: 1 when the double-up was won.
  static void OnDoubleResult(uint8_t Won);

  // Focus and the modal hold, unless another window holds it.
  void ShowModal();
  // Leaves the machine (the leave request goes out) and frees the window after the
  // click that closed it.
  void Close();
  void SpinClick();
  // The double-up with the player's choice (1 big, 2 small; 0 none chosen yet).
  void DoubleUp(uint8_t Choice);

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  // The screen corner of cell 1..22 (clockwise from the top left).
  static TPoint CellCorner(int Cell);
  // The picture key of a cell's prize.
  static std::string CellPictureKey(uint16_t Item);
  // The prize's name: the coin packs and the memory books by number, else the item's.
  static std::string PrizeName(uint16_t Item);
  // The label under the collect area: the name, "5个" for the packs of five, " X ", the
  // multiplier.
  std::string PrizeLabel() const;

  // 1 while the machine's window is drawn.
  uint8_t FShown = 1;
  std::array<uint16_t, kCells> FPrizes{};
  std::array<int, kCells> FCellPictures{};
  uint8_t FState = kIdle;
  uint8_t FLit = 1;
  uint8_t FWin = 0;
  uint8_t FSide = 0;   // 0 none, 1 left, 2 right
  uint8_t FFlash = 1;  // the flashing side
  uint8_t FDoubleWon = 0;
  // Doubled by each won double-up, 0 after a lost one. Wide enough that a long run of
  // wins does not wrap to nothing.
  uint32_t FMultiplier = 1;
  TSpinLight FLight;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FSpinButton = nullptr;

 private:
  void StepDoubleUp(uint32_t Now);
  int FFormPic = -1, FFramePic = -1, FMarkPic = -1, FCentrePic = -1;
  std::array<int, 3> FAreaPics{};
};

// The shared picture key of a prize that has no picture of its own; empty for the
// others.
std::string GetLabPrizePictureKey(uint16_t Item);

