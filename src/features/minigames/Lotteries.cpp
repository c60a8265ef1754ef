#include "features/minigames/Lotteries.h"

#include "engine/util/NotBuilt.h"
#include "features/minigames/TB_SelectNumForm.h"

TLotteryWindows wb_Lotteries;

TNumberPurchase& TLotteryWindows::EnsurePurchase() {
  if (!Purchase) Purchase.emplace();
  TB_SelectNumForm::EnsureOpen();
  return *Purchase;
}

TWordTrade& TLotteryWindows::EnsureWordTrade() {
  if (!WordTrade) {
    WordTrade.emplace();
    NotBuilt("features/minigames", "TB_ChangeWordForm");
  }
  return *WordTrade;
}

void ResetLotteries() { wb_Lotteries = TLotteryWindows{}; }
