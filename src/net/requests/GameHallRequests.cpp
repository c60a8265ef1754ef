// Game hall, table game and activity requests (98).
#include <array>

#include "net/NetConstants.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/RequestLayouts.h"

using namespace wb_req;

// One row per request: the method's name, its field layout and the two code bytes. The list is
// expanded twice below, so a new row reaches both expansions, while its declaration in the header
// is written by hand.
#define WB_GAMEHALL_REQUESTS(X)             \
  X(SendCodePair98, Pair8, 0x98, 0x0D)      \
  X(SendChessManMsg3C, Data, 0x98, 0x3C)    \
  X(SendChessManMsg3D, Data, 0x98, 0x3D)    \
  X(SendChessManMsg3E, Data, 0x98, 0x3E)    \
  X(SendChessManMsg3F, Data, 0x98, 0x3F)    \
  X(SendChessManMsg41, Data, 0x98, 0x41)    \
  X(SendChessManMsg42, Data, 0x98, 0x42)    \
  X(SendBagItemAction, Data, 0x98, 0x96)    \
  X(SendStudyWugonCodeAA, None, 0x98, 0xAA) \
  X(SendAppearanceChange, Data, 0x98, 0xB0) \
  X(SendGoMsg50, Bytes5, 0x98, 0x50)        \
  X(SendGoMsg51, Bytes2, 0x98, 0x51)        \
  X(SendGoMsg52, Bytes4, 0x98, 0x52)        \
  X(SendGoMsg53, Bytes2, 0x98, 0x53)        \
  X(SendGoBangMsg6E, Bytes5, 0x98, 0x6E)    \
  X(SendGoBangMsg6F, Bytes4, 0x98, 0x6F)    \
  X(SendGoBangMsg70, Bytes2, 0x98, 0x70)    \
  X(SendGoBangMsg71, Bytes6, 0x98, 0x71)

WB_GAMEHALL_REQUESTS(WB_REQUEST_DEFINE)
WB_GAMEHALL_REQUESTS(WB_REQUEST_CHECK)

namespace {

enum class THallSub : uint8_t { Refused, Bare, WithData };

// What the generic game-hall method does with each sub-code: most carry the
// caller's data; those whose bytes have methods of their own, and the unused ones,
// are refused; 04 to 06 never carry data.
constexpr std::array<THallSub, 256> kHallSubs = [] {
  std::array<THallSub, 256> t{};
  // The fill must come first: the ranges after it overwrite single entries, and both ends of a
  // range are included.
  t.fill(THallSub::WithData);
  auto refuse = [&t](int first, int last) {
    for (int s = first; s <= last; ++s) t[s] = THallSub::Refused;
  };
  refuse(0x00, 0x01);
  refuse(0x07, 0x07);
  refuse(0x0D, 0x0D);
  refuse(0x1E, 0x59);
  refuse(0xA4, 0xAA);
  refuse(0xB0, 0xB0);
  refuse(0xC2, 0xFF);
  for (int s = 0x04; s <= 0x06; ++s) t[s] = THallSub::Bare;
  return t;
}();

}  // namespace

void SendGameHallMsg(Twb_MsgSender& s, int sub, const std::string& data) {
  const std::string head = Code(0x98) + U8(sub);
  // The cast keeps the index inside the 256 entries. A refused sub-code ends here silently, and a
  // bare one drops the caller's data without notice.
  switch (kHallSubs[static_cast<uint8_t>(sub)]) {
    case THallSub::Refused:
      break;
    case THallSub::Bare:
      s.Queue(head);
      break;
    case THallSub::WithData:
      s.Queue(head + data);
      break;
  }
}

// Queues directly because the generic sender refuses sub-code 01. The size counts bytes, not
// characters.
void SendSkyLantern(Twb_MsgSender& s, int64_t id, int64_t item, const std::string& name) {
  const std::string fields = U32(id) + U16(item);
  // Must precede the padding: 8 - name.size() is unsigned and would wrap for a longer name. A
  // 3-byte name gets 5 spaces, an 8-byte name none.
  if (name.size() > 8) return;
  s.Queue(Code(0x98, 0x01) + fields + name + std::string(8 - name.size(), ' '));
}

// These sub-codes lie in the range the generic sender refuses, hence the direct queueing. 29
// ignores the data, and a code such as 2A sends nothing.
void SendMahjongMsg(Twb_MsgSender& s, int ch, int value, const std::string& data) {
  if (ch == 0x29) s.Queue(Code(0x98, 0x29, 0x03) + U8(value));
  else if (ch >= 0x2B && ch <= 0x35) s.Queue(Code(0x98) + U8(ch) + Code(0x03) + U8(value) + data);
}

void SendCatchManScore(Twb_MsgSender& s, int score, int32_t combatExp, uint32_t roleId) {
  U16(score);  // a score that is no u16 is a range error like any field
  // Summed in 64 bits, since a signed experience plus an unsigned id can leave the 32-bit range; a
  // negative sum sends nothing.
  const int64_t sum = static_cast<int64_t>(combatExp) + static_cast<int64_t>(roleId) + wb_net::kCatchManAddend;
  if (sum < 0) return;
  const int64_t k = (sum ^ wb_net::kCatchManKey1) % wb_net::kCatchManDivisor;
  const int64_t total = score + k;
  // Without this test the cast below would cut off high bits: score 65530 with k = 10 gives 65540,
  // so nothing is sent.
  if (total > 0xFFFF) return;
  const auto masked = static_cast<uint16_t>(total ^ wb_net::kCatchManKey2);
  SendGameHallMsg(s, 0xA3, U8(k) + U16(masked));
}
