#include "features/minigames/Lotteries.h"

#include "features/minigames/TB_SelectNumForm.h"

TLotteryWindows wb_Lotteries;

TNumberPurchase& TLotteryWindows::EnsurePurchase() {
  if (!Purchase) Purchase.emplace();
  TB_SelectNumForm::EnsureOpen();
  return *Purchase;
}

void ResetLotteries() { wb_Lotteries = TLotteryWindows{}; }
