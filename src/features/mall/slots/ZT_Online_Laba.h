#pragma once
// The treasure-box slot: a small ring of 22 prize cells whose prizes the server deals
// (in a random order of the client's). The player spins, the server draws, and the
// light runs round the ring as on the other slot machines and stops on the cell that
// holds the drawn prize; once it is shown one more spin is offered. The collect
// picture or the close button leaves. Hovering a cell names its prize and shows the
// item's description at the top of the screen.
#include <cstdint>

#include "features/mall/slots/BoxRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class TZT_Online_Laba : public Twb_Form {
 public:
  TZT_Online_Laba();
  ~TZT_Online_Laba() override;

  // 112: the dealt cells; an open window takes them without starting over.
  void OnBoxSlotOpen(const boxes::TBoxSlotPrizes& Cells);
  // 113: the drawn prize; false (and nothing changes) when no cell holds all three of
  // its values.
  bool OnBoxSlotResult(const boxes::TBoxPrize& Prize);
  // Focus and the modal hold, unless another window holds it.
  void ShowModal();
  // Leaves the machine (its leave goes out) and frees the window after the event.
  void Close();
  void SpinClick();
  // The description of cell Cell's item near the top of the screen.
  void ShowPrizeInfo(int Cell);

  boxes::TBoxSlotSpins FSpins;
  boxes::TBoxLight FLight{boxes::kSlotCells};
  boxes::TBoxSlotPrizes FCells{};
  // Set by 112: hovering a cell shows its description.
  bool FInfoHook = false;
  int FShownCell = -1;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button* FSpinButton = nullptr;

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

 private:
  int FBackground = -1, FFrame = -1, FWaiting = -1, FCollect = -1;
};

