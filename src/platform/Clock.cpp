/*
 * Supplies the process-wide clock and converts between calendar dates and TDateTime. Clock hands
 * out the installed clock or, when there is none, the real one, which reads the steady clock for
 * ticks and the system clock for the date. EncodeDateTime and DecodeDateTime both go through a day
 * count from 1970-01-01, shifted by kUnixEpochDays.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace {
uint64_t SteadyMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Years are counted from March, so the leap day falls at the end, and are grouped in eras of 400
// years or 146097 days. 1970-01-01 becomes day 306 of year 1969 in era 4: 584388 + 135080 - 719468
// = 0.
int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months run from March as 0, so 10 and 11 are January and February and belong to the next
  // calendar year.
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

// 1899-12-30 is day 0 of TDateTime; 1970-01-01 is day 25569.
constexpr int64_t kUnixEpochDays = 25569;

TRealClock gRealClock;
IClock* gClock = nullptr;
}  // namespace

TRealClock::TRealClock() : FStartMs(SteadyMs()) {}

uint32_t TRealClock::TickCount() { return static_cast<uint32_t>(MonotonicMs()); }

// Counts from 1,000,000 at construction; TickCount keeps the low 32 bits of this.
uint64_t TRealClock::MonotonicMs() { return SteadyMs() - FStartMs + 1'000'000; }

TDateTime TRealClock::Now() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  localtime_r(&secs, &local);
  return EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                        local.tm_min, local.tm_sec, static_cast<int>(ms % 1000));
}

void TRealClock::Sleep(uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

TManualClock::TManualClock(TDateTime start, uint64_t startTick)
    : FStart(start), FStartTick(startTick), FMs(startTick) {}

IClock& Clock() { return gClock ? *gClock : static_cast<IClock&>(gRealClock); }

void SetClock(IClock* clock) { gClock = clock; }

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second, int ms) {
  const int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                       kUnixEpochDays;
  // Hours beyond the day carry over: hour 24 adds exactly 1.0.
  return static_cast<double>(days) +
         (hour * 3'600'000.0 + minute * 60'000.0 + second * 1000.0 + ms) / 86'400'000.0;
}

TDateTimeParts DecodeDateTime(TDateTime t) {
  // Round to the millisecond first so that 0.999999 of a day does not become 23:59:59.999 + drift.
  const int64_t totalMs = static_cast<int64_t>(std::llround(t * 86'400'000.0));
  int64_t days = totalMs / 86'400'000;
  int64_t msOfDay = totalMs % 86'400'000;
  // Division truncates toward zero, but the time of day must count forward from midnight: -0.75
  // gives -64800000 ms, which becomes day -1 at 06:00.
  if (msOfDay < 0) {
    msOfDay += 86'400'000;
    --days;
  }
  TDateTimeParts p{};
  CivilFromDays(days - kUnixEpochDays, p.Year, p.Month, p.Day);
  p.Hour = static_cast<int>(msOfDay / 3'600'000);
  p.Minute = static_cast<int>(msOfDay / 60'000 % 60);
  p.Second = static_cast<int>(msOfDay / 1000 % 60);
  p.MilliSecond = static_cast<int>(msOfDay % 1000);
  // 1899-12-30 was a Saturday (7).
  p.DayOfWeek = static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;
  return p;
}
