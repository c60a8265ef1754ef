// The client's own frame: the real main form started headless on a demo game folder,
// one frame-timer tick (the manual clock advanced 20 ms, then one pass of the loop)
// timed in the intro stage and in the login stage. Baseline: presenting one blank
// 800x600 frame through the headless host, the least any frame does.
//
// Every steady-state loop also counts heap allocations (global operator new is
// replaced in this binary): a steady frame must allocate nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "engine/Folders.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoGame.h"
#include "CountingAllocator.h"
#include "DemoClientHost.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "platform/Paths.h"
#include "shell/MainForm.h"
#include "shell/stage/StageContext.h"
#include "text/TextUnit.h"

namespace {

constexpr uint32_t kFrameMs = 20;

// The whole client on the headless host and a manual clock, in a fresh game folder
// that is the current folder for the run (the logs are written there).
struct TClient : TDemoClientHost {
  std::unique_ptr<TApplication> app;

  TClient() : TDemoClientHost("wb_bench_frame") {
    if (!ok) return;
    app = std::make_unique<TApplication>();
    app->SetParams({"client", "-r", "uwzf", "-gwsip", "127.0.0.1", "-gwsport", "7000"});
    app->CreateForm<TForm1>();
    ok = StageContext() != nullptr;
    if (!ok) why = "the stage controller was not created";
  }
  ~TClient() {
    if (app) app->DestroyForms();
  }
  void Frame() {
    clock.Advance(kFrameMs);
    app->Step();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
};

// Runs the steady loop, checking that no frame allocates and that frames are presented.
template <typename F>
void SteadyLoop(benchmark::State& state, THostNull& host, F&& frame) {
  for (int i = 0; i < 50; ++i) frame();  // warm-up: caches and buffers reach their size
  const uint64_t probe = gAllocations.load();
  int* probeAllocation = new int(0);
  benchmark::DoNotOptimize(probeAllocation);
  delete probeAllocation;
  if (gAllocations.load() == probe) state.SkipWithError("the allocation counter is not in use");
  const uint64_t presented = host.PresentCount();
  const uint64_t before = gAllocations.load();
  for (auto _ : state) frame();
  const uint64_t allocated = gAllocations.load() - before;
  const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocated) / frames);
  state.counters["presents_per_frame"] =
      benchmark::Counter(static_cast<double>(host.PresentCount() - presented) / frames);
  if (allocated != 0) {
    static std::string why;  // the message must outlive the run
    why = "the steady loop allocated " + std::to_string(static_cast<double>(allocated) / frames) + " times per frame";
    state.SkipWithError(why.c_str());
  }
}

void BM_Baseline_PresentBlank(benchmark::State& state) {
  TManualClock clock;
  THostNull host;
  SetClock(&clock);
  SetHost(&host);
  host.OpenWindow(kScreenPicWidth, kScreenPicHeight, false);
  std::vector<uint16_t> pixels(static_cast<size_t>(kScreenPicWidth) * kScreenPicHeight);
  SteadyLoop(state, host, [&] {
    clock.Advance(kFrameMs);
    host.Present(pixels.data(), kScreenPicWidth, kScreenPicHeight, kScreenPicWidth * 2,
                 Bounds(0, 0, kScreenPicWidth, kScreenPicHeight), {});
  });
  SetHost(nullptr);
  SetClock(nullptr);
}
BENCHMARK(BM_Baseline_PresentBlank)->Unit(benchmark::kMicrosecond);

void BM_Frame_Intro(benchmark::State& state) {
  TClient client;
  if (!client.ok) return state.SkipWithError(client.why.c_str());
  client.Frames(2);
  if (StageContext()->FStage != 0) return state.SkipWithError("not in the intro");
  SteadyLoop(state, client.host, [&] { client.Frame(); });
  if (StageContext()->FStage != 0) state.SkipWithError("the intro ended during the run");
}
BENCHMARK(BM_Frame_Intro)->Unit(benchmark::kMicrosecond);

void BM_Frame_Login(benchmark::State& state) {
  TClient client;
  if (!client.ok) return state.SkipWithError(client.why.c_str());
  client.Frames(2);
  THostEvent key;
  key.Kind = THostEventKind::KeyDown;
  key.Key = VK_SPACE;
  client.host.PushEvent(key);
  client.Frames(2);
  if (StageContext()->FStage != 1) return state.SkipWithError("not in the login stage");
  SteadyLoop(state, client.host, [&] { client.Frame(); });
  if (StageContext()->FStage != 1) state.SkipWithError("the login stage ended during the run");
}
BENCHMARK(BM_Frame_Login)->Unit(benchmark::kMicrosecond);

}  // namespace
