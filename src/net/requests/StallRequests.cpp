// Stall, work, advanced-skill repair and gold-stove requests (A0).
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/StallRequests.h"

using namespace wb_req;

WB_STALL_REQUESTS(WB_REQUEST_DEFINE)
WB_STALL_SUBCODED(WB_SUBCODED_DEFINE)

void SendWorkRequest(Twb_MsgSender& s, int p1, int p2, int s1, int s2, int s3, int s4, int kind) {
  const std::string code = U8(kind == 0 ? 4 : kind);
  const std::string fields = U8(p1) + U8(p2) + U16(s1) + U16(s2) + U16(s3) + U8(s4);
  // Negative when p1 exceeds p2 + s1 + 28 + serial.
  const auto g = s.Guard([&](int32_t serial) { return static_cast<int64_t>(p2) + s1 + 28 - p1 + serial; });
  if (!g) return;
  s.Queue(Code(0xA0) + code + U32(g->Serial) + fields + U8(g->Check));
}

void SendSkillCode1C(Twb_MsgSender& s) { s.Queue(Code(0xA0) + U8(0x1C)); }
