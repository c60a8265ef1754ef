#pragma once
// The mercenary window: the list of the player's hired mercenaries, shown in the mode
// the merchant's dialogue chose (2 collect, 3 dismiss). Created on first need, kept
// for the game stage.
#include <cstdint>
#include <string>
#include <vector>

#include "features/pets/PetLinesForm.h"
#include "platform/Types.h"

struct Tcs_Mercenary {
  int32_t Kind = 0;
  std::string Name;  // at most 10 bytes
  uint16_t Level = 0;
  int32_t Exp = 0, Qi = 0, MaxQi = 0;
  uint8_t Attribute = 0;
};

class Tcs_MercenaryForm : public Tcs_PetLinesForm {
 public:
  static constexpr uint8_t kCollect = 2, kDismiss = 3;
  // The house-type window: the house styles a plot can carry.
  static constexpr uint8_t kHouseType = 6;
  Tcs_MercenaryForm();
  ~Tcs_MercenaryForm() override;
  // Creates the window when absent and puts it on the window stack.
  static Tcs_MercenaryForm& Ensure();

  // Sets the mode, refreshes the rows, and shows the window modal in front.
  void OpenMode(uint8_t Mode);
  // Ends the modal state and hides the window.
  void CloseWindow();
  void Refresh();

  std::vector<Tcs_Mercenary> FRecords;
  uint8_t FMode = 0;
  // House-type mode: the first style kind listed and its picture cell in the sheet
  // of house pictures (left and top of a 170 by 113 cell).
  uint8_t FStyleKind = 0;
  TPoint FHouseCell;
};

// The live window, or null.
inline Tcs_MercenaryForm* wb_MercenaryForm = nullptr;

// The window with the one mercenary that follows, from the own role: opened at once out
// of battle (the command panel's mercenary command and a double click on the follower).
void ShowOwnMercenary();
