#pragma once
// The frame clock: milliseconds since shortly before the program started, written
// into wb_NowTime once at the start of every frame tick. Every short timed rule of the
// client (button looks, hint delays, the send throttle) compares against it.
#include <cstdint>

extern uint32_t wb_NowTime;

// Whether more than Interval ms of the frame clock have gone by since Stamp.
inline bool TimePassed(uint32_t Stamp, uint32_t Interval) { return wb_NowTime - Stamp > Interval; }

// Sets the start instant `ms` milliseconds before now (the main form passes 432,000).
void SetFrameClockStart(uint32_t msBeforeNow);
// Milliseconds since the start instant; 1000 when not later than it.
uint32_t GetNowTime();
