// The mall module of the local server: the points, the top-up, the point exchange and
// the point mall, the slot machines and the play assistant.
#include "devserver/features/mall/Mall.h"

void RegisterDevMall(TDevModules& m) {
  m.State<TDevMall>();
  m.Role(&TDevMall::SetPointsRole);
  m.Role(&TDevMall::SetSlotRole);
  m.Role(&TDevMall::SetLuckySlotMoney);
  // The prize chooser's online time follows the known-player records.
  m.EntryBefore("values", &TDevMall::SendSlotOnlineTime);
  m.Entry(&TDevMall::SendPlayCoins);
  m.ItemUse(&TDevMall::NoteMallCoupon);
  m.ItemUse(&TDevMall::SendSlotTicketPrize);
  for (uint8_t sub : {0x05, 0x08}) m.Request(0xC1, sub, &TDevMall::OnTopUpRequest);
  m.Request(0x78, &TDevMall::OnTopUpRequest);
  m.Request(0xC1, 0x06, &TDevMall::OnListRequest);
  m.Request(0xC1, 0x03, &TDevMall::OnAssistantRequest);
  m.Request(0x9F, 0x33, &TDevMall::OnMallPurchase);
  m.Request(0x31, 0x77, &TDevMall::OnMallOpened);
  m.Request(0x31, 0xC5, &TDevMall::OnExchangeRequest);
  for (uint8_t sub : {0x3F, 0x40, 0x41, 0x42, 0xB7}) m.Request(0x31, sub, &TDevMall::OnSlotRequest);
  m.Request(0xA2, 0x32, &TDevMall::OnSlotRequest);
}
