// Horse and point-mall (9F), lottery and word-collection (A2) requests.
#include "net/requests/MallRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

WB_MALL_REQUESTS(WB_REQUEST_DEFINE)
WB_MALL_SUBCODED(WB_SUBCODED_DEFINE)

void SendBallCardAnswer(Twb_MsgSender& s, int kind, int64_t id) {
  std::string m = Code(0xA2, 0x05) + U32(id);
  if (kind == 0) m += Code(0x02);
  else if (kind == 1) m += Code(0x01);
  s.Queue(m);
}
