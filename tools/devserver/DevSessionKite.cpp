// The demo character's kite: worn from the start, it is spent two minutes into the
// game, and the server says so with 190/23 and no new kite (the client shows
// "风筝已损坏" and the kite leaves slot 3).
#include <string>

#include "devserver/DevSession.h"
#include "devserver/core/DemoRole.h"

namespace {
constexpr uint64_t kKiteSpentAfterMs = 120'000;
}  // namespace

void TDevSession::SendKiteSpent(uint64_t elapsedMs) {
  if (FKiteSpentSent || elapsedMs < kKiteSpentAfterMs) return;
  FKiteSpentSent = true;
  Send(190, std::string{23, 0});
  Log("   the kite " + std::to_string(kDemoKite) + " is spent");
}
