#pragma once
// One object placed on the map: a campfire, the wish tree, a sand castle, a resource
// area or a stall. The server says where it stands and how it changes; the table
// (Ozm_ItemNpcManager.h) owns it, steps its animation and enters it into the draw list.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "world/MapObject.h"

class TOzm_ItemNpc : public TMapObject {
 public:
  // Kinds.
  static constexpr uint8_t kCampfire = 1;
  static constexpr uint8_t kWishTree = 3;
  static constexpr uint8_t kSandCastle = 6;
  static constexpr uint8_t kResourceArea = 21;
  static constexpr uint8_t kStall = 22;
  // Resource area types.
  static constexpr uint8_t kTimber = 1, kFish = 2, kOre = 3, kCrops = 4;
  static constexpr int32_t kAdLines = 5;
  static constexpr size_t kAdLineBytes = 50;

  // The animation defaults of the kind.
  explicit TOzm_ItemNpc(uint8_t Kind);
  TMapObjectKind MapKind() const override { return TMapObjectKind::ItemNpc; }

  // One animation step by kind, due when more than the step interval has passed.
  void Update(uint32_t Now);
  // The stall's advertisement moves on to its next non-empty line (after line 4 back
  // to line 0); nothing when every line is empty.
  void NextAdLine();
  // The map view's draw of the body and the overlay (values, lights, advertisements).
  void Draw(int32_t ViewX, int32_t ViewY);
  void DrawOverlay(int32_t ViewX, int32_t ViewY);
  // Writes the light mask of Size (1 to 4) centred on the screen point into the light
  // plane, keeping the brighter value; only while the own character is on the scene's
  // map.
  void DrawGlow(uint8_t Size, int32_t X, int32_t Y) const;
  // The name under the mouse: the campfire's (which also turns the food pointer into
  // the pointer over a campfire), the wish tree's, the castle's organisation and
  // completion, the resource area's item.
  void DrawHoverText(int32_t ViewX, int32_t ViewY);

  // A click on the object with the cursor it reached it with (ObjectClicks.cpp): the
  // campfire asks for its barbecue, the wish tree takes the typed wish, the castle is
  // built on, the resource area starts work or asks for its workers; stalls do
  // nothing.
  void Click();
  // The food pointer over a campfire within reach: an empty own campfire asks for
  // food, another's is refused.
  void RequestPutFood();

  // True when the map point lies on the object's footprint (campfires, the wish tree,
  // fish, timber and crops have none).
  bool CoversPoint(int32_t X, int32_t Y) const;

  int32_t FId = 0;
  int32_t FLeft = 0, FTop = 0;
  int32_t FAnchorX = 0, FAnchorY = 0;
  int32_t FBannerX = 0, FBannerY = 0;
  uint32_t FLastStep = 0;
  uint32_t FSecondTimer = 0;
  uint8_t FRise = 0;
  uint16_t FFrame = 0;
  int16_t FSecondFrame = 0;
  uint8_t FFrameCount = 0;
  uint8_t FSecondCount = 0;
  uint16_t FStepInterval = 0;
  uint8_t FKind = 0;
  uint8_t FVariant = 0;
  uint8_t FValue = 0;
  uint8_t FStage = 0;
  TRect FFrameRect, FSecondRect;
  uint8_t FFinished = 0;
  std::string FName;
  int16_t FShownNumber = 0;
  uint16_t FItemNo = 0;
  std::array<int16_t, 6> FSpots{};  // up to three (cell x, cell y) pairs
  uint8_t FSpotCount = 0;
  uint8_t FSpotRow = 0;
  std::array<std::string, kAdLines> FAdLines;
  uint8_t FLineCount = 0;
  uint8_t FCurrentLine = 0;
  uint32_t FLineSwitchTime = 0;
  uint16_t FLineColour = 0;
  std::string FOwnerName;
  int32_t FOwnerId = 0;
  // A resource area's permitted workers (0 a free slot), as the worker list sent them.
  std::array<int32_t, 4> FWorkers{};
};

// How a castle's floating change is written: gains of 20 and more large and cyan,
// smaller gains green, losses red.
struct TCastleValueText {
  std::string Text;
  bool Large = false;
  uint16_t Colour = 0;
};
TCastleValueText CastleValueText(int16_t Change);
// The castle's growth stage of a completion value (0 for "unchanged": above 120).
uint8_t CastleStageOf(uint8_t Value);
// The spot offsets (dx1, dy1, dx2, dy2) of resource areas by row.
extern const std::array<std::array<int16_t, 4>, 6> kSpotOffsets;
// The fish picture of an animation frame: yellow, red, blue, then again.
const char* FishPictureOfFrame(uint16_t Frame);
// The calendar's two-hour periods in which fires and the wish tree glow.
bool GlowPeriod(uint8_t Period);
// Each plane pixel under the mask (centred on the point, clipped) becomes the larger of
// the two.
class Twb_MemSur;
void MaxIntoPlane(Twb_MemSur& Plane, const Twb_MemSur& Mask, int32_t CentreX, int32_t CentreY);
