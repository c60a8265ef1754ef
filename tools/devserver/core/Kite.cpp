/*
 * Checks the time at each tick and sends a single notice, as a flag in the object stops any
 * repeat.
 */
#include "devserver/core/Kite.h"

#include <string>

#include "devserver/core/DemoRole.h"

namespace {
constexpr uint64_t kKiteSpentAfterMs = 120'000;
}  // namespace

void RegisterDevKite(TDevModules& m) {
  m.State<TDevKite>();
  m.TickBefore("maze", &TDevKite::SendKiteSpent);
}

void TDevKite::SendKiteSpent(uint64_t elapsedMs) {
  if (FKiteSpentSent || elapsedMs < kKiteSpentAfterMs) return;
  FKiteSpentSent = true;
  // The braces make two bytes, 23 and 0; parentheses would make 23 zero bytes.
  Send(190, std::string{23, 0});
  Log("   the kite " + std::to_string(kDemoKite) + " is spent");
}
