#pragma once
// The ships of the sea maps and the installations of the sea headquarters. The manager
// exists only while the ship system is loaded; the world's release frees whatever
// instance the global then holds.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "features/ships/KRS_HitNumJump.h"
#include "features/ships/ShipTables.h"
#include "platform/Types.h"

// One installation of the sea headquarters, as its 9-byte layout record gives it.
class Twix_SeaZoneEqu {
 public:
  static constexpr uint8_t kFort = 20;
  static constexpr uint8_t kBlockhouse = 30;
  static constexpr uint8_t kCannon = 40;
  static constexpr uint8_t kLargeMine = 50;
  static constexpr uint8_t kSmallMine = 60;
  // The kind's picture at full strength; forts, blockhouses and cannons show the
  // damage they take as a jumping number.
  void SetKind(uint8_t Kind);
  // 1 or 2: the fort guards that region of the sea zone.
  void SetFortRegion(uint8_t Region) { FFortRegion = Region; }
  // Chooses and returns the picture for a durability (0: nothing drawn); the
  // durability itself is not stored.
  uint32_t PictureOfValue(uint32_t Durability);

  uint8_t FKind = 0;
  uint16_t FX = 0, FY = 0;
  uint32_t FDurability = 0;
  uint32_t FSprite = 0;  // the picture's sprite code
  int32_t FNumber = 0;  // 1.. in layout order
  uint8_t FFortRegion = 0;  // 0: not a fort
  // Where its last shot went (a cannon's shots land there).
  uint16_t FShotP = 0, FShotQ = 0;
  // Null for the kinds that show no number.
  std::unique_ptr<TKRS_HitNumJump> FNumberDisplay;
};

// The headquarters mark of the sea zone: the six corners of its area and the number
// display of the damage it takes. A ship manager holds one, made anew with each
// installation layout it reads.
class Twix_SeaZoneMark {
 public:
  static constexpr std::array<TPoint, 6> kCorners = {
      {{7344, 3600}, {7824, 3840}, {7824, 4032}, {7392, 4272}, {6912, 3984}, {6912, 3792}}};
  // Where the mark's damage number jumps.
  static constexpr TPoint kNumberPoint = {7312, 3814};

  std::array<TPoint, 6> FCorners = kCorners;
  TKRS_HitNumJump FNumberDisplay;
};

class TOzm_BoatManager {
 public:
  static constexpr int32_t kInstallationSlots = 1000;
  // The forts stand at these first coordinates, guarding regions 1 and 2.
  static constexpr uint16_t kFortRegionX[2] = {5344, 4816};

  // Builds the installation table from a layout: u16 count, then count records {u8
  // kind, u16 x, u16 y, u32 durability}. A count of 0 keeps the table; the records
  // past the 1000th and a record cut short are not taken. The installations a new
  // layout replaces are freed. A layout read (count above 0) brings a new mark; false
  // when the layout was not read.
  bool LoadInstallations(std::string_view Layout);
  // Colours a fort's region with a side (1, 2; 0 neutral).
  void PaintFortZone(uint8_t Region, uint8_t Side);

  // The shared part table, read on its first use (ShipItemTable).
  void LoadShipItems() { (void)ShipItemTable(); }
  // The index of the last part record of the code in the shared table; -1 when none.
  int32_t FindShipItem(uint8_t Code) const { return ShipItemTable().FindLast(Code); }
  // The NPC ship table from "dat\SerShip.Dat" (empty when it is missing).
  void LoadNpcShipTable() { FNpcShips.LoadFile(); }
  // The index 0 to 499 of the NPC ship's record; -1 when none.
  int32_t FindNpcRoute(uint32_t Id) const { return FNpcShips.FindRoute(Id); }

  std::array<std::unique_ptr<Twix_SeaZoneEqu>, kInstallationSlots> FInstallations;
  int32_t FInstallationCount = 0;
  // The own ship's side byte.
  uint8_t FOwnSide = 0;
  // Set while the player steers the own ship (a battle then is a sea battle).
  uint8_t FOwnShipControl = 0;
  // The side each fort region is coloured with (regions 1 and 2).
  std::array<uint8_t, 2> FFortZoneSide{};
  // Never null.
  std::unique_ptr<Twix_SeaZoneMark> FMark = std::make_unique<Twix_SeaZoneMark>();
  TNpcShipTable FNpcShips;
};

// Null while the ship system is not loaded.
inline TOzm_BoatManager* wb_BoatManager = nullptr;
// The sea headquarters' layout as last received, whether or not the ship system is
// loaded; the zone editor lays it out.
inline std::string wb_SeaZoneLayout;
