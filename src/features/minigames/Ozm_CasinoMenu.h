#pragma once
// The game hall's small pop-up, one job per mode: the game-type choice that opens the
// hall (mode 1) and the chain that collects a new table's settings (modes 2..13:
// public or private, password, note, coin kind, stake, time limit) and ends with the
// requests that open the table. The settings go into the open hall. One pop-up at a
// time, lent to wb_CasinoMenu while it lives.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Editor;
class TOzm_Memo;

class TOzm_CasinoMenu : public Twb_Form {
 public:
  TOzm_CasinoMenu();
  ~TOzm_CasinoMenu() override;

  // Closes the pop-up that is open and opens Mode in its place.
  static void OpenMode(uint8_t Mode);

  // Builds the controls of the mode, modal and focused.
  void Setup(uint8_t Mode);
  // A click on row Row (1 = the first row shown) of a list mode.
  void ClickRow(int Row);
  // Enter in the editor or the OK button.
  void EnterPressed();
  // The No button: the hall's selected table is dropped.
  void CancelClick();
  // Leaves the stack and is freed; mode 1 without a choice hands the cursor back.
  void Close();

  std::vector<std::string> Entries() const;
  std::string Prompt() const;
  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

  uint8_t FMode = 0;
  int32_t FChoice = -1;
  Twb_Editor* FEditor = nullptr;
  TOzm_Memo* FMemo = nullptr;

 private:
  bool ListMode() const { return FMode == 1 || FMode == 9 || FMode == 11; }
  bool EditorMode() const { return FMode == 3 || (FMode >= 5 && FMode <= 8) || FMode == 10 || FMode == 12 || FMode == 13; }
  // The number of the editor when it is a whole number inside Min..Max; the editor is
  // cleared otherwise. False as well for an empty entry.
  bool NumberEntry(uint32_t Min, uint32_t Max, uint32_t& Out);
  void TimeEntered();
  bool FGone = false;
};

