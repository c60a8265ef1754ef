#pragma once
// Labels of a fixed size: the caption is placed inside by whole character cells of
// its font size, and the label never moves. TOzm_Label also takes part in hit testing
// and shows its hint in a yellow box under itself.
#include <cstdint>
#include <string>

#include "ui/GrBasic.h"

class Twb_FixedLabel : public Twb_GrBasic {
 public:
  explicit Twb_FixedLabel(Twb_GrBasic* parent);

  uint8_t AutoAlign = 1;
  uint8_t BlinkPhase = 0;
  uint32_t BlinkTime = 0;
  uint8_t Alignment = 0;  // 0 left, 1 centred, 2 right
  uint8_t FontSize = 0;
  int32_t CellWidth = 8, CellHeight = 15;
  uint8_t Blink = 0;
  uint16_t ShadeColor = 0;

  void Paint() override;
  // Paints only: a fixed label never becomes the hover.
  void Draw(Twb_MenuHandler& handler) override;

  void SetAlignment(uint8_t value);
  void SetCaption(const std::string& text);
  void SetLeft(int32_t v);
  void SetTop(int32_t v);
  void SetFontSize(uint8_t size);
  void SetFontColor(uint16_t c);
  void SetBackColor(uint16_t c);
};

class TOzm_Label : public Twb_FixedLabel {
 public:
  explicit TOzm_Label(Twb_GrBasic* parent) : Twb_FixedLabel(parent) {}
  void Draw(Twb_MenuHandler& handler) override;
  void DrawHint() override;
};
