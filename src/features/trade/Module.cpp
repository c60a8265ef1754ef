// The shops and trade module: the NPC shop (9, 10, 27, 52) with its window, the
// organisation resource store and the battle-zone shop, and the secure trade between
// two players (31-35) with its window and the trade under way as its state; the mail
// windows (MailModule.cpp); the strong box, the porter and the advanced repair
// (StrongBoxModule.cpp).
#include "features/trade/BackHandle.h"
#include "features/trade/BankMenu.h"
#include "features/trade/EscortHandle.h"
#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/Fep_ZoneStoreResForm.h"
#include "features/trade/Qor_DotaStore.h"
#include "features/trade/SC_BankHandle.h"
#include "features/trade/SC_PlayerTradeItemForm.h"
#include "features/trade/StallForms.h"
#include "features/trade/StrongBoxForms.h"
#include "features/trade/TradeState.h"
#include "scene/SceneCtrl.h"
#include "world/session/GameEvents.h"
#include "features/trade/MailWindows.h"
#include "features/trade/SC_SellsHandle.h"
#include "world/session/GameModule.h"
#include "world/session/StateHandlers.h"

// These six are declared here by hand, each with the same signature, so a definition whose
// parameters change elsewhere still compiles against this list and fails only at link time.
void RegisterTradeMail(TGameModule& m);
void RegisterTradeEscort(TGameModule& m);
void RegisterTradeAuction(TGameModule& m);
void RegisterTradeStall(TGameModule& m);
void RegisterTradeBank(TGameModule& m);
void RegisterTradeStrongBox(TGameModule& m);

// Binds the module's events, message codes, windows and session state to the object it is given.
// The event lambdas capture nothing: each finds its window through a global or a session slot when
// the event arrives, so none holds a pointer to a window that has since gone.
void RegisterTrade(TGameModule& m) {
  TStateHandlers<TTradeState> h(m);
  m.On<TPlayerMailAsked>([](TPlayerMailAsked&) { OpenPlayerMail(); });
  m.On<TConfessionLetterAsked>([](TConfessionLetterAsked& e) { OpenConfessionComposer(e.Title); });
  m.On<TServiceMailAsked>([](TServiceMailAsked&) { OpenServiceMail(); });
  m.On<TAuctionAsked>([](TAuctionAsked&) { TSC_SellsHandle::Create(); });
  // The shops the scene's event effects open.
  m.On<TNpcShopAsked>([](TNpcShopAsked& e) { OpenNpcShop(e.Shop); });
  m.On<TResourceStoreAsked>([](TResourceStoreAsked&) { TFep_ZoneStoreResForm::OpenFromEffect(); });
  m.On<TZoneShopAsked>([](TZoneShopAsked& e) { TQor_DotaStore::OpenShop(e.Kind); });
  // The handler is a template argument and the message number a plain one, so the pairing is made
  // only here: swapping two numbers still compiles and sends a payload to the wrong reader.
  h.Code<&TTradeState::OnShopTradeRefused>(9);
  h.Code<&TTradeState::OnShopBuyResult>(10);
  h.Code<&TTradeState::OnStorePrice>(27);
  h.Code<&TTradeState::OnShopSellResult>(52);
  h.Code<&TTradeState::OnSecureTradeRequest>(31);
  h.Code<&TTradeState::OnSecureTradeItems>(32);
  h.Code<&TTradeState::OnSecureTradeMoney>(33);
  h.Code<&TTradeState::OnSecureTradeDone>(34);
  h.Code<&TTradeState::OnSecureTradeState>(35);
  m.Window(&TTradeState::wb_StoreForm);
  m.Window(&TTradeState::wb_ZoneStoreResForm);
  m.Window(&TTradeState::wb_DotaStore);
  m.Window(&TTradeState::wb_PlayerTradeItemForm);
  m.State<TTradeState>();
  m.On<TShopVisitStarted>([](TShopVisitStarted&) {
    // The slot may be null when a visit starts, hence the test before the reset.
    if (SessionSlot(&TTradeState::wb_Store)) SessionSlot(&TTradeState::wb_Store)->Reset();
  });
  RegisterTradeMail(m);
  RegisterTradeEscort(m);
  RegisterTradeAuction(m);
  RegisterTradeStall(m);
  RegisterTradeBank(m);
  RegisterTradeStrongBox(m);
  m.On<TEscortServiceAsked>([](TEscortServiceAsked& e) {
    // Services 4 and 5 have openers of their own; any other number goes on unchanged, so service 2
    // reaches RunEscortJobEffect as 2.
    if (e.Service == 4) OpenEscortConsignment();
    else if (e.Service == 5) RequestEscortReceipt();
    else RunEscortJobEffect(e.Service);
  });
  m.On<TStallStockingAsked>([](TStallStockingAsked& e) { TB_StallInOutItemForm::OpenStall(e.Portable); });
  m.On<TStallStoreChanged>([](TStallStoreChanged& e) {
    // The event carries its record by pointer. Without one there is nothing to dereference and the
    // event passes with no window shown.
    if (e.Record) TB_StallInOutItemForm::ShowStoreChange(*e.Record, e.GiveBack, e.Added);
  });
  m.On<TBankServiceAsked>([](TBankServiceAsked& e) { RunBankService(e.Service); });
  m.On<TPortableBankAsked>([](TPortableBankAsked& e) { OpenPortableBank(e.Place); });
  m.On<TCollectionBagAsked>([](TCollectionBagAsked&) {
    // This window hangs on a global pointer, not on a session slot as the shop windows do, and the
    // pointer may be null.
    if (wb_BackHandle) wb_BackHandle->Open();
  });
  // A battle begins: the bank, the bag's hand-over, the shop with its scene effect and,
  // on its maps, the battle-zone shop close.
  m.On<TBattleEntering>([](TBattleEntering& e) {
    // Each close is a separate guarded call with its own label, and each tests its window first,
    // since a battle can begin with none of them open.
    GuardedAnswer("a battle's entry: the bank", [] {
      if (SessionSlot(&TTradeState::wb_BankHandle)) CloseBank();
    });
    GuardedAnswer("a battle's entry: the collection bag", [] {
      if (wb_BackHandle) wb_BackHandle->Close();
    });
    GuardedAnswer("a battle's entry: the shop", [] {
      // The scene effect is popped only when a shop window was there to shut. Popping it without
      // that condition would take away an effect that has nothing to do with the shop.
      if (TFep_Store_Form* shop = SessionSlot(&TTradeState::wb_StoreForm)) {
        shop->Shut();
        if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
      }
    });
    // Both ends count: a battle on map 17090 closes the shop, one on 17091 leaves it alone. The
    // range is tested on the event's map, while the window's own Close looks at the map of the
    // player's character.
    if (e.Map >= kZoneShopFirstMap && e.Map <= kZoneShopLastMap)
      GuardedAnswer("a battle's entry: the battle-zone shop", [] {
        if (SessionSlot(&TTradeState::wb_DotaStore)) SessionSlot(&TTradeState::wb_DotaStore)->Close();
      });
  });
  m.On<TBusyActivitiesCancelled>([](TBusyActivitiesCancelled&) { CloseStallWindows(false); });
  m.On<TStrongBoxAsked>([](TStrongBoxAsked& e) { OpenStrongBoxCodeWindow(e.Mode); });
  m.On<TStrongBoxStorageAsked>([](TStrongBoxStorageAsked& e) { OpenStrongBoxStorage(e.Mode); });
}
