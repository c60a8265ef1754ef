// The world's calendar, run forward between the server's updates, and the daylight
// it gives the map: dark bluish nights, dawn and dusk blended across the hour borders.
#include <algorithm>
#include <array>

#include "engine/util/FrameClock.h"
#include "scene/SceneCtrl.h"

namespace {

constexpr uint32_t kQuarterMs = 75000;
constexpr int32_t kQuartersPerYear = 34560;
constexpr int32_t kQuartersPerMonth = 2880;
constexpr int32_t kQuartersPerDay = 96;

constexpr std::array<int32_t, 12> kLight{22, 48, 58, 62, 65, 68, 72, 68, 64, 58, 48, 26};
constexpr std::array<int32_t, 12> kRed{0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0};
constexpr std::array<int32_t, 12> kGreen{3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
constexpr std::array<int32_t, 12> kBlue{5, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 5};

uint32_t Tint(int32_t r, int32_t g, int32_t b) {
  return (static_cast<uint32_t>(r & 0xFF) << 11) + (static_cast<uint32_t>(g & 0xFF) << 5) +
         static_cast<uint32_t>(b & 0xFF);
}

// (A x (e + 75,000) + B x (75,000 - e)) div 150,000: A weighs from half to whole as e
// runs through the quarter.
int32_t Blend(int32_t a, int32_t b, uint32_t e) {
  const int64_t q = kQuarterMs;
  return static_cast<int32_t>((a * (static_cast<int64_t>(e) + q) + b * (q - static_cast<int64_t>(e))) / (2 * q));
}

}  // namespace

void Twb_SceneCtrl::SetGameTime(int32_t Time) {
  const int32_t r = Time & 3;
  wb_GameTime = Time - r;
  FClockBase = wb_NowTime - static_cast<uint32_t>(r) * kQuarterMs;
  UpdateClock();
}

void Twb_SceneCtrl::UpdateClock() {
  const uint32_t elapsed = wb_NowTime - FClockBase;
  const uint32_t steps = std::min<uint32_t>(elapsed / kQuarterMs, 3);
  const uint8_t oldHour = FHour, oldQuarter = FQuarter;
  const int64_t t = static_cast<int64_t>(steps) + wb_GameTime;
  if (t < 0) return;  // the server never sends a negative time
  FYear = static_cast<uint16_t>(t / kQuartersPerYear);
  FMonth = static_cast<uint8_t>(t % kQuartersPerYear / kQuartersPerMonth);
  const int64_t d = t % kQuartersPerYear % kQuartersPerMonth;
  FDay = static_cast<uint8_t>(d / kQuartersPerDay);
  FHour = static_cast<uint8_t>(d % kQuartersPerDay / 8);
  FQuarter = static_cast<uint8_t>(d % kQuartersPerDay % 8);
  if (FQuarter == 0) FLightBlendTime = FClockBase + steps * kQuarterMs;
  if (FQuarter == 7) FLightBlendTime = FClockBase + (steps + 1) * kQuarterMs;
  if (FHour != oldHour) OnPeriodHook();
  if (FQuarter != oldQuarter) OnStepHook();
}

void Twb_SceneCtrl::UpdateDaylight() {
  // Daylight falls on the tile maps and the home area; other scenes are lit plainly.
  const bool lit = FMapNo >= 21000 && FMapNo <= 22999;
  if ((!lit && FSceneKind != 0) || (FMapNo >= 9601 && FMapNo <= 9613) || FSceneKind == 4 || FSceneKind == 7) {
    FLight = 64;
    FLightTint = 0;
    return;
  }
  const size_t h = FHour % 12;
  if (FQuarter == 0) {
    const uint32_t e = std::min<uint32_t>(wb_NowTime - FLightBlendTime, kQuarterMs);
    const size_t p = h == 0 ? 11 : h - 1;
    FLight = Blend(kLight[h], kLight[p], e);
    FLightTint = Tint(Blend(kRed[h], kRed[p], e), Blend(kGreen[h], kGreen[p], e), Blend(kBlue[h], kBlue[p], e));
  } else if (FQuarter == 7) {
    const int32_t left = static_cast<int32_t>(FLightBlendTime - wb_NowTime);
    const uint32_t e = left < 0 ? 0 : std::min<uint32_t>(static_cast<uint32_t>(left), kQuarterMs);
    const size_t n = h == 11 ? 0 : h + 1;
    FLight = Blend(kLight[h], kLight[n], e);
    FLightTint = Tint(Blend(kRed[h], kRed[n], e), Blend(kGreen[h], kGreen[n], e), Blend(kBlue[h], kBlue[n], e));
  } else {
    FLight = kLight[h];
    FLightTint = Tint(kRed[h], kGreen[h], kBlue[h]);
  }
}
