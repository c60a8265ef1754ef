// Home box and house layout (9D), activity and wedding (8A), player-target (8F,
// 9A), flower (80) and prison (8B) requests.
#include "net/requests/HomeRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

WB_HOME_REQUESTS(WB_REQUEST_DEFINE)
WB_HOME_SUBCODED(WB_SUBCODED_DEFINE)

void SendHouseLayoutMode(Twb_MsgSender& s, int kind) {
  if (kind == 1 || kind == 4) s.Queue(Code(0x9D) + U8(kind));
}

void SendHomeBoxItem(Twb_MsgSender& s, int sub, int b, int e, int a, int c) {
  s.Queue(Code(0x9D) + U8(sub) + U8(b) + U16(a) + U16(c) + U8(e));
}

void SendFlowers(Twb_MsgSender& s, int64_t id, int a, int b, int c) {
  s.Queue(Code(0x80) + U16(a) + U16(b) + U8(c) + U32(id));
}
