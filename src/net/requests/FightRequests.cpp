// Starting a fight, the battle messages' pass-through and the role-information
// queries the battle scene waits for.
#include "net/requests/FightRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/RequestBytes.h"

using namespace wb_req;

namespace {

// Characters with these ids may start only fights of set-up 6.
bool RestrictedFighter(int32_t id) { return id >= 71 && id <= 400; }

constexpr int kWaitFlags = 11;

}  // namespace

void SendAttack(Twb_MsgSender& s, int32_t ownId, int64_t target, int s1, int s2, int s3, int s4, int s5, int s6,
                               int64_t amount1, int64_t amount2, int w1, int w2) {
  if (RestrictedFighter(ownId) && s6 != 6) return;
  // A fight of w1 sends no target, though the check byte still counts the one passed.
  const std::string passed = U32(target);
  const std::string fields = (w1 != 0 ? U32(0) : passed) + U8(s1) + U8(s2) + U8(s3) + U8(s4) + U8(s5) + U8(s6) +
                             U32(amount1) + U32(amount2) + U16(w1) + U16(w2);
  const auto g = s.Guard([&](int32_t serial) { return target + 13579 + s1 - s2 + 2 * int64_t{s4} + serial; });
  if (!g) return;
  s.Queue(Code(0x30) + fields + U32(g->Serial) + U8(g->Check));
}

void SendBattleCommand(Twb_MsgSender& s, int code, const std::string& body) { s.Queue(U8(code) + body); }

void SendRoleInfoQuery(Twb_MsgSender& s, int kind, int64_t value) {
  if (kind < 0 || kind >= kWaitFlags) return;
  std::string m = Code(0x96) + U8(kind);
  if (kind == 2) m += U32(value);
  if (kind == 3) m += U16(value);
  // Kinds 4 to 10 are waits of the battle scene only: no message of their own exists.
  if (kind <= 3) s.Queue(m);
}
