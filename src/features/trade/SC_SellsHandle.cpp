#include "features/trade/SC_SellsHandle.h"

#include "engine/util/NotBuilt.h"

void FreeSellsHandle() {
  delete wb_SellsHandle;
  wb_SellsHandle = nullptr;
}

void ShowAuctionChannel(int, const std::string&) { NotBuilt("features/trade", "auction window channel view"); }

bool AuctionListPageVisible() {
  NotBuilt("features/trade", "auction window");
  return false;
}
