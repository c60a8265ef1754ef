// The demo battle's boss: two seconds after the entry NPC 60721 joins side 2 on cell
// (5, 9) (233) and the contest message gives it level 3 (169/131), so that the client
// draws the boss over its level aura.
#include <string>

#include "devserver/battle/Battle.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleRosterWriter.h"

namespace {

constexpr uint64_t kBossAfterMs = 2000;
constexpr int32_t kBoss = 60721;
constexpr int32_t kBossSlot = 7;
constexpr uint8_t kBossLevel = 3;
constexpr uint8_t kBossLevelSubCode = 131;

}  // namespace

void TDevBattle::TickBattleFigures(uint64_t sinceEntryMs) {
  using namespace fixtures;
  if (FBattleBossOf == FBattleStartedAt || sinceEntryMs < kBossAfterMs) return;
  FBattleBossOf = FBattleStartedAt;
  Send(233, WriteNpcArrival({NpcUnitId(kBossSlot, kBoss), 2, 5, 9, 4, 20, 4, 0, 0}));
  std::string level(1, static_cast<char>(kBossLevelSubCode));
  for (int i = 0; i < 4; ++i) level.push_back(static_cast<char>((kBoss >> (8 * i)) & 0xFF));
  level.push_back(static_cast<char>(kBossLevel));
  Send(169, level);
  Log("   the boss 60721 joins the battle at level 3");
}
