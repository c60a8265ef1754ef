#pragma once
// The items lying on the current map. Created and freed with the game stage's world.
#include <array>
#include <cstdint>
#include <memory>

#include "scene/MapObject.h"

// One item lying on the map.
class Twb_GroundItem : public TMapObject {
 public:
  TMapObjectKind MapKind() const override { return TMapObjectKind::GroundItem; }

  uint16_t FX = 0, FY = 0;  // map pixels
  uint8_t FSlot = 0;        // the third identifying value, sent back with pick-up requests
  uint8_t FState = 0;       // 0 lying
  uint16_t FItem = 0;
  uint16_t FValue = 0;
  uint8_t FHeld = 0;  // 1 while the mouse drags it
};

class Twb_GdItemManager {
 public:
  static constexpr int32_t kSlots = 10'000;

  // A lying item (state 0): appended at the top while no slot below it is free,
  // else in the first free slot below the top. The slot index, or -1 when every slot
  // is taken.
  int32_t AddItem(uint16_t Item, uint16_t Value, uint16_t X, uint16_t Y, uint8_t Slot);

  // Null for an empty slot or an index outside the table.
  Twb_GroundItem* GetItem(int32_t Index) const;
  int32_t Count() const { return FCount; }
  int32_t Top() const { return FTop; }

 private:
  std::array<std::unique_ptr<Twb_GroundItem>, kSlots> FItems;
  int32_t FCount = 0;  // slots in use
  int32_t FTop = 0;    // one past the highest slot in use
};

// Present from the world's creation to its release.
inline Twb_GdItemManager* wb_GdItemManager = nullptr;
