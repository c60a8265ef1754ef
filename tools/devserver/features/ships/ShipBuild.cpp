// The shipyard of a "sea = yes" account. An order (9C 01) is taken at once (186/1 1)
// and opens the construction of the class-3 ship "海龙", index 7 (186/4: a mast in
// cell 1 and a sail in cell 14), with no builder at work (186/5) and three parts in
// the warehouse (186/6: a gun deck, a hold, a sail). A hire (9C 02) is offered to the
// first walker (186/2 goes to him, logged here) who starts at once in slot 1 (186/7);
// his report of the full bar (9C 04) brings the part (186/9). An install (9C 06) is
// confirmed (186/11), a take-out (9C 14) too (186/40 1), a discard (9C 05) refunds
// 1,000 (186/10) and the finish (9C 07) ends the construction (186/13 1).
#include <string>
#include <utility>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/Ships.h"
#include "fixtures/RoleBlockWriter.h"
#include "platform/CodePage.h"

namespace dev_ship_build {

constexpr uint8_t kShipBuildMessage = 186;
constexpr uint8_t kShipBuildIndex = 7, kShipBuildClass = 3, kShipBuildSlot = 1, kShipBuildDurability = 70;
constexpr uint32_t kShipBuildRefund = 1000;

std::string ShipBuildBytes(std::initializer_list<int> Bytes) {
  std::string s;
  for (int b : Bytes) s += devbytes::Byte(b);
  return s;
}

}  // namespace dev_ship_build

void TDevShips::SetShipbuilderRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.Sea || !a.Shipyard) return;
  // Twenty planks, ten pieces of iron and twenty ropes, one bag entry each.
  for (const auto& [item, count] : {std::pair<uint16_t, int>{44153, 20}, {44152, 10}, {44019, 20}})
    for (int i = 0; i < count; ++i) spec.Bag.push_back({item, 0, 1});
}

bool TDevShips::OnShipBuildRequest(const std::string& m) {
  using namespace dev_ship_build;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  const auto sub = static_cast<uint8_t>(m[1]);
  if (!a || !a->Sea || !(sub <= 7 || sub == 0x14) || sub == 0) return false;
  const auto at = [&m](size_t i) { return i < m.size() ? static_cast<uint8_t>(m[i]) : 0; };
  switch (sub) {
    case 1: {
      const std::string name = Utf8ToGbk("海龙");
      Send(kShipBuildMessage, ShipBuildBytes({1, 1}));
      Send(kShipBuildMessage, ShipBuildBytes({4, kShipBuildIndex, kShipBuildClass, static_cast<int>(name.size())}) + name +
                                  ShipBuildBytes({1, 10, 60, 14, 60, 40}));
      Send(kShipBuildMessage, ShipBuildBytes({5}));
      Send(kShipBuildMessage, ShipBuildBytes({6, 21, 75, 30, 80, 61, 50}));
      FShipBuild.Open = true;
      Log("   the shipyard takes the order of a class-3 ship");
      return true;
    }
    case 2: {
      if (!FShipBuild.Open || FScenario.Walkers.empty()) return true;
      // Request 2: builder id, ship index, part code, wage.
      FShipBuild.PartInWork = at(7);
      const uint64_t walker = FScenario.Walkers.front().Id;
      Log("   the shipyard offers the walker " + std::to_string(walker) + " the work on part " +
          std::to_string(FShipBuild.PartInWork));
      Send(kShipBuildMessage, ShipBuildBytes({7}) + devbytes::Le(walker, 4) + ShipBuildBytes({kShipBuildSlot, FShipBuild.PartInWork}));
      return true;
    }
    case 4: {
      if (!FShipBuild.Open || FShipBuild.PartInWork == 0 || FScenario.Walkers.empty()) return true;
      Send(kShipBuildMessage, ShipBuildBytes({9}) + devbytes::Le(FScenario.Walkers.front().Id, 4) +
                                  ShipBuildBytes({at(3), kShipBuildDurability}));
      FShipBuild.PartInWork = 0;
      Log("   a ship part is finished");
      return true;
    }
    case 5:
      if (!FShipBuild.Open) return true;
      Send(kShipBuildMessage, ShipBuildBytes({10}) + devbytes::Le(kShipBuildRefund, 4) + ShipBuildBytes({at(3), at(4), at(5)}));
      Log("   a ship part is discarded");
      return true;
    case 6:
      if (!FShipBuild.Open) return true;
      Send(kShipBuildMessage, ShipBuildBytes({11, at(3), at(4), at(5)}));
      Log("   a ship part goes into cell " + std::to_string(at(3)));
      return true;
    case 0x14:
      if (!FShipBuild.Open) return true;
      Send(kShipBuildMessage, ShipBuildBytes({40, at(3), 1}));
      Log("   a ship part is taken out of cell " + std::to_string(at(3)));
      return true;
    case 7:
      if (!FShipBuild.Open) return true;
      FShipBuild.Open = false;
      Send(kShipBuildMessage, ShipBuildBytes({13, 1}));
      Log("   the ship is finished");
      return true;
    default: return false;
  }
}
