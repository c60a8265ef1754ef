// The placement grid: PlaceFollowerNear on a 40 x 40 tile map with walls and 2,800
// characters on the own map (NPCs call it about 20 times a frame; aim: at most 50 us),
// against filling the same grid from a prebuilt blocked bitmap and marking the
// characters, then the same ring search.
#include <benchmark/benchmark.h>

#include <array>
#include <cstring>
#include <memory>
#include <random>

#include "RatioReporter.h"
#include "scene/Fep_Draw.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

constexpr int32_t kCells = 120;  // 40 tiles of 3 cells

// Owns the managers and publishes them through the global pointers, so two of these must not be
// alive at once: the second would replace the first's pointers, and whichever is destroyed first
// would clear them for both. The fixed seed and order of draws give both benchmarks the same walls
// and characters.
struct TWorld {
  std::unique_ptr<Twb_SceneCtrl> Scene = std::make_unique<Twb_SceneCtrl>();
  std::unique_ptr<Twb_PlayerManager> Players = std::make_unique<Twb_PlayerManager>();
  std::unique_ptr<Twb_ManManager> Men = std::make_unique<Twb_ManManager>();
  std::unique_ptr<Twb_MapCtrl> View = std::make_unique<Twb_MapCtrl>();
  std::unique_ptr<TFep_Draw> Draw = std::make_unique<TFep_Draw>();
  std::array<std::array<bool, kCells>, kCells> Blocked{};

  TWorld() {
    wb_SceneCtrl = Scene.get();
    wb_PlayerManager = Players.get();
    wb_ManManager = Men.get();
    wb_MapCtrl = View.get();
    wb_Draw = Draw.get();
    Scene->FSceneKind = 0;
    Scene->FMapNo = 1000;
    Draw->FWidth = Draw->FHeight = 40;
    std::mt19937 rng(7);
    for (int32_t c = 0; c < kCells; ++c)
      for (int32_t r = 0; r < kCells; ++r)
        if (rng() % 5 == 0) {
          // SetBlocked is given pixels, 16 to a cell, while Blocked is indexed by cell, column
          // first. Both must record the same walls, or the two benchmarks would search different
          // maps.
          Draw->SetBlocked(c * 16, r * 16, true);
          Blocked[static_cast<size_t>(c)][static_cast<size_t>(r)] = true;
        }
    for (int32_t id = 1; id <= Twb_ManManager::kSlots; ++id) {
      Twb_Man* m = Men->GetByIndex(Men->AddMan(id));
      m->SetMapNo(1000);
      // Positions run from 0 to 1919 in pixels, so a character may stand on a wall or share a cell
      // with another.
      m->SetX(static_cast<int32_t>(rng() % (kCells * 16)));
      m->SetY(static_cast<int32_t>(rng() % (kCells * 16)));
      if (id == 1) Men->FOwnMan = m;
    }
  }
  ~TWorld() {
    // This body runs before the members are destroyed, so the globals are null before their
    // objects go.
    wb_Draw = nullptr;
    wb_MapCtrl = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneCtrl = nullptr;
  }
};

void PlaceFollower(benchmark::State& state) {
  TWorld w;
  for (auto _ : state) {
    // Set afresh in each pass, so the search starts from pixel 960, cell 60, whatever the call
    // leaves in x and y.
    int32_t x = 960, y = 960;
    benchmark::DoNotOptimize(w.View->PlaceFollowerNear(x, y, 50));
    benchmark::DoNotOptimize(x);
  }
}

void FromBitmap(benchmark::State& state) {
  TWorld w;
  Twb_MapCtrl& v = *w.View;
  for (auto _ : state) {
    const int32_t oc = 60 - 50, orow = 60 - 50;
    for (int32_t c = 0; c < Twb_MapCtrl::kGridSize; ++c)
      for (int32_t r = 0; r < Twb_MapCtrl::kGridSize; ++r) {
        const int32_t mc = oc + c, mr = orow + r;
        // Cells off the map count as blocked. The range tests come first because they keep Blocked
        // from being indexed outside its 120 x 120 cells.
        const bool blocked = mc < 0 || mr < 0 || mc >= kCells || mr >= kCells ||
                             w.Blocked[static_cast<size_t>(mc)][static_cast<size_t>(mr)];
        v.FGrid[static_cast<size_t>(c)][static_cast<size_t>(r)] = blocked ? Twb_MapCtrl::kGridBlocked : 0;
      }
    for (int32_t i = 0; i < w.Men->FCount; ++i) {
      const Twb_Man* m = w.Men->GetByIndex(i);
      // Pixel to map cell to grid index: x = 1000 gives cell 62, and less the origin 10 that is
      // column 52. Requiring 0 in the grid below keeps a wall's mark when a character stands on
      // it.
      const int32_t c = m->GetX() / 16 - oc, r = m->GetY() / 16 - orow;
      if (c >= 0 && c < Twb_MapCtrl::kGridSize && r >= 0 && r < Twb_MapCtrl::kGridSize &&
          v.FGrid[static_cast<size_t>(c)][static_cast<size_t>(r)] == 0)
        v.FGrid[static_cast<size_t>(c)][static_cast<size_t>(r)] = Twb_MapCtrl::kGridCharacter;
    }
    // The search is given map cells, not grid indexes, so the grid's origin is stored before it
    // runs.
    v.FGridOriginColumn = oc;
    v.FGridOriginRow = orow;
    bool found = false;
    // Rings are tried outward from 1, and the first hit ends the loop; the centre cell itself is
    // not asked for.
    for (int32_t k = 1; k <= 50 && !found; ++k) found = v.FindRingCell(60, 60, k);
    benchmark::DoNotOptimize(found);
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("PlaceFollowerNear/2800", PlaceFollower)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("bitmap grid/2800", FromBitmap)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv, {{"PlaceFollowerNear/2800", "bitmap grid/2800"}});
}
