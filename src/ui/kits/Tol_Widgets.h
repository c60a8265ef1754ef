#pragma once
// The small widgets of the Tol windows (the point mall and its relatives): buttons and
// tabs that report their Tag, a text button that can stay selected, a selectable bar
// of a picture and a text line, and an item slot that describes its item after the
// mouse has rested on it for 400 ms.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/TabButton.h"

class TTol_AddButton : public Twb_Button {
 public:
  using Twb_Button::Twb_Button;

  // (Tag); fired on every press, also of a disabled or still pressed button.
  std::function<void(int32_t)> OnPress;
  std::function<void(int32_t)> OnRightPress;

  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;
};

class TTol_TabButton : public Twb_TabButton {
 public:
  using Twb_TabButton::Twb_TabButton;

  std::function<void(int32_t)> OnTabPress;

  void MouseDown(TShiftState shift, int x, int y) override;
};

// Left and Top are screen coordinates: the windows using it lie at (0, 0).
class TTol_StrBtn : public Twb_GrBasic {
 public:
  static constexpr uint16_t kHighlight = 0xFFE0;

  explicit TTol_StrBtn(Twb_GrBasic* parent);

  std::string Text;
  uint8_t Large = 0;  // 1: the 24-pixel glyphs
  uint8_t LargeMode = 0;
  int32_t TextOffset = 0;
  uint16_t CurrentColor = 0xFFFF;
  bool Selected = false;  // cleared only by the owner
  bool Shown = true;
  uint8_t Index = 0;
  std::function<void(uint8_t)> OnClick;

  void SetText(const std::string& text, uint8_t large, uint8_t mode);
  void MouseDown(TShiftState shift, int x, int y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
};

class TTol_ShowBar : public Twb_GrBasic {
 public:
  TTol_ShowBar(Twb_GrBasic* parent, int32_t picture);

  bool Shown = true;
  bool Selected = false;
  uint8_t Index = 0;
  std::string Text;
  std::function<void(uint8_t)> OnClick;

  void SetText(const std::string& text) { Text = text; }
  void MouseDown(TShiftState shift, int x, int y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
};

class TTol_ItemImage : public Twb_Image {
 public:
  static constexpr uint32_t kDescriptionDelay = 400;

  explicit TTol_ItemImage(Twb_GrBasic* parent);

  // The item number lives in Picture.
  uint16_t Value = 0;
  uint8_t ItemTag = 0;
  uint8_t Kind = 0;  // 0 table price, 2 the price below, 23 no picture; others no description
  int32_t Price = 0;
  bool Hovering = false;
  uint32_t HoverTime = 0;
  // (Tag, mouse x)
  std::function<void(int32_t, int)> OnItemPress;
  std::function<void(int32_t, int)> OnItemRightPress;

  void SetItem(uint16_t itemNo, uint16_t value, uint8_t itemTag, int32_t price, uint8_t kind);
  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;
  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;
};
