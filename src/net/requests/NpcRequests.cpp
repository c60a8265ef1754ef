// Dialogue endings (code 24), NPC shops and the sales (consignment) service.
#include "net/requests/MsgSender.h"
#include "net/requests/NpcRequests.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {
constexpr int kDialogue = 0x24;
}  // namespace

void SendNpcTalkOption1(Twb_MsgSender& s, int v) { s.Queue(Code(kDialogue) + U8(v) + Code(0x01)); }

void SendNpcTalkOption2(Twb_MsgSender& s, int v) { s.Queue(Code(kDialogue) + U8(v) + Code(0x02)); }

void SendNpcTalkClose(Twb_MsgSender& s, int v) { s.Queue(Code(kDialogue, 0x05) + U8(v)); }

// The general form of the two options: b as 1 or 2 gives the very bytes of SendNpcTalkOption1 or
// SendNpcTalkOption2.
void SendNpcTalkCode(Twb_MsgSender& s, int a, int b) { s.Queue(Code(kDialogue) + U8(a) + U8(b)); }

void SendSalesClose(Twb_MsgSender& s) { s.Queue(Code(kDialogue, 0x02)); }

// The sum falls as the shop number rises: serial 12 and shop 200 give 812. The lambda needs the
// serial, so the sum can be formed only inside Guard, and an empty result queues nothing.
void SendOpenShop(Twb_MsgSender& s, int shop) {
  const std::string head = Code(0x09) + U16(shop);
  const auto g = s.Guard([&](int32_t serial) { return int64_t{serial} + 1000 - shop; });
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check));
}

void SendShopAck(Twb_MsgSender& s) { s.Queue(Code(0x2B)); }

void SendZoneShopBuy(Twb_MsgSender& s, uint16_t item) { s.Queue(Code(0xD1, 0x03) + U16(item)); }

// The slot goes as passed, with no shift, unlike the slot in SendSalesPrice.
void SendZoneShopSell(Twb_MsgSender& s, int slot, uint16_t item) { s.Queue(Code(0xD1, 0x0D) + U8(slot) + U16(item)); }

void SendSalesOpen(Twb_MsgSender& s) { s.Queue(Code(0x34)); }

// The sent slot is one higher than the one in the sum: slot 2 with amount 100 sends 3 and sums to
// 282.
void SendSalesPrice(Twb_MsgSender& s, int slot, int64_t amount) {
  const std::string fields = U8(slot + 1) + U32(amount);
  const auto check = s.CheckSigned(slot + amount + 180);
  if (!check) return;
  s.Queue(Code(0x36) + fields + U8(*check));
}

// Slot, a, b and c are sent but stay out of the sum: d 2 and e 1000 give 1127 whatever the others
// hold.
void SendSalesPut(Twb_MsgSender& s, int slot, int a, int b, int c, int d, int64_t e) {
  const std::string fields = U8(slot) + U16(a) + U16(b) + U8(c) + U8(d) + U32(e);
  const auto check = s.CheckSigned(d + e + 125);
  if (!check) return;
  s.Queue(Code(0x35) + fields + U8(*check));
}
