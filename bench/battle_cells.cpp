// The battle picture sheets: a frame's worth of tinted cells (400 grid cells of 96 x 32
// drawn with a combatant's colour effect through TMyImage.DrawCell) against the same
// cells as plain keyed copies through the screen picture's DrawRect.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "RatioReporter.h"
#include "battle/MyImage.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"

namespace {

constexpr int kCells = 400;
constexpr int kCellW = 96, kCellH = 32;

struct TScene {
  Twb_PlainPic Screen;
  std::unique_ptr<TMyImage> Sheet;
  TScene() {
    Screen.SetSize(800, 600);
    Sheet = std::make_unique<TMyImage>("bench", 1, std::span<Twb_MrgFile* const>(), nullptr);
    auto picture = std::make_unique<Twb_Mem8bit>();
    picture->Width = 10 * kCellW;
    picture->Height = 4 * kCellH;
    picture->AllocPixels();
    std::mt19937 rng(1);
    // A diamond cell sheet: a quarter of each row the key colour, the rest random.
    for (int y = 0; y < picture->Height; ++y)
      for (int x = 0; x < picture->Width; ++x) picture->Row(y)[x] = (x % kCellW) < kCellW / 4 ? 0 : static_cast<uint16_t>(rng() | 1);
    picture->SetKeyFlags(1);
    picture->SetKeyColor(0);
    Sheet->FPicture = std::move(picture);
  }
};
TScene& Scene() {
  static TScene scene;
  return scene;
}

// Where cell i of a frame lands: the isometric grid seen by the battle view.
int CellX(int i) { return (i % 20) * 48 - 96 + (i / 20 % 2) * 24; }
int CellY(int i) { return (i / 20) * 32; }

void BM_TintedDrawCell(benchmark::State& state) {
  TScene& s = Scene();
  wb_ScreenPic = &s.Screen;
  for (auto _ : state)
    for (int i = 0; i < kCells; ++i) s.Sheet->DrawCell(i % 4, i % 10, 1, 1, CellY(i), CellX(i), kCellH, kCellW, 0, 0);
  benchmark::DoNotOptimize(s.Screen.Pixels[0]);
  wb_ScreenPic = nullptr;
}
BENCHMARK(BM_TintedDrawCell);

void BM_KeyedDrawRect(benchmark::State& state) {
  TScene& s = Scene();
  const Twb_Mem8bit& picture = *s.Sheet->FPicture;
  for (auto _ : state)
    for (int i = 0; i < kCells; ++i)
      s.Screen.DrawRect(CellX(i), CellY(i), picture, Bounds((i % 10) * kCellW, (i % 4) * kCellH, kCellW, kCellH), 1);
  benchmark::DoNotOptimize(s.Screen.Pixels[0]);
}
BENCHMARK(BM_KeyedDrawRect);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios({{"BM_TintedDrawCell", "BM_KeyedDrawRect"}});
  benchmark::Shutdown();
  return 0;
}
