// The headquarters workshop of the demo: the workshop ground 9607 (headquarters 2),
// reached from the headquarters ground, with the altar whose click opens the workshop
// menu; with the ground come the beast of headquarters 2 (series 2, level 2, 900
// experience) and the two ancient swords the server registers; the beast's query (no
// known message answers it) and what the workshop's windows send, logged. An account
// may carry an ancient weapon of its own, registered after the world with its burst
// attribute still waiting for its art.
#include <cstdlib>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/core/DemoRole.h"
#include "devserver/features/crafting/Crafting.h"
#include "devserver/features/orgs/Headquarters.h"
#include "fixtures/DemoHeadquarters.h"
#include "fixtures/RoleBlockWriter.h"

namespace {

constexpr uint8_t kWorkshopBeastRecords = 51, kWorkshopBeastExperience = 50;
constexpr int kWorkshopBeastHq = 2;
constexpr int32_t kWorkshopBeastExperienceValue = 900;

// An ancient weapon's record as 50/105 carries it: its value, the owner's place, the
// item number at 6, the rest empty.
std::string WorkshopSwordRecord(uint16_t Value, uint16_t Item) {
  std::string r = devbytes::Le(Value, 2) + std::string(4, '\0') + devbytes::Le(Item, 2);
  r.resize(25, '\0');
  return r;
}

}  // namespace

void TDevCrafting::AddBurstWeapon(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (a.BurstWeapon != 0) spec.Bag.push_back({a.BurstWeapon, a.BurstWeaponValue, 1});
}

void TDevCrafting::SendBurstWeapon(const TScenarioAccount& a) {
  if (a.BurstWeapon == 0) return;
  // Its record: the burst attribute (kind 11) at 9 and no art at 23.
  std::string record = WorkshopSwordRecord(a.BurstWeaponValue, a.BurstWeapon);
  record[9] = 11;
  Send(50, ByteString({105}) + record);
  Log("   the ancient weapon " + std::to_string(a.BurstWeapon) + " of value " + std::to_string(a.BurstWeaponValue) +
      " with the burst attribute and no art");
}

bool TDevCrafting::OnWorkshopWalkEnd(int x, int y) {
  const TScenario& s = FScenario;
  if (s.Headquarters == 0) return false;
  const auto near = [x, y](int sx, int sy) { return std::abs(x - sx) <= 40 && std::abs(y - sy) <= 40; };
  if (MapNow() == s.Headquarters && near(fixtures::kDemoHeadquartersX, fixtures::kDemoWorkshopPassY)) {
    SendMapChange(fixtures::kDemoWorkshopMap, fixtures::kDemoWorkshopX, fixtures::kDemoWorkshopY, 4);
    Send(180, ByteString({8, fixtures::kDemoWorkshopAltarModel, fixtures::kDemoWorkshopAltarColumn,
                          fixtures::kDemoWorkshopAltarRow}));
    Log("   the workshop ground " + std::to_string(fixtures::kDemoWorkshopMap) + " with its altar");
    SendWorkshop();
    return true;
  }
  if (MapNow() == fixtures::kDemoWorkshopMap && near(fixtures::kDemoWorkshopX, fixtures::kDemoWorkshopBackY)) {
    SendMapChange(s.Headquarters, s.HeadquartersX, s.HeadquartersY, 4);
    Send(180, std::string(1, 8) + Session().Feature<TDevHeadquarters>().HeadquartersLayout());
    return true;
  }
  return false;
}

void TDevCrafting::SendWorkshop() {
  Send(169, ByteString({kWorkshopBeastRecords, kWorkshopBeastHq, 2, 2}));
  Send(169, ByteString({kWorkshopBeastExperience, kWorkshopBeastHq}) + devbytes::Le(kWorkshopBeastExperienceValue, 4));
  // A new weapon is registered once: each 50/105 takes a free record.
  if (!FWorkshopSwordsSent) {
    Send(50, ByteString({105}) + WorkshopSwordRecord(kWorkshopSwordValue, 11180));
    Send(50, ByteString({105}) + WorkshopSwordRecord(kWorkshopSwordValue + 1, 11182));
    FWorkshopSwordsSent = true;
  }
  Log("   the beast of headquarters 2 (series 2, level 2) and the two registered ancient swords");
}

bool TDevCrafting::OnWorkshopRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto code = static_cast<uint8_t>(m[0]), sub = static_cast<uint8_t>(m[1]);
  const auto u16 = [&m](size_t at) -> int { return m.size() >= at + 2 ? devbytes::Le16At(m, at) : 0; };
  if (code == 0x9B) {
    switch (sub) {
      case 0x1F: Log("   the beast's upgrade asked for"); return true;
      case 0x20:
        Log("   the feeding amount per unit set to " + std::to_string(m.size() >= 6 ? devbytes::U32At(m, 2) : 0));
        return true;
      case 0x21:
        // No message is known to carry the answer (the amount per unit).
        Log("   the beast's query");
        return true;
      case 0x22:
        Log("   the beast fed " + std::to_string(u16(4)) + " of item " + std::to_string(u16(2)));
        return true;
      default: return false;
    }
  }
  if (code == 0x96 && sub == 0xC8) {
    Log("   the attribute upgrade of necklace " + std::to_string(u16(2)) + " with stone " + std::to_string(u16(7)));
    return true;
  }
  if (code == 0x31 && sub == 0x72) {
    Log("   the ancient weapon of value " + std::to_string(u16(2)) + " raised with crystal " + std::to_string(u16(4)));
    return true;
  }
  return false;
}
