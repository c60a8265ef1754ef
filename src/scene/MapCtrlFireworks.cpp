// The map view's firework show: groups of sparks launched wave after wave at fixed
// points of the screen, aged once a tick and drawn in the overlay pass. A show ends
// by itself at the first tick that finds no group alive.
#include <array>

#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"

namespace {

// By spark kind 1..5.
constexpr std::array<uint16_t, 5> kSparksPerGroup{30, 30, 30, 40, 30};
// By size class 1..5.
constexpr std::array<int8_t, 5> kSpread{10, 20, 5, 1, 1};

struct TLaunchPoint {
  int32_t X, Y;
};
// By wave count mod 5.
constexpr std::array<TLaunchPoint, 5> kLaunchPoints{{{100, 100}, {600, 250}, {300, 150}, {530, 380}, {350, 300}}};

// A launched group's counter starts at 1 and rises by one a tick, so its sparks get the steps 1 to
// 99; the tick that finds 100 moves nothing and frees the group.
constexpr int16_t kExpired = 100;

bool OneToFive(int32_t V) { return V >= 1 && V <= 5; }

}  // namespace

Twb_MapCtrl::Twb_MapCtrl() {
  FFireworks.LastWaveTime = wb_NowTime;
  ResetWeddingFlight();
}

// Fills the first group whose Kind is 0; with every group taken, the launch is dropped silently.
// Adding the view origin turns the screen point into map pixels, which is why drawing hands that
// origin to each spark again.
void Twb_MapCtrl::AddFireworks(int32_t ScreenX, int32_t ScreenY, int32_t Kind, int32_t SizeClass) {
  // The tables have five entries each; anything else is a caller's slip.
  if (!OneToFive(Kind) || !OneToFive(SizeClass)) return;
  TFireworkShow& f = FFireworks;
  for (size_t i = 0; i < TFireworkShow::kGroups; ++i) {
    TFireworkGroup& g = f.Groups[i];
    if (g.Kind != 0) continue;
    g.Kind = static_cast<uint8_t>(Kind);
    g.SparkCount = kSparksPerGroup[static_cast<size_t>(Kind - 1)];
    g.Spread = kSpread[static_cast<size_t>(SizeClass - 1)];
    g.Fixed = 5;
    g.Sparks.clear();
    g.Sparks.reserve(g.SparkCount);
    const int32_t x = FViewX + ScreenX, y = FViewY + ScreenY;
    for (uint16_t j = 0; j < g.SparkCount; ++j) {
      auto spark = std::make_unique<TOzm_Fire>(static_cast<uint8_t>(Kind), x, y, static_cast<uint8_t>(SizeClass));
      spark->FSpeed += spark->FSpeedAdd;
      const int32_t lift = spark->FLift + Random(g.Spread) - (spark->FMode != 0 ? 10 : 0);
      spark->FLift = static_cast<int16_t>(lift);
      g.Sparks.push_back(std::move(spark));
    }
    // The counter brings the group to life: StepFireworks and DrawFireworks both pass over a group
    // whose counter is below 1.
    f.Counters[i] = 1;
    return;
  }
}

void Twb_MapCtrl::StepFireworks() {
  TFireworkShow& f = FFireworks;
  if (!f.On || f.WaveCount < 1) return;
  bool allIdle = true;
  for (size_t i = 0; i < TFireworkShow::kGroups; ++i) {
    int16_t& counter = f.Counters[i];
    TFireworkGroup& g = f.Groups[i];
    if (counter <= 0) continue;
    allIdle = false;
    if (counter < kExpired) {
      if (g.Kind == 0) continue;
      for (auto& spark : g.Sparks) spark->Step(counter);
      ++counter;
    } else if (g.Kind != 0) {
      // Kind 0 hands the group back to AddFireworks. The group has already cleared allIdle in this
      // tick, so the show ends at the following tick at the earliest.
      g.Sparks.clear();
      g.Kind = 0;
      counter = 0;
    }
  }
  if (allIdle) f.On = 0;
}

void Twb_MapCtrl::DrawFireworks() {
  const TFireworkShow& f = FFireworks;
  for (size_t i = 0; i < TFireworkShow::kGroups; ++i) {
    const int16_t counter = f.Counters[i];
    const TFireworkGroup& g = f.Groups[i];
    if (counter < 1 || counter >= kExpired || g.Kind == 0) continue;
    for (const auto& spark : g.Sparks) spark->Draw(FViewX, FViewY);
  }
}

void Twb_MapCtrl::LaunchShowWave() {
  TFireworkShow& f = FFireworks;
  if (f.OpeningPending) {
    AddFireworks(kLaunchPoints[0].X, kLaunchPoints[0].Y, 5, 2);
    f.OpeningPending = 0;
    return;
  }
  const int32_t r = 1 + Random(5);
  const int32_t i = f.WaveCount % 5;
  static constexpr std::array<int32_t, 5> kKinds{5, 2, 3, 1, 4};
  // The remainder takes the sign of WaveCount, so a negative one is lifted back into the tables:
  // -1 becomes 4. Wave 7 gives index 2, hence the point (300, 150), kind 3 and the random size;
  // index 0 keeps size 2.
  const int32_t index = i < 0 ? i + 5 : i;
  const TLaunchPoint& p = kLaunchPoints[static_cast<size_t>(index)];
  AddFireworks(p.X, p.Y, kKinds[static_cast<size_t>(index)], index == 0 ? 2 : r);
}

void Twb_MapCtrl::LaunchStyledWave(uint8_t Style) {
  const TFireworkShow& f = FFireworks;
  int32_t a = 2, b = 3;
  if (Style == 2) a = 4, b = 5;
  if (Style == 3) a = 1, b = 4;
  const int32_t i = f.WaveCount % 5;
  const int32_t index = i < 0 ? i + 5 : i;
  const TLaunchPoint& p = kLaunchPoints[static_cast<size_t>(index)];
  // Style 2 at wave 8 gives index 3, so kind 5 goes up at (530, 380); indices 0 to 2 would take
  // kind 4.
  AddFireworks(p.X, p.Y, index <= 2 ? a : b, 2);
}

void Twb_MapCtrl::RunFireworkShow() {
  TFireworkShow& f = FFireworks;
  if (f.On && f.WaveCount < TFireworkShow::kLastWave) {
    if (f.Style >= 1 && f.Style <= 3)
      LaunchStyledWave(f.Style);
    else
      LaunchShowWave();
    // The wave count, and with it the launch point, moves on only after the interval. At kLastWave
    // launching stops, but living groups are still drawn until StepFireworks clears On.
    if (wb_NowTime - f.LastWaveTime > TFireworkShow::kWaveInterval) {
      ++f.WaveCount;
      f.LastWaveTime = wb_NowTime;
    }
  }
  if (f.On) DrawFireworks();
}
