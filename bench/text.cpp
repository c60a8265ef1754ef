// Drawing text from warm glyph caches: 2,000 glyphs a frame into an 800 x 600 surface,
// against a baseline that copies the same number of 16 x 15 rectangles with memcpy.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/FontWriter.h"
#include "platform/Paths.h"
#include "platform/Surface.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"
#include "text/TextFolders.h"

namespace {

struct TFontFolder {
  // The font files must be on disk and the folder sources set before LoadFonts runs.
  TFontFolder() {
    Path = std::filesystem::temp_directory_path() / "wb_bench_text_fonts";
    fixtures::WriteSyntheticFonts(Path.string(), 0, 0);
    const std::string client = ToClientPath(Path.string()) + "\\";
    // Both lambdas hold their own copy of the path, so they stay valid after the constructor's
    // local is gone.
    SetTextFolderSources([client] { return client; }, [client] { return client; });
    FillChineseOrder();
    wb_TraditionalFonts = 0;
    LoadFonts();
  }
  ~TFontFolder() {
    std::error_code ec;
    // The error_code overload reports failure through ec, so a failed removal does not throw out
    // of the destructor.
    std::filesystem::remove_all(Path, ec);
  }
  std::filesystem::path Path;
};

// 40 lines of 25 full-width and 25 half-width characters: 2,000 glyphs.
std::string Line() {
  std::string line;
  for (int i = 0; i < 25; ++i) line += (i % 2) ? "中a" : "国b";
  return line;
}

void BM_DrawCachedText(benchmark::State& state) {
  // Static, because the library may call this function several times; the fonts are written and
  // loaded once.
  static TFontFolder fonts;
  Twb_Chinese chinese(2);
  TDirectDrawSurface screen(800, 600);
  const std::string line = Line();
  // One untimed pass over the same 40 rows warms the glyph caches, so the loop below measures
  // cached drawing.
  for (int y = 0; y < 600; y += 15) chinese.DrawText(0, y, 1, screen, line, 15, 800, 0, 0xFFFF, tsPlain);
  for (auto _ : state) {
    for (int y = 0; y < 600; y += 15) chinese.DrawText(0, y, 1, screen, line, 15, 800, 0, 0xFFFF, tsPlain);
    benchmark::DoNotOptimize(screen.Bits());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_DrawCachedText);

void BM_BaselineRectCopies(benchmark::State& state) {
  TDirectDrawSurface screen(800, 600);
  std::vector<uint16_t> atlas(360 * 680, 0x1234);
  for (auto _ : state) {
    for (int g = 0; g < 2000; ++g) {
      // Fifty cells of 16 by forty of 15 tile the screen exactly: g = 1234 lands at x = 544, y =
      // 360.
      const int x = (g % 50) * 16, y = (g / 50) * 15;
      // The furthest source cell starts at column 342, row 663 and ends within the 360 x 680
      // atlas.
      const uint16_t* src = atlas.data() + (g % 20) * 18 + ((g / 20) % 40) * 17 * 360;
      for (int r = 0; r < 15; ++r)
        std::memcpy(screen.Bits() + (y + r) * 800 + x, src + r * 360, 16 * 2);
    }
    benchmark::DoNotOptimize(screen.Bits());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_BaselineRectCopies);

}  // namespace
