// The battles among the scheduled takeovers: while one runs or is asked for, or the duel
// challenge waits for its answer, the others wait; and one of the scenario's that fell
// due and has not begun (the duel's challenge among them) holds the later ones. Each
// ends on the screen before the map changes back: the own unit leaves the fight as a
// watcher, and the client shows the end over the field.
#include <algorithm>

#include "devserver/battle/Battle.h"
#include "fixtures/BattleJoinWriter.h"

bool TDevBattle::OnBattleRequest(const std::string& m) {
  return OnBattleEndCommand(m) || OnBattleCommand(m) || OnHitList(m) || OnTowerShot(m);
}

namespace {

// The duel challenge holds the schedule this long at most: a client that could not
// show it sends no answer.
constexpr uint64_t kQuestionHoldMs = 60000;
// How long a scheduled battle's end shows before the map changes back.
constexpr uint64_t kEndShownMs = 6000;

}  // namespace

bool TDevBattle::Busy(uint64_t elapsedMs) const {
  if (FDuelChallenger != 0 && elapsedMs < FDuelAt + kQuestionHoldMs) return true;
  return FBattleRequested || FBattleStartedAt != 0 || ScheduledBattleRuns() || FGuidedRequested ||
         FContest.Requested || FContest.StartedAt != 0;
}

bool TDevBattle::ScheduledBattleRuns() const {
  return (FSiegeStartedAt != 0 && !FSiegeOver) || (FHqSiegeStartedAt != 0 && !FHqSiegeOver) ||
         (FShips.StartedAt != 0 && !FShips.Over) || FGuidedStartedAt != 0;
}

uint64_t TDevBattle::PendingTakeover() const {
  const TScenario& s = FScenario;
  const auto seconds = [](int At) { return At > 0 ? static_cast<uint64_t>(At) * 1000 : 0; };
  const std::pair<uint64_t, bool> all[] = {
      {seconds(s.Siege.After), FSiegeStartedAt != 0 || FSiegeOver},
      {seconds(s.Siege.Headquarters), FHqSiegeStartedAt != 0 || FHqSiegeOver},
      {seconds(s.Ships.After), FShips.StartedAt != 0 || FShips.Over},
      {seconds(s.Guided.After), FGuidedTimed},
      {s.Effects.Duel && !s.Walkers.empty() ? kDuelDueMs : 0, FDuelSent},
  };
  uint64_t earliest = 0;
  for (const auto& [at, came] : all)
    if (at != 0 && !came && (earliest == 0 || at < earliest)) earliest = at;
  return earliest;
}

bool TDevBattle::ScheduledBattleEnds(uint64_t Since, uint64_t EndsAfter) {
  if (FScheduledEnd.Asked) return true;
  if (Since < EndsAfter) return false;
  if (!FScheduledEnd.Shown) {
    FScheduledEnd.Shown = true;
    // A watcher: no foe strikes it any more.
    FHost.OwnPlaced = false;
    Send(230, fixtures::WriteUnitLeaves(static_cast<int32_t>(OwnId()), true));
    Log("   the battle's time is up: the own unit watches, the end shows");
  }
  return Since >= EndsAfter + kEndShownMs;
}
