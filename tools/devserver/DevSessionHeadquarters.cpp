// The organisation headquarters of the demo (the scenario's [headquarters]): a spot of
// the demo scene leads onto the ground, which gets its layout (or the one last agreed);
// a spot on the ground leads back. On the ground the layout editor opens with a stock
// of walls, towers, gates and banners; a layout sent is agreed and sent back; the
// store lists the stock; either cabinet opens its menu, and taking from it finds
// nothing. A spot north-east of the arrival brings the headquarters' material stock,
// which opens the donation window; donations leave the bag and the stock comes again.
// The medicine box answers its contents and keeps what is stored.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "fixtures/DemoHeadquarters.h"
#include "fixtures/DemoSeaHall.h"
#include "fixtures/RoleBlockWriter.h"

std::string TDevSession::HeadquartersLayout() const {
  return FHeadquartersLayoutKept ? FHeadquartersLayout : fixtures::DemoHeadquartersLayout();
}

bool TDevSession::OnHeadquartersWalkEnd(int x, int y) {
  const TScenario& s = FScenario;
  if (s.Headquarters == 0) return false;
  const auto near = [&](int dx, int dy) {
    return (dx != 0 || dy != 0) && std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40;
  };
  if (FMapNow == s.Scene && near(s.HeadquartersEntryX, s.HeadquartersEntryY)) {
    SendMapChange(s.Headquarters, s.HeadquartersX, s.HeadquartersY, 4);
    Send(180, std::string(1, 8) + HeadquartersLayout());
    Log("   the headquarters layout: walls, a gate, an arrow tower, a bed and two cabinets");
    return true;
  }
  if (FMapNow == s.Headquarters && near(s.HeadquartersDoorX, s.HeadquartersDoorY)) {
    SendMapChange(s.Scene, s.SceneX, s.SceneY, 4);
    return true;
  }
  // The demo's player is in no organisation, so the command panel cannot ask for the
  // editor: a spot 192 pixels east of the arrival opens it as the request would.
  if (FMapNow == s.Headquarters && near(s.HeadquartersX + 192, s.HeadquartersY)) {
    OnHeadquartersRequest(std::string{static_cast<char>(0x93), 0x04});
    return true;
  }
  if (FMapNow == s.Headquarters && near(s.HeadquartersX + 192, s.HeadquartersY - 192)) {
    SendHeadquartersStock();
    return true;
  }
  return false;
}

namespace {

// The stock: code, then u16 amount; the store adds how many stand.
struct TStock {
  uint8_t Code;
  uint16_t Amount;
};
constexpr TStock kHeadquartersStock[] = {{1, 20}, {2, 10}, {12, 2}, {75, 1}, {77, 1}, {42, 4}, {36, 2}};

}  // namespace

void TDevSession::OnHeadquartersRequest(const std::string& m) {
  const TScenario& s = FScenario;
  if (m.size() < 2 || s.Headquarters == 0 || FMapNow != s.Headquarters) return;
  const auto le16 = [](int v) { return ByteString({v & 0xFF, (v >> 8) & 0xFF}); };
  switch (static_cast<uint8_t>(m[1])) {
    case 0x04: {
      std::string records;
      for (const TStock& k : kHeadquartersStock) records += ByteString({k.Code}) + le16(k.Amount);
      Send(180, ByteString({5, 1}) + records);
      Log("   the layout editor opens with walls, towers, gates and banners in stock");
      break;
    }
    case 0x05:
      FHeadquartersLayout = m.size() > 4 ? m.substr(4, (m.size() - 4) / 3 * 3) : std::string();
      FHeadquartersLayoutKept = true;
      Send(180, ByteString({6, 1}));
      Send(180, ByteString({8}) + FHeadquartersLayout);
      Log("   the headquarters' new layout of " + std::to_string(FHeadquartersLayout.size() / 3) + " objects kept");
      break;
    case 0x06: {
      std::string records;
      for (const TStock& k : kHeadquartersStock) records += ByteString({k.Code}) + le16(k.Amount) + le16(k.Code == 1 ? 7 : 0);
      Send(180, ByteString({7}) + le16(s.Headquarters) + std::string(4, '\0') + records);
      Log("   the headquarters' store");
      break;
    }
    case 0x07: Log("   the layout editor cancelled"); break;
    case 0x09:
      Send(180, ByteString({9, 0, 0}));
      Log("   the cabinet's menu");
      break;
    case 0x0A:
      Send(180, ByteString({10, 0, 0}));
      Log("   the cabinet holds nothing");
      break;
    case 0x02: {
      // Records of item, value and tag, one piece each.
      const std::string records = m.substr(2);
      std::string items;
      for (size_t i = 0; i + 5 <= records.size(); i += 5) {
        Send(11, records.substr(i, 5) + ByteString({1}));
        items += (items.empty() ? "" : ", ") + std::to_string(devbytes::Le16At(records, i));
      }
      Log("   donated by slots: " + items);
      SendHeadquartersStock();
      break;
    }
    case 0x0E: {
      if (m.size() < 8) return;
      const uint16_t item = devbytes::Le16At(m, 2);
      const auto pieces = static_cast<uint8_t>(m[7]);
      Send(11, m.substr(2, 5) + ByteString({pieces}));
      Log("   donated " + std::to_string(pieces) + " pieces of item " + std::to_string(item));
      SendHeadquartersStock();
      break;
    }
    default: break;
  }
}

void TDevSession::SendHeadquartersStock() {
  // Wood, stone, steel and charcoal.
  std::string stock;
  for (uint32_t amount : {1200u, 300u, 80u, 40u}) stock += devbytes::Le(amount, 4);
  Send(180, ByteString({4}) + stock);
  Log("   the headquarters stock: wood 1200, stone 300, steel 80, charcoal 40");
}

void TDevSession::OnMedicineBoxRequest(const std::string& m) {
  const auto records = [this](uint8_t sub) {
    std::string r = ByteString({sub});
    for (const auto& [item, count] : FMedicineBox) r += devbytes::Le(item, 2) + devbytes::Le(count, 2);
    return r;
  };
  if (static_cast<uint8_t>(m[1]) == 151) {
    Send(184, records(151));
    Log("   the medicine box holds " + std::to_string(FMedicineBox.size()) + " kinds");
    return;
  }
  // After the sub-code: one item with a one-byte count, or items with two-byte counts.
  std::vector<std::pair<uint16_t, uint16_t>> stored;
  const std::string data = m.substr(2);
  if (data.size() == 3) {
    stored.emplace_back(devbytes::Le16At(data, 0), static_cast<uint8_t>(data[2]));
  } else {
    for (size_t i = 0; i + 4 <= data.size(); i += 4)
      stored.emplace_back(devbytes::Le16At(data, i), devbytes::Le16At(data, i + 2));
  }
  std::string added = ByteString({152}), text;
  for (const auto& [item, count] : stored) {
    auto it = std::find_if(FMedicineBox.begin(), FMedicineBox.end(), [item](const auto& e) { return e.first == item; });
    if (it == FMedicineBox.end()) FMedicineBox.emplace_back(item, count);
    else it->second = static_cast<uint16_t>(it->second + count);
    added += devbytes::Le(item, 2) + devbytes::Le(count, 2);
    // The demo's herbs lie in the bag with value 0 and tag 1.
    Send(11, devbytes::Le(item, 2) + devbytes::Le(0, 2) + ByteString({1, static_cast<int>(count & 0xFF)}));
    text += (text.empty() ? "" : ", ") + std::to_string(item) + " x" + std::to_string(count);
  }
  Send(184, added);
  Log("   the medicine box stores " + text);
}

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

bool TDevSession::OnSeaBaseWalkEnd(int x, int y) {
  const TScenario& s = FScenario;
  if (s.SeaBaseX == 0 || FMapNow != s.Scene || std::abs(x - s.SeaBaseX) > 40 || std::abs(y - s.SeaBaseY) > 40)
    return false;
  OnSeaBaseRequest(std::string{static_cast<char>(0xA6), 0x02});
  return true;
}

void TDevSession::OnSeaBaseRequest(const std::string& m) {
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

bool TDevSession::OnSeaHallWalkEnd(int x, int y) {
  const auto near = [&](int dx, int dy) { return std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40; };
  if (FScenario.Scene != 0 && FMapNow == FScenario.Scene && near(fixtures::kDemoSeaHallEntryX, fixtures::kDemoSeaHallEntryY)) {
    SendMapChange(fixtures::kDemoSeaHallMap, fixtures::kDemoSeaHallX, fixtures::kDemoSeaHallY, 4);
    return true;
  }
  if (FMapNow == fixtures::kDemoSeaHallMap && near(fixtures::kDemoSeaHallDoorX, fixtures::kDemoSeaHallDoorY)) {
    SendMapChange(FScenario.Scene, fixtures::kDemoSeaHallBackX, fixtures::kDemoSeaHallBackY, 4);
    return true;
  }
  return OnMazeWalkEnd(x, y);
}

void TDevSession::SendSeaHall(int map) {
  SendMaze(map);
  const TScenarioAccount* a = FScenario.FindAccount(FAccount);
  if (map != fixtures::kDemoSeaHallMap || !a || !a->SeaBase) return;
  // As boarding tells the base's owners: the beast's level and what it has eaten; and
  // the base's layout, which the depot counts its placed facilities from.
  OnSeaBaseRequest(std::string{static_cast<char>(0xA6), 0x04});
  Send(194, devbytes::Byte(1) + FSeaBaseLayout);
}

void TDevSession::AddSeaBaseItems(const TScenarioAccount& a, TEnterWorldSpec& spec) const {
  if (!a.SeaBase) return;
  spec.Bag.insert(spec.Bag.end(), {{59001, 0, 1}, {59001, 0, 1}, {61101, 0, 1}, {61101, 0, 1}, {48035, 0, 1}, {63524, 0, 1}});
}

void TDevSession::OnShipConvertRequest(const std::string& m) {
  if (m.size() > 1 && static_cast<uint8_t>(m[1]) == 1) Log("   the learned points converted");
}
