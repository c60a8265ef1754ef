// The battle messages that change units already in the battle: 214 moves units to
// other sides, 215 starts the action a unit carries out, 216 sets the life of units
// (the damage numbers, the fall, the own role's life and the money notice), and 217
// carries unit values the client reads and drops. Lists count whole entries only.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "net/PayloadReader.h"
#include "shell/handlers/BattleMessages.h"
#include "world/Role.h"

namespace {

using fight_rules::In;
using fight_rules::OneOf;

constexpr size_t kSideEntry = 5;
constexpr size_t kLifeEntry = 8;
// An action byte 16 of a player unit is its special attack (3).
constexpr uint8_t kNpcAction = 16;
constexpr uint8_t kBreakingState = 20;

void OnSides(TDZ_Fight& F, TPayloadReader& R) {
  while (R.Has(kSideEntry)) {
    const int32_t id = R.I32("the unit id");
    const uint8_t side = BattleSide(R, "the side");
    if (const TUnitRef u = FindUnitByCount(F, id)) {
      u.Unit->Side = side;
      F.TrackMaxSide(side);
    }
  }
  F.CountSides();
  F.FCheckEnd = 1;
  F.FTerrainChanged = 1;
}

void OnAction(TDZ_Fight& F, TPayloadReader& R) {
  const TUnitRef u = FindUnitByCount(F, BattleI32(R, "the unit id"));
  if (!u) return;
  Human& h = *u.Unit;
  if (!u.Npc) {
    const int32_t group = F.FMapId / 100;
    if (F.FBattleKind == 14 && (group == 3802 || group == 3803 || group == 3809)) ++h.AttackCount;
    if (h.Hidden != 0) h.ActedHidden = 1;
  }
  h.QueuedCommand = 0;
  const uint8_t action = R.U8("the action");
  h.Action = !u.Npc && action == kNpcAction ? 3 : action;
  h.AttackMode = R.U8("the attack mode");
  h.EffectId = BattleI32(R, "the effect");
  h.RangeShape = R.U8("the area shape");
  h.TargetY = R.U8("the target row");
  h.TargetX = R.U8("the target column");
  h.AimY = R.U8("the aim row");
  h.AimX = R.U8("the aim column");
  h.Facing = R.U8("the facing");
  if (u.Npc) h.Gauge = 0;
}

// The life lost, worked out wide: the old and new lives and the wards' amounts are
// any 32-bit values the server sent, so the difference is held to the field's range
// at both ends instead of wrapping.
int32_t HeldLifeDelta(int64_t Delta) {
  return static_cast<int32_t>(std::clamp<int64_t>(Delta, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The life change both lists share: the flashes, the number shown, the new life and
// the state that breaks on its second change.
void ChangeLife(TDZ_Fight& F, Human& U, int32_t Life, int32_t Delta) {
  if (U.Life > Life) U.HurtTicks = 1;
  if (U.Life < Life) U.HealTicks = 1;
  U.LifeDelta = Delta;
  U.Life = Life;
  U.DeltaTicks = 1;
  if (U.EffectD != kBreakingState) return;
  U.EffectFlag ^= 1;
  if (U.EffectFlag != 0) return;
  U.EffectD = 0;
  const int32_t merged = F.FindUnitById(U.Id);
  if (merged >= 0) F.FUnits[merged].EffectD = 0;
}

// In battle kind 26 a player's zero life only makes the first NPC aiming at it forget
// its target.
void ForgetAimAt(TDZ_Fight& F, int32_t Id) {
  const int32_t n = F.UnitScanCount();
  for (int32_t i = 0; i < n; ++i) {
    Human& u = F.FUnits[i];
    if (u.Used == 0 || u.Down != 0 || u.Watching != 0 || u.Id <= kNpcIdBase || u.TargetUnit == -1) continue;
    if (u.TargetUnit < 0 || u.TargetUnit >= 2 * TDZ_Fight::kUnits) continue;
    if (F.FUnits[u.TargetUnit].CharId != Id) continue;
    u.TargetUnit = -1;
    u.TargetMode = 0;
    // The merged list is a copy: the unit's own record forgets too, or the next merge
    // would bring the target back.
    const int32_t players = std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits);
    if (Human* record = i < players ? F.ListUnit(1, i) : F.ListUnit(2, i - players)) {
      record->TargetUnit = -1;
      record->TargetMode = 0;
    }
    return;
  }
}

// False when the rest of the message is to be dropped (kind 31).
bool PlayerLife(TDZ_Fight& F, const TUnitRef& Ref, int32_t V) {
  Human& u = *Ref.Unit;
  if (V == 0) {
    if (F.FBattleKind == 26) {
      V = u.Life;
      ForgetAimAt(F, u.Id);
    }
    if (F.FBattleKind == 31) return false;
  }
  if (u.Life > 0) {
    int64_t delta = int64_t{u.Life} - V;
    for (int32_t w = 0; w < 4; ++w) {
      if (u.WardOn[w] == 0) continue;
      delta -= u.WardAbsorbed[w];
      u.WardAbsorbed[w] = 0;
    }
    ChangeLife(F, u, V, HeldLifeDelta(delta));
    if (u.Life > u.LifeMax) u.LifeMax = u.Life;
    F.SetUnitDown(Ref.Slot, 1);
  }
  if (Ref.Slot == 0 && !OneOf(F.FBattleKind, {11, 13, 15}) && wb_Role1) wb_Role1->FVitality = V;
  F.FStatusChanged = 1;
  return true;
}

void NpcLife(TDZ_Fight& F, const TUnitRef& Ref, int32_t V) {
  Human& u = *Ref.Unit;
  if (u.Life <= 0) return;
  ChangeLife(F, u, V, HeldLifeDelta(int64_t{u.Life} - V));
  F.DamageSiegeModule(Ref.Slot, V);
  F.TriggerGuardAi(Ref.Slot);
  F.SetUnitDown(Ref.Slot, 2);
}

// The money the own unit gained since it was last noted.
void NoteMoney(TDZ_Fight& F) {
  Human& own = F.FPlayers[0];
  const Twb_Role* role = wb_Role1;
  if (!role || own.MoneySeen == 0 || own.MoneySeen >= role->FMoney || own.Down != 0) return;
  fight_rules::Notice("得到金钱" + std::to_string(role->FMoney - own.MoneySeen) + "两");
  own.MoneySeen = role->FMoney;
}

void OnLives(TDZ_Fight& F, TPayloadReader& R) {
  if (R.Left() == 0) return;
  R.U8("the unused byte");
  while (R.Has(kLifeEntry)) {
    const int32_t id = R.I32("the unit id");
    const int32_t life = R.I32("the new life");
    const TUnitRef u = FindUnitByCount(F, id);
    if (!u) continue;
    if (u.Npc) {
      NpcLife(F, u, life);
    } else if (!PlayerLife(F, u, life)) {
      return;
    }
  }
  NoteMoney(F);
  if (!OneOf(F.FBattleKind, {5, 11, 13, 15}) && !In(F.FMapId, 9601, 9603)) F.FCheckEnd = 1;
}

void OnValues(TDZ_Fight& F, TPayloadReader& R) {
  if (R.Left() == 0) return;
  R.U8("the unused byte");
  while (R.Has(kLifeEntry)) {
    FindUnitByCount(F, R.I32("the unit id"));
    R.I32("the value");
  }
}

}  // namespace

void InstallBattleActionCases() {
  SetBattleCase(214, OnSides);
  SetBattleCase(215, OnAction);
  SetBattleCase(216, OnLives);
  SetBattleCase(217, OnValues);
}
