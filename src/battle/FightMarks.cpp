// The highlighted cells of the action the player prepares: where the own unit can walk
// or leap, where the selected weapon command can strike, which cells the strike aimed
// at the cell under the mouse would cover, and the cells of a formation. Each mode
// walks the square around a unit with the radius of the mode and applies its rule to
// every open cell; the distance fields the rules read (MoveDist, ReachDist) are the
// movement fields' (FightPaths.cpp).
#include <algorithm>

#include "battle/DZ_Fight.h"
#include "battle/WeaponRange.h"
#include "engine/util/NotBuilt.h"
#include "world/DZCells.h"

namespace {

bool In(int32_t V, int32_t Low, int32_t High) { return V >= Low && V <= High; }

// The weapon commands that strike a cell: normal and special attack, hidden weapon,
// poison, healing, inner power, seal points, tame and the ultimate art.
bool IsStrikeCommand(int32_t Command) {
  return In(Command, 2, 6) || Command == 17 || Command == 19 || Command == 20 || Command == 27;
}

bool IsSiegeKind(uint8_t Kind) { return Kind == 5 || Kind == 11 || Kind == 13 || Kind == 15; }

// The square's radius by mode, from the own unit; -1 for mode 0 (no square).
int32_t ModeRadius(int32_t Mode, const Human& Own) {
  switch (Mode) {
    case 0: return -1;
    case 1: return Own.MoveRadius;
    case 2: case 5: return Own.AttackRange;
    case 3: return std::max(Own.AttackRange, Own.MoveRadius);
    case 4: return 2;
    case 8: return Own.LeapRange;
    default: return 10;
  }
}

}  // namespace

void TDZ_Fight::MarkActionArea(int32_t Mode, int32_t Unit) {
  if (Mode == 0) {
    FHoverLast[0] = FCursorY;
    FHoverLast[1] = FCursorX;
    int32_t row = 0, column = 0;
    TDZCells::PixelToCell(row, column, FMouseX, FMouseY, FViewX, FViewY, FMapWidth, FMapHeight);
    FCursorY = static_cast<uint8_t>(std::min(row, 255));
    FCursorX = static_cast<uint8_t>(std::min(column, 255));
    return;
  }
  if (Unit < 0 || Unit >= kUnits) return;
  const int32_t r = ModeRadius(Mode, FPlayers[0]);
  const uint8_t kind = FBattleKind;
  const bool strikeMarks = Mode == 2 || Mode == 3 || Mode == 5;
  if ((kind == 5 || kind == 15) && strikeMarks) NotBuilt("battle", "ClearAreaHitModules: the siege modules' hit marks");
  if ((kind == 6 || kind == 10) && (Mode == 1 || Mode == 8)) return;
  if (kind == 8 && strikeMarks) NotBuilt("battle", "TDZ_Fight.ClearObjectArea: the large ships' hit marks");
  // The rules of the siege modules and the large ships that the cell rules would call
  // are not built: they are noted once a marking, not once a cell.
  if (IsSiegeKind(kind) && (Mode == 2 || Mode == 3))
    NotBuilt("battle", "MarkHoveredModules: the siege modules under the attack marks");
  if (kind == 8 && (Mode == 2 || Mode == 3))
    NotBuilt("battle", "TDZ_Fight.MarkObjectAttack: the large ships under the attack marks");
  if ((kind == 5 || kind == 15) && (Mode == 3 || Mode == 5))
    NotBuilt("battle", "MarkAreaHitModules: the siege modules in the hit area");
  if (kind == 8 && (Mode == 3 || Mode == 5))
    NotBuilt("battle", "TDZ_Fight.MarkObjectArea: the large ships in the hit area");
  if ((kind == 11 || kind == 13 || kind == 15 || (kind == 12 && In(FMapId, 9601, 9603))) && (Mode == 3 || Mode == 5))
    NotBuilt("battle", "IsGateAreaCell: the gates in the hit area");

  const Human& centre = FPlayers[Unit];
  const int32_t last = FGridLast;
  const int32_t top = std::max(0, centre.Y - r), bottom = std::min(last, centre.Y + r);
  const int32_t left = std::max(0, centre.X - r), right = std::min(last, centre.X + r);
  for (int32_t row = top; row <= bottom; ++row)
    for (int32_t column = left; column <= right; ++column) {
      if (FTerrain[row][column].Open == 0) continue;
      if (Mode != 8) {
        CellRd& cell = FCells[row + 1][column + 1];
        cell.PixelX = cell.LayoutX + FViewX;
        cell.PixelY = cell.LayoutY + FViewY;
      }
      switch (Mode) {
        case 1: MarkMoveCell(row, column); break;
        case 2: MarkAttackCell(row, column); break;
        case 3:
          MarkMoveCell(row, column);
          MarkAttackCell(row, column);
          MarkAreaCell(row, column);
          break;
        case 4: MarkFormationCell(row, column, Unit); break;
        case 5: MarkAreaCell(row, column); break;
        case 8: MarkLeapCell(row, column); break;
        default: break;
      }
    }
  const uint8_t command = FCmdState.Selection[0];
  if ((IsSiegeKind(kind) || kind == 12) && (command == 1 || command == 18))
    NotBuilt("battle", "TDZ_Fight.UpdateModuleVisibility");
}

namespace {

// The move and leap marks share their rule; they differ in the command, the reach and
// the leap's step-cost limit.
bool MayMoveTo(const TDZ_Fight& F, const CellRd& Cell, int32_t Reach) {
  const Human& o = F.FPlayers[0];
  return F.FCmdState.Enabled == 0 && o.ActFlag != 0 && o.Down == 0 && Cell.MoveDist <= Reach &&
         (Cell.ObjectType == 0 || Cell.ObjectType == 1 || Cell.ObjectType == 5) &&
         Cell.SidePresence[o.Side] <= o.MoveRadius;
}

// Sets or clears the move mark; a set mark then meets the zones' rule (which only ever
// takes marks away).
void SetMoveMark(TDZ_Fight& F, CellRd& Cell, int32_t Row, int32_t Column, bool Marked) {
  Cell.RangeMark = Marked ? 1 : 0;
  if (!Marked) return;
  F.FMarkB[0] = 1;
  F.ClearForbiddenZoneMark(Row, Column);
}

}  // namespace

void TDZ_Fight::MarkMoveCell(int32_t Row, int32_t Column) {
  CellRd& cell = FCells[Row + 1][Column + 1];
  SetMoveMark(*this, cell, Row, Column, FCmdState.Selection[0] == 1 && MayMoveTo(*this, cell, FPlayers[0].MoveRadius));
}

void TDZ_Fight::MarkLeapCell(int32_t Row, int32_t Column) {
  CellRd& cell = FCells[Row + 1][Column + 1];
  const Human& o = FPlayers[0];
  SetMoveMark(*this, cell, Row, Column,
              FCmdState.Selection[0] == 18 && MayMoveTo(*this, cell, o.LeapRange) &&
                  FTerrain[Row][Column].StepCost <= o.MoveRadius);
}

void TDZ_Fight::MarkAttackCell(int32_t Row, int32_t Column) {
  CellRd& cell = FCells[Row + 1][Column + 1];
  const Human& o = FPlayers[0];
  const int32_t command = FCmdState.Selection[0];
  // While the own unit acts the marks stay as they are.
  if (o.Action == 0 && o.ActFlag != 0) {
    const bool reached = FTerrain[Row][Column].Open != 0 && FCmdState.Enabled == 0 && IsStrikeCommand(command) &&
                         cell.ReachDist <= 99 &&
                         IsInWeaponRange(*this, {Row, Column}, {o.Y, o.X}, command, 1, 0);
    if (reached) {
      FMarkA[0] = 1;
      FMarkC[1] = 1;
    }
    cell.AttackMark = reached ? 1 : 0;
  }
  // Nobody outside the safe zone strikes into it.
  if (IsSiegeKind(FBattleKind) && cell.AttackMark != 0 && !IsInSafeZone(o.Y) && IsInSafeZone(Row)) {
    cell.AttackMark = 0;
    FZoneAttackNote = 1;
  }
}

void TDZ_Fight::MarkAreaCell(int32_t Row, int32_t Column) {
  CellRd& cell = FCells[Row + 1][Column + 1];
  cell.AreaMark = 0;
  const Human& o = FPlayers[0];
  const int32_t command = FCmdState.Selection[0];
  const CellRd* hover = Cell(FCursorY, FCursorX);
  if (o.Action != 0 || o.ActFlag == 0 || FTerrain[Row][Column].Open == 0 || FCmdState.Enabled != 0 ||
      cell.AttackMark == 0 || !hover || hover->AttackMark == 0 || !IsStrikeCommand(command))
    return;
  const TGridCell here{Row, Column}, aimed{FCursorY, FCursorX};
  if (IsInWeaponArea(*this, here, aimed, aimed, command, 1, 0)) {
    cell.AreaMark = 1;
    return;
  }
  // The shapes that sweep from the striker toward the aimed cell.
  const bool sweeps = In(o.RangeShape, 0, 4) || o.RangeShape == 6 || o.RangeShape == 7 || o.RangeShape == 9;
  if ((command == 3 || command == 27) && sweeps && IsInWeaponArea(*this, here, {o.Y, o.X}, aimed, command, 1, 0))
    cell.AreaMark = 1;
}

void TDZ_Fight::MarkFormationCell(int32_t Row, int32_t Column, int32_t Unit) {
  (void)Row;
  (void)Column;
  (void)Unit;
  NotBuilt("battle", "FormationCellRule: the formation's cells");
}

void TDZ_Fight::MarkFormationArea() { NotBuilt("battle", "FormationAreaRule: the formation's members"); }

int32_t TDZ_Fight::FormationCellsNeeded(int32_t FormationArt) {
  switch (FormationArt) {
    case 101901: case 361101: case 212301: return 3;
    case 111301: case 230601: case 261501: return 7;
    case 190701: case 223301: return 5;
    case 121201: return 4;
    default: return 0;
  }
}

void TDZ_Fight::CheckFormationCells() {
  const Human& o = FPlayers[0];
  const bool zones = IsSiegeKind(FBattleKind);
  // Outside the zone kinds the headquarters maps leave no room for a formation.
  const bool noRoom = !zones && In(FMapId, 9601, 9603);
  int32_t count = 0;
  if (!noRoom)
    for (int32_t row = 0; row <= FGridLast; ++row) {
      if (zones && IsInSafeZone(row)) continue;
      for (int32_t column = 0; column <= FGridLast; ++column) {
        const CellRd& cell = FCells[row + 1][column + 1];
        if (FTerrain[row][column].Open != 0 && cell.FormationMark != 0 && cell.FormationSide == o.Side) ++count;
      }
    }
  if (o.FormationArt != 0 && count < FormationCellsNeeded(o.FormationArt)) FPlaceFailed = 1;
}

void TDZ_Fight::MarkMoveRange() {
  Human& o = FPlayers[0];
  const uint8_t command = FCmdState.Selection[0];
  if (command == 1) {
    MarkReachableCells(o.Y, o.X, o.Side, o.MoveRadius, 0);
    MarkActionArea(1, 0);
  } else if (command == 18) {
    MarkReachableCells(o.Y, o.X, o.Side, o.MoveRadius, 1);
    MarkActionArea(8, 0);
  }
}
