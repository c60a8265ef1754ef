#pragma once
// A caption on a window that measures itself: with AutoSize it takes the size of its
// text, it can centre or right-align itself in its parent, and it can blink between
// its text colour and a derived shade.
#include <cstdint>
#include <string>

#include "ui/GrBasic.h"

class Twb_Label : public Twb_GrBasic {
 public:
  explicit Twb_Label(Twb_GrBasic* parent);

  uint8_t AutoSize = 1;
  uint8_t BlinkPhase = 0;
  uint32_t BlinkTime = 0;
  uint32_t WideSpacing = 0;
  uint8_t Alignment = 0;  // 0 left, 1 centred, 2 right
  uint8_t FontSize = 0;
  int32_t TextWidth = 0;
  int32_t TextHeight = 15;
  uint8_t Blink = 0;
  uint16_t ShadeColor = 0;

  void Paint() override;

  void SetCaption(const std::string& text);
  void SetAutoSize(uint8_t value);
  void SetFontSize(uint8_t size);
  // Centring also moves the label to the middle of its parent's client area (800
  // wide without a parent); right alignment moves it by the room beside the text.
  void SetAlignment(uint8_t value);
  void SetLeft(int32_t v);
  void SetTop(int32_t v);
  void SetPosition(int32_t x, int32_t y);
  void SetFontColor(uint16_t c);
  void SetBackColor(uint16_t c);

 protected:
  void Measure();
};
