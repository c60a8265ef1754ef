// One frame of the window stack: DrawAll over 30 windows of 30 widgets (buttons and
// labels) onto a headless 800 x 600 frame, against a baseline that blits the same
// pictures and fills the same caption boxes straight from a loop, without widgets.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FramePaint.h"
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


void BM_DrawAll30x30(benchmark::State& state) {
  TFramePaint paint;
  SetWidgetPaint(&paint);
  Twb_MenuHandler handler;
  std::vector<std::unique_ptr<Twb_Form>> windows;
  AddBenchWindows(handler, windows, kWindows, kWidgets);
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
