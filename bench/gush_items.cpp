// Items flying out over the map at their cap: one 50 ms step of TTol_GushItemMrg.Update
// with 1,999 flights in the air (landed ones flying again at once), against the same
// closed-form step over a plain array of flight structs, refilled the same way.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "platform/Types.h"
#include "scene/Tol_GushItemMrg.h"

namespace {

constexpr int kItems = TTol_GushItemMrg::kMaxItems;
constexpr int kStartX = 5000, kStartY = 5000;

// A target 200 .. 1,199 pixels from the start in any direction.
void Target(int& x, int& y) {
  // The angle is drawn in tenths of a degree, so a draw of 900 gives pi / 2. With a radius of at
  // most 1,199 both coordinates stay within 3,801 .. 6,199, which fits the unsigned 16-bit fields
  // of a record.
  const double a = Random(3600) * std::numbers::pi / 1800;
  const int r = 200 + Random(1000);
  x = kStartX + static_cast<int>(r * std::cos(a));
  y = kStartY + static_cast<int>(r * std::sin(a));
}

// Builds a 5-byte head (a zero byte and the start point) followed by 9 bytes an item, so n = 2
// gives 23 bytes and n = 0 the head alone.
std::string Records(int n) {
  std::string p;
  const auto u16 = [&](int v) {
    p.push_back(static_cast<char>(v & 0xFF));
    p.push_back(static_cast<char>(v >> 8 & 0xFF));
  };
  p.push_back(0);
  u16(kStartX);
  u16(kStartY);
  for (int i = 0; i < n; ++i) {
    int x, y;
    Target(x, y);
    u16(1 + i % 50);
    u16(0);
    p.push_back(0);
    u16(x);
    u16(y);
  }
  return p;
}

void BM_GushItemMrg(benchmark::State& state) {
  wb_NowTime = 1'000'000;
  SetRandSeed(1);
  TTol_GushItemMrg mgr;
  mgr.AddFromMessage(Records(kItems));
  // Payloads of every size a refill may need, made before the timing.
  std::vector<std::string> refills;
  // The index equals the number of records inside, so the idle count picks its payload directly;
  // index 0 is there only to keep the two aligned.
  for (int n = 0; n <= kItems; ++n) refills.push_back(Records(n));
  int64_t landed = 0;
  for (auto _ : state) {
    wb_NowTime += 50;
    mgr.Update();
    int idle = 0;
    for (int i = 0; i < mgr.SlotCount; ++i) idle += mgr.Slots[static_cast<size_t>(i)]->InUse ? 0 : 1;
    landed += idle;
    if (idle > 0) mgr.AddFromMessage(refills[static_cast<size_t>(idle)]);
  }
  state.counters["landed/step"] = benchmark::Counter(static_cast<double>(landed) / std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_GushItemMrg)->Unit(benchmark::kMicrosecond);

// The same flights as plain structs: start, arc and step written out once.
struct TFlight {
  int X, Y, H, Sx, Sy, Tx, Ty, Dist, Speed, Half, Peak, SignX, SignY;
  double Arc, Slope, Angle;
  uint32_t T0, Step;
  bool Arrived, InUse;
};

// A target nearer than 5 pixels counts as arrived at once and leaves Dist, Half and Arc unfit as
// divisors; StepFlight returns on Arrived before it divides by them.
void Start(TFlight& f, int tx, int ty, uint32_t now) {
  f = TFlight{};
  f.X = f.Sx = kStartX;
  f.Y = f.Sy = kStartY;
  f.Tx = tx;
  f.Ty = ty;
  f.InUse = true;
  f.T0 = f.Step = now;
  const int64_t dx = tx - f.Sx, dy = ty - f.Sy;
  f.Dist = static_cast<int>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  if (f.Dist < 5) {
    f.Arrived = true;
    return;
  }
  f.Speed = 50 + Random(f.Dist);
  f.Half = static_cast<int>(std::nearbyint(f.Dist / 2.0));
  f.Peak = -50 - Random(100);
  // Scales the height parabola to be 0 at both ends and Peak in the middle: Half 200 and Peak -100
  // give Arc 400, so d = 0 yields 40000 / 400 - 100 = 0 and d = 200 yields -100.
  f.Arc = -(static_cast<double>(f.Half) * f.Half) / f.Peak;
  f.SignX = dx < 0 ? -1 : 1;
  f.SignY = dy > 0 ? -1 : 1;
  f.Slope = dx != 0 ? static_cast<double>(-dy) / std::abs(static_cast<double>(dx)) : 0;
  f.Angle = dx != 0 ? std::atan(static_cast<double>(-dy) / static_cast<double>(dx)) : std::numbers::pi / 2;
}

void StepFlight(TFlight& f, uint32_t now) {
  if (now - f.Step < 50) return;
  f.Step = now;
  if (f.Arrived) return;
  // Distance comes from the time since launch, not from the last step, so truncation never adds
  // up: speed 130 gives 6 pixels after 50 ms and 13 after 100.
  const double d = std::trunc(static_cast<double>(f.Speed) * (now - f.T0) / 1000.0);
  const double c = std::cos(f.Angle);
  const int xo = static_cast<int>(std::nearbyint(c * f.SignX * d));
  // A cosine of 0.5 or less rounds to 0, and y then moves by the full distance. This also carries
  // vertical flights, whose Slope of 0 would hold y still.
  const int yo = std::nearbyint(c) == 0
                     ? static_cast<int>(std::nearbyint(f.SignY * d))
                     : static_cast<int>(std::nearbyint(std::cos(((2 * d / f.Dist) - 1) * std::numbers::pi / 8) * c *
                                                       f.Slope * d));
  f.X = f.Sx + xo;
  f.Y = f.Sy - yo;
  f.H = static_cast<int>(std::trunc((d - f.Half) * (d - f.Half) / f.Arc + f.Peak));
  // A negative product means the target was passed on that axis: flying right to 5300, x = 5304
  // gives -4. Landing exactly on it is not yet arrival.
  if (f.SignX * (f.Tx - f.X) < 0 || f.SignY * (f.Y - f.Ty) < 0) {
    f.X = f.Tx;
    f.Y = f.Ty;
    f.H = 0;
    f.Arrived = true;
  }
}

void BM_FlightArray(benchmark::State& state) {
  uint32_t now = 1'000'000;
  SetRandSeed(1);
  std::vector<TFlight> flights(kItems);
  // Targets made before the timing, as the manager's refill payloads are.
  std::vector<TPoint> targets(kItems);
  for (TPoint& t : targets) Target(t.X, t.Y);
  for (size_t i = 0; i < flights.size(); ++i) Start(flights[i], targets[i].X, targets[i].Y, now);
  int64_t landed = 0;
  for (auto _ : state) {
    now += 50;
    for (TFlight& f : flights) {
      StepFlight(f, now);
      if (f.Arrived) f.InUse = false;
    }
    // Restarting at the current time makes the next step exactly 50 ms later, enough to pass the
    // interval check in StepFlight.
    for (size_t i = 0; i < flights.size(); ++i) {
      if (flights[i].InUse) continue;
      ++landed;
      Start(flights[i], targets[i].X, targets[i].Y, now);
    }
  }
  state.counters["landed/step"] = benchmark::Counter(static_cast<double>(landed) / std::max<int64_t>(state.iterations(), 1));
}
BENCHMARK(BM_FlightArray)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_GushItemMrg", "BM_FlightArray"}}); }
