// The local server's answers to the item-use choices: the campfire placed on the map
// (once the entry's own fire has burnt out) and the owl's search.
#include <stdexcept>
#include <string>

#include "devserver/DevSession.h"

namespace {

std::string Le16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
uint16_t Read16(const std::string& m, size_t at) {
  if (m.size() < at + 2) throw std::runtime_error("the request ends inside a 16-bit field");
  return static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8);
}
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v)) + Le16(static_cast<uint16_t>(v >> 16)); }
std::string Sub(int s) { return std::string(1, static_cast<char>(s)); }

// What the owl brings back from each of its three searches: iron ore, timber, carp.
constexpr uint16_t kOwlFinds[] = {20301, 20201, 20101};
constexpr uint8_t kOwlCount = 2;
constexpr uint64_t kOwnFireOutAfterMs = 240'000;

}  // namespace

void TDevSession::OnPlaceCampfire(const std::string& m) {
  // 98 10, x, y: the fire stands there as the player's own.
  const uint16_t x = Read16(m, 2), y = Read16(m, 4);
  if (m.size() != 6) throw std::runtime_error("a campfire request of " + std::to_string(m.size()) + " bytes");
  Log("   a campfire is placed at " + std::to_string(x) + "," + std::to_string(y));
  Send(184, Sub(21) + Le32(FOwnId) + Le16(x) + Le16(y));
}

void TDevSession::OnOwlOrder(const std::string& m) {
  if (m.size() != 3) throw std::runtime_error("an owl order of " + std::to_string(m.size()) + " bytes");
  const auto order = static_cast<uint8_t>(m[2]);
  if (order < 1 || order > 3) {
    Log("   the owl is called back");
    return;
  }
  const uint16_t item = kOwlFinds[order - 1];
  Log("   the owl's search " + std::to_string(order) + " finds " + std::to_string(kOwlCount) + " of item " +
      std::to_string(item));
  // 188/56: the item, three bytes the client skips, the count and a byte more.
  Send(188, Sub(56) + Le16(item) + std::string(3, '\0') + Sub(kOwlCount) + Sub(0));
}

void TDevSession::TickItemChoices(uint64_t elapsedMs) {
  if (FOwnFireOut || !FScenario.Effects.Placed || elapsedMs < kOwnFireOutAfterMs) return;
  FOwnFireOut = true;
  Send(184, Sub(25) + Le32(FOwnId));
  Log("   the own campfire burns out");
}
