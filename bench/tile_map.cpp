// The tile map's frame: DrawMap panning across a synthetic 640 x 480 map of mixed
// ground (edges blended, animated water, hills, ground objects), on a normal map whose
// composed tiles stay in the ring and on a flowing map that composes every visible
// tile anew each frame, against the least a frame of ground costs: copying the 18 x 13
// ring pictures to the screen.
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/EngineLog.h"
#include "fixtures/DemoTileMap.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "fixtures/TileMapWriter.h"
#include "platform/Paths.h"
#include "scene/Fep_Draw.h"

namespace {

constexpr int kW = 640, kH = 480;

// Patches of ground of a few hundred tiles each, so that many tiles have neighbours of
// another ground; hills and ground objects scattered over it.
fixtures::TTileMapSpec SyntheticMap(bool flowing) {
  fixtures::TTileMapSpec m(kW, kH);
  const uint8_t normal[] = {44, 48, 0, 20, 80, 44};
  const uint8_t flowingCodes[] = {10, 44, 1, 48, 10, 0};
  uint32_t s = 12345;
  for (int c = 0; c < kW; ++c)
    for (int r = 0; r < kH; ++r) {
      const int patch = ((c / 9) * 7 + (r / 6) * 3 + (c / 23) + (r / 17)) % 6;
      m.Layer(c, r, 0) = flowing ? flowingCodes[patch] : normal[patch];
      s = s * 134775813u + 1u;
      if ((s >> 24) < 3) m.Layer(c, r, 3) = 4;
      if ((s >> 16 & 0xFF) < 8 && m.Lists[0].size() < 3600) m.Lists[0].push_back({102, c, r});
      if ((s >> 8 & 0xFF) < 6 && m.Lists[1].size() < 3600) m.Lists[1].push_back({100, c, r});
    }
  m.ScrollX = 1;
  m.ScrollY = 1;
  return m;
}

struct TWorld {
  std::filesystem::path Root;
  std::unique_ptr<TFep_Draw> Normal, Flowing;
  TWorld() {
    SetEngineLogSink([](const std::string&) {});
    Root = std::filesystem::temp_directory_path() / "wb_bench_tile_map";
    std::string why;
    fixtures::WriteDemoTileMap(Root.string(), why);
    wb_DataFolder = Root.string() + "\\";
    ClearPathCache();
    // The flowing map's road atlas beside the demo's edge masks, and its scrolling
    // ground textures beside the demo's.
    std::string masks;
    {
      Twb_MrgFile com5("pic\\Fep_Com5.mrg");
      const int entry = com5.IndexOf("Mask3");
      masks.resize(static_cast<size_t>(com5.GetSize(entry)));
      com5.ReadEntry(entry, masks.data());
    }
    std::vector<uint8_t> road(144 * 816);
    for (size_t i = 0; i < road.size(); ++i) road[i] = static_cast<uint8_t>(1 + i % 7);
    fixtures::WriteMrg((Root / "pic/Fep_Com5.mrg").string(),
                       {{"Mask3", masks},
                        {"MazRoad", fixtures::BuildRle8Picture(144, 816, 0, 0, {0, 0x1234, 0x2345, 0x3456, 0x4567, 0x5678, 0x6789, 0x789A}, road)}});
    std::vector<fixtures::TMrgEntry> textures;
    const char* names[] = {"Dirt1", "Grass1", "Grass2", "Road1", "Water1", "Water2", "Water3", "Poison", "GWater2"};
    for (int i = 0; i < 9; ++i)
      textures.push_back({names[i], fixtures::BuildGroundTexture(static_cast<uint8_t>(60 + i * 20), 120,
                                                                 static_cast<uint8_t>(200 - i * 15), i, i >= 4 ? i : -1)});
    fixtures::WriteMrg((Root / "pic/Fep_J5.mrg").string(), textures);
    fixtures::WriteMrg((Root / "pic/MapMrg15.mrg").string(),
                       {{"3000", fixtures::BuildTileMapEntry(SyntheticMap(false))},
                        {"9130", fixtures::BuildTileMapEntry(SyntheticMap(true))}});
    ClearPathCache();
    CreateScreenPictures();
    Normal = std::make_unique<TFep_Draw>();
    Normal->SetPictureBudget(3'145'728);
    Normal->LoadMap("3000");
    Flowing = std::make_unique<TFep_Draw>();
    Flowing->SetPictureBudget(3'145'728);
    Flowing->LoadMap("9130");
  }
  ~TWorld() {
    Normal.reset();
    Flowing.reset();
    FreeScreenPictures();
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }
};
TWorld& World() {
  static TWorld world;
  return world;
}

// A view that pans diagonally across the map and back, a few pixels a frame, so that
// it crosses a tile edge every few frames.
struct TPan {
  int X = 3000, Y = 2000, Dx = 5, Dy = 2;
  void Step() {
    X += Dx;
    Y += Dy;
    if (X < 0 || X > kW * 48 - 800) Dx = -Dx;
    if (Y < 0 || Y > kH * 48 - 600) Dy = -Dy;
  }
};

void DrawMap(benchmark::State& state, bool flowing) {
  TFep_Draw& map = flowing ? *World().Flowing : *World().Normal;
  TFep_ComArray standing;
  standing.reserve(3600);
  TPan pan;
  for (auto _ : state) {
    map.DrawMap(pan.X, pan.Y, standing);
    pan.Step();
    benchmark::DoNotOptimize(wb_ScreenPic->Pixels);
  }
  state.SetItemsProcessed(state.iterations());
}

// The 18 x 13 ring pictures copied to the screen, nothing composed.
void RingCopy(benchmark::State& state) {
  std::vector<std::unique_ptr<Twb_PlainPic>> ring;
  for (int i = 0; i < 18 * 13; ++i) {
    ring.push_back(std::make_unique<Twb_PlainPic>());
    ring.back()->SetSize(48, 48);
    for (int p = 0; p < 48 * 48; ++p) ring.back()->Pixels[p] = static_cast<uint16_t>(p * 7 + i);
  }
  World();
  TPan pan;
  for (auto _ : state) {
    const int sx = pan.X % 48, sy = pan.Y % 48;
    for (int i = 0; i < 13; ++i)
      for (int j = 0; j < 18; ++j) wb_ScreenPic->Draw(j * 48 - sx, i * 48 - sy, *ring[static_cast<size_t>(i * 18 + j)], 0);
    pan.Step();
    benchmark::DoNotOptimize(wb_ScreenPic->Pixels);
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("TileMap/DrawMap_panning", DrawMap, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("TileMap/DrawMap_panning_flowing", DrawMap, true)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("TileMap/ring_copy_18x13", RingCopy)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv,
                       {{"TileMap/DrawMap_panning", "TileMap/ring_copy_18x13"},
                        {"TileMap/DrawMap_panning_flowing", "TileMap/ring_copy_18x13"}});
}
