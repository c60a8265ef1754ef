#include "features/minigames/Lotteries.h"

#include "features/minigames/MinigamesState.h"
#include "features/minigames/TB_SelectNumForm.h"

TLotteryWindows& Lotteries() {
  if (TMinigamesState* state = MinigamesState()) return state->wb_Lotteries;
  static thread_local TLotteryWindows none;
  none = TLotteryWindows{};
  return none;
}

TNumberPurchase& TLotteryWindows::EnsurePurchase() {
  if (!Purchase) Purchase.emplace();
  TB_SelectNumForm::EnsureOpen();
  return *Purchase;
}

void ResetLotteries() { Lotteries() = TLotteryWindows{}; }
