#pragma once
// The pet list window: the player's pets with their main values, from the role's pet
// records. Made on first need by the game session, freed at leave.
#include "features/pets/PetLinesForm.h"

class Tcs_PetListForm : public Tcs_PetLinesForm {
 public:
  Tcs_PetListForm();
  ~Tcs_PetListForm() override;
  // The window of the game session (made by the pets module and put on the window
  // stack when absent); std::logic_error outside the world.
  static Tcs_PetListForm& Ensure();
  // Refreshes the rows, takes the focus and shows the window modal.
  void Open();
  void Refresh();
};

// The live window, or null.
inline Tcs_PetListForm* wb_PetListForm = nullptr;
