// The trade between two players: family 1C 01, then the step byte. Built as the
// shared field writer builds them (its u32 takes no value of 2^31 or above).
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/TradeRequests.h"

using namespace wb_req;

namespace {

constexpr int kTrade = 0x1C, kTradeFamily = 0x01;

// Characters with these ids cannot ask for a trade.
bool TradeBarred(int32_t id) { return (id >= 71 && id <= 350) || (id >= 361 && id <= 400); }

}  // namespace

void SendTradeRequest(Twb_MsgSender& s, int64_t id, int32_t ownId) {
  if (TradeBarred(ownId)) return;
  s.Queue(Code(kTrade, kTradeFamily, 0x01) + WriterU32(id));
}

void SendTradeStep(Twb_MsgSender& s, int kind) { s.Queue(Code(kTrade, kTradeFamily, 0x02) + U8(kind)); }

void SendTradeItem(Twb_MsgSender& s, int kind, int item, int word, int b, int n) {
  // Item number and word travel as a string field of four bytes.
  s.Queue(Code(kTrade, kTradeFamily, 0x03) + U8(kind) + S16(U16(item) + U16(word)) + U8(b) + U8(n));
}

void SendTradeMoney(Twb_MsgSender& s, int64_t amount) { s.Queue(Code(kTrade, kTradeFamily, 0x04) + WriterU32(amount)); }

void SendTradeCoins(Twb_MsgSender& s, int64_t amount) { s.Queue(Code(kTrade, kTradeFamily, 0x05) + WriterU32(amount)); }

void SendTradePoints(Twb_MsgSender& s, int64_t amount) { s.Queue(Code(kTrade, kTradeFamily, 0x06) + WriterU32(amount)); }
