#include "features/ships/Ozm_BoatManager.h"

namespace {
constexpr size_t kRecordBytes = 9;

uint32_t Le(std::string_view s, size_t at, size_t n) {
  uint32_t v = 0;
  for (size_t i = 0; i < n; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(s[at + i])) << (8 * i);
  return v;
}
}  // namespace

void TOzm_BoatManager::LoadInstallations(std::string_view Layout) {
  if (Layout.size() < 2) return;
  const uint32_t count = Le(Layout, 0, 2);
  if (count == 0) return;
  FInstallationCount = 0;
  for (auto& slot : FInstallations) slot.reset();
  for (uint32_t i = 0; i < count && FInstallationCount < kInstallationSlots; ++i) {
    const size_t at = 2 + i * kRecordBytes;
    if (at + kRecordBytes > Layout.size()) break;
    auto equ = std::make_unique<Twix_SeaZoneEqu>();
    equ->SetKind(static_cast<uint8_t>(Layout[at]));
    equ->FX = static_cast<uint16_t>(Le(Layout, at + 1, 2));
    equ->FY = static_cast<uint16_t>(Le(Layout, at + 3, 2));
    equ->FDurability = Le(Layout, at + 5, 4);
    equ->FNumber = FInstallationCount + 1;
    if (equ->FKind == Twix_SeaZoneEqu::kFort) {
      for (uint8_t region = 1; region <= 2; ++region)
        if (equ->FX == kFortRegionX[region - 1]) {
          equ->SetFortRegion(region);
          // The fort's zone takes the side opposite the own ship's.
          PaintFortZone(region, FOwnSide > 1 ? 1 : 2);
        }
    }
    FInstallations[static_cast<size_t>(FInstallationCount++)] = std::move(equ);
  }
}

void TOzm_BoatManager::PaintFortZone(uint8_t Region, uint8_t Side) {
  if (Region >= 1 && Region <= FFortZoneSide.size()) FFortZoneSide[Region - 1] = Side;
}
