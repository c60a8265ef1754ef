// The contest message's boss levels (169/131): the level byte of one of the four event
// bosses 60720..60723, which the battle shows as the aura under the boss; and what
// each player contributed to a boss (169/132), with its leading contributor.
#include <string>

#include "battle/DZ_Fight.h"
#include "features/contests/ContestEventRules.h"
#include "net/PayloadReader.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"

namespace {

constexpr uint8_t kBossLevelSubCode = 131, kBossContributionSubCode = 132;
constexpr uint32_t kFirstBoss = 60720, kLastBoss = 60723;

}  // namespace

// The boss (u32) and its level byte; nothing without a battle.
void TContestEventState::OnBossLevel(TSessionContext&, TPayloadReader& r) {
  const uint32_t boss = r.U32("the boss");
  const uint8_t level = r.U8("the level");
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  if (boss < kFirstBoss || boss > kLastBoss) r.Fail("the boss", "not one of 60720..60723");
  fight->FAuraLevels[boss - kFirstBoss] = level;
}

// The contributor, the boss and the amount; another boss than the four adds nothing.
void TContestEventState::OnBossContribution(TSessionContext&, TPayloadReader& r) {
  const int32_t contributor = r.NonNegative32("the contributor");
  const uint32_t boss = r.U32("the boss");
  const int32_t amount = r.NonNegative32("the amount");
  if (!wb_DZ_Fight || boss < kFirstBoss || boss > kLastBoss) return;
  AddContribution(Bosses[boss - kFirstBoss], contributor, static_cast<uint32_t>(amount));
}

void RegisterBossLevelMessages(TStateHandlers<TContestEventState>& h) {
  h.Sub<&TContestEventState::OnBossLevel>(169, kBossLevelSubCode);
  h.Sub<&TContestEventState::OnBossContribution>(169, kBossContributionSubCode);
}
