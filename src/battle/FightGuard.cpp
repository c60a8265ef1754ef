// The own guard fighting for the own unit, and the fleeing horses.
//
// While the own guard (NPC 38179 of the own character) is on the field the own unit
// only watches: the automatic fighting runs the guard, and each of its steps takes the
// own unit along. The guard of another player follows its owner's moves. A horse the
// capture rule set fleeing runs for its exit cell and leaves the battle there.
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"

namespace {

using fight_rules::In;

constexpr int32_t kFirstHorse = 40116, kLastHorse = 40122;
// A fleeing horse runs toward its exit as the escorts' follow mode 7 does.
constexpr uint8_t kFollowExit = 7;

bool IsFleeing(const Human& U) { return U.Escaping != 0 && In(U.CharId, kFirstHorse, kLastHorse); }

}  // namespace

void TDZ_Fight::CancelAutoByClick() {
  const Human& own = FPlayers[0];
  // A confused unit fights by itself whatever the player clicks.
  if (own.Status[10] != 0 || FAutoOn == 0 || !InFightSlots(own.GuardSlot)) return;
  if (FNpcs[own.GuardSlot].CharId != battle_npcs::kGuard) return;
  FAutoOn = 0;
  fight_rules::Notice("自动功能取消");
}

void TDZ_Fight::MoveGuardWithOwner(int32_t Slot) {
  if (!InFightSlots(Slot)) return;
  const Human& p = FPlayers[Slot];
  if (!InFightSlots(p.GuardSlot)) return;
  Human& g = FNpcs[p.GuardSlot];
  if (g.CharId != battle_npcs::kGuard) return;
  g.Y = p.Y;
  g.X = p.X;
  g.Facing = p.Facing;
  DrawOnCell(g);
  g.Action = 1;
  g.ActFlag = 0;
}

void TDZ_Fight::SyncOwnUnitToGuard(int32_t Slot) {
  if (!InFightSlots(Slot)) return;
  const Human& g = FNpcs[Slot];
  Human& own = FPlayers[0];
  own.Y = g.Y;
  own.X = g.X;
  own.Facing = g.Facing;
  DrawOnCell(own);
  own.PixelX = own.DrawX;
  own.PixelY = own.DrawY;
}

void TDZ_Fight::DrawOnCell(Human& Unit) const {
  if (const CellRd* c = Cell(Unit.Y, Unit.X)) {
    Unit.DrawX = c->PixelX - 81 - FViewX;
    Unit.DrawY = c->PixelY - 91 - FViewY;
  }
}

void TDZ_Fight::EscortExitStep(int32_t Slot, bool& Found, int32_t& WantY, int32_t& WantX) {
  if (!InFightSlots(Slot)) return;
  Human& u = FNpcs[Slot];
  if (!IsFleeing(u) || u.Escaped != 0) return;
  WantY = u.ExitY;
  WantX = u.ExitX;
  KeyNpcCell(u, u.ExitY, u.ExitX);
  DrawOnCell(u);
  u.FollowMode = kFollowExit;
  u.TargetUnit = -1;
  Found = true;
}

void TDZ_Fight::EscortReachExit(int32_t Slot) {
  if (!InFightSlots(Slot)) return;
  Human& u = FNpcs[Slot];
  if (!IsFleeing(u) || u.OwnerId != 0 || u.Y > kGridMax || u.X > kGridMax) return;
  if (FTerrain[u.Y][u.X].EscapeCell != 1) return;
  fight_rules::Notice(u.Name.Str() + "逃跑");
  // The horse's cell is free again once it is gone.
  RemoveUnitPresence(1, u.Y, u.X, u.Side, u.Footprint);
  u.Escaping = 0;
  u.Escaped = 1;
  u.Used = 0;
  RecountUnits();
  CountSides();
  FRosterChanged = 1;
  FCheckEnd = 1;
  FTerrainChanged = 1;
}
