// The memory of a long session: the whole client on the headless host logs in to the
// local game server of the demo scenario (in this process, on the same manual clock),
// walks through the door into the village scene and back, leaves through the system
// menu and is started again, twenty times. The resident memory is read after each
// cycle; the figure is the growth from the second cycle (the first fills the caches
// every later one shares) to the last, and the run fails past 5%.
//
// It reports counters, not a time: run it alone (`build-bench/bench/bench_long_session`,
// in the folder configured with -DWB_BENCH=ON of docs/performance.md).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "DemoSession.h"
#include "devserver/DevServer.h"
#include "devserver/Scenario.h"
#include "engine/Folders.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoGame.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "platform/Paths.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/SysForm.h"
#include "shell/login/LoginForm.h"
#include "shell/stage/StageContext.h"
#include "text/TextUnit.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/OKCancelForm_Big.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "shell/ShellState.h"

namespace {

// Resident memory in KiB, from /proc/self/statm.
int64_t ResidentKiB() {
  long pages = 0, resident = 0;
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return -1;
  const int n = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return n == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

struct TSession : TDemoSession {
  TSession() : TDemoSession("wb_bench_long_session") {}

  // One cycle from the client's start to its end; false (with why) when a step failed.
  bool Cycle() {
    if (!EnterWorld()) return false;
    Frames(5);
    for (const auto& [x, map] : {std::pair{1400, 1305}, std::pair{1000, 1000}}) {
      // The note log lies over the map's lower part: a click there would land on it.
      const bool noted = wb_NoteForm && wb_NoteForm->Visible;
      if (noted) wb_NoteForm->SetVisible(false);
      Click(x - wb_MapCtrl->FViewX, wb_ManManager->FOwnMan->GetY() - wb_MapCtrl->FViewY);
      if (noted) wb_NoteForm->SetVisible(true);
      if (!Until([map = map] { return wb_SceneCtrl->FMapNo == map && wb_SceneCtrl->FAwaitingPlacement == 0; }))
        return Fail("the door did not lead to map " + std::to_string(map));
    }
    Frames(20);
    ClickOn(wb_SysButtons[4]);
    if (!SessionSlot(&TShellState::wb_SysForm) || !SessionSlot(&TShellState::wb_SysForm)->Visible) return Fail("the system menu did not open");
    ClickOn(SessionSlot(&TShellState::wb_SysForm)->FButtons[9]);
    ClickOn(wb_OKCancelForm->OKButton);
    if (!app->Terminated()) return Fail("the client did not end");
    for (int i = 0; i < 50; ++i) server->Step(0);
    return true;
  }
};

void BM_LongSession_ResidentGrowth(benchmark::State& state) {
  for (auto _ : state) {
    TSession session;
    if (!session.server) return state.SkipWithError(session.why.c_str());
    std::vector<int64_t> resident;
    for (int cycle = 0; cycle < 20; ++cycle) {
      if (!session.Cycle()) {
        static std::string why;
        why = "cycle " + std::to_string(cycle + 1) + ": " + session.why;
        return state.SkipWithError(why.c_str());
      }
      resident.push_back(ResidentKiB());
    }
    const double second = static_cast<double>(resident[1]), last = static_cast<double>(resident.back());
    const double growth = second > 0 ? (last - second) * 100.0 / second : 0;
    state.counters["rss_second_kib"] = second;
    state.counters["rss_last_kib"] = last;
    state.counters["growth_percent"] = growth;
    if (growth > 5.0) {
      static std::string why;
      why = "the resident memory grew by " + std::to_string(growth) + "% from the second cycle to the last";
      state.SkipWithError(why.c_str());
    }
  }
}
BENCHMARK(BM_LongSession_ResidentGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
