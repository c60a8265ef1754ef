// The demo battle's walks: from six seconds after the entry, every two seconds while the
// battle lasts, the three demo NPCs of side 2 (slots 0..2) walk to new cells (212), and
// the walker of side 1 walks (211), the second time with a leap (a seven-byte payload).
#include <string>

#include "devserver/battle/Battle.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/DemoBattleFoes.h"

namespace {

constexpr uint64_t kFirstWalkMs = 6000;
constexpr uint64_t kWalkEveryMs = 2000;
constexpr int kWalks = 2;
// The demo NPCs' numbers by slot, as the rosters give them.
constexpr int32_t kNpcNumbers[] = {fixtures::DemoBattleFoe(fixtures::DemoWaiterNpc),
                                   fixtures::DemoBattleFoe(fixtures::DemoSmithNpc),
                                   fixtures::DemoBattleFoe(fixtures::DemoInstructorNpc)};
constexpr uint8_t kLeapMode = 1;

}  // namespace

void TDevBattle::TickBattleWalks(uint64_t since) {
  using namespace fixtures;
  while (FBattleWalksSent < kWalks && since >= kFirstWalkMs + kWalkEveryMs * static_cast<uint64_t>(FBattleWalksSent)) {
    const int walk = FBattleWalksSent++;
    for (int32_t slot = 0; slot < 3; ++slot) {
      const auto row = static_cast<uint8_t>(walk == 0 ? 4 : 6);
      const auto column = static_cast<uint8_t>((walk == 0 ? 6 : 3) + slot);
      Send(212, WriteUnitMove(NpcUnitId(slot, kNpcNumbers[slot]), row, column));
      NoteUnitCell(NpcUnitId(slot, kNpcNumbers[slot]), row, column);
    }
    if (!FScenario.Walkers.empty()) {
      const auto id = static_cast<int32_t>(FScenario.Walkers[0].Id);
      Send(211, walk == 0 ? WriteUnitMove(id, 3, 3) : WriteUnitLeap(id, 6, 1, kLeapMode));
    }
    Log(walk == 0 ? "   the demo NPCs and the walker walk" : "   the demo NPCs walk and the walker leaps");
  }
}
