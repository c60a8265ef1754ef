// The element scene: one frame of a scene with 200 elements in each layer spread over
// a 6000 x 6000 map (the ground and overlay layers drawn whole, relying on the
// clipping; the sortable layer listed by its window), against the same draws culled
// to the elements that touch the screen; and the load of a record at every limit
// (350 x 343 cells, 200 elements a layer, 10 areas of 251 x 251 cells), aiming at
// 20 ms or less.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>

#include "RatioReporter.h"
#include "engine/Folders.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/EngineLog.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "fixtures/SceneRecordWriter.h"
#include "platform/Paths.h"
#include "scene/ElmHandle.h"
#include "scene/SC_SceneHandle.h"

namespace {

constexpr int kMap = 6000;
constexpr int kPictures = 16;

// A scene folder under the temporary folder, made once for the run.
struct TBenchFolder {
  std::filesystem::path Root = std::filesystem::temp_directory_path() / "wb_bench_element_scene";
  TBenchFolder() {
    std::filesystem::remove_all(Root);
    std::vector<fixtures::TMrgEntry> pictures;
    for (int i = 0; i < kPictures; ++i) {
      std::vector<uint8_t> px(96 * 128);
      for (size_t p = 0; p < px.size(); ++p) px[p] = static_cast<uint8_t>((p * 7 + static_cast<size_t>(i)) % 5);
      pictures.push_back({"p" + std::to_string(i), fixtures::BuildRle8Picture(96, 128, 0, 0,
                                                                              {0, 0x1111, 0x2222, 0x3333, 0x4444}, px)});
    }
    fixtures::WriteMrg((Root / "pic/Scene2.mrg").string(), pictures);
    fixtures::WriteMrg((Root / "dat/WSG.dat").string(), {{"0001", fixtures::BuildSceneRecord(Spread())},
                                                          {"0002", fixtures::BuildSceneRecord(Largest(2))},
                                                          {"0003", fixtures::BuildSceneRecord(Largest(3))}});
    wb_DataFolder = ToClientPath(Root.string()) + "\\";
    SetEngineLogSink([](const std::string&) {});  // the archives left out are missing on purpose
    CreateScreenPictures();
  }
  ~TBenchFolder() {
    FreeScreenPictures();
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }

  static fixtures::TSceneRecordSpec Base(uint16_t Cols, uint16_t Rows) {
    fixtures::TSceneRecordSpec s;
    s.Background = "g";
    s.Cols = Cols;
    s.Rows = Rows;
    s.PixelWidth = kMap;
    s.PixelHeight = kMap;
    return s;
  }
  // 200 elements a layer at random places of the map.
  static fixtures::TSceneRecordSpec Spread() {
    fixtures::TSceneRecordSpec s = Base(300, 300);
    std::mt19937 rng(36);
    for (auto& layer : s.Layers)
      for (int i = 0; i < 200; ++i) {
        fixtures::TSceneElementSpec e;
        e.Key = "p" + std::to_string(i % kPictures);
        e.FrameWidth = 96;
        e.FrameHeight = 128;
        e.X = static_cast<uint16_t>(rng() % (kMap - 96));
        e.Y = static_cast<uint16_t>(rng() % (kMap - 128));
        e.Row = static_cast<int16_t>((e.Y + 128) / 20);
        layer.push_back(e);
      }
    return s;
  }
  // Every limit at once; Seed makes the two records differ.
  static fixtures::TSceneRecordSpec Largest(int Seed) {
    fixtures::TSceneRecordSpec s = Base(343, 350);
    s.Blocked.resize(343 * 350);
    for (size_t i = 0; i < s.Blocked.size(); ++i) s.Blocked[i] = static_cast<uint8_t>((i * 13 + static_cast<size_t>(Seed)) % 7 == 0);
    for (auto& layer : s.Layers)
      for (int i = 0; i < 200; ++i) {
        fixtures::TSceneElementSpec e;
        e.Key = "p" + std::to_string((i + Seed) % kPictures);
        e.FrameWidth = 96;
        e.FrameHeight = 128;
        e.X = static_cast<uint16_t>(i * 25);
        e.Y = static_cast<uint16_t>(i * 20);
        e.MaskCols = 5;
        e.MaskRows = 6;
        layer.push_back(e);
      }
    s.Areas.resize(10);
    for (auto& a : s.Areas) {
      a.N = 251;
      a.Cells.assign(251 * 251 * 4, static_cast<char>(Seed));
    }
    return s;
  }
};

TBenchFolder& Folder() {
  static TBenchFolder folder;
  return folder;
}

// The map view's path: ground and layer 2, layer 3 from its list, layers 4 and 5.
void FrameAsDrawn(benchmark::State& state) {
  Folder();
  auto scene = std::make_unique<TSC_SceneHandle>();
  scene->LoadScene("1");
  TPTarray list;
  int32_t x = 0;
  for (auto _ : state) {
    const int32_t vx = (x += 97) % (kMap - 800), vy = (x * 3) % (kMap - 600);
    int32_t count = 0;
    scene->GatherVisibleElements(vx, vy, count, list);
    for (int32_t i = 0; i < count; ++i) scene->DrawSceneElement(vx, vy, list[static_cast<size_t>(i)].Index, 0, 0);
    scene->DrawOverlayLayers(vx, vy);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 800);
}

// The same draws, each layer culled to the elements that touch the screen.
void FrameCulled(benchmark::State& state) {
  Folder();
  auto scene = std::make_unique<TSC_SceneHandle>();
  scene->LoadScene("1");
  int32_t x = 0;
  for (auto _ : state) {
    const int32_t vx = (x += 97) % (kMap - 800), vy = (x * 3) % (kMap - 600);
    for (int32_t layer = 2; layer <= 5; ++layer)
      for (int32_t i = 0; i < scene->LayerCount(layer); ++i) {
        TElmHandle& e = scene->Element(layer, i);
        if (e.FX + 96 <= vx || e.FY + 128 <= vy || e.FX >= vx + 800 || e.FY >= vy + 600) continue;
        e.Draw(*wb_ScreenPic, e.FX - vx, e.FY - vy, 0, 0, 0);
      }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * 800);
}

// Two records at every limit loaded in turn, so that every load is a whole one.
void LoadLargest(benchmark::State& state) {
  Folder();
  auto scene = std::make_unique<TSC_SceneHandle>();
  bool second = false;
  for (auto _ : state) {
    if (!scene->LoadScene((second = !second) ? "2" : "3")) state.SkipWithError("not loaded");
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("ElementScene/frame", FrameAsDrawn)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("ElementScene/frame_culled", FrameCulled)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("LoadScene/largest", LoadLargest)->Unit(benchmark::kMillisecond);
  return RunWithRatios(argc, argv, {{"ElementScene/frame", "ElementScene/frame_culled"}});
}
