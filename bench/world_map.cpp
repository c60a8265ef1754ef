// One frame of the world map on page (3, 1): its three sheets, the 76 labels, the four
// city icons and the markers (own, ten listed, tracked) through the window's Draw onto
// an 800 x 600 frame, against a baseline that only copies the three sheets' pixels
// into the frame with memcpy. Labels are drawn as filled boxes of the text's width.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "hud/MapForm.h"
#include "platform/Surface.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {

struct TSheetPaint final : IWidgetPaint {
  TDirectDrawSurface Frame{800, 600};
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
    if (No >= 0) Frame.Draw(X, Y, Src, *Pictures[static_cast<size_t>(No)], Transparent);
  }
  void DrawPicture(int No, int X, int Y, bool Transparent) override {
    if (No < 0) return;
    const TDirectDrawSurface& p = *Pictures[static_cast<size_t>(No)];
    Frame.Draw(X, Y, TRect{0, 0, p.Width(), p.Height()}, p, Transparent);
  }
  bool IsOpaqueAt(int, int, int) override { return true; }
  int DrawText(int, int X, int Y, uint8_t, std::string_view Text, int LineHeight, int, uint16_t, uint16_t Color,
               uint8_t) override {
    Frame.FillRect(TRect{X, Y, X + 6 * static_cast<int>(Text.size()), Y + 12}, Color);
    return Y + LineHeight;
  }
  int TextWidth(int, std::string_view Text, uint8_t) override { return 6 * static_cast<int>(Text.size()); }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect& Rect, uint16_t Color) override { Frame.FillRect(Rect, Color); }
};

struct TBenchSource final : IWorldMapSource {
  TWorldMapInputs In;
  TWorldMapInputs Read() const override { return In; }
  void EndTracking() override {}
};

void BM_WorldMapPageThreeOne(benchmark::State& state) {
  TSheetPaint paint;
  SetWidgetPaint(&paint);
  TBenchSource source;
  source.In.OwnMap = 9804;  // page (3, 1)
  source.In.OwnX = 500;
  source.In.OwnY = 400;
  source.In.TrackMap = 13100;
  source.In.TrackTime = 1000;
  SetWorldMapSource(&source);
  Twb_MenuHandler handler;
  auto map = std::make_unique<TFep_MapForm>();
  map->Visible = true;
  std::string marks;
  for (int i = 0; i < 10; ++i) marks += std::string{static_cast<char>(0xB8), 0x0B, static_cast<char>(i), 0, 0, 0};
  map->SetMarks(reinterpret_cast<const uint8_t*>(marks.data()), marks.size());
  wb_NowTime = 2000;
  for (auto _ : state) {
    map->FBlink = 0;  // every frame draws the markers
    handler.Hover = nullptr;
    map->Draw(handler);
    benchmark::DoNotOptimize(paint.Frame.Bits());
  }
  SetWorldMapSource(nullptr);
  SetWidgetPaint(nullptr);
}
BENCHMARK(BM_WorldMapPageThreeOne)->Unit(benchmark::kMicrosecond);

void BM_BaselineMemcpyThreeSheets(benchmark::State& state) {
  const size_t bytes = 800 * 600 * sizeof(uint16_t);
  std::vector<std::vector<uint16_t>> sheets(3, std::vector<uint16_t>(800 * 600, 0x1234));
  std::vector<uint16_t> frame(800 * 600);
  for (auto _ : state) {
    for (const auto& s : sheets) std::memcpy(frame.data(), s.data(), bytes);
    benchmark::DoNotOptimize(frame.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BaselineMemcpyThreeSheets)->Unit(benchmark::kMicrosecond);

}  // namespace
