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
#include "devserver/features/orgs/Headquarters.h"
#include "fixtures/DemoHeadquarters.h"
#include "fixtures/RoleBlockWriter.h"

std::string TDevHeadquarters::HeadquartersLayout() const {
  return FHeadquartersLayoutKept ? FHeadquartersLayout : fixtures::DemoHeadquartersLayout();
}

bool TDevHeadquarters::OnHeadquartersWalkEnd(int x, int y) {
  const TScenario& s = FScenario;
  if (s.Headquarters == 0) return false;
  const auto near = [&](int dx, int dy) {
    return (dx != 0 || dy != 0) && std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40;
  };
  if (MapNow() == s.Scene && near(s.HeadquartersEntryX, s.HeadquartersEntryY)) {
    SendMapChange(s.Headquarters, s.HeadquartersX, s.HeadquartersY, 4);
    Send(180, std::string(1, 8) + HeadquartersLayout());
    Log("   the headquarters layout: walls, a gate, an arrow tower, a bed and two cabinets");
    return true;
  }
  if (MapNow() == s.Headquarters && near(s.HeadquartersDoorX, s.HeadquartersDoorY)) {
    SendMapChange(s.Scene, s.SceneX, s.SceneY, 4);
    return true;
  }
  // The demo's player is in no organisation, so the command panel cannot ask for the
  // editor: a spot 192 pixels east of the arrival opens it as the request would.
  if (MapNow() == s.Headquarters && near(s.HeadquartersX + 192, s.HeadquartersY)) {
    OnHeadquartersRequest(std::string{static_cast<char>(0x93), 0x04});
    return true;
  }
  if (MapNow() == s.Headquarters && near(s.HeadquartersX + 192, s.HeadquartersY - 192)) {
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

void TDevHeadquarters::OnHeadquartersRequest(const std::string& m) {
  const TScenario& s = FScenario;
  if (m.size() < 2 || s.Headquarters == 0 || MapNow() != s.Headquarters) return;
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

void TDevHeadquarters::SendHeadquartersStock() {
  // Wood, stone, steel and charcoal.
  std::string stock;
  for (uint32_t amount : {1200u, 300u, 80u, 40u}) stock += devbytes::Le(amount, 4);
  Send(180, ByteString({4}) + stock);
  Log("   the headquarters stock: wood 1200, stone 300, steel 80, charcoal 40");
}

bool TDevHeadquarters::OnMedicineBoxRequest(const std::string& m) {
  if (m.size() < 2 || (static_cast<uint8_t>(m[1]) != 151 && static_cast<uint8_t>(m[1]) != 152)) return false;
  const auto records = [this](uint8_t sub) {
    std::string r = ByteString({sub});
    for (const auto& [item, count] : FMedicineBox) r += devbytes::Le(item, 2) + devbytes::Le(count, 2);
    return r;
  };
  if (static_cast<uint8_t>(m[1]) == 151) {
    Send(184, records(151));
    Log("   the medicine box holds " + std::to_string(FMedicineBox.size()) + " kinds");
    return true;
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
    auto it = std::find_if(FMedicineBox.begin(), FMedicineBox.end(), [item = item](const auto& e) { return e.first == item; });
    if (it == FMedicineBox.end()) FMedicineBox.emplace_back(item, count);
    else it->second = static_cast<uint16_t>(it->second + count);
    added += devbytes::Le(item, 2) + devbytes::Le(count, 2);
    // The demo's herbs lie in the bag with value 0 and tag 1.
    Send(11, devbytes::Le(item, 2) + devbytes::Le(0, 2) + ByteString({1, static_cast<int>(count & 0xFF)}));
    text += (text.empty() ? "" : ", ") + std::to_string(item) + " x" + std::to_string(count);
  }
  Send(184, added);
  Log("   the medicine box stores " + text);
  return true;
}
