// Furnishing the demo's house (the scenario's [house]): entering it brings its pieces
// (a cabinet holding items, a bed, a bear rug, a buying stall, a bookcase and a game
// table; or the layout last agreed) and its store; asking to furnish (9D 01) or walking to the furnishing spot
// starts the editor with two tables and four chairs in stock; a layout sent (9D 02)
// is kept and agreed; a cancel (9D 03) is only logged.
#include <cstdlib>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/houses/Houses.h"
#include "devserver/features/houses/HouseScenario.h"

namespace {

// The pieces the house starts with: model, column, row.
const std::string kFirstLayout = ByteString({1, 18, 19, 25, 22, 19, 69, 20, 21, 17, 22, 24, 9, 18, 21, 77, 18, 24});

}  // namespace

void TDevHouses::SendHouseFurniture(int map) {
  if (FScenario.Section<TDevHouseScenario>().House == 0 || map != FScenario.Section<TDevHouseScenario>().House) return;
  const uint16_t house = static_cast<uint16_t>(map);
  Send(187, ByteString({3, 0, 0}) + (FHouseLayoutKept ? FHouseLayout : kFirstLayout));
  // The store: two cabinets, a buying stall, a bed and three bear rugs; the kind 2
  // entry names no kind and is not listed.
  Send(187, ByteString({4}) + WordToBytes(house) + ByteString({1, 2, 0, 17, 1, 0, 25, 1, 0, 69, 3, 0, 2, 5, 0}));
  Log("   the house's pieces and its store");
}

bool TDevHouses::OnFurnishWalkEnd(int x, int y) {
  const TDevHouseScenario& s = FScenario.Section<TDevHouseScenario>();
  if (s.FurnishX == 0 && s.FurnishY == 0) return false;
  if (std::abs(x - s.FurnishX) > 40 || std::abs(y - s.FurnishY) > 40) return false;
  StartFurnishing();
  return true;
}

void TDevHouses::StartFurnishing() {
  // Two red tables and four red chairs in stock; the cabinet (piece 1) holds items.
  Send(187, ByteString({1}) + WordToBytes(static_cast<uint16_t>(MapNow())) + ByteString({1, 2, 13, 2, 0, 15, 4, 0, 1, 18, 19}));
  Log("   furnishing the house starts");
}

void TDevHouses::OnFurnishRequest(const std::string& m) {
  if (m.size() < 2 || MapNow() != FScenario.Section<TDevHouseScenario>().House || FScenario.Section<TDevHouseScenario>().House == 0) return;
  switch (static_cast<uint8_t>(m[1])) {
    case 1: StartFurnishing(); break;
    case 2:
      FHouseLayout = m.substr(2, (m.size() - 2) / 3 * 3);
      FHouseLayoutKept = true;
      Send(187, ByteString({2, 1}));
      Log("   the house's new layout of " + std::to_string(FHouseLayout.size() / 3) + " pieces kept");
      break;
    case 3: Log("   furnishing the house cancelled"); break;
    default: break;
  }
}
