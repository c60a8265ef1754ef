// The snowball fight on the local game server. A throw click (98 A0 x y) is told to
// every client as a throw of the player's (184/160), and the thrower's report of where
// it came down (98 A1) as its impact (184/161), with the character it hit.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/HallExtras.h"

namespace dev_throws {

constexpr uint8_t kHallCode = 184;
constexpr uint8_t kThrow = 160, kThrowHit = 161;
constexpr int kWireBias = 30000;

std::string U16(int v) { return devbytes::Le(static_cast<uint64_t>(v), 2); }

}  // namespace dev_throws

bool TDevHallExtras::OnThrowRequest(const std::string& m) {
  using namespace dev_throws;
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == kThrow && m.size() >= 6) {
    const int x = devbytes::Le16At(m, 2), y = devbytes::Le16At(m, 4);
    const uint16_t id = ++FThrowsLastId;
    Send(kHallCode, devbytes::Byte(kThrow) + devbytes::Le(OwnId(), 4) + U16(id) + U16(x) + U16(y));
    Log("   snowball " + std::to_string(id) + " is thrown at " + std::to_string(x) + "," + std::to_string(y));
    return true;
  }
  if (sub == kThrowHit) {
    // Shot id u16, check + x u16, check + y u16, check, the character hit u32.
    if (m.size() != 13) {
      Log("   a throw's report of the wrong length");
      return true;
    }
    const auto check = static_cast<uint8_t>(m[8]);
    const uint16_t id = devbytes::Le16At(m, 2);
    const int x = devbytes::Le16At(m, 4) - check, y = devbytes::Le16At(m, 6) - check;
    const uint32_t hit = devbytes::U32At(m, 9);
    Send(kHallCode, devbytes::Byte(kThrowHit) + U16(id) + U16(x + kWireBias) + U16(y + kWireBias) +
                        devbytes::Le(hit, 4));
    Log("   snowball " + std::to_string(id) + " comes down at " + std::to_string(x) + "," + std::to_string(y) +
        (hit != 0 ? " on character " + std::to_string(hit) : std::string(" in the snow")));
    return true;
  }
  return false;
}
