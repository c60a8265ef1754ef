// The stall windows of the shops and trade module: made on demand by the session,
// freed at leave.
#include "features/trade/StallForms.h"
#include "world/session/GameModule.h"

void RegisterTradeStall(TGameModule& m) {
  m.Window(wb_StallInOutItemForm);
  m.Window(wb_KStallInOutItemForm);
  m.Window(wb_SetItemPriceForm);
  m.Window(wb_KSetItemPriceForm);
  m.Window(wb_InputPriceForm);
  m.Window(wb_KInputPriceForm);
  m.Window(wb_SetHawkString);
  m.Window(wb_KSetHawkString);
  m.Window(wb_StallTradeForm);
  m.Window(wb_KStallTradeForm);
  m.Window(wb_InputEditForm_Money);
}
