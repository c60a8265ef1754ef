// The glow of a lit wish lantern, blended into the back buffer once a frame for each
// lantern on screen (the signed maximum of twice the glow picture and the screen),
// against a keyed copy of the same picture to the same places; the per-word
// references of both for scale. Aim: the glow at most twice the keyed copy's time.
//
// The two row routines alone, twelve 160 x 160 glows into an 800 x 600 screen (-O2,
// shared cores under load): glow 37.5 us, keyed copy 61.4 us (0.61 of its time).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "RatioReporter.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "world/WishLights.h"

namespace {

constexpr int kGlowSize = 160;
// The places of the glows of the lanterns a view over the lantern row shows.
constexpr int kCentres[][2] = {{148, 810}, {258, 773}, {368, 727}, {492, 683}, {596, 647}, {700, 612},
                               {796, 578}, {48, 450},  {158, 413}, {268, 367}, {392, 323}, {496, 287}};

Twb_PlainPic& Glow() {
  static Twb_PlainPic pic;
  if (!pic.Pixels) {
    pic.SetSize(kGlowSize, kGlowSize);
    for (int y = 0; y < kGlowSize; ++y)
      for (int x = 0; x < kGlowSize; ++x) {
        const int dx = x - kGlowSize / 2, dy = y - kGlowSize / 2;
        const int d2 = dx * dx + dy * dy, r2 = kGlowSize * kGlowSize / 4;
        pic.At(x, y) = d2 >= r2 ? 0 : static_cast<uint16_t>((r2 - d2) * 31 / r2 * 0x0841);
      }
  }
  return pic;
}

Twb_PlainPic& Screen() {
  if (!wb_ScreenPic) CreateScreenPictures();
  return *wb_ScreenPic;
}

void BM_LanternGlow(benchmark::State& state) {
  Twb_PlainPic& screen = Screen();
  const Twb_PlainPic& glow = Glow();
  for (auto _ : state) {
    for (const auto& c : kCentres) BlendGlow(screen, glow, c[0], c[1] - 300);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_LanternGlow)->Unit(benchmark::kMicrosecond);

// The same rectangles BlendGlow takes, clipped alike, copied with the key colour 0.
template <class TBlit>
void BM_Copy(benchmark::State& state, TBlit blit) {
  Twb_PlainPic& screen = Screen();
  const Twb_PlainPic& glow = Glow();
  for (auto _ : state) {
    for (const auto& c : kCentres) {
      const int left = c[0] - kGlowSize / 2, top = c[1] - 300 - kGlowSize / 2;
      const int x0 = left < 0 ? 0 : left, y0 = top < 0 ? 0 : top;
      const int right = left + kGlowSize > 800 ? 800 : left + kGlowSize;
      const int bottom = top + kGlowSize > 600 ? 600 : top + kGlowSize;
      if (x0 >= right || y0 >= bottom) continue;
      blit(glow, screen, TRect{x0 - left, y0 - top, right - left, bottom - top}, x0, y0);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK_CAPTURE(BM_Copy, Keyed, [](const Twb_PlainPic& s, Twb_PlainPic& d, const TRect& r, int x, int y) {
  MmxBlitKeyed(s.Pixels, d.Pixels, r, x, y, 0, s.Pitch, d.Pitch);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Copy, ScalarGlow, [](const Twb_PlainPic& s, Twb_PlainPic& d, const TRect& r, int x, int y) {
  wb_scalar::MmxBlitGlow(s.Pixels, d.Pixels, r, x, y, s.Pitch, d.Pitch);
})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Copy, ScalarKeyed, [](const Twb_PlainPic& s, Twb_PlainPic& d, const TRect& r, int x, int y) {
  wb_scalar::MmxBlitKeyed(s.Pixels, d.Pixels, r, x, y, 0, s.Pitch, d.Pitch);
})->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = RunWithRatios(argc, argv,
                                   {{"BM_LanternGlow", "BM_Copy/Keyed"},
                                    {"BM_LanternGlow", "BM_Copy/ScalarGlow"},
                                    {"BM_Copy/Keyed", "BM_Copy/ScalarKeyed"}});
  FreeScreenPictures();
  return result;
}
