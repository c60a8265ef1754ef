// The contest message's boss levels (169/131): the level byte of one of the four event
// bosses 60720..60723, which the battle shows as the aura under the boss.
#include <string>

#include "battle/DZ_Fight.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

namespace {

constexpr uint8_t kBossLevelSubCode = 131;
constexpr uint32_t kFirstBoss = 60720, kLastBoss = 60723;

// The boss (u32) and its level byte; nothing without a battle.
void OnBossLevel(TStageContext&, TPayloadReader& r) {
  const uint32_t boss = r.U32("the boss");
  const uint8_t level = r.U8("the level");
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  if (boss < kFirstBoss || boss > kLastBoss) r.Fail("the boss", "not one of 60720..60723");
  fight->FAuraLevels[boss - kFirstBoss] = level;
}

}  // namespace

void RegisterBossLevelHandlers(TDispatch& d) { d.AddSub(169, kBossLevelSubCode, "OnBossLevel", OnBossLevel); }
