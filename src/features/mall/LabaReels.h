#pragma once
// The event slot machine's moving parts: three reels that scroll their prize pictures
// down, speeding up and slowing down, until each has passed its target count; and the
// lever at the window's edge, which nods while the machine waits and is pulled once a
// spin starts. Times are the frame clock's milliseconds.
#include <array>
#include <cstdint>

struct TLabaReel {
  static constexpr int32_t kSymbolHeight = 120;
  // Position i of the reel shows prize cell Order[i].
  std::array<uint8_t, 9> Order{};
  uint8_t Symbol = 0;
  uint8_t Offset = 5;
  uint8_t StepSize = 5;
  uint8_t Interval = 40;
  uint16_t Count = 1;
  uint8_t Target = 0;
  bool Stopped = false;
  uint32_t LastStep = 0;

  // Back to the first symbol at rest (the order stays).
  void Reset();
  // One step when more than the interval has passed and the reel has not stopped.
  void Step(uint32_t Now);
  // The prize cell shown at the reel's current symbol and the one entering from above.
  uint8_t Cell() const { return Order[Symbol]; }
  uint8_t NextCell() const { return Order[Symbol >= 8 ? 0 : Symbol + 1]; }
};

// The pixels a step moves after Count symbols: fast in the middle of the run, slow at
// both ends.
uint8_t LabaStepSize(uint16_t Count);

struct TLabaLever {
  static constexpr uint32_t kTick = 150;
  uint8_t Frame = 0;
  uint8_t Countdown = 4;
  uint32_t LastTime = 0;
  bool Done = false;

  void Reset() {
    Frame = 0;
    Countdown = 4;
    Done = false;
  }
  // The frame to draw: while waiting, 0 and 4 in turn; while pulled, up to 3 and back.
  uint8_t TickIdle(uint32_t Now);
  uint8_t TickActive(uint32_t Now);
};
