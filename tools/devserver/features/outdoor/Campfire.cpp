// The local server's answers to the item-use choices: the campfire placed on the map
// (once the entry's own fire has burnt out) and the owl's search.
#include <stdexcept>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/outdoor/Campfire.h"

namespace {

// What the owl brings back from each of its three searches: iron ore, timber, carp.
constexpr uint16_t kOwlFinds[] = {20301, 20201, 20101};
constexpr uint8_t kOwlCount = 2;
constexpr uint64_t kOwnFireOutAfterMs = 240'000;

}  // namespace

void TDevCampfire::OnPlaceCampfire(const std::string& m) {
  // 98 10, x, y: the fire stands there as the player's own.
  const uint16_t x = devbytes::Read16(m, 2), y = devbytes::Read16(m, 4);
  if (m.size() != 6) throw std::runtime_error("a campfire request of " + std::to_string(m.size()) + " bytes");
  Log("   a campfire is placed at " + std::to_string(x) + "," + std::to_string(y));
  Send(184, devbytes::Byte(21) + IntToBytes(OwnId()) + WordToBytes(x) + WordToBytes(y));
}

void TDevCampfire::OnOwlOrder(const std::string& m) {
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
  Send(188, devbytes::Byte(56) + WordToBytes(item) + std::string(3, '\0') + devbytes::Byte(kOwlCount) + devbytes::Byte(0));
}

void TDevCampfire::TickItemChoices(uint64_t elapsedMs) {
  if (FOwnFireOut || !FScenario.Effects.Placed || elapsedMs < kOwnFireOutAfterMs) return;
  FOwnFireOut = true;
  Send(184, devbytes::Byte(25) + IntToBytes(OwnId()));
  Log("   the own campfire burns out");
}

bool TDevCampfire::OnCampfireRequest(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[1]) != 0x10) return false;
  OnPlaceCampfire(m);
  return true;
}

bool TDevCampfire::OnOwlRequest(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[1]) != 0x33) return false;
  OnOwlOrder(m);
  return true;
}
