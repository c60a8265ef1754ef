// The world's calendar, run forward between the server's updates, and the daylight
// it gives the map: dark bluish nights, dawn and dusk blended across the hour borders.
#include <algorithm>
#include <array>

#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "world/FightState.h"
#include "scene/SceneStayState.h"

namespace {

// One quarter lasts 75 seconds of real time. Eight make an hour of the game (10 minutes) and 96 a
// day of twelve such hours (2 hours); a month has 30 days and a year 12 months.
constexpr uint32_t kQuarterMs = 75000;
constexpr int32_t kQuartersPerYear = 34560;
constexpr int32_t kQuartersPerMonth = 2880;
constexpr int32_t kQuartersPerDay = 96;

// This table and the three tints are indexed by the game hour, 0 to 11. Light runs from 22 at hour
// 0 to 72 at hour 6; plainly lit scenes use 64.
constexpr std::array<int32_t, 12> kLight{22, 48, 58, 62, 65, 68, 72, 68, 64, 58, 48, 26};
constexpr std::array<int32_t, 12> kRed{0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0, 0};
constexpr std::array<int32_t, 12> kGreen{3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2};
constexpr std::array<int32_t, 12> kBlue{5, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 5};

// The maps daylight falls on whatever their scene kind, as ranges (single maps are
// ranges of one).
struct TMapRange {
  int16_t Low, High;
};
// Both ends of a range belong to it. IsLitMap scans the whole list, so the order of the rows does
// not matter.
constexpr TMapRange kLitMaps[] = {
    {4, 4},         {14, 14},       {20, 24},       {56, 60},       {66, 66},       {88, 88},       {1100, 1100},
    {1200, 1205},   {1300, 1308},   {1400, 1401},   {1500, 1504},   {1510, 1510},   {1600, 1607},   {1615, 1615},
    {1700, 1702},   {1900, 1901},   {2100, 2102},   {2107, 2108},   {2200, 2201},   {2203, 2203},   {2208, 2208},
    {2210, 2217},   {2300, 2305},   {2400, 2402},   {2412, 2414},   {2449, 2450},   {2500, 2501},   {2800, 2803},
    {2806, 2810},   {2851, 2864},   {3100, 3101},   {3103, 3103},   {3200, 3201},   {3300, 3308},   {3400, 3400},
    {3500, 3501},   {3505, 3509},   {3701, 3701},   {3706, 3706},   {3708, 3708},   {3800, 3802},   {3809, 3809},
    {4100, 4100},   {4108, 4109},   {4200, 4202},   {4300, 4302},   {4400, 4400},   {4500, 4501},   {4506, 4506},
    {4600, 4600},   {4802, 4802},   {4901, 4901},   {5100, 5100},   {5200, 5200},   {5301, 5303},   {6100, 6100},
    {6110, 6116},   {6200, 6200},   {6300, 6301},   {6304, 6304},   {6400, 6400},   {6450, 6450},   {7101, 7102},
    {7111, 7114},   {7201, 7201},   {7301, 7301},   {7303, 7303},   {7305, 7305},   {7309, 7309},   {8100, 8106},
    {8132, 8135},   {9601, 9613},   {10100, 10102}, {10200, 10201}, {10300, 10301}, {10307, 10307}, {10309, 10309},
    {10400, 10400}, {10701, 10706}, {21000, 22999},
};

// Lightning: a burst of 30 flashes at most 300 ms apart, then a pause of 38,000 ms
// that ends with the thunder.
constexpr int32_t kLightningBurst = 30;
constexpr uint32_t kLightningPause = 38000;
constexpr int32_t kLightningFlash = 78;

// Packs red from bit 11, green from bit 5 and blue from bit 0, as in a 16-bit 5-6-5 colour. The
// masks are wider than those fields, so the values must stay small, as the tables do: (0, 3, 5)
// gives 96 + 5 = 101.
uint32_t Tint(int32_t r, int32_t g, int32_t b) {
  return (static_cast<uint32_t>(r & 0xFF) << 11) + (static_cast<uint32_t>(g & 0xFF) << 5) +
         static_cast<uint32_t>(b & 0xFF);
}

// (A x (e + 75,000) + B x (75,000 - e)) div 150,000: A weighs from half to whole as e
// runs through the quarter.
int32_t Blend(int32_t a, int32_t b, uint32_t e) {
  // The sum is done in signed 64 bits because q - e would wrap if e, unsigned, passed the quarter;
  // callers also cap e at 75,000. Blend(48, 22, 0) gives 35, and with e = 75,000 it gives 48.
  const int64_t q = kQuarterMs;
  return static_cast<int32_t>((a * (static_cast<int64_t>(e) + q) + b * (q - static_cast<int64_t>(e))) / (2 * q));
}

}  // namespace

void Twb_SceneCtrl::SetGameTime(int32_t Time) {
  // The stored time is rounded down to a multiple of four and the rest is moved into the clock
  // base. Time 1003 is stored as 1000 with a base 225,000 ms in the past, so UpdateClock counts
  // three steps and arrives at 1003 again.
  const int32_t r = Time & 3;
  SessionValue(&TSceneStayState::wb_GameTime) = Time - r;
  FClockBase = wb_NowTime - static_cast<uint32_t>(r) * kQuarterMs;
  UpdateClock();
}

void Twb_SceneCtrl::UpdateClock() {
  const uint32_t elapsed = wb_NowTime - FClockBase;
  // The clock runs at most three quarters past the stored time, then stands still until
  // SetGameTime brings a new one. The unsigned difference above stays right when the millisecond
  // counter wraps.
  const uint32_t steps = std::min<uint32_t>(elapsed / kQuarterMs, 3);
  const uint8_t oldHour = FHour, oldQuarter = FQuarter;
  const int64_t t = static_cast<int64_t>(steps) + SessionValue(&TSceneStayState::wb_GameTime);
  if (t < 0) return;  // the server never sends a negative time
  // Each field counts from 0. For t = 1003 the year and month are 0, the day is 10, and the 43
  // quarters left make hour 5, quarter 3.
  FYear = static_cast<uint16_t>(t / kQuartersPerYear);
  FMonth = static_cast<uint8_t>(t % kQuartersPerYear / kQuartersPerMonth);
  const int64_t d = t % kQuartersPerYear % kQuartersPerMonth;
  FDay = static_cast<uint8_t>(d / kQuartersPerDay);
  FHour = static_cast<uint8_t>(d % kQuartersPerDay / 8);
  FQuarter = static_cast<uint8_t>(d % kQuartersPerDay % 8);
  // The blend time is the hour border next to the present quarter: its start in quarter 0, already
  // past, and its end in quarter 7, still to come. UpdateDaylight measures its distance from this
  // border.
  if (FQuarter == 0) FLightBlendTime = FClockBase + steps * kQuarterMs;
  if (FQuarter == 7) FLightBlendTime = FClockBase + (steps + 1) * kQuarterMs;
  // The hooks run after the whole date is set, and once per change even if several quarters passed
  // since the last call.
  if (FHour != oldHour) OnPeriodHook();
  if (FQuarter != oldQuarter) OnStepHook();
}

bool Twb_SceneCtrl::IsLitMap(int32_t Map) {
  for (const TMapRange& r : kLitMaps)
    if (Map >= r.Low && Map <= r.High) return true;
  return false;
}

void Twb_SceneCtrl::UpdateDaylight() {
  // Daylight falls on the tile maps and the listed maps; other scenes are lit plainly.
  const bool lit = IsLitMap(FMapNo);
  if (FLightning && FLightningTime != 0) {
    const uint32_t since = wb_NowTime - FLightningTime;
    if (FLightningCount >= kLightningBurst) {
      if (since > kLightningPause) {
        PlaySoundEffect("lighten", false);
        FLightningTime = wb_NowTime;
        FLightningCount = 0;
      }
    } else {
      const uint32_t r = static_cast<uint32_t>(Random(300)) + 1;
      if (since > r) {
        if (since >= 301) {
          // A flash frame keeps the light of the frame before.
          FLightningTime = wb_NowTime;
          ShowFlash(kLightningFlash);
          return;
        }
        FLightningTime = wb_NowTime;
        ++FLightningCount;
      }
    }
  }
  const bool battleKind5 = wb_FightState && wb_FightState->FBattleKind == 5;
  // These exceptions win over the list: maps 9601 to 9613 are in kLitMaps, yet get plain light
  // here. A scene of kind 0 needs no entry in the list to have daylight.
  if ((!lit && FSceneKind != 0) || battleKind5 || (FMapNo >= 9601 && FMapNo <= 9613) || FSceneKind == 4 ||
      FSceneKind == 7) {
    FLight = 64;
    FLightTint = 0;
    return;
  }
  const size_t h = FHour % 12;
  if (FQuarter == 0) {
    // e grows from the border on, so the light goes from halfway between the hours to this hour's
    // own value: hour 1 opens at 35, between 22 and 48, and reaches 48. Hour 0 blends with hour
    // 11.
    const uint32_t e = std::min<uint32_t>(wb_NowTime - FLightBlendTime, kQuarterMs);
    const size_t p = h == 0 ? 11 : h - 1;
    FLight = Blend(kLight[h], kLight[p], e);
    FLightTint = Tint(Blend(kRed[h], kRed[p], e), Blend(kGreen[h], kGreen[p], e), Blend(kBlue[h], kBlue[p], e));
  } else if (FQuarter == 7) {
    // Here e shrinks towards the border, so hour 0 ends at the same 35 with which hour 1 opens and
    // the light does not jump. The difference is signed because the clock may wait past the border
    // for the server; the light then holds at halfway.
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

void Twb_SceneCtrl::ShowFlash(int32_t Kind) {
  if (Kind != kLightningFlash) {
    NotBuilt("scene", "flash kind " + IntToStr(Kind));
    return;
  }
  // Paint uses this up on the next frame. It is set, not added to, so two calls before a frame
  // still light just one.
  FFlashFrames = 1;
}
