// The action ticks of the acting units and the filling of the action gauges.
//
// An action runs in 75 ms ticks: every eighth tick steps its phase (AttackMode 1 and
// 3 step on, 4 ends it), and a strike reports whom it hit (223) on the step the
// rules name. The gauges fill on the battle host only; a unit may act at 43.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/FightHitLists.h"
#include "battle/FightRules.h"
#include "battle/KFManager.h"
#include "battle/BattleState.h"

namespace {

using fight_rules::In;
using fight_rules::OneOf;

constexpr uint32_t kTickMs = 75;
constexpr int32_t kStepTicks = 8;
constexpr uint8_t kFlashEnd = 13;
constexpr uint8_t kReadyGauge = 42;  // a moving unit waits here until it stands
using battle_npcs::kGuard;

enum class TTicker { Own, Player, Npc };

// A hurt or heal flash runs 12 frames, then goes off.
void StepFlash(uint8_t& Counter) {
  if (Counter == 0) return;
  ++Counter;
  if (Counter == kFlashEnd) Counter = 0;
}

std::string ArtName(int32_t Effect) {
  const TSC_KFManager* arts = wb_KFManager;
  return arts ? arts->GetArtName(Effect, 0) : std::string();
}

// The art's name over a unit whose strike begins.
void SayArt(const TDZ_Fight& F, Human& U, TTicker Who) {
  U.TalkFrame = 1;
  U.TalkArt = U.EffectId;
  std::string text = ArtName(U.EffectId).substr(0, 30);
  if (U.Action == 4 && OneOf(U.EffectId / 100, {3607, 3616})) text = "生死符";
  if (F.FBattleKind == 15) text = "丢置炸弹";
  if (Who == TTicker::Npc && OneOf(U.EffectId, {385901, 385801})) text.clear();
  U.TalkText = text;
  const int32_t length = U.TalkText.Len;
  switch (Who) {
    case TTicker::Own: U.TalkX = U.PixelX + 152 - 7 * length; break;
    case TTicker::Player: U.TalkX = U.PixelX + 153 - 7 * length; break;
    case TTicker::Npc: U.TalkX = U.PixelX + 153 - (length * 15) / 2; break;
  }
  U.TalkY = U.PixelY + 32;
}

// The NPCs whose strikes the server works out itself.
bool StrikesUnreported(int32_t CharId) {
  return In(CharId, 44003, 44007) || In(CharId, 44009, 44999) || In(CharId, 41391, 41399);
}

void EndAction(Human& U) {
  U.AttackMode = U.Action = 0;
  U.TargetY = U.TargetX = U.OriginY = U.OriginX = U.AimY = U.AimX = 0;
  U.TargetExtra = 0;
  U.EffectId = 0;
}

// One unit's ticks; the phase steps at the eighth.
void RunUnitTicks(TDZ_Fight& F, Human& U, int32_t Slot, TTicker Who, int32_t N) {
  U.AnimTicks += N;
  if (U.AnimTicks >= kStepTicks) {
    U.AnimTicks = 0;
    if (U.AttackMode == 1 && U.TalkFrame == 0) SayArt(F, U, Who);
    if (U.AttackMode == 1 || U.AttackMode == 3) {
      ++U.AttackMode;
      if (Who == TTicker::Own) {
        const bool report = IsSiegeHitKind(F) ? In(U.Action, 2, 6) && F.FHitSent == 0
                                           : U.Action == 3 && U.AttackMode == 2;
        if (report) SendBattleAction(223, 0, 0);
      } else if (Who == TTicker::Npc && F.FNpcHost != 0 && U.Action == 3 && U.AttackMode == 2 &&
                 !StrikesUnreported(U.CharId)) {
        SendBattleAction(223, 1, Slot);
      }
    }
    if (U.AttackMode == 4) {
      EndAction(U);
      if (Who == TTicker::Own) {
        U.ActionLevel = 0;
        F.MarkActionArea(3, 0);
        U.AttackRange = U.AreaRange = 0;
      } else if (Who == TTicker::Npc) {
        U.ActionLevel = 0;
      }
    }
  }
  U.AnimFrame = static_cast<uint8_t>(U.AnimTicks);
  StepFlash(U.HurtTicks);
  StepFlash(U.HealTicks);
}

bool AnyStatus(const Human& U, std::initializer_list<int32_t> Entries) {
  for (int32_t e : Entries)
    if (U.Status[e] != 0) return true;
  return false;
}

int32_t SlowDelay(int32_t Value, int32_t Base) { return std::min(std::abs(Value / 10) + Base, 200); }

bool Striking(const Human& U) { return In(U.Action, 2, 6); }

// The own unit's delay a gauge point, by its status (first row that applies).
int32_t OwnDelay(const TDZ_Fight& F, Human& U) {
  if (OneOf(F.FBattleKind, {11, 13, 15})) {
    U.Status[5] = static_cast<int16_t>(U.RaceSlow);
    return U.RaceSlow != 0 ? 40 : 0;
  }
  if (F.FBattleKind == 19) return 0;
  const int32_t wound = U.Status[21];
  if (U.Status[6] != 0) return 1400;
  if (U.Status[9] != 0) return 800;
  if (In(wound, 51, 100)) return 210;
  if (In(wound, 101, 150)) return 300;
  if (wound > 150) return 450;
  if (U.Status[3] != 0 || U.Status[19] != 0) return 200;
  if (U.Status[5] != 0) return SlowDelay(U.Status[5], 100);
  if (U.Status[23] > 150) return 150;
  if (In(wound, 1, 25)) return 90;
  if (In(wound, 26, 50)) return 150;
  if (AnyStatus(U, {11, 12, 13, 16, 17, 18, 20, 26})) return 90;
  if (U.QueuedCommand == 9) return 40;
  return Striking(U) ? 20 : 10;
}

int32_t NpcDelay(const Human& U) {
  if (U.Status[6] != 0) return 1000;
  if (U.Status[9] != 0) return 400;
  if (U.Status[3] != 0) return 600;
  if (U.Status[5] != 0) return SlowDelay(U.Status[5], 90);
  if (U.QueuedCommand == 9) return 40;
  return Striking(U) ? 20 : 0;
}

// A guard that fights for its owner is slowed by the owner's state.
int32_t GuardDelay(const Human& G, const Human& O) {
  if (O.Status[6] != 0) return 1400;
  if (O.Status[9] != 0) return 800;
  if (O.Status[3] != 0) return 200;
  if (O.Status[5] != 0) return SlowDelay(O.Status[5], 100);
  if (AnyStatus(G, {11, 12, 13, 16, 17, 18, 20})) return 90;
  if (O.QueuedCommand == 9) return 40;
  return Striking(G) ? 20 : 0;
}

// M ms have passed since the unit's last fill: whole points of D + Speed go on the
// gauge; Carry (the own unit only) keeps the rest of a Speed for the next fill.
void Fill(Human& U, TGTime& Timer, int64_t M, int32_t D, bool Carry) {
  const int64_t period = int64_t{D} + U.Speed;
  if (period >= M) return;
  if (U.Down == 0 && U.Speed != 0) {
    const int64_t p = M / period;
    if (U.Gauge + p > 254) {
      U.Gauge = 255;
    } else {
      U.Gauge = static_cast<uint8_t>(U.Gauge + p);
      if (Carry) U.GaugeCarry = static_cast<int32_t>(M % U.Speed);
      if (U.Action != 0 && U.Gauge > kReadyGauge) U.Gauge = kReadyGauge;
    }
  }
  Timer.Tick();
}

}  // namespace

void TDZ_Fight::RunActionTicks(bool Force) {
  const uint32_t e = FTimer2.ElapsedMs();
  if (e <= kTickMs && !Force) return;
  const uint32_t n = e / kTickMs;
  // A clock that jumped gives thousands of ticks at once; the lag byte keeps its most.
  FMaxLagTicks = static_cast<uint8_t>(std::max<uint32_t>(FMaxLagTicks, std::min<uint32_t>(n, 255)));
  const int32_t steps = static_cast<int32_t>(std::min<uint32_t>(n, kStepTicks));
  if (FPlayers[0].Used != 0) RunUnitTicks(*this, FPlayers[0], 0, TTicker::Own, steps);
  const int32_t players = std::min<int32_t>(FPlayerCount, kUnits);
  for (int32_t i = 1; i < players; ++i)
    if (FPlayers[i].Used != 0) RunUnitTicks(*this, FPlayers[i], i, TTicker::Player, steps);
  const int32_t npcs = std::min<int32_t>(FNpcCount, kUnits);
  for (int32_t i = 0; i < npcs; ++i)
    if (FNpcs[i].Used != 0) RunUnitTicks(*this, FNpcs[i], i, TTicker::Npc, steps);
  FTickTotal = static_cast<int32_t>(std::min<int64_t>(int64_t{FTickTotal} + n, INT32_MAX));
  if (FMoveSent != 0 && ++FMoveSent == 3) FMoveSent = 0;
  FTimer2.Tick();
}

void TDZ_Fight::FillGauges() {
  if (FNpcHost == 0 || FPanelHidden != 0) return;
  Human& own = FPlayers[0];
  if (TGTime* timer = own.Used != 0 ? UnitTimer(own) : nullptr) {
    const int64_t m = int64_t{timer->ElapsedMs()} + own.GaugeCarry;
    int32_t d = OwnDelay(*this, own);
    if (own.Id == OwnCharacterId() && SessionValue(&TBattleState::wb_QuickGauge) != 0) d = 1;
    Fill(own, *timer, m, d, true);
  }
  const int32_t npcs = std::min<int32_t>(FNpcCount, kUnits);
  for (int32_t i = 0; i < npcs; ++i) {
    Human& u = FNpcs[i];
    TGTime* timer = u.Used != 0 ? UnitTimer(u) : nullptr;
    if (!timer) continue;
    const bool guard = u.CharId == kGuard && u.Watching == 0 && u.OwnerSlot >= 0 && u.OwnerSlot < kUnits;
    Fill(u, *timer, timer->ElapsedMs(), guard ? GuardDelay(u, FPlayers[u.OwnerSlot]) : NpcDelay(u), false);
  }
}
