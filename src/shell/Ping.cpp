#include "shell/Ping.h"

#include <memory>
#include <utility>

#include "platform/Clock.h"

TPing* wb_Ping = nullptr;

namespace {
std::unique_ptr<TPing>& Owned() {
  static std::unique_ptr<TPing> ping;
  return ping;
}

void SendThroughConnection(const std::string& message) {
  // The connection's send queue is not built yet: until it is, the keep-alive is
  // dropped here (the caller still counts it as sent).
  (void)message;
}
}  // namespace

TPing::TPing(TSender sender) : FSender(sender ? std::move(sender) : TSender(SendThroughConnection)) {}

void TPing::Reset() { FLastSend = GetTickCount(); }

bool TPing::Tick() {
  if (!FEnabled) return false;
  const uint32_t now = GetTickCount();
  if (now - FLastSend < Interval) return false;
  FLastSend = now;
  FSender(std::string(1, static_cast<char>(Message)));
  return true;
}

void CreatePing() {
  Owned() = std::make_unique<TPing>();
  wb_Ping = Owned().get();
}

void FreePing() {
  wb_Ping = nullptr;
  Owned().reset();
}
