// The sea headquarters of the demo: its editor and holy beast (A6), its hall and the
// learned-points conversion.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/SeaBase.h"
#include "fixtures/DemoHeadquarters.h"
#include "fixtures/DemoSeaHall.h"
#include "fixtures/RoleBlockWriter.h"

// ---- The sea headquarters ----

namespace {

std::string SeaBaseRecord(uint8_t Code, uint16_t X, uint16_t Y, uint32_t Durability) {
  return devbytes::Byte(Code) + devbytes::Le(X, 2) + devbytes::Le(Y, 2) + devbytes::Le(Durability, 4);
}

// The layout the organisation starts with: the mark, gate 1 whole, a blockhouse and
// a battery on the island and two mines off its west shore.
std::string FirstSeaBaseLayout() {
  return devbytes::Le(6, 2) + SeaBaseRecord(10, 7300, 3900, 50000) + SeaBaseRecord(20, 5344, 5584, 10000) +
         SeaBaseRecord(30, 6600, 4000, 5000) + SeaBaseRecord(40, 7800, 4600, 2000) +
         SeaBaseRecord(50, 4000, 3000, 100) + SeaBaseRecord(60, 4200, 3300, 100);
}

// The facilities in the depot: item 49053 + line, then 0, 200 and the count.
std::string FirstSeaBaseStock() {
  std::string out;
  const uint16_t counts[5] = {2, 3, 1, 4, 6};
  for (int line = 0; line < 5; ++line) out += devbytes::Le(49053 + line, 2) + devbytes::Le(0, 2) + devbytes::Byte(200) + devbytes::Le(counts[line], 2);
  return out;
}

}  // namespace

bool TDevSeaBase::OnSeaBaseWalkEnd(int x, int y) {
  const TScenario& s = FScenario;
  if (s.SeaBaseX == 0 || MapNow() != s.Scene || std::abs(x - s.SeaBaseX) > 40 || std::abs(y - s.SeaBaseY) > 40)
    return false;
  OnSeaBaseRequest(std::string{static_cast<char>(0xA6), 0x02});
  return true;
}

void TDevSeaBase::OnSeaBaseRequest(const std::string& m) {
  const uint8_t sub = m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0;
  if (FSeaBaseLayout.empty()) {
    FSeaBaseLayout = FirstSeaBaseLayout();
    FSeaBaseStock = FirstSeaBaseStock();
  }
  switch (sub) {
    case 0x02:
      Send(194, devbytes::Byte(1) + FSeaBaseLayout);
      Send(194, devbytes::Byte(2) + FSeaBaseStock);
      Send(194, devbytes::Byte(3) + devbytes::Byte(1));
      Log("   the sea headquarters' editor: " + std::to_string(devbytes::Le16At(FSeaBaseLayout, 0)) + " installations");
      return;
    case 0x01: {
      // u16 count, 9 bytes each, then the five 7-byte stock records.
      const uint16_t count = m.size() >= 4 ? devbytes::Le16At(m, 2) : 0;
      const size_t layoutEnd = 4 + 9u * count;
      if (m.size() != layoutEnd + 35) {
        Log("   a sea headquarters layout of " + std::to_string(m.size()) + " bytes refused");
        Send(194, devbytes::Byte(3) + devbytes::Byte(3));
        return;
      }
      FSeaBaseLayout = m.substr(2, layoutEnd - 2);
      FSeaBaseStock = m.substr(layoutEnd);
      Send(194, devbytes::Byte(3) + devbytes::Byte(4));
      Send(194, devbytes::Byte(1) + FSeaBaseLayout);
      Log("   the sea headquarters laid out: " + std::to_string(count) + " installations");
      return;
    }
    case 0x03: Log("   the sea headquarters' editor left without a change"); return;
    case 0x04:
      Send(194, devbytes::Byte(4) + devbytes::Byte(FSeaBeastLevel) + devbytes::Le(FSeaBeastFed, 4) +
                    devbytes::Le(FSeaBeastReward, 4));
      Log("   the holy beast: level " + std::to_string(FSeaBeastLevel) + ", fed " + std::to_string(FSeaBeastFed));
      return;
    case 0x05: {
      // Item u16 and quantity u16: each piece is worth ten feeding units.
      if (m.size() < 6) return;
      const uint16_t item = devbytes::Le16At(m, 2);
      const uint16_t quantity = devbytes::Le16At(m, 4);
      const uint32_t value = 10u * quantity;
      FSeaBeastFed += value;
      Send(194, devbytes::Byte(5) + devbytes::Le(value, 4));
      Log("   the holy beast fed " + std::to_string(quantity) + " of item " + std::to_string(item));
      return;
    }
    case 0x06:
      Send(194, devbytes::Byte(2) + FSeaBaseStock);
      Log("   the sea headquarters' depot");
      return;
    case 0x07:
      if (m.size() < 6) return;
      FSeaBeastReward = devbytes::U32At(m, 2);
      Log("   the feeding reward set to " + std::to_string(FSeaBeastReward) + " a unit");
      return;
    default: return;
  }
}

bool TDevSeaBase::OnSeaHallWalkEnd(int x, int y) {
  const auto near = [&](int dx, int dy) { return std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40; };
  if (FScenario.Scene != 0 && MapNow() == FScenario.Scene && near(fixtures::kDemoSeaHallEntryX, fixtures::kDemoSeaHallEntryY)) {
    SendMapChange(fixtures::kDemoSeaHallMap, fixtures::kDemoSeaHallX, fixtures::kDemoSeaHallY, 4);
    return true;
  }
  if (MapNow() == fixtures::kDemoSeaHallMap && near(fixtures::kDemoSeaHallDoorX, fixtures::kDemoSeaHallDoorY)) {
    SendMapChange(FScenario.Scene, fixtures::kDemoSeaHallBackX, fixtures::kDemoSeaHallBackY, 4);
    return true;
  }
  return OnMazeWalkEnd(x, y);
}

void TDevSeaBase::SendSeaHall(int map) {
  SendMaze(map);
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (map != fixtures::kDemoSeaHallMap || !a || !a->SeaBase) return;
  // As boarding tells the base's owners: the beast's level and what it has eaten; and
  // the base's layout, which the depot counts its placed facilities from.
  OnSeaBaseRequest(std::string{static_cast<char>(0xA6), 0x04});
  Send(194, devbytes::Byte(1) + FSeaBaseLayout);
}

void TDevSeaBase::AddSeaBaseItems(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.SeaBase) return;
  spec.Bag.insert(spec.Bag.end(), {{59001, 0, 1}, {59001, 0, 1}, {61101, 0, 1}, {61101, 0, 1}, {48035, 0, 1}, {63524, 0, 1}});
}

void TDevSeaBase::OnShipConvertRequest(const std::string& m) {
  if (m.size() > 1 && static_cast<uint8_t>(m[1]) == 1) Log("   the learned points converted");
}
