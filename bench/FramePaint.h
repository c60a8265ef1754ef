#pragma once
// A widget painter for the window benchmarks: pictures from one 120 x 20 strip and
// captions as filled boxes, all on one 800 x 600 frame, so a window's draw pays the
// blits and fills it would pay on the screen without the font and the picture cache.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Surface.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

struct TFramePaint final : IWidgetPaint {
  TDirectDrawSurface Frame{800, 600};
  TDirectDrawSurface Strip{120, 20};
  TFramePaint() { Strip.Fill(0x1234); }
  int PictureNo(const std::string&) override { return 0; }
  void DrawPictureRect(int, int X, int Y, const TRect& Src, bool Transparent) override {
    Frame.Draw(X, Y, Src, Strip, Transparent);
  }
  void DrawPicture(int, int X, int Y, bool Transparent) override {
    Frame.Draw(X, Y, TRect{0, 0, 120, 20}, Strip, Transparent);
  }
  bool IsOpaqueAt(int, int, int) override { return true; }
  int DrawText(int, int X, int Y, uint8_t, std::string_view Text, int LineHeight, int, uint16_t, uint16_t Color,
               uint8_t) override {
    Frame.FillRect(TRect{X, Y, X + 8 * static_cast<int>(Text.size()), Y + LineHeight}, Color);
    return Y + LineHeight;
  }
  int TextWidth(int, std::string_view Text, uint8_t) override { return 8 * static_cast<int>(Text.size()); }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect& Rect, uint16_t Color) override { Frame.FillRect(Rect, Color); }
};

// Count windows of Widgets widgets each (buttons and labels by turns), stacked with a
// step of 20 x 10 pixels, shown on the window stack and kept in Windows.
inline void AddBenchWindows(Twb_MenuHandler& Handler, std::vector<std::unique_ptr<Twb_Form>>& Windows, int Count,
                            int Widgets) {
  for (int w = 0; w < Count; ++w) {
    auto form = std::make_unique<Twb_Form>();
    form->SetBounds(20 * w, 10 * w, 200, 300);
    for (int i = 0; i < Widgets; ++i) {
      if (i % 2) {
        auto* b = new Twb_Button(form.get());
        b->SetBounds(0, 10 * i, 60, 20);
        b->Picture = 0;
        b->SetCaption("ok");
      } else {
        auto* l = new Twb_Label(form.get());
        l->SetCaption("label");
        l->SetPosition(70, 10 * i);
      }
    }
    Handler.AddForm(form.get());
    form->SetVisible(true);
    Windows.push_back(std::move(form));
  }
}
