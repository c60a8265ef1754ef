// The trade module of the local server.
#include "devserver/features/trade/Escort.h"
#include "devserver/features/trade/EscortScenario.h"
#include "devserver/features/trade/Stall.h"
#include "devserver/features/trade/Trade.h"

#include "net/ServerProbes.h"

// Takes just a bare two-byte call; any other length returns false without reaching the auction
// handler, which also serves 0x34 to 0x36.
bool TDevTrade::OnAuctionCall(const std::string& m) {
  if (m.size() != 2) return false;
  OnAuctionRequest(m);
  return true;
}

void TDevTrade::OnAuctionRanks(const std::string&) {
  if (InWorld()) SendAuctionRanks();
}

void RegisterDevTrade(TDevModules& m) {
  m.State<TDevTrade>();
  m.Role(&TDevTrade::AddStrongBoxItems);
  m.Entry(&TDevTrade::SendStores);
  m.Entry(&TDevTrade::SendCardMarket);
  m.Clock(&TDevTrade::SendDueAuctionEnd);
  m.AfterEntry(&TDevTrade::SendStrongBoxMoney);
  m.Event(&TDevTrade::OnStrongBoxKeeper);
  m.Request(0x09, &TDevTrade::OnOpenShop);
  m.Request(0x2B, &TDevTrade::OnShopRefresh);
  m.Request(0x0A, &TDevTrade::OnShopPurchase);
  m.Request(0x32, &TDevTrade::OnShopSale);
  m.Request(0x38, &TDevTrade::OnMailCall);
  // The mail handler branches again on the first byte, so a code added to this list does nothing
  // until OnMailRequest has a branch for it. The money house's list below works the same way.
  for (uint8_t code : {0x37, 0x3A, 0x42, 0x54, 0x55}) m.Request(code, &TDevTrade::OnMailRequest);
  for (uint8_t code : {0x21, 0x22, 0x23, 0x71}) m.Request(code, &TDevTrade::OnMoneyHouseRequest);
  m.Request(0xC1, 0x01, &TDevTrade::OnCollectionBagRequest);
  for (uint8_t code : {0x34, 0x35, 0x36}) m.Request(code, &TDevTrade::OnAuctionRequest);
  m.Request(0x24, 0x02, &TDevTrade::OnAuctionCall);
  m.Request(0x94, 0x13, &TDevTrade::OnAuctionRanks);
  for (uint8_t sub : {0x3B, 0x3C, 0x3D, 0x41, 0x42, 0x43}) m.Request(0x9B, sub, &TDevTrade::OnCardMarketRequest);
  for (uint8_t sub : {0x78, 0xAB}) m.Request(0x31, sub, &TDevTrade::OnStoreCommand);
  m.Request(0x99, &TDevTrade::OnStrongBoxRequest);
  m.Request(0xA0, &TDevTrade::OnRepairDeal);

  // The stalls: their goods come with the entry before the daily notices, and their
  // requests after the repair deal's.
  m.State<TDevStall>();
  m.EntryBefore("notices", &TDevStall::SendOwnStall);
  m.EntryBefore("notices", &TDevStall::SendPortableStall);
  m.Request(0xA0, &TDevStall::OnStallRequest);
  // These codes are shared with the probe replies. The handler returns false for the house probe's
  // own reply and for messages whose second byte isn't 0x01, so a false here means the message was
  // not a trade step.
  for (uint8_t code : {wb_probe::kEstateProbeReplyCode, wb_probe::kHouseProbeReplyCode})
    m.Request(code, &TDevTrade::OnPlayerTradeRequest);

  // The escort agency and the post office: their officers come after the martial-art
  // windows, before the service rooms'.
  m.State<TDevEscort>();
  m.Scenario<TDevEscortScenario>({"escorted"});
  // Besides showing the two officers, this sets the money the offices count with and clears the
  // number of jobs done, which the later delivery answers build on.
  m.EntryBefore("movedone", &TDevEscort::SendEscortOffices);
  m.Entry(&TDevEscort::SendEscortedPerson);
  // 0x42 is left out on purpose of this run: it is registered above for deleting mails, and
  // OnEscortRequest has no case for it.
  for (uint8_t code : {0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40, 0x41, 0x43}) m.Request(code, &TDevEscort::OnEscortRequest);
}
