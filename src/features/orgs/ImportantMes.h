#pragma once
// The important-message bar of the game stage: a floating window.
#include <cstdint>

#include "ui/FloatForm.h"

class Twix_ImportantMes : public Twix_FloatForm {
 public:
  // The argument is the bar's draggable switch.
  explicit Twix_ImportantMes(int32_t mode) : Twix_FloatForm(static_cast<uint8_t>(mode == 1 ? 1 : 0)), FMode(mode) {}
  int32_t FMode;
};

inline Twix_ImportantMes* wb_ImportantMes = nullptr;
