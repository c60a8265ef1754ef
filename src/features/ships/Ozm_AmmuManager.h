#pragma once
// The projectile manager of the throwing events, the headquarters mark and the sea-zone
// installations: the projectiles and impact animations that belong to no ship battle,
// in two fixed slot tables, and the throw table that turns a throw's distance into its
// elevation. One shared instance serves the throws and the mark: whoever first needs
// it makes it (Shared), every map change frees it with all it holds (Clear). The
// bearing helpers use no manager state: the ship and NPC-ship projectiles aim by them
// too.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "scene/SceneProjectiles.h"

class TOzm_Ammunition;
class TOzm_AmmuFire;

class TOzm_AmmuManager final : public ISceneProjectiles {
 public:
  static constexpr int32_t kSlots = 1000;
  // Row = bearing 0..359, column c = elevation 15 + c: the shortest distance thrown at it.
  static constexpr int32_t kThrowRows = 360;
  static constexpr int32_t kThrowColumns = 31;
  static constexpr size_t kThrowRowBytes = 124;
  using TThrowTable = std::array<std::array<uint16_t, kThrowColumns>, kThrowRows>;

  // Empty tables; the throw table read from "dat\snowlen.dat" (all 0 without it).
  TOzm_AmmuManager();
  ~TOzm_AmmuManager() override;
  TOzm_AmmuManager(const TOzm_AmmuManager&) = delete;
  TOzm_AmmuManager& operator=(const TOzm_AmmuManager&) = delete;

  // The stay's instance, made (and lent to the scene) when there is none; null outside
  // the world.
  static TOzm_AmmuManager* Shared();
  // Frees the stay's instance with every projectile and animation in it; nothing
  // without one.
  static void Clear();

  // Fills the table from the file's bytes: rows of 124 bytes, 31 cells of 4 (three
  // characters of a decimal number, blank or control characters at either end ignored,
  // a separator). Rows past 360 are ignored and a short last row is dropped; a cell
  // that is no number or is above 65535 reads 0. Returns how many cells were bad.
  static int32_t ReadThrowTable(std::string_view File, TThrowTable& Table);
  void LoadThrowTable();

  // ---- Adding and removing ----
  // A projectile in arc flight in the first empty slot; -1 (nothing made) when all
  // are taken.
  int32_t AddArcShot(uint32_t Id, uint8_t Kind, uint8_t Angle, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1,
                     uint8_t ReportHit, uint8_t FromNpcShip, uint8_t Launcher, uint8_t ThrowKind);
  // The same in flat flight.
  int32_t AddFlatShot(uint32_t Id, uint8_t Kind, uint8_t Angle, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1,
                      uint8_t ReportHit, uint8_t FromNpcShip, uint8_t Launcher);
  // An impact animation of the type at (X, Y); with a character id, it follows that
  // character and the effect byte is kept for its hit effect. -1 when all are taken.
  int32_t AddFire(uint32_t Id, uint8_t Type, int32_t X, int32_t Y, uint32_t CharacterId, uint8_t Effect);
  // Frees every projectile (animation) of the id; the bound then follows the highest
  // slot still taken, and keeps its value when none is.
  void RemoveShot(uint32_t Id);
  void RemoveFire(uint32_t Id);

  // ---- The frame (ISceneProjectiles) ----
  // Every projectile moves; a snowball or festive shell that came down is freed.
  void Tick() override;
  void Draw(int32_t ViewX, int32_t ViewY) override {
    DrawShots();
    DrawFiresIfAny(ViewX, ViewY);
  }
  void DrawShots();
  void DrawFires(int32_t ViewX, int32_t ViewY);
  void DrawFiresIfAny(int32_t ViewX, int32_t ViewY);

  // ---- Queries ----
  // The elevation 15..45 of a throw from (X0, Y0) to (X1, Y1), or -1 when the
  // distance falls between the columns of its row.
  int32_t GetThrowAngle(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) const;
  // The four bytes (low first) of the first character in view whose body, 5 pixels
  // right of and 40 above its feet, lies within 100 pixels each way of the point;
  // zeros when none does.
  static std::string GetHitTarget(int32_t X, int32_t Y);
  // The compass bearing 0 to 359 from (X0, Y0) to (X1, Y1), clockwise from up, with
  // Direction the eight-way code of the same two points choosing the quadrant. Level
  // to the right (and the same point) is 90, to the left 270; straight up 0 and
  // straight below 180.
  static uint16_t GetBearing(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);
  // The bearing folded into twelve 30-degree sectors: 346 to 15 is 0, 16 to 45 is 1,
  // ..., 316 to 345 is 11.
  static uint8_t GetHeadingSector(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);
  static uint8_t SectorOfBearing(uint16_t Bearing) { return static_cast<uint8_t>(((Bearing % 360) + 14) / 30 % 12); }

  // ---- The throwing events ----
  // A throw of a type 1..3 by a character towards a map point: the own thrower gives
  // up one of the type's items; a thrower on the map throws, and only the own
  // thrower's projectile reports where it came down.
  void OnThrow(uint8_t Type, uint32_t Thrower, uint16_t Id, int32_t TargetX, int32_t TargetY);
  // Where a throw came down (the wire's x and y, biased by 30000; below the bias the
  // impact is dropped), with the character hit (0 none) and the hit effect byte.
  void OnThrowHit(uint8_t Type, uint16_t Id, uint16_t BiasedX, uint16_t BiasedY, uint32_t Character, uint8_t Effect);

  // ---- The headquarters mark's gun at sea ----
  static constexpr int32_t kMarkGunX = 7368, kMarkGunY = 3912;
  // The mark fires at a point: a flat shell from its gun, with the muzzle flash.
  void MarkShot(int32_t X, int32_t Y);
  // The mark's shell bursts at a point: result 1 or 2 the large burst, else the small.
  void MarkBurst(int32_t X, int32_t Y, uint8_t Result);

  // Null for an empty slot or one outside the table.
  TOzm_Ammunition* ShotAt(int32_t Slot) const;
  TOzm_AmmuFire* FireAt(int32_t Slot) const;

  int32_t FFireBound = 0, FShotBound = 0;
  int32_t FFireCount = 0, FShotCount = 0;
  uint8_t FHasFires = 0;
  TThrowTable FThrowTable{};

 private:
  int32_t FindFreeShotSlot() const;
  int32_t FindFreeFireSlot() const;
  void FreeShotSlot(int32_t Slot);

  std::array<std::unique_ptr<TOzm_Ammunition>, kSlots> FShots;
  std::array<std::unique_ptr<TOzm_AmmuFire>, kSlots> FFires;
};

// The stay's instance (TShipsState::wb_AmmuManager); null while none exists.
TOzm_AmmuManager* AmmuManager();
