#pragma once
// A digits-only editor that keeps the number its text stands for: the amounts of the
// ship-supply, ship-control and sect-rules windows. A press on it tells the
// ship-supply window which row is being edited.
#include <cstdint>

#include "ui/Editor.h"

class TOzm_Editor : public Twb_Editor {
 public:
  using Twb_Editor::Twb_Editor;

  // The text as a number; 0 for a blank text. A text that is no 32-bit number leaves
  // it as it was.
  int32_t Value = 0;

  void MouseDown(TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;
  // Only the digits 0 to 9 reach the editor.
  void InputChar(uint8_t ch) override;

  void UpdateValue();
};
