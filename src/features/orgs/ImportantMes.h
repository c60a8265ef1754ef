#pragma once
// The important-message bar of the game stage.
#include <cstdint>

#include "ui/Form.h"

class Twix_ImportantMes : public Twb_Form {
 public:
  explicit Twix_ImportantMes(int32_t mode) : FMode(mode) {}
  int32_t FMode;
};

inline Twix_ImportantMes* wb_ImportantMes = nullptr;
