#pragma once
// One player ship on a sea map: where it is, where it sails to, how fast, which way it
// faces, how damaged it is and which sprite shows it. The ship manager owns every
// ship; a ship moves only by the velocity the server gives it, in fixed 100 ms steps
// between the server's updates, and stops where the tile map's ship mask marks the
// sea. The ship the player is aboard also steers by clicks, carries the own figure
// along, reports what a type-8 ship touches and takes the flag areas of the
// two-sided battle map.
#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "world/MapObject.h"

class TOzm_Boat : public TMapObject {
 public:
  // Type 1 to 8; any other raises std::out_of_range (the message that asked for the
  // ship is dropped).
  explicit TOzm_Boat(uint8_t Type);
  ~TOzm_Boat() override;
  TMapObjectKind MapKind() const override { return TMapObjectKind::Boat; }

  // The bow by the direction and the type's size, added to the position.
  TPoint GetBowPoint() const;
  // A change of state starts the frames again.
  void SetState(uint8_t State);
  // The own ship sails to a map point: the request goes out only for a new point
  // whose bearing differs from the heading by 3 degrees or more. The course itself
  // comes back with the server's move.
  void SteerTo(int32_t X, int32_t Y);
  // The map view's picking found this ship under a click: the own ship's crew goes
  // down to its cabin.
  void OnClick();
  void Draw(int32_t ViewX, int32_t ViewY);
  void DrawLights(int32_t ViewX, int32_t ViewY);
  // The name over the hovered ship.
  void DrawName(int32_t ViewX, int32_t ViewY);
  // Where the name starts, left of and above the ship's anchor on the screen.
  TPoint NamePlace(int32_t ViewX, int32_t ViewY) const;
  // The name's colour: white for sides 0 and 1, orange from side 2 on.
  uint16_t NameColour() const { return FSide >= 2 ? 0xFC00 : 0xFFFF; }
  // Once per frame from the ship manager.
  void Tick();
  // The two flag areas of the battle map as the ships' positions take them, and the
  // gates that show it.
  void UpdateFlagAreas();
  // 1 or 2 when the point lies in that flag area of the battle map, else 0.
  static int32_t FlagAreaAt(int32_t X, int32_t Y);
  // What a type-8 ship at (X, Y) touches, reported once.
  void CheckContact(int32_t X, int32_t Y);

  // The cabin scene of a type (9903 small, 9902 large; 0 for type 8).
  static int32_t CabinScene(uint8_t Type);

  uint32_t FId = 0;
  int32_t FX = 0, FY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FPrevTargetX = 0, FPrevTargetY = 0;
  uint32_t FLastStepTime = 0;
  uint32_t FLastFrameTime = 0, FLastLightTime = 0;
  uint8_t FState = 0;  // 0 idle, 1 moving, 3 sunk
  uint8_t FDirection = 7;
  uint8_t FFrame = 0, FLightFrame = 0;
  uint8_t FFrameCount = 4;
  uint16_t FFrameInterval = 0;
  uint8_t FVisible = 0;
  uint32_t FSprite = 0;
  uint8_t FType = 0;
  uint8_t FLightFrameLimit = 1;
  int16_t FPicWidth = 0, FPicHeight = 0, FHotX = 0, FHotY = 0;
  std::string FName;
  uint16_t FDurability = 0, FMaxDurability = 0;
  uint16_t FHeading = 45;
  int32_t FVelocityX = 0, FVelocityY = 0;
  uint8_t FInBlockhouse = 0;
  uint16_t FRequestedBlockhouse = 0;
  uint8_t FSide = 0;
  uint8_t FContactReported = 0;
  int32_t FFineX = 0, FFineY = 0;
};

// Where ships may not sail: the tile map's ship mask (a set bit) and everything
// outside the sea plane of 12800 by 9600 pixels. Nothing blocks without a tile map.
bool IsShipBlocked(int32_t X, int32_t Y);
