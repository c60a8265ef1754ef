#pragma once
// The picture button of the TB kit: a part of a picture with an optional one-line
// caption beside it, reporting its Tag at the press and at the release. A button
// without a picture is neither drawn nor hit.
//
// The caption's screen position is computed once by SetLabel from the window's
// position at that moment: owners call it after placing their window.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/GrBasic.h"

class TB_Image : public Twb_GrBasic {
 public:
  explicit TB_Image(Twb_GrBasic* parent);

  uint8_t Alignment = 1;  // 0 left, 1 centred, 2 right
  std::string LabelText;
  int32_t LabelX = 0, LabelY = 0;
  int32_t LabelWidth = 0;
  int32_t LabelHeight = 16;
  std::function<void(int32_t)> OnDown;
  std::function<void(int32_t)> OnUp;
  // The part of the picture drawn; the whole button after SetBounds.
  TRect SourceRect{};

  void SetAlignment(uint8_t a) { Alignment = a; }
  // The caption and its screen position: against the parent's own corner (not its
  // client origin), or the screen's without a parent. An unknown alignment keeps the
  // caption's previous x.
  void SetLabel(const std::string& text);
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
};
