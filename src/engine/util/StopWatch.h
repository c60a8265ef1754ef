#pragma once
// Millisecond stop-watches used by many windows and feature controllers, the
// local-time millisecond scale, and duration texts.
#include <cstdint>
#include <string>

#include "platform/Clock.h"

// Milliseconds on the local-time scale: whole days since 30 December 1899 of the
// local date x 86,400,000 plus the milliseconds of the day.
int64_t NowMs64();
// NowMs64() - start, or start - NowMs64() when backwards.
int64_t ElapsedSince(int64_t start, bool backwards);

// An interval timer: Start takes a reference when armed, IsElapsed reports whether n
// ms have passed since it and re-arms. It keeps the date and time of its creation,
// but measures on the monotonic clock, so that a change of the wall clock never runs
// it backwards or makes it jump.
class TscTime {
 public:
  TscTime();
  // Milliseconds since creation; 2^32 or more raises std::range_error.
  uint32_t Elapsed() const;
  void Start();
  // Raises std::overflow_error if the time ever were below the reference.
  bool IsElapsed(uint32_t n);

  TDateTime FStart;
  uint32_t FReference = 0;
  uint8_t FArmed = 1;

 private:
  uint64_t FStartMono;
};

// A stop-watch that counts as long elapsed while new or cleared. Reset stamps the
// local-time scale in FStartMs and measures from then on the monotonic clock.
class TscTime_New {
 public:
  void Clear() { FStartMs = 0; }
  void Reset();
  int64_t Elapsed() const;
  bool IsElapsed(uint32_t n) const {
    const int64_t e = Elapsed();
    return e >= 0 && e >= static_cast<int64_t>(n);
  }

  int64_t FStartMs = 0;

 private:
  uint64_t FStartMono = 0;
};

// "1天1时" style texts: DurationText keeps the largest units only, DurationTextFull
// every non-zero unit. Zero or negative durations give "".
std::string DurationText(int64_t milliseconds, bool showMs);
std::string DurationTextFull(int64_t milliseconds, bool showMs);
