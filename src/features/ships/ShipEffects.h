#pragma once
// The sea battle's pictures, kept by the ship manager: the projectiles in flight and
// the impact animations (1000 slots each, with a bound past the highest one taken),
// the deck fires of the burning own ship, the sea rain's tiles and the shaking view
// of a hit felt in the cabin. The server says who fired where (ships' 186/51) and
// where a shot came down and whom it hit (186/52); these turn that into pictures.
#include <array>
#include <cstdint>
#include <memory>

#include "features/ships/Ozm_AmmuFire.h"
#include "features/ships/Ozm_Ammunition.h"
#include "features/ships/Ozm_BoatFire.h"

class TOzm_BoatManager;

class TShipEffects {
 public:
  static constexpr int32_t kSlots = 1000;
  static constexpr int32_t kDeckFireSlots = 28;
  static constexpr int32_t kRainTiles = 15;
  // The id every deck fire carries.
  static constexpr uint32_t kDeckFireId = 918;
  // A jolt of the shaking view every this many ms, at most this many times.
  static constexpr uint32_t kShakeStepMs = 100;
  static constexpr uint8_t kShakeSteps = 11;

  explicit TShipEffects(TOzm_BoatManager& Boats);
  ~TShipEffects();
  TShipEffects(const TShipEffects&) = delete;
  TShipEffects& operator=(const TShipEffects&) = delete;

  // ---- Impact animations and projectiles ----
  // An animation of the type at (X, Y); with the id of a known ship (an NPC ship's id
  // is above 100000000) it rides along with it. The slot, or -1 when all are taken.
  int32_t CreateFire(uint32_t Id, uint8_t Type, int32_t X, int32_t Y, uint32_t ShipId);
  int32_t CreateAmmunition(uint32_t Id, uint8_t Kind, uint8_t Angle, int32_t StartX, int32_t StartY, int32_t TargetX,
                           int32_t TargetY, uint8_t Launcher, bool ReportHit, bool FromNpcShip);
  // Into the first empty deck fire slot; nothing when all 28 burn.
  void CreateBoatFire(uint32_t Id, uint8_t Type, int32_t X, int32_t Y);
  // Frees every projectile with the id.
  void RemoveAmmunition(uint32_t Id);
  // The impact bound follows the highest animation left (unchanged when none is).
  void RecountFires();
  // Every projectile and impact animation is freed.
  void ClearShotsAndFires();

  // ---- What the server reports ----
  // 186/51: a shot leaves the shooter's gun side, with its muzzle flash. A shooter
  // that matches no ship fires nothing.
  void Fire(uint32_t ShooterId, int32_t TargetX, int32_t TargetY, uint32_t ShotId, uint8_t Kind, uint8_t Angle,
            uint8_t Launcher, bool ReportHit);
  // 186/52 with a ship hit: the burst of the hit kind by the ship's size, and the
  // burning debris of a medium or large ship, riding along with the ship.
  void ShowHitFires(uint32_t ShotId, uint8_t ShipType, uint8_t HitKind, uint32_t TargetId, int32_t X, int32_t Y);
  // 186/52 without a ship hit, near the view only: an explosion on land, a splash in
  // the water.
  void ShowLanding(uint32_t ShotId, int32_t X, int32_t Y);
  // Where the gun side of a ship of type 3 to 6 lies from its position, by its
  // direction and the direction to the target; the other types fire from the position.
  static void ApplyMuzzleOffset(uint8_t ShipType, uint8_t Direction, uint8_t TargetDirection, int32_t& X, int32_t& Y);
  // A hit on the own ship felt in its cabin.
  void StartShake();

  // ---- The burning own ship and the rain ----
  // By the ship control window's ship kind; the created flag is set for every kind.
  void StartDeckFires(uint8_t ShipKind);
  void FreeDeckFires();
  // The rain over the 2000 by 2000 pixels around the own ship.
  void StartRain(int32_t OwnX, int32_t OwnY);
  void CreateRain();
  void StopRain();

  // ---- The frame ----
  // Every projectile flies one step; those that came down are freed after the loop.
  void TickShots();
  // Finished animations are freed, the view shakes, the rain falls.
  void TickEffects();
  // Every projectile in flight, on the back buffer.
  void DrawShots();
  void DrawFires(int32_t ViewX, int32_t ViewY);
  void DrawDeckFires(int32_t ViewX, int32_t ViewY);
  // The impacts, the rain, the installations' bursts and the mark's damage number.
  void DrawEffects(int32_t ViewX, int32_t ViewY);

  TOzm_AmmuFire* FireAt(int32_t Slot) const;
  TOzm_Ammunition* ShotAt(int32_t Slot) const;

  std::array<std::unique_ptr<TOzm_AmmuFire>, kSlots> FFires;
  int32_t FFireCount = 0, FFireBound = 0;
  std::array<std::unique_ptr<TOzm_Ammunition>, kSlots> FShots;
  int32_t FShotCount = 0, FShotBound = 0;
  std::array<std::unique_ptr<TOzm_BoatFire>, kDeckFireSlots> FDeckFires;
  std::array<std::unique_ptr<TOzm_SeaRain>, kRainTiles> FRainTiles;
  bool FHasFires = false;
  bool FShaking = false;
  uint8_t FShakeCounter = 0;
  uint32_t FShakeTime = 0;

 private:
  void FreeShot(int32_t Slot);
  TOzm_BoatManager& FBoats;
};
