#pragma once
// The window that reads the wish hanging on a lantern: the wish over its picture, and
// any click on it closes it. It exists only while it is on screen.
#include <cstdint>

#include "ui/Form.h"

class Twix_ReadWishMsg : public Twb_Form {
 public:
  Twix_ReadWishMsg();
  ~Twix_ReadWishMsg() override;

  // Raised, shown and modal for lantern 1..36.
  void Open(int32_t Lantern);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  uint8_t FLantern = 0;
};

inline Twix_ReadWishMsg* wb_ReadWishMsg = nullptr;

// Makes the window when none is open, puts it on the window stack and opens it.
void OpenReadWishMsg(int32_t Lantern);
