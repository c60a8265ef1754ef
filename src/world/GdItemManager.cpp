#include "world/GdItemManager.h"

int32_t Twb_GdItemManager::AddItem(uint16_t Item, uint16_t Value, uint16_t X, uint16_t Y, uint8_t Slot) {
  int32_t at = -1;
  if (FCount == FTop) {
    if (FTop < kSlots) at = FTop++;
  } else {
    for (int32_t i = 0; i < FTop && at < 0; ++i)
      if (!FItems[static_cast<size_t>(i)]) at = i;
  }
  if (at < 0) return -1;
  auto item = std::make_unique<Twb_GroundItem>();
  item->FItem = Item;
  item->FValue = Value;
  item->FX = X;
  item->FY = Y;
  item->FSlot = Slot;
  FItems[static_cast<size_t>(at)] = std::move(item);
  ++FCount;
  return at;
}

Twb_GroundItem* Twb_GdItemManager::GetItem(int32_t Index) const {
  if (Index < 0 || Index >= kSlots) return nullptr;
  return FItems[static_cast<size_t>(Index)].get();
}
