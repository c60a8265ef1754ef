// The battles among the scheduled takeovers: while one runs or is asked for the others
// wait, and one of the scenario's that fell due and has not begun holds the later ones.
#include <algorithm>

#include "devserver/battle/Battle.h"

bool TDevBattle::OnBattleRequest(const std::string& m) {
  return OnBattleEndCommand(m) || OnBattleCommand(m) || OnHitList(m) || OnTowerShot(m);
}

bool TDevBattle::Busy(uint64_t) const {
  return FBattleRequested || FBattleStartedAt != 0 || (FSiegeStartedAt != 0 && !FSiegeOver) ||
         (FHqSiegeStartedAt != 0 && !FHqSiegeOver) || (FShips.StartedAt != 0 && !FShips.Over) || FGuidedRequested ||
         FGuidedStartedAt != 0;
}

uint64_t TDevBattle::PendingTakeover() const {
  const TScenario& s = FScenario;
  const auto seconds = [](int At) { return At > 0 ? static_cast<uint64_t>(At) * 1000 : 0; };
  const std::pair<uint64_t, bool> all[] = {
      {seconds(s.Siege.After), FSiegeStartedAt != 0 || FSiegeOver},
      {seconds(s.Siege.Headquarters), FHqSiegeStartedAt != 0 || FHqSiegeOver},
      {seconds(s.Ships.After), FShips.StartedAt != 0 || FShips.Over},
      {seconds(s.Guided.After), FGuidedTimed},
  };
  uint64_t earliest = 0;
  for (const auto& [at, came] : all)
    if (at != 0 && !came && (earliest == 0 || at < earliest)) earliest = at;
  return earliest;
}
