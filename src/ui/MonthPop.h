#pragma once
// The month picker of the character creation window: 12 entries in one column over
// "new011". The picked month (1..12) is the picker's Tag, 1 until the player picks.
#include "ui/PopForm.h"

class Twb_MonthPop : public Twb_PopForm {
 public:
  // At (194, 187), 40 x 220.
  Twb_MonthPop();
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  // The entry under the window stack's mouse becomes Tag; false when there is none.
  bool Pick();
};

// Lives for the character creation stage.
inline Twb_MonthPop* wb_MonthPop = nullptr;
