#pragma once
// The horse of a character. Created and freed by its owner. While the owner rides it
// stands, faces and steps with the owner; otherwise it stays where it was left.
#include <cstdint>

#include "scene/MapObject.h"

class Twb_Man;

class Twb_Horse : public TMapObject {
 public:
  explicit Twb_Horse(Twb_Man* Owner = nullptr) : FOwner(Owner) {}
  TMapObjectKind MapKind() const override { return TMapObjectKind::Horse; }

  // Draws the mount with its own shadow on the map, the view origin at (ViewX, ViewY):
  // three-quarter size on the tile map and in houses, full size elsewhere. Nothing
  // without a sprite code.
  void Draw(int32_t ViewX, int32_t ViewY);

  // A kind of 0..5 takes its sprite value from the horse-kind table; other kinds
  // leave the sprite as it was.
  void SetKind(int32_t Kind);
  // Ridden by its owner, or left standing where it is.
  void Mount(bool Ridden) { FRidden = Ridden ? 1 : 0; }
  void Stop() { FWalking = 0; }

  int32_t FKind = 0;
  uint32_t FSpriteCode = 0;  // the mount sprite, 0 none
  uint8_t FRidden = 0;
  int32_t FX = 0, FY = 0;    // map pixels while not ridden
  uint8_t FDir = 4;
  uint8_t FFrame = 0;
  uint8_t FWalking = 0;
  Twb_Man* FOwner;
};
