#pragma once
// The month picker of the character creation window (1..12).
#include <cstdint>

#include "ui/Form.h"

class Twb_MonthPop : public Twb_Form {
 public:
  int32_t FValue = 1;
};

inline Twb_MonthPop* wb_MonthPop = nullptr;
