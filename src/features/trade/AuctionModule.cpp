// The auction house's and the card market's part of the trade module: the windows of
// the auction (its controller is the command panel's) and the card market that the
// server opens with its list of offers (169/105).
#include "features/trade/AuctionCards.h"
#include "features/trade/AuctionForms.h"
#include "net/PayloadReader.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"

namespace {

constexpr uint8_t kCardMarketCode = 169, kCardMarketSubCode = 105;

void OnCardOffers(TSessionContext&, TPayloadReader& r) { Tqor_MonthCard_info_type::ShowOffers(r); }

}  // namespace

void RegisterTradeAuctionHandlers(TDispatch& d);

void RegisterTradeAuction(TGameModule& m) {
  RegisterTradeAuctionHandlers(m.Handlers());
  m.Handlers().AddSub(kCardMarketCode, kCardMarketSubCode, "OnCardOffers", OnCardOffers);
  m.Window(wb_SellsMainForm);
  m.Window(wb_SellsSelectObjForm);
  m.Window(wb_MySellPop);
  m.Window(wb_MonthCardInfo);
  m.Window(wb_CardPriceForm);
}
