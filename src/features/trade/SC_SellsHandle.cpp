#include "features/trade/SC_SellsHandle.h"

#include "engine/util/NotBuilt.h"
#include "items/ItemTransfer.h"
#include "world/Role.h"

bool TSC_SellsHandle::IsBagEntryAvailable(int Section, int32_t Index) {
  return wb_Role1 && ::IsBagEntryAvailable(*wb_Role1, Section, Index);
}

void TSC_SellsHandle::ClearBagSlotMark(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (wb_Role1) ::ClearBagSlotMark(*wb_Role1, Item, Value, Tag);
}

void FreeSellsHandle() {
  delete wb_SellsHandle;
  wb_SellsHandle = nullptr;
}

void ShowAuctionChannel(int, const std::string&) { NotBuilt("features/trade", "auction window channel view"); }

bool AuctionListPageVisible() {
  NotBuilt("features/trade", "auction window");
  return false;
}
