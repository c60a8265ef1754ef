#pragma once
// A window that closes a quarter of a second after it is asked to, so that the
// pressed button is still seen pressed; its own Draw then calls OnClose.
#include <cstdint>
#include <functional>

#include "ui/Form.h"

class TTol_CloseForm : public Twb_Form {
 public:
  static constexpr uint32_t kCloseDelayMs = 250;

  void RequestClose();
  void Draw(Twb_MenuHandler& handler) override;

  bool FClosing = false;
  uint32_t FCloseTime = 0;
  std::function<void()> OnClose;
};
