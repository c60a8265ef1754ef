// The ship control window's working state: the crew's posts, the ship's parts and
// power, the wind and sail directions and the shells aboard, as the server's reports
// leave them.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/util/FileLog.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/ShipsRequests.h"
#include "platform/Types.h"
#include "ui/Button.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"

namespace ctrl_boat_rules {

// 100 sin(a) for a = 0 to 90, as the window's table keeps it (71 and 72 read 96, 85
// to 89 read 99).
constexpr std::array<uint8_t, 91> kShipSines = {
    0,  2,  3,  5,  7,  9,  10, 12, 14, 16, 17, 19, 21, 22, 24, 26, 28, 29, 31, 33, 34, 36, 37,
    39, 41, 42, 44, 45, 47, 48, 50, 52, 53, 54, 56, 57, 59, 60, 62, 63, 64, 66, 67, 68, 69, 71,
    72, 73, 74, 75, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 87, 88, 89, 90, 91, 91, 92, 93,
    93, 94, 96, 96, 96, 96, 97, 97, 97, 98, 98, 98, 99, 99, 99, 99, 99, 99, 99, 99, 99, 100};

// Rounding to the nearest whole number, halves to the even one.
int32_t ShipRound(double V) { return static_cast<int32_t>(std::nearbyint(V)); }

int32_t SailorsTenth(const TOzm_CtrlBoat& B) { return ShipRound(B.FSupplies[2] * 0.1); }

int32_t BasePowerOf(uint8_t Kind) { return Kind >= 1 && Kind <= 8 ? TOzm_CtrlBoat::kBasePower[Kind - 1] : 0; }

void ShipRulesLog(const std::string& Text) { WriteErrorLog("TOzm_CtrlBoat: " + Text); }

}  // namespace ctrl_boat_rules

using namespace ctrl_boat_rules;

int32_t TOzm_CtrlBoat::OwnId() const { return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0; }

int32_t TOzm_CtrlBoat::FindCrewSlot(int32_t Id) const {
  for (size_t i = 0; i < kCrewSlots; ++i)
    if (FCrew[i].Id == Id) return static_cast<int32_t>(i + 1);
  return 0;
}

int32_t TOzm_CtrlBoat::FindFreeCrewSlot() const { return FindCrewSlot(0); }

void TOzm_CtrlBoat::BindCrew(int32_t ShipId) {
  for (const TCrewSlot& c : FCrew)
    if (Twb_Man* man = c.Id != 0 ? ManOfId(c.Id) : nullptr) man->FOnShipId = ShipId;
}

void TOzm_CtrlBoat::UnbindCrew() { BindCrew(0); }

void TOzm_CtrlBoat::PlaceCrewInCabin(uint8_t ShipKind) {
  TPoint at;
  if (ShipKind == 1 || ShipKind == 2 || ShipKind == 7)
    at = {790, 590};
  else if (ShipKind >= 3 && ShipKind <= 6)
    at = {560, 540};
  else
    return;
  for (const TCrewSlot& c : FCrew) {
    if (c.Id == 0) continue;
    Twb_Man* man = ManOfId(c.Id);
    if (!man || (man->FSeaX != 0 && man->FSeaY != 0)) continue;
    man->FSeaX = at.X;
    man->FSeaY = at.Y;
  }
}

// ---- Parts ----

uint16_t TOzm_CtrlBoat::LoadShipParts(std::string_view Data, const TPartValues& Parts) {
  // Every call describes the whole ship: a second part list replaces the first rather
  // than adding to its capacities and codes.
  FMastCount = 0;
  FPartBonus = 0;
  FMastPower.fill(0);
  FSailBonus.fill(0);
  FFoodCapacity = FSailorCapacity = FShellCapacity = 0;
  FPartCodes.clear();
  FGunParts.clear();
  uint16_t total = 0;
  for (size_t at = 0; at + 3 <= Data.size(); at += 3) {
    const auto slot = static_cast<uint8_t>(Data[at]);
    const auto code = static_cast<uint8_t>(Data[at + 1]);
    const auto durability = static_cast<uint8_t>(Data[at + 2]);
    const int kind = code / 10;
    const int8_t power = Parts.Power[code];
    const uint8_t capacity = Parts.Capacity[code];
    total = static_cast<uint16_t>(total + durability);
    if (kind == 3) FFoodCapacity = static_cast<uint16_t>(FFoodCapacity + capacity);
    if (kind == 8) FSailorCapacity = static_cast<uint16_t>(FSailorCapacity + capacity);
    if (kind == 9) FShellCapacity = static_cast<uint16_t>(FShellCapacity + capacity);
    if (kind == 1 || kind == 2 || kind == 5) FPartCodes.push_back(code);
    if (kind == 1) {
      if (slot >= 4 && slot <= 6)
        FMastPower[slot - 4] = static_cast<uint8_t>(power);
      else
        ShipRulesLog("a mast in slot " + std::to_string(slot) + " (masts stand in 4 to 6)");
      ++FMastCount;
    }
    if (kind == 6) {
      if (slot >= 1 && slot <= 3)
        FSailBonus[slot - 1] = power;
      else
        ShipRulesLog("a sail in slot " + std::to_string(slot) + " (sails stand in 1 to 3)");
    }
    if ((kind >= 2 && kind <= 5) || kind == 8 || kind == 9) FPartBonus = static_cast<int16_t>(FPartBonus + power);
  }
  std::sort(FPartCodes.begin(), FPartCodes.end());
  if (FShipId != 0) {
    Crew(1).Id = FShipId;
    Crew(1).Name = KnownPlayerName(FShipId);
  }
  for (size_t m = 0; m < 3; ++m) FMastPower[m] = static_cast<uint16_t>(FMastPower[m] + FSailBonus[m]);
  FDurability = FMaxDurability = total;
  for (uint8_t code : FPartCodes)
    if (code / 10 == 2) FGunParts.push_back(code);
  if (!OwnIsCaptain()) DistributePosts();
  return total;
}

// ---- Posts ----

void TOzm_CtrlBoat::DistributePosts() {
  for (auto* list : {&FGuns, &FRepairs, &FStandby}) list->fill(TPostEntry{});
  FMasts.fill(TPostEntry{});
  size_t standby = 0;
  const int32_t own = OwnId();
  const std::string ownName = wb_Role1 ? wb_Role1->GetName() : std::string();
  const auto addStandby = [&](int32_t Id, const std::string& Name) {
    if (standby < FStandby.size()) FStandby[standby++] = TPostEntry{Id, Name, 0};
  };
  if (own != 0 && own == FShipId) {
    FOnStandby = true;
    addStandby(own, ownName);
    if (FOnMast && FMastNo >= 1 && FMastNo <= 4) FMasts[FMastNo - 1] = {own, ownName, DefaultSailFrame(FWindSector)};
    if (FOnGun && FGunPost >= 10 && FGunPost <= 16) FGuns[FGunPost - 10] = {own, ownName, FGunPost};
    if (FOnRepair && FRepairPost >= 20 && FRepairPost <= 26) FRepairs[FRepairPost - 20] = {own, ownName, FRepairPost};
  } else {
    FOnMast = FOnGun = FOnRepair = FOnStandby = false;
    FMastNo = FGunPost = FRepairPost = 0;
    addStandby(FShipId, ManOfId(FShipId) ? KnownPlayerName(FShipId) : std::string());
  }
  for (int32_t s = 2; s <= static_cast<int32_t>(kCrewSlots); ++s) {
    const TCrewSlot& c = Crew(s);
    const uint8_t post = c.Post;
    const bool mine = own != 0 && c.Id == own;
    if (post == 0) {
      addStandby(c.Id, c.Name);
      if (mine) FOnStandby = true;
    } else if (post <= 3) {
      FMasts[post - 1] = {c.Id, c.Name, DefaultSailFrame(FWindSector)};
      if (mine) {
        FOnMast = true;
        FMastNo = post;
      }
    } else if (post >= 10 && post <= 16) {
      FGuns[post - 10] = {c.Id, c.Name, post};
      if (mine) {
        FOnGun = true;
        FGunPost = post;
      }
    } else if (post >= 20 && post <= 26) {
      FRepairs[post - 20] = {c.Id, c.Name, post};
      if (mine) {
        FOnRepair = true;
        FRepairPost = post;
      }
    } else if (post < 27) {
      ShipRulesLog("crew slot " + std::to_string(s) + " holds post " + std::to_string(post) + ", no post of a ship");
    }
  }
  PlaceCrewInCabin(FShipKind);
  for (Twb_Button* b : FGunButtons)
    if (b) b->SetVisible(FOnGun && Visible);
  if (!FOnGun) return;
  const size_t deck = FGunPost >= 10 ? static_cast<size_t>(FGunPost - 10) : FGunParts.size();
  if (deck >= FGunParts.size()) {
    ShipRulesLog("gun post " + std::to_string(FGunPost) + " past the ship's " + std::to_string(FGunParts.size()) +
                 " gun decks");
    return;
  }
  const uint8_t code = FGunParts[deck];
  if (code == 20) FShellClass = 3;
  if (code == 21 || code == 22) FShellClass = 2;
  if (code == 23 || code == 24) FShellClass = 1;
}

void TOzm_CtrlBoat::RemoveFromPosts(int32_t Id) {
  for (auto* list : {&FMasts}) {
    for (TPostEntry& e : *list)
      if (e.Id == Id) {
        e = TPostEntry{};
        return;
      }
  }
  for (auto* list : {&FGuns, &FRepairs, &FStandby})
    for (TPostEntry& e : *list)
      if (e.Id == Id) {
        e = TPostEntry{};
        return;
      }
}

// ---- Power ----

void TOzm_CtrlBoat::CalcMastPower() {
  FPower = 0;
  int32_t n = 0;
  for (const TCrewSlot& c : FCrew) n += c.Post >= 1 && c.Post <= 3 ? 1 : 0;
  FMastCount = static_cast<uint8_t>(n);
  const uint16_t angle = FSailDir >= 1 && FSailDir <= 16 ? kSailAngles[FSailDir - 1] : 0;
  for (int32_t c = 1; c <= n && c <= 3; ++c) {
    int32_t m = c;
    if (FShipKind == 2 || FShipKind == 7) m = 2;
    if (FShipKind == 4 || FShipKind == 6) m = c == 1 ? 1 : 3;
    const auto force = static_cast<uint8_t>(FMastPower[static_cast<size_t>(m - 1)]);
    for (const TCrewSlot& slot : FCrew) {
      if (slot.Post != c) continue;
      FMastForces[static_cast<size_t>(c - 1)] = {slot.Id, angle, force};
      FPower += force;
    }
  }
  FPower += SailorsTenth(*this);
  CalcMaxPower();
}

void TOzm_CtrlBoat::CalcMaxPower() {
  int32_t forces = 0;
  for (size_t c = 0; c < FMastCount && c < FMastForces.size(); ++c) forces += FMastForces[c].Force;
  FMaxPower = forces + SailorsTenth(*this) + BasePowerOf(FShipKind) + FPartBonus;
}

void TOzm_CtrlBoat::CalcPower() {
  int32_t wind = 0;
  if (FSailsFurled == 0 && FWindAngle != 0xFFFF)
    for (size_t c = 0; c < FMastCount && c < FMastForces.size(); ++c) {
      const TMastForce& f = FMastForces[c];
      wind += ShipRound(SinDeg(std::abs(int32_t{FWindAngle} - int32_t{f.Angle})) * f.Force);
    }
  const int32_t base = BasePowerOf(FShipKind);
  if (FSupplies[2] == 0)
    FPower = wind + ShipRound(base * 0.5) + FPartBonus;
  else
    FPower = wind + (FRowing ? SailorsTenth(*this) : 0) + base + FPartBonus;
  FPower = std::max(FPower, 0);
}

float TOzm_CtrlBoat::SinDeg(int32_t A) {
  if (A == 360) A = 0;
  if (A < 0 || A > 360) return 0;
  if (A <= 90) return kShipSines[static_cast<size_t>(A)] / 100.0f;
  if (A <= 180) return kShipSines[static_cast<size_t>(180 - A)] / 100.0f;
  if (A <= 270) return -(kShipSines[static_cast<size_t>(A - 180)] / 100.0f);
  return -(kShipSines[static_cast<size_t>(360 - A)] / 100.0f);
}

// ---- Wind and sails ----

uint8_t TOzm_CtrlBoat::WindSectorOf(uint16_t A) {
  if (A <= 23 || (A >= 339 && A <= 360)) return 0;
  if (A <= 68) return 7;
  if (A <= 113) return 6;
  if (A <= 158) return 5;
  if (A <= 203) return 4;
  if (A <= 248) return 3;
  if (A <= 293) return 2;
  if (A <= 338) return 1;
  return 8;
}

uint8_t TOzm_CtrlBoat::DefaultSailFrame(uint8_t Sector) {
  static constexpr uint8_t kFrames[8] = {5, 3, 1, 15, 5, 3, 1, 15};
  return Sector < 8 ? kFrames[Sector] : 5;
}

void TOzm_CtrlBoat::SetWindSector() {
  FWindSector = WindSectorOf(FWindAngle);
  FProposedDir = AdjustSailToWind(FSailDir);
}

uint8_t TOzm_CtrlBoat::AdjustSailToWind(uint8_t D) const {
  // Per wind sector the directions that sail into the wind, turned half a round.
  struct TBarred {
    uint8_t UpFrom, UpTo, DownFrom, DownTo;
  };
  static constexpr TBarred kBarred[9] = {{6, 8, 9, 13}, {4, 8, 9, 11}, {1, 8, 0, 0},  {1, 7, 16, 16}, {1, 4, 13, 16},
                                         {1, 2, 11, 16}, {0, 0, 9, 16}, {7, 8, 9, 14}, {0, 0, 0, 0}};
  const TBarred& b = kBarred[FWindSector <= 8 ? FWindSector : 8];
  if (b.UpFrom != 0 && D >= b.UpFrom && D <= b.UpTo) return static_cast<uint8_t>(D + 8);
  if (b.DownFrom != 0 && D >= b.DownFrom && D <= b.DownTo) return static_cast<uint8_t>(D - 8);
  return D;
}

uint8_t TOzm_CtrlBoat::AngleToSailDir(int32_t A) const {
  if (A > 360) A -= 360;
  for (size_t i = 0; i + 1 < 12; ++i)
    if (kSailAngles[i] <= A && A < kSailAngles[i + 1]) return static_cast<uint8_t>(i + 1);
  if (A >= 338 && A < 360) return 12;
  if (A >= 0 && A < 23) return 13;
  if (A >= 23 && A < 45) return 14;
  if (A >= 45 && A < 68) return 15;
  return 16;
}

// ---- Supplies and shells ----

void TOzm_CtrlBoat::RecountSupplies() {
  FShownFood = FSupplies[1];
  FShownSailors = FSupplies[2];
  FShownShells = 0;
  for (size_t k = 3; k <= 8; ++k) FShownShells += FSupplies[k];
  FShownExtra = 0;
  SelectFirstShellKind();
}

void TOzm_CtrlBoat::SelectFirstShellKind() {
  for (uint8_t k = 1; k <= 6; ++k)
    if (FSupplies[k + 2] != 0) {
      FShellKind = k;
      UpdateShellIcon();
      FHasShells = true;
      return;
    }
  FHasShells = false;
}

void TOzm_CtrlBoat::UseShell(uint8_t Kind) {
  if (Kind < 1 || Kind > 6 || FSupplies[Kind + 2] == 0) return;
  --FSupplies[Kind + 2];
  --FShownShells;
  if (FSupplies[Kind + 2] == 0) SelectFirstShellKind();
}

void TOzm_CtrlBoat::UpdateShellIcon() {
  static constexpr TPoint kCorners[6] = {{70, 0}, {96, 26}, {70, 26}, {122, 26}, {122, 0}, {143, 0}};
  if (FShellKind < 1 || FShellKind > 6) return;
  const TPoint p = kCorners[FShellKind - 1];
  FShellIconRect = TRect{p.X, p.Y, p.X + 26, p.Y + 26};
}

void TOzm_CtrlBoat::StartGunFlash(uint32_t Now) {
  FFlashOn = true;
  FFlashStamp = Now;
}

// ---- The default post plan ----

std::string TOzm_CtrlBoat::BuildDefaultPosts() const {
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

void TOzm_CtrlBoat::SendDefaultPosts() const {
  if (Crew(1).Post != 0 || !wb_MsgSender) return;
  if (const std::string plan = BuildDefaultPosts(); !plan.empty()) SendShipPostPlan(*wb_MsgSender, plan);
}

uint8_t ShipFrameOfDirection(uint8_t Direction) {
  static constexpr uint8_t kFrames[8] = {1, 8, 7, 6, 5, 4, 3, 2};
  return Direction < 8 ? kFrames[Direction] : 1;
}
