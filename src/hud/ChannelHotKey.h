#pragma once
// The window that chooses the chat channels the switch key stops at: eight items
// switched on and off, stored in the per-character settings by OK; Cancel stores
// nothing.
#include <array>
#include <cstdint>

#include "ui/Form.h"

class Twb_Button;

class TOzm_ChannelHotKey : public Twb_Form {
 public:
  TOzm_ChannelHotKey();

  // Loads the flags, focuses the OK button and makes the window modal.
  void Open();
  void LoadFlags();
  void StoreFlags();

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // The item under the point relative to the window (-1 none).
  static int ItemAt(int x, int y);

  std::array<uint8_t, 8> FFlags{};
  Twb_Button* FOk = nullptr;
  Twb_Button* FCancel = nullptr;

 private:
  int32_t FBackground = -1;
};
