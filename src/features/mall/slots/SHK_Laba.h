#pragma once
// The key treasure boxes: the 18 prizes of an opened box in a ring of large cells
// around the screen. The player draws with the window's buttons, the server picks the
// prize and the light runs to it; keys raise the stake, a box may be drawn once more,
// and automatic opening goes on from box to box while keys and boxes last. The golden
// key opens the window in a mode of its own, and the special item in a mode whose
// box the client deals itself.
#include <array>
#include <cstdint>
#include <string>

#include "features/mall/slots/BoxRules.h"
#include "ui/Form.h"

class Twb_CloseButton;

class TSHK_Laba : public Twb_Form {
 public:
  TSHK_Laba();
  ~TSHK_Laba() override;

  // 115: a box was dealt into the cells (the mode is the key's that opened it).
  void OnBoxOffer(const boxes::TBoxPrizes& Cells, uint16_t KeyItem, int32_t SpecialEntry);
  // 116: the drawn prize (its count already the special mode's 1); false when no cell
  // holds it.
  bool OnBoxDraw(const boxes::TBoxPrize& Prize);
  // 119: the keys carried again.
  void OnRaiseDone();
  void Close();
  void ShowModal();
  void ShowPrizeInfo(int Cell);
  void Press(int Button);

  boxes::TKeyBoxButtons FButtons{boxes::TBoxMode::Normal};
  boxes::TBoxLight FLight{boxes::kBoxCells};
  boxes::TBoxPrizes FCells{};
  bool FInfoHook = false;
  int FShownCell = -1;
  // The special mode: the count code drawn and the result text.
  uint8_t FSpecialCode = 0;
  std::string FResultText;

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

 private:
  void ReadKeys(bool Golden);
  void Apply(const boxes::TBoxPress& Press);
  void UseSpecialItem();
  int FBackground = -1, FSpecialBackground = -1, FOverlay = -1, FFrame = -1;
  std::array<int, 6> FButtonPictures{};
  Twb_CloseButton* FCloseButton = nullptr;
};

// 116 with the window closed in the special mode: the result text alone.
std::string SpecialBoxResult(uint16_t Item, uint8_t Code);
