// The organisation headquarters of the demo (the scenario's [headquarters]): a spot of
// the demo scene leads onto the ground, which gets its layout (or the one last agreed);
// a spot on the ground leads back. On the ground the layout editor opens with a stock
// of walls, towers, gates and banners; a layout sent is agreed and sent back; the
// store lists the stock; either cabinet opens its menu, and taking from it finds
// nothing.
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "fixtures/DemoHeadquarters.h"

bool TDevSession::OnHeadquartersWalkEnd(int x, int y) {
  const TScenario& s = FScenario;
  if (s.Headquarters == 0) return false;
  const auto near = [&](int dx, int dy) {
    return (dx != 0 || dy != 0) && std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40;
  };
  if (FMapNow == s.Scene && near(s.HeadquartersEntryX, s.HeadquartersEntryY)) {
    SendMapChange(s.Headquarters, s.HeadquartersX, s.HeadquartersY, 4);
    Send(180, std::string(1, 8) + (FHeadquartersLayoutKept ? FHeadquartersLayout : fixtures::DemoHeadquartersLayout()));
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
    default: break;
  }
}
