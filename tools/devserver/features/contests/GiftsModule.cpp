// The gift windows' module of the local server.
#include "devserver/features/contests/Gifts.h"

#include "net/ServerProbes.h"

void RegisterDevGifts(TDevModules& m) {
  m.State<TDevGifts>();
  // The cards and the coupon are the last of the bag.
  m.RoleBefore("send", &TDevGifts::AddGiftItems);
  m.EntryBefore("clock", &TDevGifts::SendLoginGift);
  m.Request(0xC1, 0x04, &TDevGifts::OnDailyGiftClaim);
  m.Request(wb_probe::kProbeReplyCode, &TDevGifts::OnCardRequest);
}
