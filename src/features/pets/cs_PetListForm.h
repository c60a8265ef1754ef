#pragma once
// The pet list window: the player's pets with their main values, from the role's pet
// records. Created on first need, kept for the game stage.
#include "features/pets/PetLinesForm.h"

class Tcs_PetListForm : public Tcs_PetLinesForm {
 public:
  Tcs_PetListForm();
  ~Tcs_PetListForm() override;
  // Creates the window when absent and puts it on the window stack.
  static Tcs_PetListForm& Ensure();
  // Refreshes the rows, takes the focus and shows the window modal.
  void Open();
  void Refresh();
};

// The live window, or null.
inline Tcs_PetListForm* wb_PetListForm = nullptr;
