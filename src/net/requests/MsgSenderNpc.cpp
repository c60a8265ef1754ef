// Dialogue endings (code 24), NPC shops and the sales (consignment) service.
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

namespace {
constexpr int kDialogue = 0x24;
}  // namespace

void Twb_MsgSender::SendNpcTalkOption1(int v) { Queue(Code(kDialogue) + U8(v) + Code(0x01)); }

void Twb_MsgSender::SendNpcTalkOption2(int v) { Queue(Code(kDialogue) + U8(v) + Code(0x02)); }

// Here the fixed 05 comes before the value, while the two options put their fixed byte after it.
void Twb_MsgSender::SendNpcTalkClose(int v) { Queue(Code(kDialogue, 0x05) + U8(v)); }

void Twb_MsgSender::SendNpcTalkCode(int a, int b) { Queue(Code(kDialogue) + U8(a) + U8(b)); }

void Twb_MsgSender::SendSalesClose() { Queue(Code(kDialogue, 0x02)); }

// The shop number is subtracted in the sum: serial 5 and shop 30 give 975. Guard hands back the
// serial and its check together, or nothing, and then no request is queued.
void Twb_MsgSender::SendOpenShop(int shop) {
  const std::string head = Code(0x09) + U16(shop);
  const auto g = Guard([&](int32_t serial) { return int64_t{serial} + 1000 - shop; });
  if (!g) return;
  Queue(head + U32(g->Serial) + U8(g->Check));
}

void Twb_MsgSender::SendShopAck() { Queue(Code(0x2B)); }

void Twb_MsgSender::SendSalesOpen() { Queue(Code(0x34)); }

// The slot is sent counted from 1 but enters the sum counted from 0: slot 0 with amount 500 sends
// 1 and sums to 680.
void Twb_MsgSender::SendSalesPrice(int slot, int64_t amount) {
  const std::string fields = U8(slot + 1) + U32(amount);
  const auto check = CheckSigned(slot + amount + 180);
  if (!check) return;
  Queue(Code(0x36) + fields + U8(*check));
}

// Only d, e and 125 enter the sum.
void Twb_MsgSender::SendSalesPut(int slot, int a, int b, int c, int d, int64_t e) {
  const std::string fields = U8(slot) + U16(a) + U16(b) + U8(c) + U8(d) + U32(e);
  const auto check = CheckSigned(d + e + 125);
  if (!check) return;
  Queue(Code(0x35) + fields + U8(*check));
}
