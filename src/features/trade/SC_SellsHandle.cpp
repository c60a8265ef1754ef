/*
 * Drives the auction's bids and the batch a player puts up for sale. AddToSelection fills the
 * places, TakeOut and ClearSelection empty them and release the matching bag marks, and OnLotPrice
 * turns what is left into one sale request. AskBid sets FCurrent, which picks the channel for both
 * a bid and a sale. FSelected has to equal the number of occupied places, so every change to
 * FPlaces here adjusts it too.
 */
#include "features/trade/SC_SellsHandle.h"

#include "features/trade/AuctionForms.h"
#include "features/trade/AuctionRules.h"
#include "hud/NoteForm.h"
#include "items/ItemTransfer.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/TradeRequests.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

TSC_SellsHandle::~TSC_SellsHandle() { ClearSelection(); }

void TSC_SellsHandle::Create() {
  TTradeState* state = TradeState();
  if (!state || state->wb_SellsHandle) return;
  state->FSells = std::make_unique<TSC_SellsHandle>();
  // The slot is filled before the window opens, so whatever opening runs can already find the
  // controller there.
  state->wb_SellsHandle = state->FSells.get();
  GameContext().Send(SendSalesOpen);
  wb_GameSession->Open(&TTradeState::wb_SellsMainForm).Show();
}

bool TSC_SellsHandle::IsBagEntryAvailable(int Section, int32_t Index) {
  return GameContext().Role() && ::IsBagEntryAvailable(*GameContext().Role(), Section, Index);
}

void TSC_SellsHandle::ClearBagSlotMark(uint16_t Item, uint16_t Value, uint8_t Tag) {
  if (GameContext().Role()) ::ClearBagSlotMark(*GameContext().Role(), Item, Value, Tag);
}

void TSC_SellsHandle::AskBid(int ChannelNo) {
  if (ChannelNo < 1 || ChannelNo > kChannels) return;
  // Set before the item check, so even an empty channel becomes the current one, though no amount
  // is asked.
  FCurrent = static_cast<uint8_t>(ChannelNo - 1);
  if (Channel(ChannelNo).Item == 0 || !wb_TextInputForm) return;
  // The callback looks the controller up again instead of capturing this, because the auction may
  // have closed by the time the amount is entered.
  wb_TextInputForm->AskNumber("请输入金额", 0, [](bool ok, int32_t amount) {
    if (SessionSlot(&TTradeState::wb_SellsHandle)) SessionSlot(&TTradeState::wb_SellsHandle)->OnBidAmount(ok, amount);
  });
}

void TSC_SellsHandle::OnBidAmount(bool Ok, int64_t Amount) {
  if (!Ok) return;
  const int64_t amount = Amount < 0 ? 0 : Amount;
  if (!auction::BidAccepted(Channel(FCurrent + 1).Price, amount)) return note_form::Notice("您的喊价太低了", 0);
  // The builder puts the channel's number (1..4) on the wire.
  GameContext().Send(SendSalesPrice, FCurrent, amount);
}

void TSC_SellsHandle::OnLotPrice(bool Ok, int64_t Price) {
  if (!Ok) return ClearSelection();
  const std::optional<uint32_t> price = auction::LotPrice(Price);
  if (!price) {
    note_form::Notice("数目不能太大或零", 0);
    return ClearSelection();
  }
  // One item, value and tag stand for the whole batch: three occupied places send FLastCount 3.
  // That holds only while the places are alike, which callers must check with MatchesSelection
  // because AddToSelection does not.
  int count = 0;
  for (TAuctionPlace& p : FPlaces) {
    if (p.Item == 0) continue;
    // The bag entries stay set aside: the server's answer decides their fate.
    FLastItem = p.Item;
    FLastValue = p.Value;
    FLastTag = p.Tag;
    // With the place emptied, a later ClearSelection or the destructor finds no mark to release
    // for it.
    p = TAuctionPlace{};
    ++count;
  }
  if (count == 0) return;
  FLastCount = static_cast<uint8_t>(count);
  FSelected = 0;
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendSalesPut(*rq, FCurrent + 1, FLastItem, FLastValue, FLastTag, FLastCount, *price);
}

bool TSC_SellsHandle::MatchesSelection(uint16_t Item, uint16_t Value, uint8_t Tag) const {
  if (FSelected == 0) return true;
  for (const TAuctionPlace& p : FPlaces)
    if (p.Item != 0 && (p.Item != Item || p.Value != Value || p.Tag != Tag)) return false;
  return true;
}

bool TSC_SellsHandle::AddToSelection(uint16_t Item, uint16_t Value, uint8_t Tag) {
  for (TAuctionPlace& p : FPlaces) {
    if (p.Item != 0) continue;
    p.Item = Item;
    p.Value = Value;
    p.Tag = Tag;
    ++FSelected;
    return true;
  }
  return false;
}

void TSC_SellsHandle::TakeOut(int Place) {
  if (Place < 0 || Place >= kPlaces) return;
  TAuctionPlace& p = FPlaces[static_cast<size_t>(Place)];
  if (p.Item == 0) return;
  --FSelected;
  ClearBagSlotMark(p.Item, p.Value, p.Tag);
  p = TAuctionPlace{};
}

void TSC_SellsHandle::ClearSelection() {
  for (TAuctionPlace& p : FPlaces) {
    if (p.Item != 0) ClearBagSlotMark(p.Item, p.Value, p.Tag);
    p = TAuctionPlace{};
  }
  FSelected = 0;
}

void FreeSellsHandle() {
  TTradeState* state = TradeState();
  if (!state) return;
  // Cleared first, because reset runs the destructor; a lookup through the slot meanwhile gets
  // null, not a half-destroyed controller.
  state->wb_SellsHandle = nullptr;
  state->FSells.reset();
}

void ShowAuctionChannel(int Channel, const std::string& Name) {
  if (TSC_SellsMainForm* main = SessionSlot(&TTradeState::wb_SellsMainForm)) main->UpdateRanks(Channel, Name);
}

bool AuctionListPageVisible() { return SessionSlot(&TTradeState::wb_MySellPop) && SessionSlot(&TTradeState::wb_MySellPop)->Visible; }
