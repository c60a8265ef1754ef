// The NPC ships' hunt: with the scenario's hunt on, some seconds after the player's
// ship sets sail a second NPC ship appears beside the first and both take the player's
// ship as the one they are after (186/102): the client then steers them (9C 3C,
// answered with their course, 186/27) and fires their volleys (9C 3E, logged).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/Ships.h"

namespace dev_hunt {

constexpr uint8_t kShipsCode = 186;
// The sea map and the launch point the player's ship sets sail from (Sea.cpp).
constexpr int kSeaMap = 9804, kLaunchX = 1318, kLaunchY = 4869;
// The sea map's NPC ship, and the second one the hunt brings south-east of the launch.
constexpr uint32_t kFirstHunter = 100000025, kSecondHunter = 100000013;
constexpr int kFirstX = kLaunchX + 1200, kFirstY = kLaunchY;
constexpr int kSecondX = kLaunchX + 200, kSecondY = kLaunchY + 150;

std::string U16(int v) { return devbytes::Le(static_cast<uint64_t>(v), 2); }

}  // namespace dev_hunt

void TDevShips::TickNpcHunt(uint64_t elapsedMs) {
  using namespace dev_hunt;
  const int after = FScenario.Ships.Hunt;
  if (after <= 0 || !FSea.Aboard || MapNow() != kSeaMap || FHunt.HuntBegun) return;
  if (FHunt.HuntAt == 0) {
    FHunt.HuntAt = elapsedMs + static_cast<uint64_t>(after) * 1000;
    return;
  }
  if (elapsedMs < FHunt.HuntAt) return;
  FHunt.HuntBegun = true;
  FHunt.Hunters = {{kFirstHunter, {kFirstX, kFirstY}}, {kSecondHunter, {kSecondX, kSecondY}}};
  Send(kShipsCode, devbytes::Byte(100) + devbytes::Le(kSecondHunter, 4) + U16(1500) + U16(kSecondX) + U16(kSecondY) +
                       devbytes::Le(0, 4));
  for (uint32_t id : {kFirstHunter, kSecondHunter})
    Send(kShipsCode, devbytes::Byte(102) + devbytes::Le(id, 4) + devbytes::Le(OwnId(), 4));
  Log("   two NPC ships hunt the player's ship");
}

bool TDevShips::OnNpcShipRequest(const std::string& m) {
  using namespace dev_hunt;
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x3C && m.size() >= 13) {
    // Id, bearing, target x and y, direction: the NPC ship sails a hundred velocity
    // units towards the target from where it was last sent.
    const uint32_t id = devbytes::U32At(m, 2);
    const int tx = devbytes::Le16At(m, 8), ty = devbytes::Le16At(m, 10);
    const auto dir = static_cast<uint8_t>(m[12]);
    auto at = FHunt.Hunters.find(id);
    if (at == FHunt.Hunters.end()) {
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
