#pragma once
// The point mall's notice window: up to ten lines of text on a picture, centred on the
// mouse and kept on the screen, modal until its close button is pressed. It shows and
// hides with a flag of its own; once made it stays on the window stack.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;

class TTol_ShowHint : public Twb_Form {
 public:
  TTol_ShowHint();

  static constexpr size_t kMaxLines = 10;
  static constexpr size_t kMaxLineBytes = 128;

  Twb_Button* CloseButton = nullptr;
  std::array<std::string, kMaxLines> Lines;
  // Lines drawn: FirstLine to LastLine; none while LineCount is 0.
  uint8_t FirstLine = 0, LastLine = 0;
  uint8_t LineCount = 0;
  bool Shown = false;

  // Makes the window (on the stack) when there is none and shows the lines, modal
  // and focused, centred on the mouse. Lines past the tenth are left out, and a line
  // is cut at 128 bytes without splitting a character.
  static TTol_ShowHint* Open(const std::vector<std::string>& lines);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
};

// The window once made, or none.
extern TTol_ShowHint* wb_TolShowHint;
// Frees the window (it takes itself off the stack); the shared interface's end.
void FreeShowHint();
