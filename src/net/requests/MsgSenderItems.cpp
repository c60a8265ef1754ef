// Item use, drop, pick-up, equipment, composing and the action aimed at characters.
// Most carry the first five bytes of the bag entry: item number, item word, item byte.
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

namespace {

// The item number, item word and item byte of a bag entry.
std::string Entry(int item, int word, int b) {
  return Twb_MsgSender::U16(item) + Twb_MsgSender::U16(word) + Twb_MsgSender::U8(b);
}

}  // namespace

void Twb_MsgSender::SendUseItem(int item, int word, int b, int n, int64_t target) {
  const std::string head = Code(0x0B) + Entry(item, word, b) + U8(n);
  const std::string tail = U32(target);
  const auto g = Guard([&](int32_t serial) { return int64_t{item} + n + serial + 234; });
  if (!g) return;
  Queue(head + U32(g->Serial) + U8(g->Check) + tail);
}

void Twb_MsgSender::SendDropItem(int item, int word, int b, int32_t x, int32_t y) {
  Queue(Code(0x0D) + Entry(item, word, b) + U16(x) + U16(y));
}

void Twb_MsgSender::SendItemText(const std::string& text) { Queue(Code(0x0D) + text); }

void Twb_MsgSender::SendPickUpItem(int32_t x, int32_t y, int tag, int item, int value) {
  const std::string fields = U16(x) + U16(y) + U8(tag) + U16(item) + U16(value);
  // Unsigned division: the sum of three u16 fields is never negative anyway.
  const auto check = CheckUnsigned(static_cast<uint32_t>(x + item + value));
  if (!check) return;
  Queue(Code(0x0F) + fields + U8(*check));
}

void Twb_MsgSender::SendTargetAction(int64_t target, int action, std::span<const int64_t> ids) {
  // The number of ids is not sent: the message length gives it.
  std::string m = Code(0x11) + U32(target) + U8(action);
  for (int64_t id : ids) m += U32(id);
  Queue(m);
}

void Twb_MsgSender::SendEquipItem(int slot, int item, int word, int b) {
  Queue(Code(0x15) + U8(slot) + Entry(item, word, b));
}

void Twb_MsgSender::SendUnequipSlot(int slot) { Queue(Code(0x16) + U8(slot)); }

void Twb_MsgSender::SendCompose(int item, int a, int b, int c) {
  const std::string head = Code(0x1B) + U16(item);
  const std::string tail = U16(a) + U16(b) + U8(c);
  const auto g = Guard([&](int32_t serial) { return int64_t{item} * 11 + serial; });
  if (!g) return;
  Queue(head + U32(g->Serial) + U8(g->Check) + tail);
}

void Twb_MsgSender::SendItemCommand(int item, int word, int b) {
  Queue(Code(0x5F) + Entry(item, word, b));
}

void Twb_MsgSender::SendSpecialItemUse(int item, int word, int b) { Queue(Code(0x60) + Entry(item, word, b)); }
