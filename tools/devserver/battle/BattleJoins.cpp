// The demo battle's later arrivals and the own departure: six seconds after the entry
// the second walker joins side 1 without a cell (219), at seven the snake king (NPC
// 40243) comes in on side 2 without a cell, so that the client seeks its deployment
// cell (233), at eight the own cart (NPC 47037, level 6) joins for the own unit (234),
// and at nine the own unit leaves the battle and stays as a watcher (230 with its
// fifth byte) until the battle ends.
#include <string>

#include "devserver/battle/Battle.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleRosterWriter.h"

namespace {

constexpr uint64_t kJoinAfterMs = 6000;
constexpr uint64_t kJoinStepMs = 1000;
constexpr int32_t kSnakeKing = 40243;
constexpr int32_t kSnakeSlot = 5;
constexpr int32_t kCart = 47037;
constexpr int32_t kCartSlot = 6;
constexpr uint16_t kCartLevel = 6;

}  // namespace

void TDevBattle::TickBattleJoins(uint64_t sinceEntryMs) {
  using namespace fixtures;
  if (FBattleJoinsOf != FBattleStartedAt) {
    FBattleJoinsOf = FBattleStartedAt;
    FBattleJoinStep = 0;
  }
  while (FBattleJoinStep < 4 && sinceEntryMs >= kJoinAfterMs + FBattleJoinStep * kJoinStepMs) {
    const int step = FBattleJoinStep++;
    const auto own = static_cast<int32_t>(OwnId());
    if (step == 0 && FScenario.Walkers.size() > 1) {
      Send(219, WriteJoiningPlayers({{static_cast<int32_t>(FScenario.Walkers[1].Id), 1, 350, 0, 0}}));
      Log("   the second walker joins the battle");
    } else if (step == 1) {
      Send(233, WriteNpcArrival({NpcUnitId(kSnakeSlot, kSnakeKing), 2, 0, 0, 0, 20, 4, 0, 0}));
      Log("   the snake king comes into the battle");
    } else if (step == 2) {
      Send(234, WriteCartArrival({NpcUnitId(kCartSlot, kCart), 20, 3, own, kCartLevel, 400, 1}));
      Log("   the own cart joins the battle");
    } else if (step == 3) {
      Send(230, WriteUnitLeaves(own, true));
      Log("   the own unit leaves the battle and watches");
    }
  }
}
