// The auction house's and the card market's part of the trade module: the windows of
// the auction (its controller is the command panel's) and the card market that the
// server opens with its list of offers (169/105).
#include "features/trade/AuctionCards.h"
#include "features/trade/AuctionForms.h"
#include "net/PayloadReader.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "features/trade/TradeState.h"

namespace {

constexpr uint8_t kCardMarketCode = 169, kCardMarketSubCode = 105;

void OnCardOffers(TSessionContext&, TPayloadReader& r) { Tqor_MonthCard_info_type::ShowOffers(r); }

}  // namespace

void RegisterTradeAuctionHandlers(TDispatch& d);

void RegisterTradeAuction(TGameModule& m) {
  RegisterTradeAuctionHandlers(m.Handlers());
  m.Handlers().AddSub(kCardMarketCode, kCardMarketSubCode, "OnCardOffers", OnCardOffers);
  m.Window(&TTradeState::wb_SellsMainForm);
  m.Window(&TTradeState::wb_SellsSelectObjForm);
  m.Window(&TTradeState::wb_MySellPop);
  m.Window(&TTradeState::wb_MonthCardInfo);
  m.Window(&TTradeState::wb_CardPriceForm);
}
