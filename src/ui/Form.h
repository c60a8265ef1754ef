#pragma once
// The base of every window: a widget with a frame width and a client origin that its
// children are placed against. A bare window paints nothing of its own; it draws its
// children after itself, last to first, so the first child ends on top.
#include <array>
#include <cstdint>

#include "ui/GrBasic.h"

class Twb_Form : public Twb_GrBasic {
 public:
  Twb_Form() = default;

  int32_t TitleOffset = 0;
  std::array<int32_t, 9> FramePictures{};

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  virtual TPoint GetClientOrigin() const { return TPoint{Left + BorderWidth, Top + BorderWidth + TitleOffset}; }
  virtual TRect GetClientRect() const {
    return TRect{Left + BorderWidth, Top + BorderWidth + TitleOffset, Left + Width - BorderWidth,
                 Top + Height - BorderWidth};
  }
  virtual void FirstLineChanged() {}
  void SetBorderWidth(int32_t w) { BorderWidth = w < 0 ? 0 : w; }
};
