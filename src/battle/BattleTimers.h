#pragma once
// The battle's small timers: the tick timer TGTime on the wall clock (the battle
// clock, the end countdown, the hint counter, each command's button timer and each
// non-player unit's timer), the direct-control record of the own guard, and the
// countdown caption the battle scene shows over a battle.
#include <cstdint>
#include <string>

#include "platform/Clock.h"

class TGTime {
 public:
  TGTime() { Restart(); }
  // Start := now, Step := 1, Counter := 0.
  void Restart();
  // Milliseconds since Start, rounded; 1,000,000 when the wall clock went back past
  // Start. Past the 32-bit range it saturates.
  uint32_t ElapsedMs() const;
  // Start := now; Counter steps on by Step and wraps to 0 on reaching 3000.
  void Tick();

  int32_t Counter = 0;
  int32_t Step = 1;
  uint8_t Spare[12] = {};
  TDateTime Start = 0;
  std::string Caption;
};

// Set when the own guard is put under direct control; nothing in the battle reads
// it back.
class TNpcCtrl {
 public:
  uint8_t Active = 0;
  uint8_t Spare1 = 0;
  uint8_t NpcSlot = 0;
  uint8_t Spare2 = 0;
};

// The floating countdown caption: Start shows it for one second of its timer; the
// battle scene asks IsShowing and GetText each frame.
class TJumpTimeText {
 public:
  TJumpTimeText() { Reset(); }
  void Start(uint8_t kind, int32_t seconds);
  void Reset();
  // False when nothing runs; true for the first second; after it the caption resets.
  bool IsShowing();
  // Kind 1 (the end of a simulated contest) writes its caption; other kinds leave
  // text as it was.
  void GetText(std::string& text) const;

  uint8_t Active = 0;
  uint8_t Kind = 0;
  int32_t Seconds = 0;
  TGTime Timer;
};
