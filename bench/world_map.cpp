// One frame of the world map on page (3, 1): its three sheets, the 76 labels, the four
// city icons and the markers (own, ten listed, tracked) through the window's Draw onto
// an 800 x 600 frame. The baseline does the same drawing plainly: the very pictures,
// rectangles and boxes that one frame of the window drew (recorded once), drawn from
// a list in a loop, without the window's work of finding them. Labels are drawn as
// filled boxes of the text's width.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/util/FrameClock.h"
#include "hud/MapForm.h"
#include "platform/Surface.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {

// One drawing call of a frame: a picture's rectangle (Picture >= 0) or a filled box.
struct TDrawn {
  int Picture;
  int X, Y;
  TRect Rect;
  bool Transparent;
  uint16_t Colour;
};

struct TSheetPaint final : IWidgetPaint {
  TDirectDrawSurface Frame{800, 600};
  std::vector<TDrawn>* Record = nullptr;
  std::vector<std::unique_ptr<TDirectDrawSurface>> Pictures;
  std::map<std::string, int> Numbers;
  int PictureNo(const std::string& Key) override {
    auto it = Numbers.find(Key);
    if (it != Numbers.end()) return it->second;
    const bool sheet = Key.rfind("Map0", 0) == 0 && Key != "Map018";
    auto s = std::make_unique<TDirectDrawSurface>(sheet ? 800 : 25, sheet ? 600 : 25);
    s->Fill(static_cast<uint16_t>(0x1000 + Pictures.size()));
    Pictures.push_back(std::move(s));
    return Numbers[Key] = static_cast<int>(Pictures.size()) - 1;
  }
  void DrawPictureRect(int No, int X, int Y, const TRect& Src, bool Transparent) override {
    if (No < 0) return;
    if (Record) Record->push_back({No, X, Y, Src, Transparent, 0});
    Frame.Draw(X, Y, Src, *Pictures[static_cast<size_t>(No)], Transparent);
  }
  void DrawPicture(int No, int X, int Y, bool Transparent) override {
    if (No < 0) return;
    const TDirectDrawSurface& p = *Pictures[static_cast<size_t>(No)];
    DrawPictureRect(No, X, Y, TRect{0, 0, p.Width(), p.Height()}, Transparent);
  }
  bool IsOpaqueAt(int, int, int) override { return true; }
  int DrawText(int, int X, int Y, uint8_t, std::string_view Text, int LineHeight, int, uint16_t, uint16_t Color,
               uint8_t) override {
    FillRect(TRect{X, Y, X + 6 * static_cast<int>(Text.size()), Y + 12}, Color);
    return Y + LineHeight;
  }
  int TextWidth(int, std::string_view Text, uint8_t) override { return 6 * static_cast<int>(Text.size()); }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect& Rect, uint16_t Color) override {
    if (Record) Record->push_back({-1, 0, 0, Rect, false, Color});
    Frame.FillRect(Rect, Color);
  }
};

struct TBenchSource final : IWorldMapSource {
  TWorldMapInputs In;
  TWorldMapInputs Read() const override { return In; }
  void EndTracking() override {}
};

// The window on page (3, 1) with its markers, drawn by Frame through paint.
struct TMapScene {
  TBenchSource source;
  Twb_MenuHandler handler;
  std::unique_ptr<TFep_MapForm> map = std::make_unique<TFep_MapForm>();
  explicit TMapScene(TSheetPaint& paint) {
    SetWidgetPaint(&paint);
    source.In.OwnMap = 9804;  // page (3, 1)
    source.In.OwnX = 500;
    source.In.OwnY = 400;
    source.In.TrackMap = 13100;
    source.In.TrackTime = 1000;
    SetWorldMapSource(&source);
    map->Visible = true;
    std::string marks;
    for (int i = 0; i < 10; ++i) marks += std::string{static_cast<char>(0xB8), 0x0B, static_cast<char>(i), 0, 0, 0};
    map->SetMarks(reinterpret_cast<const uint8_t*>(marks.data()), marks.size());
    wb_NowTime = 2000;
  }
  ~TMapScene() {
    SetWorldMapSource(nullptr);
    SetWidgetPaint(nullptr);
  }
  void Frame() {
    map->FBlink = 0;  // every frame draws the markers
    handler.Hover = nullptr;
    map->Draw(handler);
  }
};

void BM_WorldMapPageThreeOne(benchmark::State& state) {
  TSheetPaint paint;
  TMapScene scene(paint);
  for (auto _ : state) {
    scene.Frame();
    benchmark::DoNotOptimize(paint.Frame.Bits());
  }
}
BENCHMARK(BM_WorldMapPageThreeOne)->Unit(benchmark::kMicrosecond);

void BM_BaselinePlainSameDraws(benchmark::State& state) {
  TSheetPaint paint;
  std::vector<TDrawn> drawn;
  {
    TMapScene scene(paint);
    paint.Record = &drawn;
    scene.Frame();
    paint.Record = nullptr;
  }
  if (drawn.size() < 3) state.SkipWithError("the frame drew less than its three sheets");
  for (auto _ : state) {
    for (const TDrawn& d : drawn)
      if (d.Picture >= 0)
        paint.Frame.Draw(d.X, d.Y, d.Rect, *paint.Pictures[static_cast<size_t>(d.Picture)], d.Transparent);
      else
        paint.Frame.FillRect(d.Rect, d.Colour);
    benchmark::DoNotOptimize(paint.Frame.Bits());
  }
  state.counters["draws_per_frame"] = static_cast<double>(drawn.size());
}
BENCHMARK(BM_BaselinePlainSameDraws)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"BM_WorldMapPageThreeOne", "BM_BaselinePlainSameDraws"}});
}
