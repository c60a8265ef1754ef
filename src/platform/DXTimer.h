#pragma once
// The frame timer: fired from the application's idle loop once its interval has
// passed on the clock. LagCount is the number of whole intervals since the last tick.
#include <cstdint>
#include <functional>

class TDXTimer {
 public:
  TDXTimer() = default;
  ~TDXTimer();
  TDXTimer(const TDXTimer&) = delete;
  TDXTimer& operator=(const TDXTimer&) = delete;

  void SetEnabled(bool enabled);
  bool Enabled() const { return FEnabled; }
  void SetInterval(uint32_t ms) { FInterval = ms == 0 ? 1 : ms; }
  uint32_t Interval() const { return FInterval; }
  // Counts the frames of the main loop (the frame limit of --frames).
  bool CountsFrames = false;

  std::function<void(int lagCount)> OnTimer;

  // Milliseconds until the next tick is due (0 when due now).
  uint32_t TimeToNextTick(uint32_t now) const;
  // Fires when due; true when it fired.
  bool FireIfDue(uint32_t now);

 private:
  bool FEnabled = false;
  uint32_t FInterval = 20;
  uint32_t FLastTick = 0;
};
