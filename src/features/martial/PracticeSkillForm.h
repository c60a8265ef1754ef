#pragma once
// The practice chooser of the crafting skills: for one advanced skill kind (2, 3, 4, 7
// or 8) it lists the practice recipe of each series the character has; a choice opens
// the crafting chooser on that recipe. Modal while open; freed when it closes.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_CloseButton;

class TB_PracticeSKillForm : public Twb_Form {
 public:
  struct TEntry {
    std::string Text;
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  };

  // Creates the chooser for a kind and puts it on the window stack, unless one exists.
  static void Open(uint8_t Kind);
  TB_PracticeSKillForm();
  // Shows it, focuses it and makes it the modal owner.
  void ShowModal();
  // Ends the modal state, leaves the window stack and frees the chooser.
  void Close();

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The recipe text and crafting code of a kind's series (1..3); empty and 0 for
  // other kinds.
  static const char* RecipeText(uint8_t Kind, uint8_t Series);
  static int32_t RecipeCode(uint8_t Kind, uint8_t Series);

  uint8_t FKind = 0;
  std::array<TEntry, 3> FEntries{};
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  // The kind's series as the rows of the chooser.
  void LoadKind(uint8_t Kind);
};

