/*
 * Measures elapsed time and puts durations into words. Both stop-watches subtract monotonic
 * readings; the local clock only stamps the creation of TscTime, while TscTime_New also answers
 * from it when it has not been reset. TscTime works in rounds: Start fixes the reference,
 * IsElapsed reports and re-arms, and the next Start begins another round. The duration texts share
 * Split and AddUnit and differ in which units they let through.
 */
#include "engine/util/StopWatch.h"

#include <cmath>
#include <stdexcept>

#include "platform/SysUtils.h"

int64_t NowMs64() {
  // Milliseconds of the local date and time, rounded as the calendar parts are.
  const TDateTimeParts p = DecodeDateTime(Now());
  const TDateTime midnight = EncodeDateTime(p.Year, p.Month, p.Day);
  const int64_t days = static_cast<int64_t>(std::llround(midnight));
  // On 1 January 1900, which is day 2, at 00:01:00.005 this gives 172,800,000 + 60,005 =
  // 172,860,005.
  return days * 86'400'000 + (p.Hour * 3600 + p.Minute * 60 + p.Second) * 1000LL + p.MilliSecond;
}

int64_t ElapsedSince(int64_t start, bool backwards) {
  const int64_t now = NowMs64();
  return backwards ? start - now : now - start;
}

TscTime::TscTime() : FStart(Now()), FStartMono(Clock().MonotonicMs()) {}

uint32_t TscTime::Elapsed() const {
  const uint64_t ms = Clock().MonotonicMs() - FStartMono;
  // 2^32 ms is about 49.7 days; from there on the cast would wrap to a small value.
  if (ms >= 4294967296ull) throw std::range_error("TscTime elapsed out of range");
  return static_cast<uint32_t>(ms);
}

void TscTime::Start() {
  // Until IsElapsed has returned true, further calls leave the reference alone, so repeated calls
  // do not postpone the end of the interval.
  if (FArmed != 1) return;
  FReference = Elapsed();
  FArmed = 0;
}

void TscTime_New::Reset() {
  FStartMs = NowMs64();
  FStartMono = Clock().MonotonicMs();
}

int64_t TscTime_New::Elapsed() const {
  // Never reset (or cleared): as far from the start as the local-time scale goes.
  if (FStartMs == 0) return NowMs64();
  return static_cast<int64_t>(Clock().MonotonicMs() - FStartMono);
}

bool TscTime::IsElapsed(uint32_t n) {
  const uint32_t e = Elapsed();
  if (e < FReference) throw std::overflow_error("TscTime went back");
  if (e - FReference < n) return false;
  // The reference stays, so later calls with the same n go on returning true until Start runs.
  FArmed = 1;
  return true;
}

namespace {
struct TParts {
  int64_t days, hours, minutes, seconds, ms;
};

TParts Split(int64_t milliseconds) {
  const int64_t s = milliseconds / 1000;
  TParts p{};
  p.days = s / 86400;
  p.hours = s % 86400 / 3600;
  p.minutes = s % 3600 / 60;
  p.seconds = s % 60;
  p.ms = milliseconds - (p.days * 86400 + p.hours * 3600 + p.minutes * 60 + p.seconds) * 1000;
  return p;
}

void AddUnit(std::string& text, int64_t value, const char* unit) {
  if (value >= 1) text += IntToStr(value) + unit;
}
}  // namespace

std::string DurationText(int64_t milliseconds, bool showMs) {
  if (milliseconds <= 0) return {};
  const TParts p = Split(milliseconds);
  std::string text;
  AddUnit(text, p.days, "天");
  AddUnit(text, p.hours, "时");
  // 90,061,000 ms gives "1天1时" here and "1天1时1分1秒" in DurationTextFull.
  if (p.days == 0 && p.hours == 0) {
    AddUnit(text, p.minutes, "分");
    AddUnit(text, p.seconds, "秒");
    if (showMs) AddUnit(text, p.ms, "毫秒");
  }
  return text;
}

std::string DurationTextFull(int64_t milliseconds, bool showMs) {
  if (milliseconds <= 0) return {};
  const TParts p = Split(milliseconds);
  std::string text;
  AddUnit(text, p.days, "天");
  AddUnit(text, p.hours, "时");
  AddUnit(text, p.minutes, "分");
  AddUnit(text, p.seconds, "秒");
  if (showMs) AddUnit(text, p.ms, "毫秒");
  return text;
}
