// Dice tables, the number lottery, the work zones, the result of a mini-game, the
// bounties, the ranking board and the codes only scripted event effects send.
#include "net/requests/GamesRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

void SendDiceCommand(Twb_MsgSender& s, int kind) { s.Queue(Code(0x7D) + U8(kind)); }
void SendDiceText(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x7E) + text); }
void SendMultiDiceBet(Twb_MsgSender& s, int kind, int64_t amount) { s.Queue(Code(0x87) + U8(kind) + U32(amount)); }
// Same code as SendMultiDiceBet; only the missing amount sets the two messages apart.
void SendMultiDiceCommand(Twb_MsgSender& s, int kind) { s.Queue(Code(0x87) + U8(kind)); }
void SendLotteryPick(Twb_MsgSender& s, int a, int b, int c) { s.Queue(Code(0x84) + U8(a) + U8(b) + U8(c)); }

// The fields are encoded before the guard supplies a serial, and without a guard result nothing is
// queued. The position and c travel in the message but do not enter the check value.
void SendWorkAction(Twb_MsgSender& s, int kind, int a, int b, int32_t x, int32_t y, int c) {
  const std::string fields = U8(kind) + U8(a) + U8(b) + U16(x) + U16(y) + U8(c);
  // With a = 3, b = 4, kind = 2 and serial 100 the selector is 3 + 4 + 28 - 2 + 100 = 133;
  // widening a first makes the whole sum 64-bit.
  const auto g = s.Guard([&](int32_t serial) { return int64_t{a} + b + 28 - kind + serial; });
  if (!g) return;
  s.Queue(Code(0x5A) + U32(g->Serial) + fields + U8(g->Check));
}

void SendAutoWorkEnd(Twb_MsgSender& s, int kind) { s.Queue(Code(0x27) + U8(kind)); }

// Also carries the sowing request, with the plot as kind and the seed as value.
void SendWorkQuery(Twb_MsgSender& s, int kind, int value) { s.Queue(Code(0x5B) + U8(kind) + U16(value)); }

// Farm requests arrive here too, with x holding the value, y the tool and c the tag. Plot 2,
// action 1 and serial 50 give the selector 53.
void SendWorkResult(Twb_MsgSender& s, int a, int b, int32_t x, int32_t y, int c) {
  const std::string fields = U8(a) + U8(b) + U16(x) + U16(y) + U8(c);
  const auto g = s.Guard([&](int32_t serial) { return int64_t{a} + b + serial; });
  if (!g) return;
  s.Queue(Code(0x5C) + U32(g->Serial) + fields + U8(g->Check));
}

void SendSmallGameResult(Twb_MsgSender& s, int kind, int value, bool inBattle) {
  // Leaving before the guard means a suppressed result asks for no serial.
  if (inBattle) return;
  const std::string fields = U8(kind) + U8(value);
  const auto g = s.Guard([&](int32_t serial) { return int64_t{value} + serial + 78 - kind; });
  if (!g) return;
  s.Queue(Code(0x6E) + U32(g->Serial) + fields + U8(g->Check));
}

void SendBounty(Twb_MsgSender& s, const std::string& name, int64_t amount) {
  s.Queue(Code(0x64) + S8(name) + U32(amount));
}
void SendBountyList(Twb_MsgSender& s) { s.Queue(Code(0x65)); }
void SendRankingQuery(Twb_MsgSender& s, int kind) { s.Queue(Code(0x56) + U8(kind)); }
// Puts the same two bytes on the wire as SendRankingQuery with kind 1.
void SendRankingOpen(Twb_MsgSender& s) { s.Queue(Code(0x56, 0x01)); }
void SendEventCode3B(Twb_MsgSender& s) { s.Queue(Code(0x3B)); }
void SendEventCode85(Twb_MsgSender& s) { s.Queue(Code(0x85)); }
