#include "features/trade/SC_BankHandle.h"

#include <memory>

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

namespace {
// The open visit's controller; lent to wb_BankHandle.
std::unique_ptr<TSC_BankHandle> gBankHandle;
}  // namespace

TSC_BankHandle& GetBankHandle() {
  if (!gBankHandle) {
    gBankHandle = std::make_unique<TSC_BankHandle>();
    wb_BankHandle = gBankHandle.get();
  }
  return *gBankHandle;
}

void FreeBankHandle() {
  wb_BankHandle = nullptr;
  gBankHandle.reset();
}
