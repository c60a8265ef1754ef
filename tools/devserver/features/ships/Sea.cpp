// The sea, on request only: the player's one ship (9C 0B: its list, 186/15, "海鸥");
// boarding it (9C 0C: 186/30, a type-3 ship with its parts; the first walker aboard as
// a gunner, 186/31, 32; the posts, the captain at mast 1, 186/20; the supplies,
// 186/33): picked from the list on the meadow the ship waits for the water point its
// captain puts out on (9C 36), a request without a ship boards at once; setting sail
// (9C 12 01: under way, 186/25; the sea map 9804 at map 66's launch point; the own
// ship and two others around, 186/60; an NPC ship, 186/100; the wind from 90 degrees,
// the status figures, the shells, anchor up and sails set, 186/61, 74, 76, 70, 71) and
// steering (9C 10: the course back, 186/27). For a "sea = yes" account the first
// walker, a captain, invites the player aboard his ship three seconds after the world
// (186/17); the answer (9C 0E) is logged. Setting out: a walker the captain invites
// (9C 0D) accepts and comes aboard (186/16, 18), anybody else declines; the post plan
// (9C 0F) comes back as given (186/20); stores bought before sailing (9C 15) are paid
// from the purse and reported with the money (186/41).
#include <cmath>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/Ships.h"
#include "fixtures/DemoTileMap.h"
#include "platform/CodePage.h"

namespace dev_sea {

constexpr uint8_t kShipsCode = 186;
constexpr int kSeaMap = 9804, kLaunchX = 1318, kLaunchY = 4869;
constexpr uint8_t kOwnShipType = 3;
// The own ship's number in the player's list of ships.
constexpr uint8_t kOwnShipListId = 1;
// The unit prices of supply rows 1 to 7.
constexpr int kSupplyPrices[8] = {0, 10, 500, 200, 400, 600, 700, 800};
// The names go out in the client's code page.
const std::string kOwnShipName = Utf8ToGbk("海鸥");

// The own ship's parts: records (slot, part code, durability): a sail, two masts, a gun
// deck, the store, a repair room, the sailor and shell rooms and the cabin.
std::string OwnShipParts() {
  static constexpr int kParts[][3] = {{1, 60, 30}, {4, 10, 60}, {5, 11, 60}, {0, 20, 50}, {0, 30, 40},
                                      {0, 50, 40}, {0, 80, 30}, {0, 90, 30}, {0, 99, 40}};
  std::string out;
  for (const auto& p : kParts) out += devbytes::Byte(p[0]) + devbytes::Byte(p[1]) + devbytes::Byte(p[2]);
  return out;
}

std::string ShipRecord(uint32_t id, uint8_t type, const std::string& name, int x, int y) {
  return devbytes::Le(id, 4) + devbytes::Byte(type) + devbytes::Byte(static_cast<int>(name.size())) + name +
         devbytes::Le(1000, 2) + devbytes::Le(900, 2) + devbytes::Le(static_cast<uint64_t>(x), 2) +
         devbytes::Le(static_cast<uint64_t>(y), 2);
}

}  // namespace dev_sea


void TDevShips::BoardOwnShip() {
  using namespace dev_sea;
  Send(kShipsCode, devbytes::Byte(30) + devbytes::Le(OwnId(), 4) + devbytes::Byte(kOwnShipType) +
                       devbytes::Byte(static_cast<int>(kOwnShipName.size())) + kOwnShipName + OwnShipParts());
  std::string posts = devbytes::Le(OwnId(), 4) + devbytes::Byte(1);
  if (!FScenario.Walkers.empty()) {
    // The first walker comes aboard and mans gun deck 1.
    const uint64_t mate = FScenario.Walkers.front().Id;
    Send(kShipsCode, devbytes::Byte(31) + devbytes::Le(mate, 4));
    Send(kShipsCode, devbytes::Byte(32) + devbytes::Byte(10) + devbytes::Le(mate, 4));
    posts += devbytes::Le(mate, 4) + devbytes::Byte(10);
  }
  Send(kShipsCode, devbytes::Byte(20) + devbytes::Byte(1) + posts);
  // Provisions, sailors (enough for the ship's class) and shells of kind 1.
  Send(kShipsCode, devbytes::Byte(33) + devbytes::Byte(1) + devbytes::Le(static_cast<uint64_t>(FSea.Supplies[1]), 2) +
                       devbytes::Byte(2) + devbytes::Le(static_cast<uint64_t>(FSea.Supplies[2]), 2) +
                       devbytes::Byte(3) + devbytes::Le(static_cast<uint64_t>(FSea.Supplies[3]), 2));
  FSea.Aboard = true;
  Log("   the player boards his ship");
}

void TDevShips::TickSeaInvitation(uint64_t elapsedMs) {
  using namespace dev_sea;
  if (!InWorld() || FSea.Invited || elapsedMs < 3000 || FScenario.Walkers.empty()) return;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->Sea) return;
  FSea.Invited = true;
  Send(kShipsCode, devbytes::Byte(17) + devbytes::Le(FScenario.Walkers.front().Id, 4) + Utf8ToGbk("飞鱼"));
  Log("   a captain invites the player aboard");
}

void TDevShips::OnSeaRequest(const std::string& m) {
  using namespace dev_sea;
  if (!InWorld() || m.size() < 2) return;
  if (OnShipBuildRequest(m) || OnShipyardRequest(m)) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (OnShipCommand(m)) return;
  if (OnNpcShipRequest(m)) return;
  if (sub == 0x20 || sub == 0x40) {
    OnShotLanded(m);
  } else if (sub == 0x0E && m.size() >= 7) {
    Log(std::string("   the invitation aboard answered ") + (m[6] == 1 ? "yes" : "no"));
  } else if (sub == 0x0D && m.size() >= 6 && FSea.Aboard) {
    const auto id = devbytes::U32At(m, 2);
    bool walker = false;
    for (const auto& w : FScenario.Walkers) walker = walker || w.Id == id;
    Send(kShipsCode, devbytes::Byte(16) + devbytes::Le(id, 4) + devbytes::Byte(walker ? 1 : 2));
    if (walker) Send(kShipsCode, devbytes::Byte(18) + devbytes::Le(id, 4));
    Log("   the invitation aboard of " + std::to_string(id) + (walker ? " accepted" : " declined"));
  } else if (sub == 0x15 && FSea.Aboard) {
    int price = 0;
    std::string counts;
    for (size_t at = 2; at + 3 <= m.size(); at += 3) {
      const auto row = static_cast<uint8_t>(m[at]);
      if (row < 1 || row > 7) break;
      const int more = devbytes::Le16At(m, at + 1);
      price += more * kSupplyPrices[row];
      FSea.Supplies[row] += more;
      counts += devbytes::Byte(row) + devbytes::Le(static_cast<uint64_t>(FSea.Supplies[row]), 2);
    }
    Purse() = price > static_cast<int>(Purse()) ? 0 : Purse() - static_cast<uint32_t>(price);
    Send(kShipsCode, devbytes::Byte(41) + devbytes::Le(Purse(), 4) + counts);
    Log("   stores bought for " + std::to_string(price));
  } else if (sub == 0x0B) {
    // The player's one ship, 海鸥.
    Send(kShipsCode, devbytes::Byte(15) + devbytes::Byte(kOwnShipListId) + devbytes::Byte(kOwnShipType) +
                         devbytes::Byte(static_cast<int>(kOwnShipName.size())) + kOwnShipName);
    Log("   the player's ships listed");
  } else if (sub == 0x0C) {
    // Picked from the list ashore on a tile map, the ship waits for its water point;
    // a bare request (or a harbour) boards at once.
    if (m.size() >= 3 && MapNow() == fixtures::kDemoTileMap) {
      FSea.AwaitsLaunch = true;
      Log("   the ship waits for its launch point");
      return;
    }
    BoardOwnShip();
  } else if (sub == 0x36 && m.size() >= 6 && FSea.AwaitsLaunch) {
    FSea.AwaitsLaunch = false;
    Log("   the ship puts out at " + std::to_string(devbytes::Le16At(m, 2)) + "," +
        std::to_string(devbytes::Le16At(m, 4)));
    BoardOwnShip();
  } else if (sub == 0x12 && m.size() >= 3 && FSea.Aboard) {
    if (m[2] != 1) {
      Log("   setting sail cancelled");
      return;
    }
    Send(kShipsCode, devbytes::Byte(25) + devbytes::Byte(1));
    SendMapChange(kSeaMap, kLaunchX, kLaunchY, 4);
    FSea.X = kLaunchX;
    FSea.Y = kLaunchY;
    Send(kShipsCode, devbytes::Byte(60) + ShipRecord(OwnId(), kOwnShipType, kOwnShipName, kLaunchX, kLaunchY) +
                         ShipRecord(7001, 1, Utf8ToGbk("飞鱼"), kLaunchX + 300, kLaunchY - 100) +
                         ShipRecord(7002, 5, Utf8ToGbk("巨鲸"), kLaunchX + 500, kLaunchY + 200));
    Send(kShipsCode, devbytes::Byte(100) + devbytes::Le(100000025, 4) + devbytes::Le(2500, 2) +
                         devbytes::Le(kLaunchX + 1200, 2) + devbytes::Le(kLaunchY, 2) + devbytes::Le(0, 4));
    // The wind from the east, the ship's figures and shells, anchor up and sails set.
    Send(kShipsCode, devbytes::Byte(61) + devbytes::Le(90, 2));
    Send(kShipsCode, devbytes::Byte(74) + devbytes::Le(static_cast<uint64_t>(FSea.Supplies[1]), 2) +
                         devbytes::Le(static_cast<uint64_t>(FSea.Supplies[2]), 2) + devbytes::Byte(0) +
                         devbytes::Le(380, 2));
    Send(kShipsCode, devbytes::Byte(76) + devbytes::Le(20, 2) + devbytes::Le(0, 2) + devbytes::Le(0, 2) +
                         devbytes::Le(0, 2) + devbytes::Le(0, 2) + devbytes::Le(0, 2));
    Send(kShipsCode, devbytes::Byte(70) + devbytes::Byte(1));
    Send(kShipsCode, devbytes::Byte(71) + devbytes::Byte(1));
    Log("   the ship sets sail on map " + std::to_string(kSeaMap) + " with two ships and an NPC ship around");
  } else if (sub == 0x10 && m.size() >= 9 && FSea.Aboard) {
    const int tx = devbytes::Le16At(m, 4), ty = devbytes::Le16At(m, 6);
    const auto dir = static_cast<uint8_t>(m[8]);
    // A hundred velocity units towards the target.
    Send(kShipsCode, devbytes::ShipCourse(OwnId(), FSea.X, FSea.Y, tx, ty, dir));
    Log("   the ship steers to " + std::to_string(tx) + "," + std::to_string(ty));
  }
}
