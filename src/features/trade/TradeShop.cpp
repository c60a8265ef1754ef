// The NPC shop: its stock or a refusal (9), the prices it pays for the bag's goods,
// which open the shop window (27), and the results of a purchase (10) and of a sale
// (52). The results free the shop for its next request and ask for fresh prices.
#include <string>

#include "engine/tables/ItemTable.h"
#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "net/requests/NpcRequests.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {

constexpr const char* kPricesChanging = "物价更改中,无法交易";

void SendRefresh() {
  GameContext().Send(SendShopAck);
}

uint8_t StackByte(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).FullValue : 0; }

}  // namespace

void TTradeState::OnShopTradeRefused(TSessionContext&, TPayloadReader& r) {
  const uint8_t first = r.U8("the kind");
  if (first == 1) return note_form::Notice(kPricesChanging);
  if (first == 2) return note_form::Notice("善恶度不符,无法交易");
  // The stock needs a shop to go to; records cut short add nothing.
  TFep_Store* store = SessionSlot(&TTradeState::wb_Store);
  if (!store) return;
  while (r.Has(8)) {
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint32_t price = r.U32("the price");
    store->AddStockEntry(item, value, static_cast<int32_t>(price), 0);
  }
}

void TTradeState::OnStorePrice(TSessionContext& c, TPayloadReader& r) {
  Twb_Role* role = c.Role();
  if (role) role->ClearPriceMarks();
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint8_t tag = r.U8("the tag");
    const uint32_t price = r.U32("the price");
    if (role) role->SetBagItemPrice(item, value, price, tag);
  }
  OpenStoreForm();
  c.Send(SendNpcTalkCode, 5, 2);
  // The purchase list that went out is answered: the shop may close again.
  if (SessionSlot(&TTradeState::wb_Store)) SessionSlot(&TTradeState::wb_Store)->FClosable = true;
}

void TTradeState::OnShopBuyResult(TSessionContext& c, TPayloadReader& r) {
  while (r.Has(9)) {
    const uint8_t result = r.U8("the result");
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint32_t money = r.U32("the money left");
    if (result == 2) {
      note_form::Notice(kPricesChanging);
    } else if (result == 3) {
      note_form::Notice("钱不够");
    } else if (c.Role()) {
      c.Role()->AddBagItem(item, value, 0, StackByte(item));
      c.Role()->FMoney = money;
    }
  }
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) {
    store->FReady = true;
    store->ClearBuyBasket();
    SendRefresh();
    if (SessionSlot(&TTradeState::wb_StoreForm)) SessionSlot(&TTradeState::wb_StoreForm)->RefreshBagRows();
  }
}

void TTradeState::OnShopSellResult(TSessionContext& c, TPayloadReader& r) {
  bool refresh = false;
  while (r.Has(10)) {
    const uint8_t result = r.U8("the result");
    const uint16_t item = r.U16("the item");
    const uint16_t value = r.U16("the value");
    const uint8_t tag = r.U8("the tag");
    const uint32_t money = r.U32("the money");
    if (result == 2) {
      note_form::Notice(kPricesChanging);
      refresh = true;
    } else if (result == 3) {
      note_form::Notice("东西不足,无法交易");
    } else if (c.Role() && c.Role()->RemoveBagItem(item, value, 16, tag)) {
      // Only goods that were offered for sale were paid for.
      c.Role()->FMoney = money;
    }
  }
  if (refresh) SendRefresh();
  if (TFep_Store* store = SessionSlot(&TTradeState::wb_Store)) {
    store->FReady = true;
    store->ClearSellBasket();
    // A trade of both baskets sends the purchase after the sale's results; every
    // sale result is followed by a purchase list, empty or not.
    store->SendBuyList();
  }
}
