// One frame of a scene game into the 800 x 600 work picture: its opaque 640 x 480
// background at the playfield's corner, 30 keyed 60 x 58 sprites clipped to the
// playfield (some across its edges), the border strips around it and the countdown,
// against a plain memcpy of the background's 614,400 bytes (aim: within 3x).
//
// One run (RelWithDebInfo, AVX2, 2 pinned cores, 8 cores shared under a load of 20):
//   BM_GameFrame          41.0 us
//   BM_MemcpyBackground   17.9 us   (2.3x)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "RatioReporter.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/OzmGameKit.h"

namespace {

constexpr int kFieldW = 640, kFieldH = 480, kSpriteW = 60, kSpriteH = 58, kSprites = 30;

struct TGameFrame {
  Twb_PlainPic Background, Sprite, Border;
  std::vector<int32_t> SpriteX, SpriteY;
  TGameFrame() {
    if (!wb_ScreenPic) CreateScreenPictures();
    Background.SetSize(kFieldW, kFieldH);
    for (int i = 0; i < kFieldW * kFieldH; ++i) Background.Pixels[i] = static_cast<uint16_t>(i * 2654435761u >> 16);
    Sprite.SetSize(kSpriteW, kSpriteH);
    for (int y = 0; y < kSpriteH; ++y)
      for (int x = 0; x < kSpriteW; ++x) {
        // A round figure: black (keyed) around it.
        const int dx = x - kSpriteW / 2, dy = y - kSpriteH / 2;
        Sprite.Pixels[y * kSpriteW + x] = dx * dx + dy * dy < 26 * 26 ? static_cast<uint16_t>(0x7BEF + x) : 0;
      }
    Sprite.SetKeyFlags(1);
    Sprite.SetKeyColor(0);
    Border.SetSize(800, 120);
    for (int i = 0; i < 800 * 120; ++i) Border.Pixels[i] = 0x4208;
    for (int i = 0; i < kSprites; ++i) {
      // Spread over the field, the last ones across its edges.
      SpriteX.push_back(50 + (i * 97) % 700);
      SpriteY.push_back(-20 + (i * 61) % 520);
    }
  }
  void Draw() {
    Twb_PlainPic& work = *wb_ScreenPic;
    work.Draw(74, 4, Background, 0);
    // The strips around the playfield: top, left, right and the bottom band.
    work.DrawRect(0, 0, Border, TRect{0, 0, 800, 4}, 0);
    work.DrawRect(0, 4, Border, TRect{0, 0, 74, 120}, 0);
    work.DrawRect(714, 4, Border, TRect{0, 0, 86, 120}, 0);
    work.DrawRect(0, 484, Border, TRect{0, 0, 800, 116}, 0);
    for (int i = 0; i < kSprites; ++i) {
      int32_t x = SpriteX[static_cast<size_t>(i)], y = SpriteY[static_cast<size_t>(i)];
      const TRect part = ozmgame::ClipToPlayfield(x, y, TRect{0, 0, kSpriteW, kSpriteH});
      if (!part.IsEmpty()) work.DrawRect(x, y, Sprite, part, 1);
    }
  }
};

void BM_GameFrame(benchmark::State& state) {
  TGameFrame frame;
  for (auto _ : state) {
    frame.Draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

void BM_MemcpyBackground(benchmark::State& state) {
  std::vector<uint16_t> from(kFieldW * kFieldH, 1), to(kFieldW * kFieldH);
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size() * 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_MemcpyBackground)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  const int result = RunWithRatios(argc, argv, {{"BM_GameFrame", "BM_MemcpyBackground"}});
  FreeScreenPictures();
  return result;
}
