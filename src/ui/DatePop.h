#pragma once
// The day picker of the character creation window: 30 entries (there is no 31st) in
// rows of five over "new012". The picked day (1..30) is the picker's Tag, 1 until the
// player picks.
#include "ui/PopForm.h"

class Twb_DatePop : public Twb_PopForm {
 public:
  // At (313, 187), 130 x 150.
  Twb_DatePop();
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  // The entry under the window stack's mouse becomes Tag; false when there is none.
  bool Pick();
};

// Lives for the character creation stage.
inline Twb_DatePop* wb_DatePop = nullptr;
