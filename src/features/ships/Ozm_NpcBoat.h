#pragma once
// One NPC ship of a sea zone, as the ship manager keeps it: the server creates,
// moves and sinks it, and may give one player's ship as its controller, whose
// client then runs its sailing and gunnery. This record moves the ship between the
// server's updates and animates it. On the controller's client it also decides: it
// patrols the border cells of its area at random or chases the ship it is after,
// sends a blocked ship home, picks up to three ships to shoot at every eight seconds
// and fires a volley at them, one shot a second. Every decision goes to the server.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "world/MapObject.h"

class TOzm_NpcBoat : public TMapObject {
 public:
  // Kind 1 to 6; any other raises std::out_of_range.
  explicit TOzm_NpcBoat(uint8_t Kind);
  TMapObjectKind MapKind() const override { return TMapObjectKind::NpcBoat; }

  TPoint GetBowPoint() const;
  void SetState(uint8_t State);
  // Once per frame from the ship manager, unless it is marked for removal.
  void Tick();
  void Draw(int32_t ViewX, int32_t ViewY);

  // ---- The controller's decisions ----
  // The 12 border cells of a 4 by 4 grid over the patrol area: 1-4 the top row, 5 and
  // 6 the second row's ends, 7 and 8 the third's, 9-12 the bottom row; each kept on
  // the sea map.
  void BuildPatrolCells();
  static TRect ClampCell(TRect Cell);
  // The point lies in the patrol area (right and bottom edges outside).
  bool InPatrolZone(int32_t X, int32_t Y) const { return FPatrolRect.Contains(X, Y); }
  // The five cells one of which follows a cell 1..12.
  static const std::array<uint8_t, 5>& NextCells(uint8_t Cell);
  // Where to sail next: near the chased ship, or into a random next cell. False when
  // the chased ship is gone.
  bool ChooseNextTarget(int32_t& X, int32_t& Y);
  // Sails for a point: the course is sent (9C 3C) and the ship counts as sailing.
  void SendMove(int32_t X, int32_t Y);
  // The ship it is after and up to two more ships in its engagement area become the
  // volley's targets.
  void AcquireTargets();
  // One shot of the volley at each target (9C 3E), at its planned point.
  void FireVolleyStep();
  // The elevation for a shot at the point, varied by a weighted random spread (8 in
  // 10 as found, 1 in 10 ten lower, 1 in 10 ten higher; 15 to 85); -1 when the
  // distance fits no column of the aiming table.
  int32_t AimAngle(int32_t X, int32_t Y) const;
  // The compass bearing of the projectile manager.
  static uint16_t GetBearing(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);
  // This client runs the ship: the ship it is after is the own character's.
  bool Controlled() const;

  // The maximum durability of a kind: 500 a kind step.
  static uint16_t MaxDurabilityOf(uint8_t Kind) { return static_cast<uint16_t>(500 * Kind); }
  // 1 for kinds 1 and 2, 2 for 3 and 4, 3 for 5 and 6.
  static uint8_t ShotsPerVolleyOf(uint8_t Kind) { return static_cast<uint8_t>((Kind + 1) / 2); }

  uint32_t FId = 0;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  uint32_t FStepTime = 0, FFrameTime = 0, FSailTime = 0;
  uint8_t FState = 0;  // 0 idle, 1 sailing, 3 sinking
  uint8_t FFacing = 7;
  uint8_t FFrame = 0, FSailFrame = 0;
  uint8_t FFrameCount = 4;
  uint16_t FFrameInterval = 0;
  uint8_t FVisible = 0;
  uint32_t FSprite = 0;
  uint8_t FKind = 0;
  std::string FName;
  uint16_t FDurability = 0, FMaxDurability = 0;
  int32_t FVelocityX = 0, FVelocityY = 0;
  // The player ship whose client runs this one, 0 none.
  uint32_t FControllerId = 0;
  TRect FPatrolRect, FEngageRect;
  uint8_t FChase = 0;
  uint32_t FSinkTime = 0;
  uint8_t FRemoveMe = 0;
  uint8_t FShotsPerVolley = 1;
  // Where the ship was when its current course was sent.
  int32_t FOriginX = 0, FOriginY = 0;
  // The planned shots: row 0 the ship it is after, rows 1 and 2 two others; column k
  // the k-th shot of the volley; (0, 0) none.
  std::array<std::array<int32_t, 3>, 3> FShotX{}, FShotY{};
  int16_t FBearing = 45;
  uint32_t FLastShotTime = 0, FAcquireTime = 0, FDecisionTime = 0;
  // Cells 1..12 (0 unused).
  std::array<TRect, 13> FCells{};
  uint8_t FCell = 12;
  uint8_t FShotNumber = 1, FVolleyDone = 0;
};
