// The own character's items as the local game server changes them: the portable
// stall's goods with the entry, the periodic ageing step (the scenario's, or an ageing
// account's own) and one piece's wear; and
// the periodic recovery of the character's pools, on the same clock.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"

namespace {

// Whether one more step of a period of everySeconds (0: none) is due by elapsedMs;
// counts it in taken.
bool NextPeriodicStep(uint64_t& taken, uint64_t elapsedMs, int everySeconds) {
  if (everySeconds <= 0 || taken >= elapsedMs / (static_cast<uint64_t>(everySeconds) * 1000)) return false;
  ++taken;
  return true;
}

}  // namespace

void TDevSession::SendItemChanges(uint64_t elapsedMs) {
  const TScenarioItems& items = FScenario.Items;
  const int ageingEvery =
      items.AgeingAccount && items.AgeingAccount->Account == FAccount ? items.AgeingAccount->Every : items.AgeingEvery;
  while (NextPeriodicStep(FAgeingSteps, elapsedMs, ageingEvery)) {
    Send(138, std::string(1, '\x01'));
    Log("   ageing step " + std::to_string(FAgeingSteps) + " of the carried items");
  }
  while (NextPeriodicStep(FRecoverySteps, elapsedMs, FScenario.Role.RecoveryEvery)) {
    Send(138, std::string(1, '\x02'));
    Log("   recovery step " + std::to_string(FRecoverySteps) + " of the own character");
  }
  if (items.Wear && !FWearSent && elapsedMs >= static_cast<uint64_t>(items.Wear->After) * 1000) {
    FWearSent = true;
    const TScenarioItems::TWear& w = *items.Wear;
    Send(147, WordToBytes(w.Item) + WordToBytes(w.Value) + std::string{static_cast<char>(w.OldWear), static_cast<char>(w.NewWear)});
    Log("   item " + std::to_string(w.Item) + " wears from " + std::to_string(w.OldWear) + " to " +
        std::to_string(w.NewWear));
  }
}
