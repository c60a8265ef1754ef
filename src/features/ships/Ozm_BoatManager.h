#pragma once
// The ships of the sea maps and the installations of the sea headquarters. The manager
// exists only while the ship system is loaded; the world's release frees whatever
// instance the global then holds.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// One installation of the sea headquarters, as its 9-byte layout record gives it.
class Twix_SeaZoneEqu {
 public:
  static constexpr uint8_t kFort = 20;
  void SetKind(uint8_t Kind) { FKind = Kind; }
  // 1 or 2: the fort guards that region of the sea zone.
  void SetFortRegion(uint8_t Region) { FFortRegion = Region; }
  void SetDurability(uint32_t Durability) { FDurability = Durability; }

  uint8_t FKind = 0;
  uint16_t FX = 0, FY = 0;
  uint32_t FDurability = 0;
  int32_t FNumber = 0;  // 1.. in layout order
  uint8_t FFortRegion = 0;  // 0: not a fort
  // Where its last shot went (a cannon's shots land there).
  uint16_t FShotP = 0, FShotQ = 0;
};

class TOzm_BoatManager {
 public:
  static constexpr int32_t kInstallationSlots = 1000;
  // The forts stand at these first coordinates, guarding regions 1 and 2.
  static constexpr uint16_t kFortRegionX[2] = {5344, 4816};

  // Builds the installation table from a layout: u16 count, then count records {u8
  // kind, u16 x, u16 y, u32 durability}. A count of 0 keeps the table; the records
  // past the 1000th and a record cut short are not taken. The installations a new
  // layout replaces are freed.
  void LoadInstallations(std::string_view Layout);
  // Colours a fort's region with a side (1, 2; 0 neutral).
  void PaintFortZone(uint8_t Region, uint8_t Side);

  std::array<std::unique_ptr<Twix_SeaZoneEqu>, kInstallationSlots> FInstallations;
  int32_t FInstallationCount = 0;
  // The own ship's side byte.
  uint8_t FOwnSide = 0;
  // The side each fort region is coloured with (regions 1 and 2).
  std::array<uint8_t, 2> FFortZoneSide{};
};

// Null while the ship system is not loaded.
inline TOzm_BoatManager* wb_BoatManager = nullptr;
// The sea headquarters' layout as last received, whether or not the ship system is
// loaded; the zone editor lays it out.
inline std::string wb_SeaZoneLayout;
