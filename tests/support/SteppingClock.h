#pragma once
// A manual clock whose wall time can be set apart from its monotonic count: the
// stop-watches must measure on the one and never follow jumps of the other.
#include <cstdint>

#include "platform/Clock.h"

class TSteppingClock final : public IClock {
 public:
  uint32_t TickCount() override { return static_cast<uint32_t>(FMono); }
  uint64_t MonotonicMs() override { return FMono; }
  TDateTime Now() override { return FWall; }
  void Sleep(uint32_t ms) override { Advance(ms); }
  void Advance(uint64_t ms) {
    FMono += ms;
    FWall += static_cast<double>(ms) / 86'400'000.0;
  }
  void StepWall(double days) { FWall += days; }

 private:
  uint64_t FMono = 5'000'000;
  TDateTime FWall = EncodeDateTime(2024, 3, 1, 12, 0, 0);
};

