#pragma once
// A relic: the bundle a defeated character leaves on the map with its dropped goods.
// The server decides who may take it; the player picks it up by dragging it onto the
// own figure. Kept by the relic table (BodyManager.h).
#include <cstdint>
#include <string>

#include "world/MapObject.h"

class Twb_Body : public TMapObject {
 public:
  // Every relic looks like the relic bundle, on the map and on the cursor.
  static constexpr uint16_t kBundleItem = 40937;
  static constexpr uint8_t kLying = 0, kPickPending = 1;

  TMapObjectKind MapKind() const override { return TMapObjectKind::Body; }

  // Stores the fields and the name: a known owner's name followed by "的遗物",
  // "某人的遗物" for an owner the player directory does not know, "无名遗物" for
  // owner 0.
  void Init(int32_t OwnerId, uint16_t ItemNumber, uint16_t RelicValue, uint16_t X, uint16_t Y);

  // The map view's draw: the bundle, which claims the mouse where it is opaque;
  // nothing while it is on the cursor or its pick-up is asked for.
  void Draw(int32_t ViewX, int32_t ViewY);
  // The name, when the relic is the object under the mouse.
  void DrawName(int32_t ViewX, int32_t ViewY) const;
  // The press on the relic (state 0): the cursor takes it.
  void BeginDrag();
  // The release (or the cursor's reset): the cursor lets go, and the relic is dropped
  // on the object under the mouse.
  void EndDrag();
  // Dropped on the own figure, the pick-up is asked for; anywhere else nothing
  // happens. True when the request was sent.
  bool DropOn(const TObject* Target);

  int32_t FOwner = 0;
  std::string FName;
  uint16_t FX = 0, FY = 0;
  uint16_t FItem = 0;
  uint16_t FValue = 0;
  uint8_t FState = kLying;
  uint8_t FOnCursor = 0;
};
