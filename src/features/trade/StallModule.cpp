// The stall windows of the shops and trade module: made on demand by the session,
// freed at leave.
#include "features/trade/StallForms.h"
#include "world/session/GameModule.h"
#include "features/trade/TradeState.h"

void RegisterTradeStall(TGameModule& m) {
  m.Window(&TTradeState::wb_StallInOutItemForm);
  m.Window(&TTradeState::wb_KStallInOutItemForm);
  m.Window(&TTradeState::wb_SetItemPriceForm);
  m.Window(&TTradeState::wb_KSetItemPriceForm);
  m.Window(&TTradeState::wb_InputPriceForm);
  m.Window(&TTradeState::wb_KInputPriceForm);
  m.Window(&TTradeState::wb_SetHawkString);
  m.Window(&TTradeState::wb_KSetHawkString);
  m.Window(&TTradeState::wb_StallTradeForm);
  m.Window(&TTradeState::wb_KStallTradeForm);
  m.Window(&TTradeState::wb_InputEditForm_Money);
}
