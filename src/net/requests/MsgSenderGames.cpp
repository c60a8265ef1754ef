// Dice tables, the number lottery, the work zones, the result of a mini-game, the
// bounties, the ranking board and the codes only scripted event effects send.
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

void Twb_MsgSender::SendDiceCommand(int kind) { Queue(Code(0x7D) + U8(kind)); }
void Twb_MsgSender::SendDiceText(const std::string& text) { Queue(Code(0x7E) + text); }
// Shares its code with SendMultiDiceCommand; the amount after the kind is what sets the two
// messages apart.
void Twb_MsgSender::SendMultiDiceBet(int kind, int64_t amount) { Queue(Code(0x87) + U8(kind) + U32(amount)); }
void Twb_MsgSender::SendMultiDiceCommand(int kind) { Queue(Code(0x87) + U8(kind)); }
void Twb_MsgSender::SendLotteryPick(int a, int b, int c) { Queue(Code(0x84) + U8(a) + U8(b) + U8(c)); }

void Twb_MsgSender::SendWorkAction(int kind, int a, int b, int32_t x, int32_t y, int c) {
  const std::string fields = U8(kind) + U8(a) + U8(b) + U16(x) + U16(y) + U8(c);
  // With a 3, b 2, kind 1 and serial 10 the selector is 3 + 2 + 28 - 1 + 10 = 42. The position and
  // c are sent but stay out of it.
  const auto g = Guard([&](int32_t serial) { return int64_t{a} + b + 28 - kind + serial; });
  if (!g) return;
  // Here the serial stands right after the code and the check byte closes the message, whereas the
  // bank requests put both after their fields.
  Queue(Code(0x5A) + U32(g->Serial) + fields + U8(g->Check));
}

void Twb_MsgSender::SendWorkQuery(int kind, int value) { Queue(Code(0x5B) + U8(kind) + U16(value)); }

void Twb_MsgSender::SendWorkResult(int a, int b, int32_t x, int32_t y, int c) {
  const std::string fields = U8(a) + U8(b) + U16(x) + U16(y) + U8(c);
  // No kind and no constant here: a 3, b 2 and serial 10 give 15.
  const auto g = Guard([&](int32_t serial) { return int64_t{a} + b + serial; });
  if (!g) return;
  Queue(Code(0x5C) + U32(g->Serial) + fields + U8(g->Check));
}

void Twb_MsgSender::SendSmallGameResult(int kind, int value, bool inBattle) {
  // Leaves before Guard, so a result dropped during a battle uses up no serial.
  if (inBattle) return;
  const std::string fields = U8(kind) + U8(value);
  // Value 50, serial 10 and kind 3 give 50 + 10 + 78 - 3 = 135.
  const auto g = Guard([&](int32_t serial) { return int64_t{value} + serial + 78 - kind; });
  if (!g) return;
  Queue(Code(0x6E) + U32(g->Serial) + fields + U8(g->Check));
}

// The name is encoded with S8 because the amount follows it; SendDiceText can append its text
// bare, as nothing comes after.
void Twb_MsgSender::SendBounty(const std::string& name, int64_t amount) { Queue(Code(0x64) + S8(name) + U32(amount)); }
void Twb_MsgSender::SendBountyList() { Queue(Code(0x65)); }
void Twb_MsgSender::SendRankingQuery(int kind) { Queue(Code(0x56) + U8(kind)); }
// Uses the code of SendRankingQuery with a fixed 1 where that one puts the kind.
void Twb_MsgSender::SendRankingOpen() { Queue(Code(0x56, 0x01)); }
void Twb_MsgSender::SendEventCode3B() { Queue(Code(0x3B)); }
void Twb_MsgSender::SendEventCode85() { Queue(Code(0x85)); }
