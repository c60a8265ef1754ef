// The auction house: the goods of a channel (55), the results of the player's own
// listing, sale and purchase (56), a new seller and price for a channel (58) and a
// channel's state (60). Goods offered at auction stay reserved in the bag until the
// offer ends.
#include <cstdint>
#include <string>

#include "engine/tables/ItemTable.h"
#include "features/trade/SC_SellsHandle.h"
#include "hud/NoteForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "net/PayloadReader.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"
#include "world/session/SessionContext.h"

namespace {

using note_form::Notice;

// The bag state that release and remove pass along, so they act on entries reserved for the
// auction and not on equal free ones.
constexpr uint8_t kReserved = 21;
constexpr uint16_t kBeltPouch = 40943;

// Throws for anything outside 1..4, so callers can index the channels without a further check. The
// byte has already been read, hence the offset less one in the error, which points at the channel
// byte itself.
uint8_t ReadChannel(TPayloadReader& r) {
  const uint8_t channel = r.U8("the channel");
  if (channel < 1 || channel > TSC_SellsHandle::kChannels)
    throw TPayloadError(r.Code(), r.CurrentSubCode(), r.Offset() - 1, "the channel", "outside 1..4");
  return channel;
}

}  // namespace

void TTradeState::OnAuctionList(TSessionContext&, TPayloadReader& r) {
  TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle);
  if (!sells) return;
  const uint8_t channel = ReadChannel(r);
  // The message is read into a local copy and stored only after the last check, so a malformed one
  // throws and leaves the shown channel untouched.
  TAuctionChannel c;
  c.Item = r.U16("the item");
  c.Value = r.U16("the value");
  c.Tag = r.U8("the tag");
  c.Sold = r.U8("the sold flag");
  const int32_t seller = r.NonNegative32("the seller");
  c.State = r.U8("the state");
  c.Price = static_cast<uint32_t>(r.NonNegative32("the price"));
  c.Name = KnownItemName(c.Item);
  c.Seller = KnownPlayerName(seller);
  // Each extra takes 6 bytes, so 18 remaining bytes fill three of the five and leave the rest at
  // their defaults. Data left after the fifth is an error.
  for (TAuctionExtra& e : c.Extras) {
    if (r.AtEnd()) break;
    e.Item = r.U16("the extra item");
    e.Value = r.U16("the extra value");
    e.Tag = r.U8("the extra tag");
    e.Byte = r.U8("the extra byte");
    e.Name = KnownItemName(e.Item);
  }
  if (!r.AtEnd()) throw TPayloadError(r.Code(), r.CurrentSubCode(), r.Offset(), "the extra items", "more than five");
  sells->Channel(channel) = c;
  // An empty name stands for the channel's current batch, whereas result kind 8 passes the name of
  // the player's own.
  if (c.Sold == 0 && AuctionListPageVisible()) ShowAuctionChannel(channel, std::string());
}

namespace {

// When the auction window was closed by a fight, the final result of the own listing
// ends the auction.
void EndForcedClose() {
  TTradeState* state = TradeState();
  // Without the flag the controller stays, since the open main window still uses it and frees it
  // on closing. Clearing the flag makes this run once per forced close.
  if (!state || !state->wb_AuctionClosedByForce) return;
  state->wb_AuctionClosedByForce = false;
  FreeSellsHandle();
}

}  // namespace

void TTradeState::OnAuctionResult(TSessionContext& Session, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  // An unknown kind is dropped before its fields are read, as their layout cannot be assumed.
  if (kind < 1 || kind > 11) return;
  const uint8_t channel = r.U8("the channel");
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  const uint8_t count = r.U8("the count");
  const uint32_t money = static_cast<uint32_t>(r.NonNegative32("the money"));
  // Read and discarded; kind 1 alone carries this field.
  if (kind == 1) (void)r.NonNegative32("the further amount");
  const std::string name = KnownItemName(item);
  const std::string ch = std::to_string(channel);
  Twb_Role* role = Session.Role();
  // Frees the reserved entries with one call per unit, so a count of 3 makes three calls, while
  // remove passes the count in a single call. Both do nothing without a role.
  const auto release = [&] {
    for (int i = 0; role && i < count; ++i) role->ClearBagItemState(item, value, kReserved, tag);
  };
  const auto remove = [&] {
    if (role) role->RemoveBagItems(item, value, count, kReserved, tag);
  };
  switch (kind) {
    case 1: Notice("您的" + name + "已经列入" + "第" + ch + "拍卖" + "频道"); break;
    case 2:
      Notice("该频道的拍卖物品已满");
      release();
      break;
    case 3:
      Notice("您的钱不够喔");
      release();
      break;
    case 4:
      Notice("您的" + name + "已经" + "拍卖成功");
      // The message carries the new total and not the gain, so it replaces the purse: 5000
      // received over 1200 leaves 5000.
      if (role) role->FMoney = money;
      remove();
      // The bag is settled first, because this call may free the controller.
      EndForcedClose();
      break;
    case 5:
      Notice("拍卖失败");
      release();
      // The belt pouch back in the bag brings back the bag window's pocket row.
      if (item == kBeltPouch && SessionSlot(&TItemsState::wb_ItemForm)) SessionSlot(&TItemsState::wb_ItemForm)->ArrangeSlots(1);
      EndForcedClose();
      break;
    case 6:
      // Handled like kind 7, with the reserved goods leaving the bag; only the notice differs.
      Notice("拍卖失败您的物品将存放于镖局");
      remove();
      EndForcedClose();
      break;
    case 7:
      Notice("拍卖失败");
      remove();
      EndForcedClose();
      break;
    case 8:
      Notice("您的" + name + "将在" + "第" + ch + "频道" + "拍卖");
      if (AuctionListPageVisible()) ShowAuctionChannel(channel, name);
      break;
    case 9:
      Notice("您已经成功买到" + name);
      if (role) {
        role->FMoney = money;
        // Units are added one by one, and the first that does not fit ends the loop, leaving the
        // earlier ones in the bag.
        for (int i = 0; i < count; ++i)
          if (!role->AddBagItem(item, value, 0, tag)) break;
      }
      break;
    case 10:
      Notice("您已经成功买到" + name + "您的物品将存放于镖局");
      // Nothing is added to the bag here, since the notice says the goods are stored elsewhere.
      if (role) role->FMoney = money;
      break;
    case 11:
      Notice("您已经成功买到");
      if (role) role->FMoney = money;
      break;
    default: break;
  }
}

void TTradeState::OnAuctionSeller(TSessionContext&, TPayloadReader& r) {
  // All fields are read before the controller is looked up, so a bad channel is reported even when
  // no auction is open.
  const int32_t seller = r.NonNegative32("the seller");
  const uint8_t channel = ReadChannel(r);
  const uint32_t price = static_cast<uint32_t>(r.NonNegative32("the price"));
  TSC_SellsHandle* sells = SessionSlot(&TTradeState::wb_SellsHandle);
  if (!sells) return;
  // Changes the channel in place: its item, sold flag and waiting batches stay, and the state
  // starts again from 0.
  TAuctionChannel& c = sells->Channel(channel);
  // A seller the player directory does not know is shown without a name.
  c.Seller = KnownPlayerName(seller);
  c.Price = price;
  c.State = 0;
}

void TTradeState::OnAuctionChannelState(TSessionContext&, TPayloadReader& r) {
  const uint8_t channel = ReadChannel(r);
  const uint8_t state = r.U8("the state");
  const TTradeState* trade = TradeState();
  // After a forced close the controller can outlive the window until the final result arrives, so
  // states received in between are ignored.
  if ((trade && trade->wb_AuctionClosedByForce) || !SessionSlot(&TTradeState::wb_SellsHandle)) return;
  SessionSlot(&TTradeState::wb_SellsHandle)->Channel(channel).State = state;
}
