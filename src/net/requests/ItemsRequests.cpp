// Item use, drop, pick-up, equipment, composing and the action aimed at characters.
// Most carry the first five bytes of the bag entry: item number, item word, item byte.
#include "net/requests/ItemsRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {

// The item number, item word and item byte of a bag entry.
std::string Entry(int item, int word, int b) {
  return U16(item) + U16(word) + U8(b);
}

}  // namespace

void SendUseItem(Twb_MsgSender& s, int item, int word, int b, int n, int64_t target) {
  const std::string head = Code(0x0B) + Entry(item, word, b) + U8(n);
  const std::string tail = U32(target);
  const auto g = s.Guard([&](int32_t serial) { return int64_t{item} + n + serial + 234; });
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check) + tail);
}

void SendDropItem(Twb_MsgSender& s, int item, int word, int b, int32_t x, int32_t y) {
  s.Queue(Code(0x0D) + Entry(item, word, b) + U16(x) + U16(y));
}

void SendItemText(Twb_MsgSender& s, const std::string& text) { s.Queue(Code(0x0D) + text); }

void SendPickUpItem(Twb_MsgSender& s, int32_t x, int32_t y, int tag, int item, int value) {
  const std::string fields = U16(x) + U16(y) + U8(tag) + U16(item) + U16(value);
  // Unsigned division: the sum of three u16 fields is never negative anyway.
  const auto check = s.CheckUnsigned(static_cast<uint32_t>(x + item + value));
  if (!check) return;
  s.Queue(Code(0x0F) + fields + U8(*check));
}

void SendTargetAction(Twb_MsgSender& s, int64_t target, int action, std::span<const int64_t> ids) {
  // The number of ids is not sent: the message length gives it.
  std::string m = Code(0x11) + U32(target) + U8(action);
  for (int64_t id : ids) m += U32(id);
  s.Queue(m);
}

void SendEquipItem(Twb_MsgSender& s, int slot, int item, int word, int b) {
  s.Queue(Code(0x15) + U8(slot) + Entry(item, word, b));
}

void SendUnequipSlot(Twb_MsgSender& s, int slot) { s.Queue(Code(0x16) + U8(slot)); }

void SendCompose(Twb_MsgSender& s, int item, int a, int b, int c) {
  const std::string head = Code(0x1B) + U16(item);
  const std::string tail = U16(a) + U16(b) + U8(c);
  const auto g = s.Guard([&](int32_t serial) { return int64_t{item} * 11 + serial; });
  if (!g) return;
  s.Queue(head + U32(g->Serial) + U8(g->Check) + tail);
}

void SendItemCommand(Twb_MsgSender& s, int item, int word, int b) {
  s.Queue(Code(0x5F) + Entry(item, word, b));
}

void SendSpecialItemUse(Twb_MsgSender& s, int item, int word, int b) { s.Queue(Code(0x60) + Entry(item, word, b)); }

void SendRenameScroll(Twb_MsgSender& s, const std::string& name) { s.Queue(Code(0x31, 0x3B) + U16(37750) + name); }

void SendItemTargetConfirm(Twb_MsgSender& s, int item, int value, int tag) {
  s.Queue(Code(0x9E, 0x52) + U16(item) + U16(value) + U8(tag));
}
