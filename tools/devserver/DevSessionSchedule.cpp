// When the scheduled takeovers may come. The local server runs them only with its
// scheduled events on (devserver --events), and then as a small real server would: a
// takeover that falls due while the player is busy with something of the server's
// waits until the player is free, and a few seconds more, so that no show, invitation,
// table call or battle opens over a window the player is using.
#include <algorithm>
#include <vector>

#include "devserver/DevSession.h"

namespace {

// A question of the server's (the party invitation) holds the
// schedule this long at most: a client that could not show it sends no answer.
constexpr uint64_t kQuestionHoldMs = 60000;
// The pause after a busy time before the next takeover.
constexpr uint64_t kTakeoverGapMs = 5000;

}  // namespace

bool TDevSession::PlayerBusy(uint64_t elapsedMs) const {
  const bool asked = FInviter != 0 && elapsedMs < FInvitedAt + kQuestionHoldMs;
  if (asked) return true;
  for (const TDevModules::TBusyFn& busy : DevModules().BusyHooks())
    if (busy(*this, elapsedMs)) return true;
  return false;
}

bool TDevSession::TakeoverWaits(uint64_t elapsedMs) const {
  return PlayerBusy(elapsedMs) || (FLastBusyMs != 0 && elapsedMs < FLastBusyMs + kTakeoverGapMs);
}

bool TDevSession::EarlierTakeoverWaits(uint64_t DueMs) const {
  const TScenario& s = FScenario;
  const auto seconds = [](int At) { return At > 0 ? static_cast<uint64_t>(At) * 1000 : 0; };
  // Each scheduled takeover: when it falls due (0: never) and whether it has come.
  struct TDue {
    uint64_t AtMs;
    bool Came;
  };
  std::vector<TDue> all = {
  };
  for (size_t i = 0; i < s.Walkers.size() && i < FInvited.size(); ++i)
    if (s.Walkers[i].InviteAfter >= 0)
      all.push_back({std::max<uint64_t>(seconds(s.Walkers[i].InviteAfter), 1), FInvited[i]});
  for (const TDevModules::TPendingFn& pending : DevModules().PendingHooks()) all.push_back({pending(*this), false});
  return std::any_of(all.begin(), all.end(), [DueMs](const TDue& d) { return d.AtMs != 0 && d.AtMs < DueMs && !d.Came; });
}
