// The snowball fight and the NPC ships' hunt on the local game server. A throw click
// (98 A0 x y) is told to every client as a throw of the player's (184/160), and the
// thrower's report of where it came down (98 A1) as its impact (184/161), with the
// character it hit. With the scenario's hunt on, some seconds after the player's ship
// sets sail a second NPC ship appears beside the first and both take the player's ship
// as the one they are after (186/102): the client then steers them (9C 3C, answered
// with their course, 186/27) and fires their volleys (9C 3E, logged).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "net/requests/ShipsRequests.h"
#include "platform/CodePage.h"

namespace dev_throws {

constexpr uint8_t kHallCode = 184, kShipsCode = 186;
constexpr uint8_t kThrow = 160, kThrowHit = 161;
constexpr int kWireBias = 30000;
// The sea map and the launch point the player's ship sets sail from (DevSessionSea.cpp).
constexpr int kSeaMap = 9804, kLaunchX = 1318, kLaunchY = 4869;
// The sea map's NPC ship, and the second one the hunt brings south-east of the launch.
constexpr uint32_t kFirstHunter = 100000025, kSecondHunter = 100000013;
constexpr int kFirstX = kLaunchX + 1200, kFirstY = kLaunchY;
constexpr int kSecondX = kLaunchX + 200, kSecondY = kLaunchY + 150;

std::string U16(int v) { return devbytes::Le(static_cast<uint64_t>(v), 2); }

}  // namespace dev_throws

bool TDevSession::OnThrowRequest(const std::string& m) {
  using namespace dev_throws;
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == kThrow && m.size() >= 6) {
    const int x = devbytes::Le16At(m, 2), y = devbytes::Le16At(m, 4);
    const uint16_t id = ++FThrows.LastId;
    Send(kHallCode, devbytes::Byte(kThrow) + devbytes::Le(FOwnId, 4) + U16(id) + U16(x) + U16(y));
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

void TDevSession::TickNpcHunt(uint64_t elapsedMs) {
  using namespace dev_throws;
  const int after = FScenario.Ships.Hunt;
  if (after <= 0 || !FSea.Aboard || FMapNow != kSeaMap || FThrows.HuntBegun) return;
  if (FThrows.HuntAt == 0) {
    FThrows.HuntAt = elapsedMs + static_cast<uint64_t>(after) * 1000;
    return;
  }
  if (elapsedMs < FThrows.HuntAt) return;
  FThrows.HuntBegun = true;
  FThrows.Hunters = {{kFirstHunter, {kFirstX, kFirstY}}, {kSecondHunter, {kSecondX, kSecondY}}};
  Send(kShipsCode, devbytes::Byte(100) + devbytes::Le(kSecondHunter, 4) + U16(1500) + U16(kSecondX) + U16(kSecondY) +
                       devbytes::Le(0, 4));
  for (uint32_t id : {kFirstHunter, kSecondHunter})
    Send(kShipsCode, devbytes::Byte(102) + devbytes::Le(id, 4) + devbytes::Le(FOwnId, 4));
  Log("   two NPC ships hunt the player's ship");
}

bool TDevSession::OnNpcShipRequest(const std::string& m) {
  using namespace dev_throws;
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x3C && m.size() >= 13) {
    // Id, bearing, target x and y, direction: the NPC ship sails a hundred velocity
    // units towards the target from where it was last sent.
    const uint32_t id = devbytes::U32At(m, 2);
    const int tx = devbytes::Le16At(m, 8), ty = devbytes::Le16At(m, 10);
    const auto dir = static_cast<uint8_t>(m[12]);
    auto at = FThrows.Hunters.find(id);
    if (at == FThrows.Hunters.end()) {
      Log("   a course for an unknown NPC ship " + std::to_string(id));
      return true;
    }
    const auto [x, y] = at->second;
    Send(kShipsCode, devbytes::ShipCourse(id, x, y, tx, ty, dir));
    at->second = {tx, ty};
    Log("   NPC ship " + std::to_string(id) + " sails to " + std::to_string(tx) + "," + std::to_string(ty));
    return true;
  }
  if (sub == 0x3E && m.size() >= 12) {
    const uint32_t id = devbytes::U32At(m, 2);
    Log("   NPC ship " + std::to_string(id) + " fires at " + std::to_string(devbytes::Le16At(m, 6)) + "," +
        std::to_string(devbytes::Le16At(m, 8)) + " at elevation " + std::to_string(static_cast<uint8_t>(m[10])));
    return true;
  }
  return false;
}
