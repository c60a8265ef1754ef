#pragma once
// The base of every window: a widget with a frame width and a client origin that its
// children are placed against, and the picture numbers of its frame pieces. A bare
// window paints nothing of its own; it draws its children after itself, last to
// first, so the first child ends on top.
#include <array>
#include <cstdint>

#include "ui/GrBasic.h"

class Twb_Form : public Twb_GrBasic {
 public:
  // Without a parent; the frame pieces of the first set.
  Twb_Form();

  // Extra room between the frame and the client area (a title bar).
  int32_t TitleOffset = 0;
  // The window hides itself when its close button is pressed (the shared choice
  // dialog and the martial-arts study window); other windows are hidden by the button.
  bool ClosesItself = false;
  std::array<int32_t, 9> FramePictures{};

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  // The widget record, then a 32-bit child count and, per child, its kind (1 label,
  // 2 editor) and its record. Reading refuses other kinds and counts that cannot fit
  // (EReadError); writing leaves out children of other classes.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) override;
  TPoint GetClientOrigin() const override { return TPoint{Left + BorderWidth, Top + BorderWidth + TitleOffset}; }
  TRect GetClientRect() const override {
    return TRect{Left + BorderWidth, Top + BorderWidth + TitleOffset, Left + Width - BorderWidth,
                 Top + Height - BorderWidth};
  }
  // A memo on the window moved its first shown line.
  virtual void FirstLineChanged() {}

  void SetBorderWidth(int32_t w) { BorderWidth = w < 0 ? 0 : w; }
  // The three frame sets; the windows draw the pieces themselves.
  void LoadFrame1();
  void LoadFrame2();
  void LoadFrame3();

  // Stream kinds of the children.
  static constexpr int32_t kLabelKind = 1;
  static constexpr int32_t kEditorKind = 2;
};
