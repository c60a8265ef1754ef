// The month and day pickers.
#include "ui/DatePop.h"
#include "ui/MenuHandler.h"
#include "ui/MonthPop.h"
#include "ui/PickerGrid.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr TPickerGrid kMonths{12, 1, 12, 4, 0, 18, 16, 15};
constexpr TPickerGrid kDays{30, 5, 15, 17, 20, 20, 16, 13};

bool PickWithHandler(Twb_Form& picker, const TPickerGrid& grid) {
  return wb_MenuHandler && PickEntry(picker, grid, *wb_MenuHandler);
}
}  // namespace

Twb_MonthPop::Twb_MonthPop() {
  Tag = 1;
  SetBounds(194, 187, 40, 220);
  Picture = WidgetPaint().PictureNo("new011");
}

void Twb_MonthPop::Draw(Twb_MenuHandler& handler) { DrawPicker(*this, kMonths, handler); }

bool Twb_MonthPop::Pick() { return PickWithHandler(*this, kMonths); }

void Twb_MonthPop::MouseDown(TShiftState, int, int) { Pick(); }

Twb_DatePop::Twb_DatePop() {
  Tag = 1;
  SetBounds(313, 187, 130, 150);
  Picture = WidgetPaint().PictureNo("new012");
}

void Twb_DatePop::Draw(Twb_MenuHandler& handler) { DrawPicker(*this, kDays, handler); }

bool Twb_DatePop::Pick() { return PickWithHandler(*this, kDays); }

void Twb_DatePop::MouseDown(TShiftState, int, int) { Pick(); }
