#pragma once
// The multi-mode window of the mall family. Mode 0 is the reading window: a
// background picture, a close button and one block of text wrapped inside the window.
// The other modes (prize sets, study notes) come with their own windows.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_CloseButton;

class TTol_NormalForm : public Twb_Form {
 public:
  explicit TTol_NormalForm(int32_t Mode);
  ~TTol_NormalForm() override;

  int32_t FMode = 0;
  // The text block: its text, colour and place inside the window, the extra spacing
  // added to the 15-pixel font cell between lines, and the right edge it wraps at
  // (inside the window).
  std::string FText;
  uint16_t FTextColor = 0xFFE0;
  TPoint FTextAt{10, 10};
  int32_t FLineSpacing = 0;
  int32_t FWrapRight = 0;
  Twb_CloseButton* CloseButton = nullptr;

  static constexpr int32_t kCellHeight = 15;

  // Brought to the front and shown; a text given replaces the block's text.
  void OpenWithText(const std::string& Text = std::string());
  // Hides it, takes it off the window stack and frees it (the global instance too).
  void Close();
  // The pixels between two lines and the wrap width of the text block.
  int32_t LineHeight() const { return kCellHeight + FLineSpacing; }
  int32_t WrapWidth() const { return FWrapRight - FTextAt.X; }

  void Paint() override;
};

// The open window, or null.
inline TTol_NormalForm* wb_TolNormalForm = nullptr;
