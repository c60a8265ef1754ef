#pragma once
// A confirmation box that cancels itself: opened with a number of seconds, it presses
// its own Cancel once they have run out (whether or not the caller shows the red
// countdown). Opened with 0 seconds it waits like the shared box.
#include <cstdint>
#include <string>

#include "ui/ConfirmForm.h"

class TOzm_OKCancelForm : public Twb_ConfirmForm {
 public:
  TOzm_OKCancelForm();

  // The caller sets it after opening to show the seconds left.
  uint8_t ShowCountdown = 0;
  int32_t Remaining = 0;
  int32_t Ticks = 0;
  int32_t Seconds = 0;
  uint32_t StartTime = 0;
  // Set while the box asks for support of a sect's founding.
  uint8_t FSectQuestion = 0;

  void ConfirmWithCountdown(int32_t tag, const std::string& prompt, int32_t seconds, TOnConfirm onConfirm);
  void Paint() override;
  // The countdown advances while the box is drawn.
  void Draw(Twb_MenuHandler& handler) override;
};

// Created by CreateSharedInterface.
extern TOzm_OKCancelForm* wb_OzmOKCancelForm;
