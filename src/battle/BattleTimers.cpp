/*
 * Times intervals on the wall clock and drives a caption that ends itself: IsShowing resets the
 * caption once its second has passed, so asking changes state, and GetText then finds kind 0 and
 * leaves the text alone.
 */
#include "battle/BattleTimers.h"

#include <cmath>

#include "engine/util/StopWatch.h"

void TGTime::Restart() {
  Start = Now();
  Step = 1;
  Counter = 0;
}

uint32_t TGTime::ElapsedMs() const {
  const TDateTime now = Now();
  if (now < Start) return 1'000'000;  // the wall clock was set back
  // TDateTime counts days, and a day has 86,400,000 milliseconds.
  const double ms = std::round((now - Start) * 86'400'000.0);
  return ms >= 4294967295.0 ? 4294967295u : static_cast<uint32_t>(ms);
}

void TGTime::Tick() {
  Start = Now();
  Counter += Step;
  // Only landing exactly on 3000 wraps, which the default step of 1 does.
  if (Counter == 3000) Counter = 0;
}

void TJumpTimeText::Start(uint8_t kind, int32_t seconds) {
  Active = 1;
  Kind = kind;
  Seconds = seconds;
  Timer.Restart();
}

void TJumpTimeText::Reset() {
  Active = 0;
  Kind = 0;
  Seconds = 0;
  Timer.Restart();
}

bool TJumpTimeText::IsShowing() {
  if (Seconds <= 0 || Kind == 0 || Active != 1) return false;
  if (Timer.ElapsedMs() <= 1000) return true;
  Reset();
  return false;
}

void TJumpTimeText::GetText(std::string& text) const {
  if (Kind != 1) return;
  text = "模拟比武再过 " + DurationText(static_cast<int64_t>(Seconds) * 1000, false) + " 即将结束";
}
