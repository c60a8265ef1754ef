// The frame of a client standing on the meadow: the whole client on the headless host,
// logged in as demo / demo1 against the local game server of the demo scenario (in
// this process, on the same manual clock), stands still with the pointer off the map
// while it snows at night and the figures idle; each iteration is one 20 ms frame of
// the client (its input, the scene's step, the composition and the flip). With its
// shows (the argument 1) the scenario's timed shows run as well: the sky lanterns'
// glows, the light overlays and the firework show from five seconds in, the frames
// measured from six seconds in. The counter presented_share is the share of the
// frame's pixels the flip handed to the host, a frame on average.
//
// Run it alone, pinned (`taskset -c 6,7 build-bench/bench/bench_meadow_frame`); the
// time of a frame is the client's processor time of it standing, the figure that
// scripts/meadow-cpu reads from a real window as a share of a core.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "DemoSession.h"

namespace {

struct TMeadow : TDemoSession {
  explicit TMeadow(bool shows)
      : TDemoSession(shows ? "wb_bench_meadow_shows" : "wb_bench_meadow", [shows](TScenario& s) {
          if (!shows) return;
          // Only the shows of the scheduled takeovers: no box or table opens over the map.
          const bool on = s.Effects.Shows;
          const std::string firework = s.Effects.Firework;
          DropScheduledEvents(s);
          s.ScheduledEvents = true;
          s.Effects.Shows = on;
          s.Effects.Firework = firework;
        }) {}
};

// The frames, out of line so that a profiler can count them alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*StandFrames*').
[[gnu::noinline]] void StandFrames(TDemoSession& s, int n) { s.Frames(n); }

void BM_MeadowFrame(benchmark::State& state) {
  const bool shows = state.range(0) != 0;
  TMeadow meadow(shows);
  if (!meadow.server) return state.SkipWithError(meadow.why.c_str());
  if (!meadow.EnterWorld()) return state.SkipWithError(meadow.why.c_str());
  // The pointer off the map, then six seconds: the entry's boxes and the first shows.
  meadow.Push(THostEventKind::MouseMove, 799, 0);
  meadow.Frames(300);
  double pixels = 0;
  for (auto _ : state) {
    const uint64_t presents = meadow.host.PresentCount();
    StandFrames(meadow, 1);
    if (meadow.host.PresentCount() == presents) continue;
    for (const TRect& part : meadow.host.PresentedParts()) pixels += static_cast<double>(part.Width()) * part.Height();
  }
  state.counters["presented_share"] = pixels / (800.0 * 600.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MeadowFrame)->ArgName("shows")->Arg(0)->Arg(1)->Iterations(500)->Unit(benchmark::kMicrosecond);

}  // namespace
