#pragma once
// The martial-arts conference window, one instance while it exists; its pages come
// with the contest's own windows.
#include <cstdint>

#include "ui/Form.h"

class Tqor_Pop_5 : public Twb_Form {
 public:
  int32_t FPage = 0;
  int32_t FSub = 0;
  // Opens the page: shown with the focus.
  void OpenPage(int32_t page, int32_t sub);
};

// The live window, or null.
inline Tqor_Pop_5* wb_Pop5 = nullptr;
