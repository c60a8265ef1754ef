/*
 * Builds the installations of the sea headquarters from a binary layout and picks their pictures.
 * LoadInstallations cuts the layout into records; SetKind gives each its name, full durability and
 * first picture, then its place and durability are filled in. PictureOfValue maps a durability to
 * a picture by the kind already set.
 */
#include "features/ships/Ozm_BoatManager.h"

namespace {
constexpr size_t kRecordBytes = 9;

// Reads n bytes, lowest first: E0 14 gives 0x14E0, or 5344. The bounds are the caller's to check,
// and n may be at most 4.
uint32_t Le(std::string_view s, size_t at, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}
}  // namespace

void Twix_SeaZoneEqu::SetKind(uint8_t Kind) {
  FKind = Kind;
  switch (Kind) {
    case kMark: FName = "总坛标志", FFullDurability = 50000; break;
    case kFort: FName = "水闸门", FFullDurability = 10000, FSprite = 41195; break;
    case kBlockhouse: FName = "炮台碉堡", FFullDurability = 5000, FSprite = 41201; break;
    case kCannon: FName = "炮台", FFullDurability = 2000, FSprite = 41200; break;
    case kLargeMine: FName = "大水雷", FSprite = 41193; break;
    case kSmallMine: FName = "小水雷", FSprite = 41194; break;
    default: break;
  }
  const bool shows = Kind == kFort || Kind == kBlockhouse || Kind == kCannon;
  // A number display that already exists is kept when the kind is set again to one that shows
  // numbers.
  if (!shows)
    FNumberDisplay.reset();
  else if (!FNumberDisplay)
    FNumberDisplay = std::make_unique<TKRS_HitNumJump>();
}

uint32_t Twix_SeaZoneEqu::PictureOfValue(uint32_t Durability) {
  // The wire's durability is a signed value: the top bit set counts as none left.
  const int32_t left = static_cast<int32_t>(Durability);
  switch (FKind) {
    // A gate at 7000 still looks whole, at 6999 damaged, and at 0 broken.
    case kFort: FSprite = left >= 7000 ? 41195 : left >= 1 ? 41197 : 41199; break;
    case kBlockhouse: FSprite = left >= 4000 ? 41201 : left >= 1 ? 41202 : 41203; break;
    case kCannon:
      if (left <= 0) FSprite = 0;
      break;
    case kLargeMine:
    case kSmallMine:
      if (left == 0) FSprite = 0;
      break;
    default: break;
  }
  return FSprite;
}

bool TOzm_BoatManager::LoadInstallations(std::string_view Layout) {
  if (Layout.size() < 2) return false;
  const uint32_t count = Le(Layout, 0, 2);
  if (count == 0) return false;
  // The old table is emptied only once the count has proved usable, so a rejected layout leaves it
  // untouched.
  FInstallationCount = 0;
  for (auto& slot : FInstallations) slot.reset();
  for (uint32_t i = 0; i < count && FInstallationCount < kInstallationSlots; ++i) {
    // Records follow the 2-byte count: the first starts at byte 2, the second at 11.
    const size_t at = 2 + i * kRecordBytes;
    if (at + kRecordBytes > Layout.size()) break;
    auto equ = std::make_unique<Twix_SeaZoneEqu>();
    equ->SetKind(static_cast<uint8_t>(Layout[at]));
    equ->FX = static_cast<uint16_t>(Le(Layout, at + 1, 2));
    equ->FY = static_cast<uint16_t>(Le(Layout, at + 3, 2));
    equ->FDurability = Le(Layout, at + 5, 4);
    // Numbers start at 1, so an installation's slot is its number less one.
    equ->FNumber = FInstallationCount + 1;
    if (equ->FKind == Twix_SeaZoneEqu::kFort) {
      for (uint8_t region = 1; region <= 2; ++region)
        if (equ->FX == kFortRegionX[region - 1]) {
          equ->SetFortRegion(region);
          // An attacker (side 2 or more) finds the channel barred; the defenders
          // keep their passage.
          PaintFortZone(region, FOwnSide > 1 ? 1 : 2);
        }
    }
    FInstallations[static_cast<size_t>(FInstallationCount++)] = std::move(equ);
  }
  FMark = std::make_unique<Twix_SeaZoneMark>();
  return true;
}

