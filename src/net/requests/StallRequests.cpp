// Stall, work, advanced-skill repair and gold-stove requests (A0).
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"
#include "net/requests/StallRequests.h"

using namespace wb_req;

#define WB_STALL_REQUESTS(X)               \
  X(SendWorkCode01, Data, 0xA0, 0x01)      \
  X(SendRadarMsg, Data, 0xA0, 0x02)        \
  X(SendWorkCode03, Data, 0xA0, 0x03)      \
  X(SendWorkCode06, Data, 0xA0, 0x06)      \
  X(SendWorkCode07, Data, 0xA0, 0x07)      \
  X(SendWorkCode08, Data, 0xA0, 0x08)      \
  X(SendWorkCode0B, Data, 0xA0, 0x0B)      \
  X(SendRepairCode0C, Data, 0xA0, 0x0C)    \
  X(SendRepairCode0D, Data, 0xA0, 0x0D)    \
  X(SendRepairCode0E, Data, 0xA0, 0x0E)    \
  X(SendRepairCode0F, Data, 0xA0, 0x0F)    \
  X(SendRepairCode10, Data, 0xA0, 0x10)    \
  X(SendRepairCode11, Data, 0xA0, 0x11)    \
  X(SendGoldStove, Word, 0xA0, 0x1D)       \
  X(SendGoldStoveCode1E, None, 0xA0, 0x1E) \
  X(SendStopCrafting, None, 0xA0, 0x1F)
#define WB_STALL_SUBCODED(X) X(SendStallMsg, SubData, 0xA0, 1, 50)

WB_STALL_REQUESTS(WB_REQUEST_DEFINE)
WB_STALL_SUBCODED(WB_SUBCODED_DEFINE)
WB_STALL_REQUESTS(WB_REQUEST_CHECK)
WB_STALL_SUBCODED(WB_SUBCODED_CHECK)

void SendWorkRequest(Twb_MsgSender& s, int p1, int p2, int s1, int s2, int s3, int s4, int kind) {
  const std::string code = U8(kind == 0 ? 4 : kind);
  const std::string fields = U8(p1) + U8(p2) + U16(s1) + U16(s2) + U16(s3) + U8(s4);
  // Negative when p1 exceeds p2 + s1 + 28 + serial.
  const auto g = s.Guard([&](int32_t serial) { return static_cast<int64_t>(p2) + s1 + 28 - p1 + serial; });
  if (!g) return;
  s.Queue(Code(0xA0) + code + U32(g->Serial) + fields + U8(g->Check));
}

void SendSkillCode1C(Twb_MsgSender& s) { s.Queue(Code(0xA0) + U8(0x1C)); }
