#pragma once
// The keep-alive: once logged in, one byte (0xAA) is queued for the server every
// 30 seconds of the system tick count, so an idle connection is not dropped. The
// login-result handler enables it and calls Reset; nothing disables it again.
#include <cstdint>
#include <functional>
#include <string>

class TPing {
 public:
  static constexpr uint32_t Interval = 30'000;
  static constexpr unsigned char Message = 0xAA;

  // Queues one outgoing message (first byte = its code).
  using TSender = std::function<void(const std::string&)>;

  // Disabled. Without a sender the message goes to wb_Commute's send queue.
  explicit TPing(TSender sender = nullptr);

  // Last send := now.
  void Reset();
  // Queues the keep-alive when enabled and at least Interval ms have passed since the
  // last send (the difference taken modulo 2^32, so a wrapping tick count is fine).
  // True when the message was queued.
  bool Tick();

  uint32_t FLastSend = 0;
  bool FEnabled = false;

 private:
  TSender FSender;
};

extern TPing* wb_Ping;

// Unit set-up and finalisation of the keep-alive object.
void CreatePing();
void FreePing();
