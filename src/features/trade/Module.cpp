// The shops and trade module: the NPC shop (9, 10, 27, 52) with its window, the
// organisation resource store and the battle-zone shop, and the secure trade between
// two players (31-35) with its window and the trade under way as its state; the mail
// windows (MailModule.cpp); the strong box, the porter and the advanced repair
// (StrongBoxModule.cpp).
#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/Fep_ZoneStoreResForm.h"
#include "features/trade/Qor_DotaStore.h"
#include "features/trade/SC_PlayerTradeItemForm.h"
#include "features/trade/TradeState.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

class TDispatch;

void RegisterTradeShopHandlers(TDispatch& d);
void RegisterTradeSecureHandlers(TDispatch& d);
void RegisterTradeMail(TGameModule& m);
void RegisterTradeEscort(TGameModule& m);
void RegisterTradeAuction(TGameModule& m);
void RegisterTradeStall(TGameModule& m);
void RegisterTradeBank(TGameModule& m);
void RegisterTradeStrongBox(TGameModule& m);

void RegisterTrade(TGameModule& m) {
  RegisterTradeShopHandlers(m.Handlers());
  RegisterTradeSecureHandlers(m.Handlers());
  m.Window(wb_StoreForm);
  m.Window(wb_ZoneStoreResForm);
  m.Window(wb_DotaStore);
  m.Window(wb_PlayerTradeItemForm);
  m.State<TTradeState>();
  m.On<TShopVisitStarted>([](TShopVisitStarted&) {
    if (wb_Store) wb_Store->Reset();
  });
  RegisterTradeMail(m);
  RegisterTradeEscort(m);
  RegisterTradeAuction(m);
  RegisterTradeStall(m);
  RegisterTradeBank(m);
  RegisterTradeStrongBox(m);
}
