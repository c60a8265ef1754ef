#pragma once
// Two small controls of the play assistant's pages: a plain text button, and the
// read-only field that records a key combination while it has the focus.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Editor.h"

class TForm3;
class Twb_CheckBox;
class Twb_CloseButton;
class Twb_Form;
class Twb_Label;

// The frame of the assistant's windows: a title bar of this height with the caption,
// a grey face, and the close box at the bar's right end.
constexpr int32_t kToolTitleHeight = 22;
void PaintToolWindow(const Twb_Form& form);
Twb_CloseButton* AddToolCloseBox(Twb_Form& form);

// The page controls, shown and enabled, their texts through LocalText.
Twb_Label* AssistantLabel(Twb_GrBasic* parent, int32_t left, int32_t top, const std::string& text);
// Digits only when Digits; the text as given.
Twb_Editor* AssistantEdit(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, const std::string& text,
                          bool digits);
Twb_CheckBox* AssistantCheck(Twb_GrBasic* parent, int32_t left, int32_t top, const std::string& text,
                             int32_t width = 130);

class TPlugInButton : public Twb_GrBasic {
 public:
  TPlugInButton(Twb_GrBasic* parent, int32_t left, int32_t top, int32_t width, const std::string& caption);

  std::function<void()> OnClick;

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

class TPlugInHotkeyEdit : public Twb_Editor {
 public:
  // Number: 17 .. 31, the field's name.
  TPlugInHotkeyEdit(Twb_GrBasic* parent, TForm3& owner, int32_t number);

  int32_t Number = 0;

  void KeyDown(uint16_t& key, TShiftState shift) override;
  void KeyUp(uint16_t& key, TShiftState shift) override;
  void InputChar(uint8_t) override {}

 private:
  TForm3& FOwner;
};
