// One frame of the window stack: DrawAll over 30 windows of 30 widgets (buttons and
// labels) onto a headless 800 x 600 frame, against a baseline that blits the same
// pictures and fills the same caption boxes straight from a loop, without widgets.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Surface.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "engine/util/FrameClock.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int kWindows = 30;
constexpr int kWidgets = 30;

// Draws pictures from one 120 x 20 strip and captions as filled boxes on a frame.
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

void BM_DrawAll30x30(benchmark::State& state) {
  TFramePaint paint;
  SetWidgetPaint(&paint);
  Twb_MenuHandler handler;
  std::vector<std::unique_ptr<Twb_Form>> windows;
  for (int w = 0; w < kWindows; ++w) {
    auto form = std::make_unique<Twb_Form>();
    form->SetBounds(20 * w, 10 * w, 200, 300);
    for (int i = 0; i < kWidgets; ++i) {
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
    handler.AddForm(form.get());
    form->SetVisible(true);
    windows.push_back(std::move(form));
  }
  handler.MouseX = 400;
  handler.MouseY = 300;
  wb_NowTime = 1000;
  for (auto _ : state) {
    handler.Hover = nullptr;
    handler.DrawAll();
    benchmark::DoNotOptimize(paint.Frame.Bits());
  }
  for (auto& w : windows) handler.RemoveForm(w.get());
  SetWidgetPaint(nullptr);
  state.SetItemsProcessed(state.iterations() * kWindows * kWidgets);
}
BENCHMARK(BM_DrawAll30x30);

void BM_BaselineSameDrawsInALoop(benchmark::State& state) {
  TFramePaint paint;
  for (auto _ : state) {
    for (int w = 0; w < kWindows; ++w) {
      for (int i = 0; i < kWidgets; ++i) {
        const int x = 20 * w, y = 10 * w + 10 * i;
        if (i % 2) {
          paint.Frame.Draw(x, y, TRect{0, 0, 60, 20}, paint.Strip, true);
          paint.Frame.FillRect(TRect{x + 22, y + 2, x + 38, y + 17}, 2113);
        } else {
          paint.Frame.FillRect(TRect{x + 70, y, x + 110, y + 15}, 0);
        }
      }
    }
    benchmark::DoNotOptimize(paint.Frame.Bits());
  }
  state.SetItemsProcessed(state.iterations() * kWindows * kWidgets);
}
BENCHMARK(BM_BaselineSameDrawsInALoop);
}  // namespace
