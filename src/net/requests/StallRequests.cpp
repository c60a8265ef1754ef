// Stall, work, advanced-skill repair and gold-stove requests (A0).
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"
#include "net/requests/StallRequests.h"

using namespace wb_req;

// Each row gives the function name, its field layout, the family byte and the sub-code. A new row
// also needs its declaration in the header.
#define WB_STALL_REQUESTS(X)               \
  X(SendWorkCode01, Data, 0xA0, 0x01)      \
  X(SendRadarMsg, Data, 0xA0, 0x02)        \
  X(SendWorkCode03, Data, 0xA0, 0x03)      \
  X(SendWorkCode06, Data, 0xA0, 0x06)      \
  X(SendWorkCode07, Data, 0xA0, 0x07)      \
  X(SendWorkCode08, Data, 0xA0, 0x08)      \
  X(SendWorkCode0B, Data, 0xA0, 0x0B)      \
  X(SendGoldStove, Word, 0xA0, 0x1D)       \
  X(SendGoldStoveCode1E, None, 0xA0, 0x1E) \
  X(SendStopCrafting, None, 0xA0, 0x1F)
// The last two numbers are the lowest and highest sub-code that SendStallMsg sends.
#define WB_STALL_SUBCODED(X) X(SendStallMsg, SubData, 0xA0, 1, 50)

// Both lists are expanded twice, first to define the functions and then to check them, so a change
// to a row reaches both passes.
WB_STALL_REQUESTS(WB_REQUEST_DEFINE)
WB_STALL_SUBCODED(WB_SUBCODED_DEFINE)
WB_STALL_REQUESTS(WB_REQUEST_CHECK)
WB_STALL_SUBCODED(WB_SUBCODED_CHECK)

void SendRepairItem(Twb_MsgSender& s, int item, int value, int tag, int recipe) {
  s.Queue(Code(0xA0, 0x0C) + U16(item) + U16(value) + U8(tag) + U16(recipe));
}

void SendRepairCrystalAdd(Twb_MsgSender& s, int item, int value, int tag) {
  s.Queue(Code(0xA0, 0x0D) + U16(item) + U16(value) + U8(tag));
}

void SendRepairCrystalRemove(Twb_MsgSender& s, int item, int value, int tag) {
  s.Queue(Code(0xA0, 0x0E) + U16(item) + U16(value) + U8(tag));
}

// Adding and taking back share one sub-code and differ in op, while crystals have a sub-code for
// each.
void SendRepairGivenItem(Twb_MsgSender& s, int op, int item, int value, int tag) {
  s.Queue(Code(0xA0, 0x0F) + U8(op) + U16(item) + U16(value) + U8(tag));
}

void SendRepairMoney(Twb_MsgSender& s, int64_t amount) { s.Queue(Code(0xA0, 0x10) + U32(amount)); }

void SendRepairAnswer(Twb_MsgSender& s, int answer) { s.Queue(Code(0xA0, 0x11) + U8(answer)); }

void SendWorkRequest(Twb_MsgSender& s, int p1, int p2, int s1, int s2, int s3, int s4, int kind) {
  // Kind 0 is replaced by 4, so both values give the same code byte.
  const std::string code = U8(kind == 0 ? 4 : kind);
  const std::string fields = U8(p1) + U8(p2) + U16(s1) + U16(s2) + U16(s3) + U8(s4);
  // Negative when p1 exceeds p2 + s1 + 28 + serial.
  const auto g = s.Guard([&](int32_t serial) { return static_cast<int64_t>(p2) + s1 + 28 - p1 + serial; });
  // Without a guard result there is no serial or check byte, and nothing is queued.
  if (!g) return;
  // Serial and check byte must come from the same guard result; the serial goes before the fields,
  // the check byte last.
  s.Queue(Code(0xA0) + code + U32(g->Serial) + fields + U8(g->Check));
}

void SendSkillCode1C(Twb_MsgSender& s) { s.Queue(Code(0xA0) + U8(0x1C)); }
