/*
 * Keeps the session's lottery state: it hands out the window record, creates the sale on demand
 * together with its form, blanks the record on reset and stores the period read from a server
 * payload.
 */
#include "features/minigames/Lotteries.h"

#include "features/minigames/MinigamesState.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "net/PayloadReader.h"
#include "world/session/SessionSlots.h"

TLotteryWindows& Lotteries() { return SessionValue(&TMinigamesState::wb_Lotteries); }

TNumberPurchase& TLotteryWindows::EnsurePurchase() {
  if (!Purchase) Purchase.emplace();
  TB_SelectNumForm::EnsureOpen();
  return *Purchase;
}

void ResetLotteries() { Lotteries() = TLotteryWindows{}; }

void TMinigamesState::OnLotteryPeriod(TSessionContext&, TPayloadReader& r) { wb_LotteryPeriod = r.U16("the period"); }
