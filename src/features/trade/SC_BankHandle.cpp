#include "features/trade/SC_BankHandle.h"

#include "engine/util/NotBuilt.h"

void TSC_BankHandle::ClearPending() {
  FPendingItem = 0;
  FPendingValue = 0;
  FPendingTag = 0;
  FPendingCounts.clear();
  FPendingPlaces.clear();
  FPendingPrices.clear();
}

void TSC_BankHandle::AskWithdrawAmount(int32_t) {
  NotBuilt("features/trade", "money house withdrawal prompt");
}

void TSC_BankHandle::ShowItems() { NotBuilt("features/trade", "money house withdrawal list"); }

TSC_BankHandle& GetBankHandle() {
  if (!wb_BankHandle) wb_BankHandle = new TSC_BankHandle();
  return *wb_BankHandle;
}

void FreeBankHandle() {
  delete wb_BankHandle;
  wb_BankHandle = nullptr;
}
