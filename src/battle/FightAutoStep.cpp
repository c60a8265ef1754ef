// The step of a non-player unit this client runs: from a wished cell to a real one.
//
// The unit floods its reach, then tries up to four times a cell between it and the
// wish (a unit with an aim keeps picking until it shares a row or column with its
// target), each try taking the last pick as the new wish; the battle's hooks (a siege
// key cell, a fleeing horse's exit, a ship's course, a pet's owner) may replace the
// wish. The map and zone rules then may veto the cell, and the unit stays. Every
// picked cell is held to the grid, and a wish that ends off the grid keeps the unit
// where it is.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/tables/NpcTable.h"
#include "platform/Random.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

using battle_npcs::kGuard;
using battle_npcs::kLastDefinition;
using battle_npcs::kNpcIds;
using fight_rules::In;
using fight_rules::OneOf;
using fight_rules::kGaugeReady;

// An attempt whose count reaches this is never taken.
constexpr int32_t kLastTry = 4;
constexpr int32_t kAimPicks = 11;
// Far wishes of weak units fail more often: the definitions below these are weak.
constexpr uint32_t kStrongPower = 1'000'000;
constexpr uint16_t kStrongArtLevel = 100;

bool IsSiegeKindOrMap(uint8_t Kind, int32_t Map) { return OneOf(Kind, {5, 11, 13, 15}) || In(Map, 9601, 9603); }

}  // namespace

void TDZ_Fight::NpcAutoStep(int32_t Slot, uint8_t WantY, uint8_t WantX) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  if (u.Y > kGridMax || u.X > kGridMax || !In(u.CharIndex, 0, kLastDefinition)) return;
  const NpcRecord& def = NpcTable[static_cast<size_t>(u.CharIndex)];
  const Human& own = FPlayers[0];
  const int32_t npc = u.CharId;
  const int32_t last = std::min<int32_t>(FGridLast, kGridMax);

  // 1, 2. The reach, and how far one pick goes.
  MarkReachableCells(u.Y, u.X, u.Side, u.MoveRadius, 0);
  int32_t wantY = WantY, wantX = WantX;
  const int32_t dist = GridDistance(u.Y, u.X, wantY, wantX);
  const int32_t step = dist > 6 ? u.MoveRadius : std::min<int32_t>(u.MoveRadius, 4);
  uint16_t firstArtLevel = 0;
  std::memcpy(&firstArtLevel, reinterpret_cast<const uint8_t*>(&def) + offsetof(NpcRecord, Pairs123) + 2,
              sizeof firstArtLevel);
  const bool weakAndFar = dist >= 6 && def.Dword73 < kStrongPower && firstArtLevel < kStrongArtLevel &&
                          u.OwnerId == 0 && npc != 50001 && npc != kGuard;
  const bool onUnit = (u.TargetMode == 1 || u.TargetMode == 2) && In(u.TargetUnit, 0, 2 * kUnits - 1);
  const bool aims = u.RangeShape != 0 && u.RangeShape != 5 && u.TargetMode == 1 && onUnit;
  const auto toward = [&](int32_t Want, int32_t From) {
    if (Want > From) return From + Random(step);
    if (Want < From) return From - Random(step);
    return Want;
  };
  const auto open = [&](int32_t Y, int32_t X) { return In(Y, 0, last) && In(X, 0, last) && FTerrain[Y][X].Open != 0; };

  // 3. The attempts.
  bool found = false;
  int32_t tries = 0;
  while (!found && tries < kLastTry) {
    int32_t y = wantY, x = wantX;
    for (int32_t pick = 1;; ++pick) {
      y = toward(wantY, u.Y);
      x = toward(wantX, u.X);
      if (!aims || x == FUnits[u.TargetUnit].X || y == FUnits[u.TargetUnit].Y || pick >= kAimPicks) break;
    }
    wantY = std::clamp(y, 0, last);
    wantX = std::clamp(x, 0, last);
    if (FBattleKind == 5 && OneOf(npc, {47001, 48001, 49001}) && (FKeyCellY != 0 || FKeyCellX != 0) &&
        GridDistance(FKeyCellY, FKeyCellX, u.Y, u.X) <= step) {
      wantY = FKeyCellY;
      wantX = FKeyCellX;
    }
    EscortExitStep(Slot, found, wantY, wantX);
    if (FBattleKind == 8 && In(npc, 50001, 50005)) ShipStepGoal(Slot, wantY, wantX);
    if (In(npc, 43002, 43999) && u.OwnerId != 0 && In(u.OwnerSlot, 0, kUnits - 1)) {
      const Human& o = FPlayers[u.OwnerSlot];
      uint8_t r = o.Y, c = o.X;
      if (u.FollowMode == 5) {
        StepInDirection(o.Facing, r, c);
        if (GridDistance(r, c, u.Y, u.X) <= step && r != u.Y && c != u.X) wantY = r, wantX = c;
      } else if (OneOf(u.FollowMode, {4, 6, 7})) {
        FindOpenCell(Slot, r, c);
        if (GridDistance(r, c, u.Y, u.X) <= step) wantY = r, wantX = c;
      }
    }
    if (weakAndFar) tries += Random(3);
    ++tries;
    if (!open(wantY, wantX)) continue;
    const CellRd& cell = *Cell(wantY, wantX);
    if (cell.MoveDist > u.MoveRadius) continue;
    if (cell.SidePresence[u.Side] <= u.MoveRadius) break;
  }

  // 4. The map and zone rules.
  const auto veto = [&] { tries = kLastTry; };
  const bool onGrid = In(wantY, 0, last) && In(wantX, 0, last);
  if (!onGrid) veto();  // a hook's wish off the grid
  if (onUnit && wantY == FUnits[u.TargetUnit].Y && wantX == FUnits[u.TargetUnit].X) veto();
  if (FBattleKind == 14 && onGrid) {
    if (OneOf(FMapId, {645500, 645600, 819100}) && IsNpcClosedCell2(wantY, wantX)) veto();
    if (OneOf(FMapId, {430200, 460000, 480200}) && npc != 58120 && IsNpcClosedCell(wantY, wantX)) veto();
  }
  if (FBattleKind == 19) {
    if (onGrid && IsMazeClosedCell(wantY, wantX)) veto();
    const int32_t world = OwnManMapNo();
    if (world == 17128 && npc == 60850 && wantY >= 53) veto();
    if (world == 17129 && npc == 60851 && wantY < 68) veto();
  }
  if (FBattleKind == 26 && onGrid && IsWallCell(wantY, wantX)) veto();
  if (FBattleKind == 5 && In(FMapId, 9606, 9613)) {
    if (onGrid && IsClosedAreaCell(wantY, wantX)) veto();
    if (u.Side == 3 && npc == kGuard && In(u.OwnerId, 1, kNpcIds - 1) && IsInBufferZone(wantY) && u.Y < wantY) veto();
  }
  if (IsSiegeKindOrMap(FBattleKind, FMapId)) {
    if (IsInSafeZone(wantY) && u.Y < wantY) veto();
    // The siege's foot soldiers keep to their half of the field, mostly.
    const auto holdsHalf = [&] {
      if (u.Side == 1) return u.Y < 85 && wantY < u.Y && Random(5) != 0;
      return u.Y >= 36 && wantY > u.Y && Random(5) != 0;
    };
    if (OneOf(npc, {44001, 44002, 44008})) {
      if (holdsHalf()) veto();
      if (u.TargetMode == 3 && GridDistance(wantY, wantX, u.Y, u.X) < 2) veto();
    }
    if (In(npc, 47001, 49999) && holdsHalf()) veto();
    if (u.OwnerSlot != -1 && u.Side == 1 && IsInBufferZone(wantY)) veto();
  }

  // 5, 6. The cell taken and the gauge.
  if (tries >= kLastTry) {
    wantY = u.Y;
    wantX = u.X;
  }
  KeyNpcCell(u, wantY, wantX);
  const bool stays = wantY == u.Y && wantX == u.X;
  if (!stays) {
    u.Gauge = 0;
    u.Action = 1;
  } else {
    u.Gauge = weakAndFar ? 0 : kGaugeReady;
  }
  if (u.ActFlag == 0) return;

  // 8..13. Face the cell, move onto it and report.
  const CellRd& to = *Cell(wantY, wantX);
  const CellRd& from = *Cell(u.Y, u.X);
  u.NextFacing = static_cast<uint8_t>(DirectionTo(to.PixelX, to.PixelY, from.PixelX, from.PixelY, u.Facing));
  u.DrawX = to.PixelX - 81 - FViewX;
  u.DrawY = to.PixelY - 91 - FViewY;
  RemoveUnitPresence(1, u.Y, u.X, u.Side, u.Footprint);
  if (!stays || u.Facing != u.NextFacing) {
    FindBattlePath(0, static_cast<uint8_t>(wantY), static_cast<uint8_t>(wantX), u.Y, u.X, 2, Slot);
    u.Y = static_cast<uint8_t>(wantY);
    u.X = static_cast<uint8_t>(wantX);
    u.Facing = u.NextFacing;
    if (npc != kGuard || u.OwnerId != own.Id) {
      SendBattleAction(212, 1, Slot);
    } else {
      // The own unit goes along with its guard and reports the cell it now stands on.
      SyncOwnUnitToGuard(Slot);
      SendBattleAction(211, FPlayers[0].Y, FPlayers[0].X);
    }
  }
  AddUnitPresence(1, u.Y, u.X, u.Side, u.Footprint);
  FNpcsMoved = 1;
  u.ActFlag = 0;
}
