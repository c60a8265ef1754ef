// The siege modules in the fight: towers that pick their targets by chance and
// announce their shots, flags captured by standing on them, the enemy module an NPC
// attacks, the modules outlined under the attack and area marks, and the rage of the
// guard 60393.
#include <algorithm>
#include <cstdlib>

#include "battle/BattleCommand.h"
#include "battle/DZ_Fight.h"
#include "battle/SiegeRules.h"
#include "platform/Random.h"
#include "scene/Fep_KDraw.h"

using namespace siege_rules;

namespace {

int32_t TowerReach(uint16_t Model) {
  switch (Model) {
    case 45023:
    case 45024: return 6;
    case 45025: return 8;
    case 45026:
    case 45027: return 7;
    default: return 10;
  }
}

// Steps along both axes added up, with no diagonal: (3, 4) to (5, 1) is 2 + 3 = 5.
int32_t Distance(int32_t Y1, int32_t X1, int32_t Y2, int32_t X2) { return std::abs(Y1 - Y2) + std::abs(X1 - X2); }

// A uniform draw below N is 0: one chance in N (none below 1).
bool OneIn(int32_t N) { return N >= 1 && Random(N) == 0; }

// Sets Flag on the modules covering the cell that stand against the own unit outside
// the safe zone (the ones an aimed attack or area would strike).
void MarkEnemyModulesAt(TDZ_Fight& F, int32_t Y, int32_t X, uint8_t ModuleRd::*Flag) {
  const uint8_t side = F.FPlayers[0].Side;
  const int32_t* list = nullptr;
  const int32_t n = F.ModulesAt(Y, X, list);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = list[k];
    if (i < 0 || i >= TDZ_Fight::kModules) continue;
    ModuleRd& m = F.FModules[i];
    if (m.Side != side && !F.IsInSafeZone(m.AnchorY)) m.*Flag = 1;
  }
}

}  // namespace

// Runs just where FNpcHost is set, since the shots hang on random draws; the outcome is stored in
// the module and then announced with SendBattleAction.
void TDZ_Fight::TowersFire() {
  if (FNpcHost == 0 || (FBattleKind != 5 && FBattleKind != 15)) return;
  const int32_t count = std::min<int32_t>(FModuleCount, kModules);
  for (int32_t i = 0; i < count; ++i) {
    ModuleRd& m = FModules[i];
    if (!IsKeyModel(m.Model) || m.ShotState != 0) continue;
    // The fewer key modules stand, the likelier a shot: 25 left give one chance in 10, 5 left give
    // one in 8.
    if (!OneIn(FKeyModulesLeft / 10 + 8)) continue;
    const int32_t t = TowerChooseTarget(i);
    FTowerTarget = t;
    if (t < 0 || t >= 256) continue;
    m.TargetY = static_cast<uint8_t>(FUnits[t].Y);
    m.TargetX = static_cast<uint8_t>(FUnits[t].X);
    // A module whose ShotState is not 0 is passed over above, so this tower cannot fire again
    // until the state is reset elsewhere. The target cell is stored before the action is sent.
    m.ShotState = 2;
    SendBattleAction(243, 3, i);
  }
}

// Walks the units once, keeping a candidate that chance may accept at once or drop again. Returns
// -1 when nobody qualifies or the last candidate was dropped.
int32_t TDZ_Fight::TowerChooseTarget(int32_t Module) {
  const ModuleRd& m = FModules[Module];
  const int32_t reach = TowerReach(m.Model);
  int32_t chosen = -1;
  const int32_t count = std::min<int32_t>(FUnitCount, 2 * kUnits);
  for (int32_t k = 0; k < count; ++k) {
    const Human& u = FUnits[k];
    const int32_t d = Distance(m.AnchorY - 1, m.AnchorX - 1, u.Y, u.X);
    if (u.Used == 0 || u.Down != 0 || IsInBufferZone(u.Y) || u.Side == m.Side || d > reach) continue;
    if (chosen != -1 && Distance(m.AnchorY, m.AnchorX, FUnits[chosen].Y, FUnits[chosen].X) <= d) continue;
    chosen = k;
    if (OneIn(3)) return k;
    // Near candidates are dropped more often. At d = 5, e is 3 and all three draws apply, leaving
    // 1/3 * 1/2 * 3/5 = 1/10; at d = 10, e is 7 and just the first applies, leaving 5/7. After a
    // drop, the next unit in reach is taken whatever its distance.
    const int32_t e = std::max(d - 3, 3);
    if (Random(e) < 2) chosen = -1;
    if (e <= 4 && Random(4) < 2) chosen = -1;
    if (e <= 6 && Random(5) < 2) chosen = -1;
  }
  return chosen;
}

void TDZ_Fight::CaptureFlagsAt(int32_t Y, int32_t X, uint8_t Side) {
  if (FNpcHost == 0 || !IsZoneBattle()) return;
  const int32_t* list = nullptr;
  const int32_t n = ModulesAt(Y, X, list);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = list[k];
    if (i < 0 || i >= kModules) continue;
    ModuleRd& m = FModules[i];
    if (!IsFlagModel(m.Model) || m.Side == Side || m.State != 0) continue;
    m.FlagMark = 0;
    if (TFep_KDraw* view = wb_KDraw) view->FFlagMark = 0;
    m.ShotState = 2;
    SendBattleAction(241, 3, i);
  }
}

// Returns the module to attack or -1, and may change the NPC's TargetMode and TargetUnit on the
// way. An invalid Slot leaves Dist unset.
int32_t TDZ_Fight::NearestEnemyModule(int32_t Slot, int32_t& Dist) {
  if (Slot < 0 || Slot >= kUnits) return -1;
  Human& u = FNpcs[Slot];
  int32_t best = -1;
  int32_t limit = u.AiParams[0];
  const int32_t count = std::min<int32_t>(FModuleCount, kModules);
  for (int32_t i = 0; i < count; ++i) {
    const ModuleRd& m = FModules[i];
    if (m.Present == 0 || m.State == 2 || IsInSafeZone(m.AnchorY) || m.Side == u.Side || IsFlagModel(m.Model))
      continue;
    const int32_t d = Distance(u.Y, u.X, m.AnchorY, m.AnchorX);
    Dist = d;
    // The limit starts at AiParams[0] and shrinks with each hit, so farther modules never qualify;
    // among equal distances the later index wins.
    if (d <= limit) {
      limit = d;
      best = i;
    }
  }
  // With no module in range this is the untouched AiParams[0], which the final test then compares
  // with AiParams[10].
  Dist = limit;
  const bool onModule = u.TargetMode == 3 && u.TargetUnit >= 0 && u.TargetUnit < kModules;
  // With nothing in range, an NPC already on a standing module keeps it.
  if (best == -1 && onModule && FModules[u.TargetUnit].Present != 0 && FModules[u.TargetUnit].State != 2)
    best = u.TargetUnit;
  // A fallen target is let go and this call yields nothing, even if the scan found another module;
  // a later call can choose that one.
  if (onModule && FModules[u.TargetUnit].State == 2) {
    u.TargetUnit = -1;
    best = -1;
  }
  if (u.AiParams[8] != 0 && u.AiParams[10] >= Dist && best != -1) {
    u.TargetMode = 3;
    return best;
  }
  return -1;
}

void TDZ_Fight::MarkHoveredModules(int32_t Y, int32_t X) {
  if (!IsZoneBattle()) return;
  const Human& own = FPlayers[0];
  const uint8_t command = FCmdState.Selection[0];
  // While aiming, marks are added cell by cell and none is cleared; the loop at the end wipes them
  // once the command or the own action changes.
  if ((command == 2 || command == 3 || command == 27) && own.Action == 0) {
    const CellRd* c = Cell(Y, X);
    if (c && c->AttackMark != 0) MarkEnemyModulesAt(*this, Y, X, &ModuleRd::Hovered);
    return;
  }
  const int32_t count = std::min<int32_t>(FModuleCount, kModules);
  for (int32_t i = 0; i < count; ++i) FModules[i].Hovered = 0;
}

void TDZ_Fight::MarkAreaHitModules(int32_t Y, int32_t X) {
  if (FBattleKind != 5 && FBattleKind != 15) return;
  const CellRd* c = Cell(Y, X);
  if (c && c->AreaMark != 0) MarkEnemyModulesAt(*this, Y, X, &ModuleRd::AreaHit);
}

// Marking works on one cell per call, so the clearing is separate: done inside MarkAreaHitModules
// it would lose the marks of the cells before.
void TDZ_Fight::ClearAreaHitModules() {
  if (FBattleKind != 5 && FBattleKind != 15) return;
  const int32_t count = std::min<int32_t>(FModuleCount, kModules);
  for (int32_t i = 0; i < count; ++i) FModules[i].AreaHit = 0;
}

bool TDZ_Fight::IsGateAreaCell(int32_t Y, int32_t X) const {
  const uint8_t kind = FBattleKind;
  if (!(kind == 11 || kind == 13 || kind == 15 || (kind == 12 && FMapId >= 9601 && FMapId <= 9603))) return false;
  const CellRd* c = Cell(Y, X);
  return c && c->AreaMark != 0 && c->GroundItem == 40941;
}

void TDZ_Fight::TriggerGuardAi(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  // FollowMode 7 doubles as the mark that the change has happened, so it fires once while that
  // mode lasts. With LifeMax 1,004 the threshold is 200.
  if (u.CharId != 60393 || u.Life > u.LifeMax / 5 || u.FollowMode == 7) return;
  u.FollowMode = 7;
  InitUnitAi(Slot);
  // Copied after InitUnitAi, so the unit takes the table row as that call leaves it.
  std::copy(std::begin(FAiParamTable[Slot]), std::end(FAiParamTable[Slot]), std::begin(u.AiParams));
}
