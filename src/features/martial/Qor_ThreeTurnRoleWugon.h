#pragma once
// "领悟武功设定": a character reborn three times practises three kinds of arts by
// himself. The window lists, per kind, the own arts at the kind's least level, lets
// one of each be picked below the kind's cap, sends the choice and keeps it in the
// command panel. Closing it, with or without a choice, goes on to the practice
// window. Modal; one at a time.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;

class TQor_ThreeTurnRoleWugon : public Twb_Form {
 public:
  static constexpr size_t kColumns = 3;
  static constexpr uint8_t kNone = 250;

  TQor_ThreeTurnRoleWugon();
  ~TQor_ThreeTurnRoleWugon() override;

  // The practice command of a third-rebirth character: the window made when none is
  // open, stacked and shown.
  static TQor_ThreeTurnRoleWugon* Open();
  // The column (0..2) an art qualifies for at a level: the first table entry of the
  // art whose least level the level reaches; false when none.
  static bool Qualifies(size_t Column, uint16_t Art, uint16_t Level);
  // The level an art of the column must stay below to be picked.
  static uint16_t Cap(size_t Column);

  void Fill();
  void Show();
  // Nothing sent; the practice window follows.
  void Close();
  void OkClick();

  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  std::array<uint8_t, kColumns> FSelections{kNone, kNone, kNone};
  std::array<std::vector<std::string>, kColumns> FNames;
  std::array<std::vector<uint16_t>, kColumns> FArts;
  std::array<std::vector<uint16_t>, kColumns> FLevels;
  Twb_Button* FOkButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  // The row (index in the column) under a screen point; -1 none.
  int32_t RowAt(size_t Column, int X, int Y) const;
  int32_t FMouseX = -1, FMouseY = -1;
};

