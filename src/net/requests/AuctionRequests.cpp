/*
 * Builds and queues the three card market requests, none of which takes a serial or check byte.
 * The longCard flag changes only the second code byte, which is 6 higher in the long form (3B
 * becomes 41).
 */
#include "net/requests/AuctionRequests.h"

#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {
constexpr int kCardFamily = 0x9B;
}  // namespace

std::string SendCardOffer(Twb_MsgSender& s, bool longCard, uint32_t ownId, const std::string& number,
                          const std::string& password, uint32_t money, uint16_t count, uint16_t item, uint8_t stack) {
  // Number and password are joined without lengths, so only the second code byte tells where the
  // number ends.
  std::string m = Code(kCardFamily, longCard ? 0x41 : 0x3B) + U32(ownId) + number + password + U32(money) +
                  U16(count) + U16(item) + U16(0) + U8(stack);
  s.Queue(m);
  return m;
}

void SendCardWithdraw(Twb_MsgSender& s, bool longCard) { s.Queue(Code(kCardFamily, longCard ? 0x42 : 0x3C)); }

void SendCardBuy(Twb_MsgSender& s, bool longCard, uint32_t seller) {
  s.Queue(Code(kCardFamily, longCard ? 0x43 : 0x3D) + U32(seller));
}
