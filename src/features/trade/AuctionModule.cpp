// The auction house's and the card market's part of the trade module: the windows of
// the auction (its controller is the command panel's) and the card market that the
// server opens with its list of offers (169/105).
#include "features/trade/AuctionCards.h"
#include "features/trade/AuctionForms.h"
#include "net/PayloadReader.h"
#include "world/session/GameModule.h"
#include "features/trade/TradeState.h"
#include "world/session/StateHandlers.h"

namespace {

constexpr uint8_t kCardMarketCode = 169, kCardMarketSubCode = 105;

}  // namespace

void TTradeState::OnCardOffers(TSessionContext&, TPayloadReader& r) { Tqor_MonthCard_info_type::ShowOffers(r); }

void RegisterTradeAuction(TGameModule& m) {
  TStateHandlers<TTradeState> h(m);
  h.Code<&TTradeState::OnAuctionList>(55);
  h.Code<&TTradeState::OnAuctionResult>(56);
  h.Code<&TTradeState::OnAuctionSeller>(58);
  h.Code<&TTradeState::OnAuctionChannelState>(60);
  h.Sub<&TTradeState::OnCardOffers>(kCardMarketCode, kCardMarketSubCode);
  m.Window(&TTradeState::wb_SellsMainForm);
  m.Window(&TTradeState::wb_SellsSelectObjForm);
  m.Window(&TTradeState::wb_MySellPop);
  m.Window(&TTradeState::wb_MonthCardInfo);
  m.Window(&TTradeState::wb_CardPriceForm);
}
