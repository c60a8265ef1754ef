#pragma once
// The boarded pet list: the pets left with the keeper, one at a time, with what
// boarding has done to them by now (a point of tameness and mood a game day, up to
// 50 and 65) and the fee (10 taels a day); Collect takes the pet shown back for the
// fee (97 0B and its record number). The shown pet's figure walks in place beside its
// values. Made on first need by the game session, freed at leave; modal while open,
// every opening starts at record 1.
#include <cstdint>
#include <string>
#include <vector>

#include "features/pets/PetFigureForm.h"

class Twb_Button;
class Twb_CloseButton;

class Tcs_PetListForm : public TPetFigureForm {
 public:
  Tcs_PetListForm();
  ~Tcs_PetListForm() override;
  // The window of the game session (made by the pets module and put on the window
  // stack when absent); std::logic_error outside the world.
  static Tcs_PetListForm& Ensure();
  // Starts at record 1, takes the focus and shows the window modal.
  void Open();
  void ResetState();
  void PrevClick();
  void NextClick();
  // Sends the collection when the money covers the fee (or the fee cannot be told),
  // else says the money is short; the window closes either way.
  void CollectClick();
  // Days the current record has been boarded by the game clock (-1: clock before it).
  int32_t CurrentDays() const;

  void Paint() override;

  uint8_t FCurrent = 1;  // 1..5
  uint8_t FInUse = 0;
  Twb_CloseButton* FCloseButton = nullptr;
  Twb_Button *FCollect = nullptr, *FCancel = nullptr, *FPrev = nullptr, *FNext = nullptr;

 private:
  // The figure of the current record's kind (none when it is not in use).
  void ShowCurrent();
};

