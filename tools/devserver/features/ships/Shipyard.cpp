// The shipyard of a "shipyard = yes" account: after the world her fishing and
// craftsman levels arrive (188/54); every harbour and shipyard entry that asks for
// her ships gets the list of its action (186/14 rebuild, 15 set sail, 44 supply, 47
// sell or consign, 49 repair) with her two ships, 青龙 (class 2) and the ghost ship 幽灵
// (class 7); a sale, a repair and a consignment are confirmed. The shipwright's market
// reply (its event check) opens the ship market with three ships; a click on one
// lists its parts (186/107), and a purchase takes it off the market (186/106).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/Ships.h"
#include "fixtures/demo/ships/ShipsDemo.h"
#include "platform/CodePage.h"

namespace dev_shipyard {

constexpr uint8_t kShipsMessage = 186;
constexpr uint32_t kRepairCost = 5'000, kShipValue = 80'000, kRepairMoneyLeft = 2'995'000;
constexpr uint8_t kFishingIndex = 9, kCraftsmanIndex = 1, kFishingLevel = 40, kCraftsmanLevel = 10;

struct TOwnShip {
  uint8_t Id, Class;
  const char* Name;
};
constexpr TOwnShip kOwnShips[2] = {{1, 2, "青龙"}, {2, 7, "幽灵"}};

struct TMarketShip {
  uint8_t Id, Class;
  uint32_t Price;
  const char* Name;
};
constexpr TMarketShip kMarket[3] = {{5, 1, 30'000, "海燕"}, {6, 3, 150'000, "镇海"}, {7, 2, 60'000, "追风"}};

std::string Named(const char* Utf8) {
  const std::string name = Utf8ToGbk(Utf8);
  return devbytes::Byte(static_cast<int>(name.size())) + name;
}

// The records of a list of her ships: with ids (all but the rebuild list), then a
// value when the action has one, or the awaiting-repair flag of the rebuild list.
std::string OwnShipList(uint8_t Sub) {
  std::string out = devbytes::Byte(Sub);
  for (const TOwnShip& s : kOwnShips) {
    if (Sub != 14) out += devbytes::Byte(s.Id);
    out += devbytes::Byte(s.Class) + Named(s.Name);
    if (Sub == 47) out += devbytes::Le(kShipValue, 4);
    if (Sub == 49) out += devbytes::Le(kRepairCost, 4);
    if (Sub == 14) out += devbytes::Byte(0);
  }
  return out;
}

}  // namespace dev_shipyard

void TDevShips::TickShipyard(uint64_t elapsedMs) {
  using namespace dev_shipyard;
  if (!InWorld() || FShipyardSkillsSent || elapsedMs < 500) return;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->Shipyard) return;
  FShipyardSkillsSent = true;
  Session().SendLifeSkillStep(kFishingIndex, kFishingLevel);
  Session().SendLifeSkillStep(kCraftsmanIndex, kCraftsmanLevel);
}

bool TDevShips::OnShipyardEvent(int event) {
  using namespace dev_shipyard;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->Shipyard || event != fixtures::DemoShipMarketEvent) return false;
  std::string market = devbytes::Byte(104);
  for (const TMarketShip& s : kMarket)
    market += devbytes::Byte(s.Id) + devbytes::Byte(s.Class) + devbytes::Le(s.Price, 4) + Named(s.Name);
  Send(kShipsMessage, market);
  Log("   the ship market opens with three ships");
  return true;
}

bool TDevShips::OnShipyardRequest(const std::string& m) {
  using namespace dev_shipyard;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || !a->Shipyard || m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  const auto at = [&m](size_t i) { return i < m.size() ? static_cast<uint8_t>(m[i]) : 0; };
  switch (sub) {
    case 0x09: Send(kShipsMessage, OwnShipList(14)); break;
    case 0x0B: Send(kShipsMessage, OwnShipList(15)); break;
    case 0x16: Send(kShipsMessage, OwnShipList(49)); break;
    case 0x18: Send(kShipsMessage, OwnShipList(44)); break;
    case 0x1B: Send(kShipsMessage, OwnShipList(47)); break;
    case 0x1C:
      RoleMoney() += kShipValue;
      Send(kShipsMessage, devbytes::Byte(48) + devbytes::Le(RoleMoney(), 4));
      break;
    case 0x2D:
      RoleMoney() = kRepairMoneyLeft;
      Send(kShipsMessage, devbytes::Byte(42) + devbytes::Le(RoleMoney(), 4));
      break;
    case 0x41: Send(kShipsMessage, devbytes::Byte(103) + devbytes::Byte(1)); break;
    case 0x01:
    case 0x33: Send(kShipsMessage, devbytes::Byte(1) + devbytes::Byte(2)); break;
    case 0x44: {
      for (const TMarketShip& s : kMarket) {
        if (s.Id != at(2)) continue;
        // Its parts: (unused, part code, durability) triples.
        Send(kShipsMessage, devbytes::Byte(107) + devbytes::Byte(s.Class) + Named(s.Name) + devbytes::Byte(0) +
                                devbytes::Byte(10) + devbytes::Byte(80) + devbytes::Byte(0) + devbytes::Byte(20) +
                                devbytes::Byte(60));
      }
      break;
    }
    case 0x43: Send(kShipsMessage, devbytes::Byte(106) + devbytes::Byte(at(2))); break;
    default: return false;
  }
  Log("   the shipyard answers request " + std::to_string(sub));
  return true;
}
