// Home box and house layout (9D), activity and wedding (8A), player-target (8F,
// 9A), flower (80) and prison (8B) requests.
#include "net/requests/HomeRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"

using namespace wb_req;

// Each row names a function, the layout of its fields and the code bytes that open the message.
// The layout settles the parameter list, so a new or changed row needs the matching prototype in
// the header.
#define WB_HOME_REQUESTS(X)                 \
  X(SendHouseData1, Data, 0x9D)             \
  X(SendHouseData2, Data, 0x9D)             \
  X(SendHouseData3, Data, 0x9D)             \
  X(SendHouseData4, Data, 0x9D)             \
  X(SendHouseData5, Data, 0x9D)             \
  X(SendHouseData6, Data, 0x9D)             \
  X(SendWeddingMsg, Data, 0x8A)             \
  X(SendTargetCode06, Long, 0x8A, 0x06)     \
  X(SendWeddingItem, WordsByte, 0x8A, 0x0A) \
  X(SendRingSummon, WordsByte, 0x9B, 0x35)  \
  X(SendTargetCode0B, Long, 0x8A, 0x0B)     \
  X(SendTargetCode0C, LongByte, 0x8A, 0x0C) \
  X(SendTargetCode0E, Long, 0x8A, 0x0E)     \
  X(SendTargetCode8F, Long, 0x8F)           \
  X(SendTargetCode9A, Long, 0x9A)           \
  X(SendRescue, Word, 0x8B, 0x01)           \
  X(SendPrisonCode02, WordLong, 0x8B, 0x02) \
  X(SendArrestEnemy, Long, 0x8B, 0x03)
// The last two numbers bound the sub-code. Rows with the same layout and code, such as
// SendHomeBoxMsg and SendHomeBoxCode, differ only in name.
#define WB_HOME_SUBCODED(X)                 \
  X(SendHouseLayout, SubData, 0x9D, 0, 255) \
  X(SendHouseCode, Sub, 0x9D, 0, 255)       \
  X(SendHomeBoxMsg, SubByte, 0x9D, 0, 255)  \
  X(SendHomeBoxCode, SubByte, 0x9D, 0, 255) \
  X(SendActivityCode, SubData, 0x8A, 0, 255)

// Both tables are expanded twice, for the definitions and for the checks, so a row is edited in
// one place and the two cannot drift apart.
WB_HOME_REQUESTS(WB_REQUEST_DEFINE)
WB_HOME_SUBCODED(WB_SUBCODED_DEFINE)
WB_HOME_REQUESTS(WB_REQUEST_CHECK)
WB_HOME_SUBCODED(WB_SUBCODED_CHECK)

void SendHouseLayoutMode(Twb_MsgSender& s, int kind) {
  // Kinds other than 1 and 4 queue nothing and give no sign of it.
  if (kind == 1 || kind == 4) s.Queue(Code(0x9D) + U8(kind));
}

// All the fields are plain ints, so swapped arguments still compile.
void SendHomeBoxItem(Twb_MsgSender& s, int sub, int b, int e, int a, int c) {
  s.Queue(Code(0x9D) + U8(sub) + U8(b) + U16(a) + U16(c) + U8(e));
}

void SendFlowers(Twb_MsgSender& s, int64_t id, int a, int b, int c) {
  s.Queue(Code(0x80) + U16(a) + U16(b) + U8(c) + U32(id));
}
