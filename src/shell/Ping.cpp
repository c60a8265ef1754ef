/*
 * Holds the single TPing, with wb_Ping as a plain pointer to it; Tick restarts its wait only when
 * it queues a message.
 */
#include "shell/Ping.h"

#include <memory>
#include <string>

#include "net/Commute.h"
#include "platform/Clock.h"

TPing* wb_Ping = nullptr;

namespace {
std::unique_ptr<TPing>& Owned() {
  static std::unique_ptr<TPing> ping;
  return ping;
}
}  // namespace

void TPing::Reset() { FLastSend = GetTickCount(); }

bool TPing::Tick() {
  if (!FEnabled || !wb_Commute) return false;
  const uint32_t now = GetTickCount();
  if (now - FLastSend < Interval) return false;
  FLastSend = now;
  wb_Commute->SendMsg(std::string(1, static_cast<char>(Message)));
  return true;
}

void CreatePing() {
  Owned() = std::make_unique<TPing>();
  wb_Ping = Owned().get();
}

void FreePing() {
  // Cleared first, so the global does not outlive the object.
  wb_Ping = nullptr;
  Owned().reset();
}
