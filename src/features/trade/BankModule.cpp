// The bank's part of the trade module: the stored-items and store-items windows, the
// pouch's menu and the collection bag's window, each one a session window.
#include "features/trade/BankBagForm.h"
#include "features/trade/BankForms.h"
#include "features/trade/BankMenu.h"
#include "world/session/GameModule.h"
#include "features/trade/TradeState.h"
#include "world/session/StateHandlers.h"

void RegisterTradeBank(TGameModule& m) {
  TStateHandlers<TTradeState> h(m);
  h.Code<&TTradeState::OnMoneyHouseResult>(38);
  h.Code<&TTradeState::OnMoneyHouseItemStored>(39);
  h.Code<&TTradeState::OnMoneyHouseList>(40);
  h.Code<&TTradeState::OnBankStoreFee>(136);
  m.Window(&TTradeState::wb_BankReciveObjForm);
  m.Window(&TTradeState::wb_BankItemForm);
  m.Window(&TTradeState::wb_VIBank);
  m.Window(&TTradeState::wb_BackFormReciveObj);
}
