// The whole frame of the game stage, layer by layer as the stage draws it: the tile map
// panning a few pixels a frame, the characters (2,800 men ticked, 300 of them or all
// 2,800 on screen and drawn through the draw list with their mounts and shadows), 30
// windows of 30 widgets through the window stack, and the present of the screen to
// the back buffer in daylight. Aims: 1 ms a frame with 300 figures, 4 ms with 2,800.
// Each layer is measured on its own as well, so that a slow frame shows where it
// spends; the baseline is the least any frame does, one copy of the screen.
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "FramePaint.h"
#include "RatioReporter.h"
#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "fixtures/DemoFigures.h"
#include "fixtures/DemoTileMap.h"
#include "platform/Paths.h"
#include "platform/Surface.h"
#include "scene/Fep_Draw.h"
#include "scene/MapCtrl.h"
#include "scene/MapDrawOps.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Horse.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

constexpr int kW = 800, kH = 600;
constexpr int kWindows = 30, kWidgets = 30;


// The demo tile map and the demo figures in one game folder, the stage's globals set,
// 2,800 men (the first 300 riding every third), and the 30 windows.
struct TStage {
  std::filesystem::path Root = std::filesystem::temp_directory_path() / "wb_bench_full_frame";
  Twb_SceneCtrl Scene;
  Twb_PlayerManager Players;
  Twb_ManManager Mans;
  Twb_MapCtrl Map;
  std::unique_ptr<Tmainrole> Role;
  std::unique_ptr<TFep_Draw> Ground;
  TFep_ComArray Standing;
  TFramePaint Paint;
  Twb_MenuHandler Handler;
  std::vector<std::unique_ptr<Twb_Form>> Windows;
  std::vector<Twb_Man*> Men;
  std::vector<uint16_t> Back = std::vector<uint16_t>(kW * kH);
  std::vector<int32_t> DayRows = std::vector<int32_t>(kH, 64);
  int ViewX = 200, ViewY = 150, Dx = 5, Dy = 2;
  std::string Why;

  TStage() {
    SetEngineLogSink([](const std::string&) {});
    std::filesystem::create_directories(Root);
    if (!fixtures::WriteDemoTileMap(Root.string(), Why) || !fixtures::WriteDemoFigures(Root.string(), Why)) return;
    wb_DataFolder = Root.string() + "/";
    ClearPathCache();
    CreateScreenPictures();
    Ground = std::make_unique<TFep_Draw>();
    Ground->SetPictureBudget(3'145'728);
    Ground->LoadMap(std::to_string(fixtures::kDemoTileMap));
    Standing.reserve(3600);
    Role = std::make_unique<Tmainrole>();
    Role->FBodyBudget = Role->FPartBudget = Role->FSpriteBudget = 64 << 20;
    wb_SceneCtrl = &Scene;
    wb_PlayerManager = &Players;
    wb_ManManager = &Mans;
    wb_MapCtrl = &Map;
    wb_MainRole = Role.get();
    for (int i = 0; i < Twb_ManManager::kSlots; ++i) {
      Twb_Man* m = Mans.GetByIndex(Mans.AddMan(1000 + i));
      Men.push_back(m);
      m->SetFigure(i % 3 == 0 ? 128 : 1);
      m->FAction = i % 2;
      m->FDir = static_cast<uint8_t>(i % 8);
      if (i < 300 && i % 3 == 1) {
        m->FHorse = std::make_unique<Twb_Horse>(m);
        m->FHorse->FSpriteCode = 20500;
        m->FRiding = 1;
      }
    }
    Mans.FOwnMan = Mans.GetByIndex(0);
    SetWidgetPaint(&Paint);
    AddBenchWindows(Handler, Windows, kWindows, kWidgets);
    Handler.MouseX = 400;
    Handler.MouseY = 300;
    wb_NowTime = 1000;
  }
  ~TStage() {
    for (auto& w : Windows) Handler.RemoveForm(w.get());
    SetWidgetPaint(nullptr);
    wb_MainRole = nullptr;
    wb_MapCtrl = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneCtrl = nullptr;
    Ground.reset();
    FreeScreenPictures();
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }

  // The first Near men stand on screen in rows, the others far off it.
  void Place(int Near) {
    if (Near == FNear) return;
    FNear = Near;
    const int columns = Near <= 300 ? 20 : 56;
    const int rows = (Near + columns - 1) / columns;
    for (int i = 0; i < Twb_ManManager::kSlots; ++i) {
      Twb_Man* m = Men[static_cast<size_t>(i)];
      const bool near = i < Near;
      m->SetX(near ? 20 + (i % columns) * (760 / columns) : 5000 + i);
      m->SetY(near ? 60 + (i / columns) * (520 / rows) : 5000);
    }
  }
  int FNear = -1;

  void DrawGround() {
    Ground->DrawMap(ViewX, ViewY, Standing);
    ViewX += Dx;
    ViewY += Dy;
    if (ViewX < 0 || ViewX > fixtures::kDemoTileMapWidth * 48 - kW) Dx = -Dx;
    if (ViewY < 0 || ViewY > fixtures::kDemoTileMapHeight * 48 - kH) Dy = -Dy;
  }
  void DrawFigures() {
    wb_NowTime += 16;
    Mans.Tick();
    Map.FDrawCount = 0;
    Mans.AddVisibleToDrawList(0, 0);
    for (int i = 0; i < Map.FDrawCount; ++i) {
      const auto& e = Map.FDrawEntries[static_cast<size_t>(i)];
      MapDrawOps().Draw(e.Kind, *e.Object, 0, 0);
    }
  }
  void DrawWindows() {
    Handler.Hover = nullptr;
    Handler.DrawAll();
  }
  void Present() {
    ShadeMarkedRows800(wb_ScreenPic->Pixels, Back.data(), wb_ScreenPic->Pixels, DayRows.data(), 0, kH, kW * 2, false);
  }
};

// One stage for the whole run: the folder and pictures are made once.
TStage& Stage(int Near) {
  static TStage stage;
  if (stage.Why.empty()) stage.Place(Near);
  return stage;
}

template <class TLayer>
void Measure(benchmark::State& state, int Near, TLayer&& layer) {
  TStage& s = Stage(Near);
  if (!s.Why.empty()) return state.SkipWithError(s.Why.c_str());
  for (int i = 0; i < 3; ++i) layer(s);  // pictures loaded, caches warm
  for (auto _ : state) {
    layer(s);
    benchmark::DoNotOptimize(wb_ScreenPic->Pixels);
    benchmark::ClobberMemory();
  }
}

void WholeFrame(TStage& s) {
  s.DrawGround();
  s.DrawFigures();
  s.DrawWindows();
  s.Present();
}

void BM_Frame(benchmark::State& state) { Measure(state, static_cast<int>(state.range(0)), WholeFrame); }
BENCHMARK(BM_Frame)->Arg(300)->Arg(Twb_ManManager::kSlots)->Unit(benchmark::kMicrosecond);

void BM_Layer_Ground(benchmark::State& state) { Measure(state, 300, [](TStage& s) { s.DrawGround(); }); }
BENCHMARK(BM_Layer_Ground)->Unit(benchmark::kMicrosecond);

void BM_Layer_Figures(benchmark::State& state) {
  Measure(state, static_cast<int>(state.range(0)), [](TStage& s) { s.DrawFigures(); });
}
BENCHMARK(BM_Layer_Figures)->Arg(300)->Arg(Twb_ManManager::kSlots)->Unit(benchmark::kMicrosecond);

void BM_Layer_Windows(benchmark::State& state) { Measure(state, 300, [](TStage& s) { s.DrawWindows(); }); }
BENCHMARK(BM_Layer_Windows)->Unit(benchmark::kMicrosecond);

void BM_Layer_Present(benchmark::State& state) { Measure(state, 300, [](TStage& s) { s.Present(); }); }
BENCHMARK(BM_Layer_Present)->Unit(benchmark::kMicrosecond);

void BM_Baseline_CopyScreen(benchmark::State& state) {
  std::vector<uint16_t> screen(kW * kH, 0x1234), back(kW * kH);
  for (auto _ : state) {
    std::memcpy(back.data(), screen.data(), screen.size() * sizeof(uint16_t));
    benchmark::DoNotOptimize(back.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Baseline_CopyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_Frame/300", "BM_Baseline_CopyScreen"}, {"BM_Frame/2800", "BM_Baseline_CopyScreen"}});
}
