// Cart, teacher, strong-box and teleport requests (99).
#include "net/requests/MsgSender.h"

WB_CART_REQUESTS(WB_REQUEST_DEFINE)

void Twb_MsgSender::SendLearnWugon(int64_t teacher, int art, int mode, bool learningWindowOpen) {
  if (!learningWindowOpen) return;
  const std::string fields = U32(teacher) + U16(art) + U16(mode);
  // Negative when the art number exceeds teacher + 30000 + serial.
  const auto g = Guard([&](int32_t serial) { return teacher - art + 30000 + serial; });
  if (!g) return;
  Queue(Code(0x99, 0x12) + fields + U32(g->Serial) + U8(g->Check));
}

bool Twb_MsgSender::SendTeleportMsg(int ch, int value, uint8_t place, uint8_t itemTag) {
  const std::string head = Code(0x99) + U8(ch);
  if (place == 0) {
    switch (ch) {
      case 30:  // the teleport item: the caller's value and the used item's tag
        Queue(head + U8(value) + U8(itemTag));
        break;
      case 31:
      case 32:
      case 33:
        Queue(head + Code(0x00));
        break;
      case 34:
        Queue(head + U8(value));
        break;
      default:
        Queue(head);
        break;
    }
    return false;
  }
  // A remembered place is pending: only 33 (go there, once) and 34 speak of it.
  if (ch == 33) {
    Queue(head + U8(place));
    return true;
  }
  if (ch == 34) Queue(head + Code(0x00) + U8(place));
  return false;
}
