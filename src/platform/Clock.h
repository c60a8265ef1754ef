#pragma once
// Time as the client sees it: a 32-bit millisecond tick count that wraps, the local
// date and time as a day count (TDateTime), and Sleep. The real clock reads the
// monotonic and wall clocks; the manual clock is stepped by tests and by the
// headless host, and its Sleep advances it instead of waiting.
#include <cstdint>

// Days since 1899-12-30, fraction = time of day: the date-time of the game's files
// and messages.
using TDateTime = double;

class IClock {
 public:
  virtual ~IClock() = default;
  // Milliseconds since an arbitrary start; wraps at 32 bits like GetTickCount.
  virtual uint32_t TickCount() = 0;
  // Milliseconds on a 64-bit monotonic count (never wraps).
  virtual uint64_t MonotonicMs() = 0;
  // Local date and time.
  virtual TDateTime Now() = 0;
  virtual void Sleep(uint32_t ms) = 0;
};

class TRealClock final : public IClock {
 public:
  TRealClock();
  uint32_t TickCount() override;
  uint64_t MonotonicMs() override;
  TDateTime Now() override;
  void Sleep(uint32_t ms) override;

 private:
  uint64_t FStartMs;
};

class TManualClock final : public IClock {
 public:
  // Starts at the given local date and time and tick count.
  explicit TManualClock(TDateTime start = 46000.5, uint64_t startTick = 1'000'000);
  uint32_t TickCount() override { return static_cast<uint32_t>(FMs); }
  uint64_t MonotonicMs() override { return FMs; }
  TDateTime Now() override { return FStart + static_cast<double>(FMs - FStartTick) / 86'400'000.0; }
  void Sleep(uint32_t ms) override { FMs += ms; }
  void Advance(uint64_t ms) { FMs += ms; }

 private:
  TDateTime FStart;
  uint64_t FStartTick;
  uint64_t FMs;
};

// The process-wide clock; the real one unless a host or test installs another.
IClock& Clock();
// Installs a clock (not owned); nullptr restores the real clock.
void SetClock(IClock* clock);

inline uint32_t GetTickCount() { return Clock().TickCount(); }
inline TDateTime Now() { return Clock().Now(); }
inline void Sleep(uint32_t ms) { Clock().Sleep(ms); }

// Calendar helpers over TDateTime.
TDateTime EncodeDateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int ms = 0);
struct TDateTimeParts {
  int Year, Month, Day, Hour, Minute, Second, MilliSecond, DayOfWeek;  // DayOfWeek 1 = Sunday
};
TDateTimeParts DecodeDateTime(TDateTime t);
