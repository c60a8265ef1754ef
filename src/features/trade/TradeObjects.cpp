#include "features/trade/TradeObjects.h"

#include <utility>

#include "features/trade/Fep_Mail.h"
#include "features/trade/Fep_Store.h"
#include "features/trade/SC_BankHandle.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "features/trade/SC_SellsHandle.h"

void CreateTradeObjects() {
  if (!wb_Store) wb_Store = new TFep_Store();
}

void FreeTradeObjects() {
  delete std::exchange(wb_Store, nullptr);
  delete std::exchange(wb_MailList, nullptr);
  delete std::exchange(wb_MailRead, nullptr);
  FreeBankHandle();
  wb_BankState = TBankState{};
  FreePlayerTradeHandle();
  FreeSellsHandle();
  wb_AuctionClosedByForce = false;
}
