#include "hud/Ozm_CtrlBoat.h"

#include "engine/util/NotBuilt.h"
#include "platform/Types.h"
#include "world/Man.h"
#include "world/ManManager.h"

uint8_t ShipFrameOfDirection(uint8_t Direction) {
  static constexpr uint8_t kFrames[8] = {1, 8, 7, 6, 5, 4, 3, 2};
  return Direction < 8 ? kFrames[Direction] : 1;
}

void TOzm_CtrlBoat::PlaceCrewInCabin(uint8_t ShipKind) {
  TPoint at;
  if (ShipKind == 1 || ShipKind == 2 || ShipKind == 7)
    at = {790, 590};
  else if (ShipKind >= 3 && ShipKind <= 6)
    at = {560, 540};
  else
    return;
  for (int32_t id : FCrew) {
    if (id == 0) continue;
    Twb_Man* man = ManOfId(id);
    if (!man || (man->FSeaX != 0 && man->FSeaY != 0)) continue;
    man->FSeaX = at.X;
    man->FSeaY = at.Y;
  }
}

std::string TOzm_CtrlBoat::BuildDefaultPosts() const {
  // The captain takes the first mast, gun deck and repair room the ship has.
  std::string plan;
  bool mast = false, gun = false, repair = false;
  const auto post = [&](uint8_t Code) {
    const auto id = static_cast<uint32_t>(FShipId);
    for (int i = 0; i < 4; ++i) plan.push_back(static_cast<char>((id >> (8 * i)) & 0xFF));
    plan.push_back(static_cast<char>(Code));
  };
  for (uint8_t code : FPartCodes) {
    const int kind = code / 10;
    if (kind == 1 && !mast) {
      mast = true;
      post(1);
    } else if (kind == 2 && !gun) {
      gun = true;
      post(10);
    } else if (kind == 5 && !repair) {
      repair = true;
      post(20);
    }
  }
  return plan;
}

void TOzm_CtrlBoat::Close() { NotBuilt("features/ships", "the ship control window closed with the voyage"); }
