/*
 * Moves the reels and the lever by the clock, one step at most per call, so the caller has to call
 * every frame.
 */
#include "features/mall/LabaReels.h"

void TLabaReel::Reset() {
  Offset = 5;
  Count = 1;
  Interval = 40;
  Symbol = 0;
  StepSize = 5;
  Stopped = false;
}

void TLabaReel::Step(uint32_t Now) {
  if (Stopped || Now - LastStep <= Interval) return;
  const int32_t offset = Offset + StepSize;
  // An offset of exactly 120 is kept; the next step wraps it to 0 and counts a symbol. Stopping is
  // tested only there, so a reel rests on a whole picture.
  if (offset > kSymbolHeight) {
    Offset = 0;
    ++Count;
    Symbol = Symbol >= 8 ? 0 : static_cast<uint8_t>(Symbol + 1);
    if (Count >= Target) Stopped = true;
  } else {
    Offset = static_cast<uint8_t>(offset);
  }
  StepSize = LabaStepSize(Count);
  LastStep = Now;
}

uint8_t LabaStepSize(uint16_t Count) {
  if ((Count >= 1 && Count <= 3) || (Count >= 51 && Count <= 54)) return 10;
  if ((Count >= 4 && Count <= 6) || (Count >= 48 && Count <= 50)) return 20;
  if ((Count >= 7 && Count <= 9) || (Count >= 45 && Count <= 47)) return 30;
  if ((Count >= 10 && Count <= 12) || (Count >= 42 && Count <= 44)) return 40;
  return 50;
}

uint8_t TLabaLever::TickIdle(uint32_t Now) {
  if (Now - LastTime > kTick) {
    Frame = Frame == 0 ? 1 : 0;
    LastTime = Now;
  }
  return Frame == 0 ? 0 : 4;
}

// From frame 0 the pull shows 1, 2, 3, 3, 2, 1, 0 and then sets Done.
uint8_t TLabaLever::TickActive(uint32_t Now) {
  if (Now - LastTime > kTick && !Done) {
    if (Frame < 4) ++Frame;
    if (Frame > 3 && Countdown > 0) --Countdown;
    if (Countdown == 0) Done = true;
    LastTime = Now;
  }
  return Frame <= 3 ? Frame : Countdown;
}
