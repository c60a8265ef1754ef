// Home box and house layout (9D), activity and wedding (8A), player-target (8F,
// 9A), flower (80) and prison (8B) requests.
#include "net/requests/MsgSender.h"

WB_HOME_REQUESTS(WB_REQUEST_DEFINE)
WB_HOME_SUBCODED(WB_SUBCODED_DEFINE)

void Twb_MsgSender::SendHouseLayoutMode(int kind) {
  if (kind == 1 || kind == 4) Queue(Code(0x9D) + U8(kind));
}

void Twb_MsgSender::SendHomeBoxItem(int sub, int b, int e, int a, int c) {
  Queue(Code(0x9D) + U8(sub) + U8(b) + U16(a) + U16(c) + U8(e));
}

void Twb_MsgSender::SendFlowers(int64_t id, int a, int b, int c) {
  Queue(Code(0x80) + U16(a) + U16(b) + U8(c) + U32(id));
}
