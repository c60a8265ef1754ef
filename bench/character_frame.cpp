// A full frame of characters: 2,800 characters ticked and 300 of them drawn on the
// tile map with mounts and shadows through the client's draw list, against 300 SDL
// keyed RGB565 blits of a figure-sized picture (aim: at most 8 ms a frame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "RatioReporter.h"
#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "fixtures/DemoFigures.h"
#include "platform/Paths.h"
#include "scene/MapCtrl.h"
#include "scene/MapDrawOps.h"
#include "scene/SceneCtrl.h"
#include "world/Horse.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

// Builds a world of characters once, then times whole frames of it: advance the clock, tick
// everyone, collect the visible ones into the map's draw list and draw that list. The parts find
// each other through the wb_ globals, so the constructor points these at its members before any
// character is added, and the destructor clears them before the members go. The yardstick blits a
// small keyed picture to the same 300 grid positions with SDL.
struct TFrameWorld {
  std::string folder = (std::filesystem::temp_directory_path() / "wb_bench_character_frame").string();
  Twb_SceneCtrl scene;
  Twb_PlayerManager players;
  Twb_ManManager mans;
  Twb_MapCtrl map;
  Twb_PlainPic screen;
  std::unique_ptr<Tmainrole> role;

  TFrameWorld() {
    std::string why;
    std::filesystem::create_directories(folder);
    fixtures::WriteDemoFigures(folder, why);
    wb_DataFolder = folder + "/";
    ClearPathCache();
    role = std::make_unique<Tmainrole>();
    // 64 << 20 is 67,108,864, given to each of the three budgets.
    role->FBodyBudget = role->FPartBudget = role->FSpriteBudget = 64 << 20;
    screen.SetSize(800, 600);
    wb_SceneCtrl = &scene;
    wb_PlayerManager = &players;
    wb_ManManager = &mans;
    wb_MapCtrl = &map;
    wb_ScreenPic = &screen;
    wb_MainRole = role.get();
    for (int i = 0; i < Twb_ManManager::kSlots; ++i) {
      // The first 300 stand in a grid of 20 columns and 15 rows: i = 299 gets column 19 and row
      // 14, so x = 742 and y = 564. The rest stand at x = 5300 and beyond, y = 5000, far outside
      // the 800 x 600 picture, and add to the tick only.
      Twb_Man* m = mans.GetByIndex(mans.AddMan(1000 + i));
      const bool near = i < 300;
      m->SetX(near ? 20 + (i % 20) * 38 : 5000 + i);
      m->SetY(near ? 60 + (i / 20) * 36 : 5000);
      m->SetFigure(i % 3 == 0 ? 128 : 1);
      m->FAction = i % 2;
      m->FDir = static_cast<uint8_t>(i % 8);
      // Every third character of the grid is mounted, 100 of the 300. These have i % 3 == 1 and so
      // always figure 1, never 128.
      if (near && i % 3 == 1) {
        m->FHorse = std::make_unique<Twb_Horse>(m);
        m->FHorse->FSpriteCode = 20500;
        m->FRiding = 1;
      }
    }
    mans.FOwnMan = mans.GetByIndex(0);
  }
  ~TFrameWorld() {
    wb_MainRole = nullptr;
    wb_ScreenPic = nullptr;
    wb_MapCtrl = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneCtrl = nullptr;
  }
};

void BM_CharacterFrame(benchmark::State& state) {
  // Static, so that repeated calls by the benchmark library reuse the world instead of building it
  // again; the clock simply runs on.
  static TFrameWorld w;
  for (auto _ : state) {
    wb_NowTime += 16;
    w.mans.Tick();
    // The count must go back to 0 before the list is filled, or entries of the frame before would
    // be drawn again.
    w.map.FDrawCount = 0;
    w.mans.AddVisibleToDrawList(0, 0);
    for (int i = 0; i < w.map.FDrawCount; ++i) {
      const auto& e = w.map.FDrawEntries[static_cast<size_t>(i)];
      MapDrawOps().Draw(e.Kind, *e.Object, 0, 0);
    }
  }
}
BENCHMARK(BM_CharacterFrame)->Unit(benchmark::kMillisecond);

void BM_SdlKeyedBlits(benchmark::State& state) {
  SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 800, 600, 16, SDL_PIXELFORMAT_RGB565);
  SDL_Surface* figure = SDL_CreateRGBSurfaceWithFormat(0, 32, 60, 16, SDL_PIXELFORMAT_RGB565);
  auto* px = static_cast<uint16_t*>(figure->pixels);
  // The pixels can be filled as one run because a row of 32 takes 64 bytes and needs no padding.
  // Every seventh pixel is the key; the others reach at most 0x1234 + 1919 and never wrap to 0.
  for (int i = 0; i < 32 * 60; ++i) px[i] = (i % 7) ? static_cast<uint16_t>(0x1234 + i) : 0;
  SDL_SetColorKey(figure, SDL_TRUE, 0);
  for (auto _ : state) {
    for (int i = 0; i < 300; ++i) {
      // Made anew for each blit, since SDL writes the clipped rectangle back into it. The bottom
      // row starts at y = 564, so only 36 of its 60 lines land on the screen.
      SDL_Rect at{20 + (i % 20) * 38, 60 + (i / 20) * 36, 32, 60};
      SDL_BlitSurface(figure, nullptr, screen, &at);
    }
    benchmark::DoNotOptimize(screen->pixels);
  }
  SDL_FreeSurface(figure);
  SDL_FreeSurface(screen);
}
BENCHMARK(BM_SdlKeyedBlits)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, {{"BM_CharacterFrame", "BM_SdlKeyedBlits"}});
}
