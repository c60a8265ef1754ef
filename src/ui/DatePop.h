#pragma once
// The day picker of the character creation window (1..30).
#include <cstdint>

#include "ui/Form.h"

class Twb_DatePop : public Twb_Form {
 public:
  int32_t FValue = 1;
};

inline Twb_DatePop* wb_DatePop = nullptr;
