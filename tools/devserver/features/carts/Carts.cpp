// The demo carriage line on the scenario's map: one round of its two coaches every
// [carts] round, and the answers to boarding and getting off.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/carts/Carts.h"

namespace {

constexpr uint8_t kCarts = 185;
constexpr uint16_t kWaiting = 103, kArriving = 104;
constexpr uint8_t kFirstStation = 1, kSecondStation = 10;

}  // namespace

void TDevCarts::TickCarts(uint64_t nowMs) {
  if (FScenario.CartRound <= 0 || !Session().OnScenarioMap()) return;
  const uint64_t round = static_cast<uint64_t>(FScenario.CartRound) * 1000;
  if (FRoundStart == 0 || nowMs - FRoundStart >= round) {
    FRoundStart = nowMs;
    FStep = 0;
  }
  const uint64_t t = nowMs - FRoundStart;
  if (FStep == 0 && t >= 1000) {
    // Coach 103 waits at station 1 (position code 1) with nobody aboard; coach 104
    // is on its way between stations 1 and 2 (code 2) and comes in at the map's top.
    Send(kCarts, devbytes::Byte(1) + WordToBytes(kWaiting) + std::string{1, 0});
    Send(kCarts, devbytes::Byte(6) + WordToBytes(kArriving) + std::string{2});
    Log("   coach 103 waits at station 1, coach 104 comes in");
    FStep = 1;
  }
  if (FStep == 1 && t >= 6000) {
    Send(kCarts, devbytes::Byte(2) + WordToBytes(kArriving) + std::string{static_cast<char>(kSecondStation)});
    Log("   coach 104 arrives at the second station");
    FStep = 2;
  }
  if (FStep == 2 && t >= round / 2) {
    Send(kCarts, devbytes::Byte(3) + WordToBytes(kWaiting) + std::string{static_cast<char>(kFirstStation)});
    Log("   coach 103 leaves station 1");
    FStep = 3;
  }
  if (FStep == 3 && t >= round / 2 + 8000 && !FPlayerAboard) {
    Send(kCarts, devbytes::Byte(7) + WordToBytes(kWaiting));
    Send(kCarts, devbytes::Byte(7) + WordToBytes(kArriving));
    Log("   coaches 103 and 104 leave the map");
    FStep = 4;
  }
}

void TDevCarts::OnCartRequest(const std::string& m) {
  if (!InWorld() || m.size() < 4) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x05) {
    // A ticket purchase (route, from, to, count): sold, and the ticket comes into the
    // bag with its trip in the value word.
    if (m.size() < 6) return;
    const uint8_t route = static_cast<uint8_t>(m[2]), from = static_cast<uint8_t>(m[3]),
                  to = static_cast<uint8_t>(m[4]), count = static_cast<uint8_t>(m[5]);
    const auto word = static_cast<uint16_t>((from & 0x1F) << 3 | (count & 0x07) << 8 | (to & 0x1F) << 11);
    Send(kCarts, devbytes::Byte(11) + std::string{1});
    Send(36, std::string(9, '\0') + WordToBytes(static_cast<uint16_t>(38000 + route)) + WordToBytes(word) + std::string{1});
    Log("   a ticket of route " + std::to_string(route) + " from stop " + std::to_string(from) + " to " +
        std::to_string(to) + " for " + std::to_string(count));
    return;
  }
  const auto id = static_cast<uint16_t>(static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8);
  if (sub == 0x01 || sub == 0x03) {
    if (id != kWaiting || FStep >= 3) {
      Send(kCarts, devbytes::Byte(9));
      Log("   boarding coach " + std::to_string(id) + " refused");
      return;
    }
    Send(kCarts, devbytes::Byte(4) + WordToBytes(kWaiting) + std::string(1, '\0') + IntToBytes(OwnId()) + std::string{1});
    FPlayerAboard = true;
    Log("   the player boards coach 103, seat 1");
    return;
  }
  // Getting off (alone 02, in a party 04): the coach stands at its station.
  const uint8_t station = m.size() > 4 ? static_cast<uint8_t>(m[4]) : kFirstStation;
  Send(kCarts, devbytes::Byte(2) + WordToBytes(id) + std::string(1, static_cast<char>(station)) + IntToBytes(OwnId()) + std::string{1});
  FPlayerAboard = false;
  Log("   the player gets off coach " + std::to_string(id) + " at station " + std::to_string(station));
}
