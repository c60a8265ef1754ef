#pragma once
// The keep-alive: once logged in, one byte (0xAA) is queued for the server every
// 30 seconds of the system tick count, so an idle connection is not dropped. The
// login-result handler enables it and calls Reset; nothing disables it again.
#include <cstdint>

class TPing {
 public:
  static constexpr uint32_t Interval = 30'000;
  static constexpr unsigned char Message = 0xAA;

  // Disabled.
  TPing() = default;

  // Last send := now.
  void Reset();
  // Queues the keep-alive on wb_Commute (when there is one) when enabled and at
  // least Interval ms have passed since the last send (the difference taken modulo
  // 2^32, so a wrapping tick count is fine). True when the message was queued.
  bool Tick();

  uint32_t FLastSend = 0;
  bool FEnabled = false;
};

extern TPing* wb_Ping;

// Unit set-up and finalisation of the keep-alive object.
void CreatePing();
void FreePing();
