#include "ui/Ozm_OKCancelForm.h"

#include <string>
#include <utility>

#include "engine/util/FrameClock.h"
#include "ui/Button.h"
#include "ui/WidgetPaint.h"

TOzm_OKCancelForm* wb_OzmOKCancelForm = nullptr;

TOzm_OKCancelForm::TOzm_OKCancelForm()
    : Twb_ConfirmForm({300, 200, 194, 133, "add009", {25, 85}, {107, 85}, false}) {}

void TOzm_OKCancelForm::ConfirmWithCountdown(int32_t tag, const std::string& prompt, int32_t seconds,
                                             TOnConfirm onConfirm) {
  // The seconds count from the moment the player sees the box.
  OpenInt(tag, prompt, std::move(onConfirm), 18, 24, [this, seconds] {
    Remaining = seconds;
    Seconds = seconds;
    StartTime = wb_NowTime;
    Ticks = 0;
  });
}

void TOzm_OKCancelForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  if (Remaining != 0) {
    const uint32_t elapsed = wb_NowTime - StartTime;
    if (static_cast<int64_t>(Ticks) * 1000 < elapsed && Remaining > 0) {
      Remaining = Seconds - static_cast<int32_t>(elapsed / 1000);
      ++Ticks;
      if (Remaining < 0) Remaining = 0;
    }
    if (Remaining == 0) {
      ShowCountdown = 0;
      CancelButton->MouseDown(0, 0, 0);
    }
  }
  Twb_ConfirmForm::Draw(handler);
}

void TOzm_OKCancelForm::Paint() {
  Twb_ConfirmForm::Paint();
  if (ShowCountdown)
    WidgetPaint().DrawText(0, Left + 166, Top + 10, 1, std::to_string(Remaining), kLineHeight, 160, 0, 0xF800, 0);
}
