#pragma once
// One NPC ship of a sea zone, as the ship manager keeps it: the server creates,
// moves and sinks it, and may give one player's ship as its controller, whose
// client then runs its sailing and gunnery. This record moves the ship between the
// server's updates and animates it; the controller's own decisions come with the
// NPC ships' behaviour.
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
};
