// The sea battle: once the player's ship is at sea ([ships] sea_fire), every sea_fire
// seconds the NPC ship of the sea map fires at the player's ship and the ship 巨鲸 at
// the NPC ship (186/51); two and a half seconds later both shots come down as hits
// (186/52) and the durabilities drop (186/53): the player's ship by a tenth down to a
// quarter, when the NPC ship stops firing. A landing report of the player's client
// (9C 20 for a shot of its own gun, 9C 40 for one of an NPC ship it steers) is answered
// only when its check byte holds: a hit on every ship it lists, else a splash.
#include <algorithm>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/Ships.h"
#include "net/requests/ShipsRequests.h"

namespace dev_sea_battle {

constexpr uint8_t kShipsCode = 186;
constexpr int kSeaMap = 9804;
// Where the sea map's ships lie after setting sail (Sea.cpp): the player's
// ship at the launch point, the ship 巨鲸 and the NPC ship east of it.
constexpr int kLaunchX = 1318, kLaunchY = 4869;
constexpr uint32_t kNpcShip = 100000025, kEscort = 7002;
constexpr int kNpcX = kLaunchX + 1200, kNpcY = kLaunchY;
constexpr uint8_t kOwnType = 3, kNpcType = 5;
constexpr int kOwnMaximum = 1000, kOwnStart = 900, kOwnFloor = 250, kOwnStep = 100;
constexpr int kNpcStart = 2500, kNpcFloor = 500, kNpcStep = 200;
constexpr uint64_t kFlightMs = 2500;
constexpr uint16_t kEscortShotBase = 1000;

std::string U16(int v) { return devbytes::Le(static_cast<uint64_t>(v), 2); }

// 186/51: shooter, gun, shot id, target, elevation, projectile kind, launcher.
std::string Shot(uint32_t shooter, uint16_t id, int x, int y, uint8_t angle, uint8_t kind, uint8_t launcher) {
  return devbytes::Byte(51) + devbytes::Le(shooter, 4) + devbytes::Byte(0) + U16(id) + U16(x) + U16(y) +
         devbytes::Byte(angle) + devbytes::Byte(kind) + devbytes::Byte(launcher);
}

// 186/52: the shot, the point (+ 30000), the ship hit (0 none), its type, the hit kind.
std::string Down(uint16_t id, int x, int y, uint32_t hit, uint8_t type, uint8_t kind) {
  return devbytes::Byte(52) + U16(id) + U16(x + 30000) + U16(y + 30000) + devbytes::Le(hit, 4) + devbytes::Byte(type) +
         devbytes::Byte(kind);
}

}  // namespace dev_sea_battle

void TDevShips::TickSeaBattle(uint64_t elapsedMs) {
  using namespace dev_sea_battle;
  const int every = FScenario.Ships.SeaFire;
  if (every <= 0 || !FSea.Aboard || MapNow() != kSeaMap) return;
  if (!FSeaBattle.Started) {
    FSeaBattle = {true, elapsedMs + static_cast<uint64_t>(every) * 1000, 0, 0, kOwnStart, kNpcStart};
    return;
  }
  if (FSeaBattle.LandsAt != 0 && elapsedMs >= FSeaBattle.LandsAt) {
    FSeaBattle.LandsAt = 0;
    const uint16_t id = FSeaBattle.ShotId;
    FSeaBattle.OwnDurability = std::max(kOwnFloor, FSeaBattle.OwnDurability - kOwnStep);
    Send(kShipsCode, Down(id, FSea.X, FSea.Y, static_cast<uint32_t>(OwnId()), kOwnType, static_cast<uint8_t>(id % 2)));
    Send(kShipsCode, devbytes::Byte(53) + devbytes::Le(OwnId(), 4) + U16(FSeaBattle.OwnDurability));
    FSeaBattle.NpcDurability = std::max(kNpcFloor, FSeaBattle.NpcDurability - kNpcStep);
    Send(kShipsCode, Down(static_cast<uint16_t>(kEscortShotBase + id), kNpcX, kNpcY, kNpcShip, kNpcType, 0));
    Send(kShipsCode, devbytes::Byte(53) + devbytes::Le(kNpcShip, 4) + U16(FSeaBattle.NpcDurability));
    Log("   both shots hit: the player's ship at " + std::to_string(FSeaBattle.OwnDurability) + " of " +
        std::to_string(kOwnMaximum));
  }
  if (elapsedMs < FSeaBattle.NextShotAt || FSeaBattle.LandsAt != 0 || FSeaBattle.OwnDurability <= kOwnFloor) return;
  FSeaBattle.NextShotAt = elapsedMs + static_cast<uint64_t>(every) * 1000;
  FSeaBattle.LandsAt = elapsedMs + kFlightMs;
  const uint16_t id = ++FSeaBattle.ShotId;
  Send(kShipsCode, Shot(kNpcShip, id, FSea.X, FSea.Y, 40, 1, 2));
  Send(kShipsCode, Shot(kEscort, static_cast<uint16_t>(kEscortShotBase + id), kNpcX, kNpcY, 35, 2, 3));
  Log("   the NPC ship and 巨鲸 exchange fire (shot " + std::to_string(id) + ")");
}

void TDevShips::OnShotLanded(const std::string& m) {
  using namespace dev_sea_battle;
  // 9C 20 / 9C 40: shot id u16, check + x u16, check + y u16, check, then ship ids.
  if (m.size() < 9 || (m.size() - 9) % 4 != 0) {
    Log("   a landing report of the wrong length");
    return;
  }
  const uint8_t check = static_cast<uint8_t>(m[8]);
  if (check != ShotCheckByte(static_cast<int32_t>(OwnId()), Session().EntryCombatExp())) {
    Log("   a landing report with a wrong check byte is ignored");
    return;
  }
  const auto id = static_cast<uint16_t>(devbytes::Le16At(m, 2));
  const int x = devbytes::Le16At(m, 4) - check, y = devbytes::Le16At(m, 6) - check;
  uint32_t hit = 0;
  for (size_t at = 9; at + 4 <= m.size() && hit == 0; at += 4) hit = devbytes::U32At(m, at);
  if (hit == 0) {
    Send(kShipsCode, Down(id, x, y, 0, 0, 0));
    Log("   shot " + std::to_string(id) + " splashes at " + std::to_string(x) + "," + std::to_string(y));
    return;
  }
  // The first ship listed takes the hit; the NPC ship of the sea map loses its share.
  if (hit == kNpcShip) {
    FSeaBattle.NpcDurability = std::max(kNpcFloor, FSeaBattle.NpcDurability - kNpcStep);
    Send(kShipsCode, Down(id, x, y, hit, kNpcType, 0));
    Send(kShipsCode, devbytes::Byte(53) + devbytes::Le(hit, 4) + U16(FSeaBattle.NpcDurability));
  } else {
    Send(kShipsCode, Down(id, x, y, hit, 1, 0));
  }
  Log("   shot " + std::to_string(id) + " hits ship " + std::to_string(hit));
}
