// The highlighted cells of the action the player prepares: where the own unit can walk
// or leap, where the selected weapon command can strike, which cells the strike aimed
// at the cell under the mouse would cover, and the cells of a formation. Each mode
// walks the square around a unit with the radius of the mode and applies its rule to
// every open cell; the distance fields the rules read (MoveDist, ReachDist) are the
// movement fields' (FightPaths.cpp).
#include <algorithm>

#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "battle/WeaponRange.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "world/DZCells.h"

using fight_rules::IsSiegeKind;

namespace {

// The weapon commands that strike a cell: normal and special attack, hidden weapon,
// poison, healing, inner power, seal points, tame and the ultimate art.
bool IsStrikeCommand(int32_t Command) {
  return Within(Command, 2, 6) || Command == 17 || Command == 19 || Command == 20 || Command == 27;
}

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

// What the cell rules read of the battle, taken once a marking: the own unit's values
// and the selection do not change while the square is walked (only the marks do).
struct TMarkRules {
  TDZ_Fight& F;
  int32_t OwnY, OwnX, MoveRadius, LeapRange, Shape;
  uint8_t Side, Command;
  bool MayMove;    // the panel is closed and the own unit stands, not down
  bool MayStrike;  // the panel is closed and a striking command is chosen
  bool Acting;     // the own unit carries out an action: its attack marks stay
  bool Standing;   // ActFlag
  bool ZoneRule;   // the safe zone is closed to attacks from outside it
  bool OwnSafe;
  const CellRd* Hover;
  TGridCell Aimed;

  explicit TMarkRules(TDZ_Fight& Fight)
      : F(Fight),
        OwnY(Fight.FPlayers[0].Y),
        OwnX(Fight.FPlayers[0].X),
        MoveRadius(Fight.FPlayers[0].MoveRadius),
        LeapRange(Fight.FPlayers[0].LeapRange),
        Shape(Fight.FPlayers[0].RangeShape),
        Side(Fight.FPlayers[0].Side),
        Command(Fight.FCmdState.Selection[0]),
        MayMove(Fight.FCmdState.Enabled == 0 && Fight.FPlayers[0].ActFlag != 0 && Fight.FPlayers[0].Down == 0),
        MayStrike(Fight.FCmdState.Enabled == 0 && IsStrikeCommand(Fight.FCmdState.Selection[0])),
        Acting(Fight.FPlayers[0].Action != 0),
        Standing(Fight.FPlayers[0].ActFlag != 0),
        ZoneRule(IsSiegeKind(Fight.FBattleKind)),
        OwnSafe(Fight.IsInSafeZone(Fight.FPlayers[0].Y)),
        Hover(Fight.Cell(Fight.FCursorY, Fight.FCursorX)),
        Aimed{Fight.FCursorY, Fight.FCursorX} {}

  // The move and leap marks share their rule; they differ in the command, the reach
  // and the leap's step-cost limit. A set mark then meets the zones' rule (which only
  // ever takes marks away).
  bool MayMoveTo(const CellRd& Cell, int32_t Reach) const {
    return MayMove && Cell.MoveDist <= Reach &&
           (Cell.ObjectType == 0 || Cell.ObjectType == 1 || Cell.ObjectType == 5) &&
           Cell.SidePresence[Side] <= MoveRadius;
  }
  void SetMoveMark(CellRd& Cell, int32_t Row, int32_t Column, bool Marked) const {
    Cell.RangeMark = Marked ? 1 : 0;
    if (!Marked) return;
    F.FMarkB[0] = 1;
    F.ClearForbiddenZoneMark(Row, Column);
  }
  void Move(int32_t Row, int32_t Column) const {
    CellRd& cell = F.FCells[Row + 1][Column + 1];
    SetMoveMark(cell, Row, Column, Command == 1 && MayMoveTo(cell, MoveRadius));
  }
  void Leap(int32_t Row, int32_t Column) const {
    CellRd& cell = F.FCells[Row + 1][Column + 1];
    SetMoveMark(cell, Row, Column,
                Command == 18 && MayMoveTo(cell, LeapRange) && F.FTerrain[Row][Column].StepCost <= MoveRadius);
  }
  void Attack(int32_t Row, int32_t Column) const {
    CellRd& cell = F.FCells[Row + 1][Column + 1];
    if (!Acting && Standing) {
      const bool reached = MayStrike && F.FTerrain[Row][Column].Open != 0 && cell.ReachDist <= 99 &&
                           IsInWeaponRange(F, {Row, Column}, {OwnY, OwnX}, Command, 1, 0);
      if (reached) {
        F.FMarkA[0] = 1;
        F.FMarkC[1] = 1;
      }
      cell.AttackMark = reached ? 1 : 0;
    }
    // Nobody outside the safe zone strikes into it.
    if (ZoneRule && cell.AttackMark != 0 && !OwnSafe && F.IsInSafeZone(Row)) {
      cell.AttackMark = 0;
      F.FZoneAttackNote = 1;
    }
    if (ZoneRule) F.MarkHoveredModules(Row, Column);
  }
  void Area(int32_t Row, int32_t Column) const {
    MarkArea(Row, Column);
    // The siege modules and gates under the hit area.
    const uint8_t kind = F.FBattleKind;
    if (kind == 5 || kind == 15) F.MarkAreaHitModules(Row, Column);
    if (F.IsGateAreaCell(Row, Column)) F.FSiegeHit = 1;
  }
  void MarkArea(int32_t Row, int32_t Column) const {
    CellRd& cell = F.FCells[Row + 1][Column + 1];
    cell.AreaMark = 0;
    if (Acting || !Standing || !MayStrike || F.FTerrain[Row][Column].Open == 0 || cell.AttackMark == 0 || !Hover ||
        Hover->AttackMark == 0)
      return;
    const TGridCell here{Row, Column};
    if (IsInWeaponArea(F, here, Aimed, Aimed, Command, 1, 0)) {
      cell.AreaMark = 1;
      return;
    }
    // The shapes that sweep from the striker toward the aimed cell.
    const bool sweeps = Within(Shape, 0, 4) || Shape == 6 || Shape == 7 || Shape == 9;
    if ((Command == 3 || Command == 27) && sweeps && IsInWeaponArea(F, here, {OwnY, OwnX}, Aimed, Command, 1, 0))
      cell.AreaMark = 1;
  }
};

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
  if ((kind == 5 || kind == 15) && strikeMarks) ClearAreaHitModules();
  if ((kind == 6 || kind == 10) && (Mode == 1 || Mode == 8)) return;
  if (kind == 8 && strikeMarks) ClearObjectArea();
  const bool objectAttack = kind == 8 && (Mode == 2 || Mode == 3), objectArea = kind == 8 && (Mode == 3 || Mode == 5);

  const TMarkRules rules(*this);
  const Human& centre = FPlayers[Unit];
  const int32_t last = FGridLast;
  const int32_t top = std::max(0, centre.Y - r), bottom = std::min(last, centre.Y + r);
  const int32_t left = std::max(0, centre.X - r), right = std::min(last, centre.X + r);
  const int32_t viewX = FViewX, viewY = FViewY;
  for (int32_t row = top; row <= bottom; ++row)
    for (int32_t column = left; column <= right; ++column) {
      if (FTerrain[row][column].Open == 0) continue;
      if (Mode != 8) {
        CellRd& cell = FCells[row + 1][column + 1];
        cell.PixelX = cell.LayoutX + viewX;
        cell.PixelY = cell.LayoutY + viewY;
      }
      switch (Mode) {
        case 1: rules.Move(row, column); break;
        case 2: rules.Attack(row, column); break;
        case 3:
          rules.Move(row, column);
          rules.Attack(row, column);
          rules.Area(row, column);
          break;
        case 4: MarkFormationCell(row, column, Unit); break;
        case 5: rules.Area(row, column); break;
        case 8: rules.Leap(row, column); break;
        default: break;
      }
      if (objectAttack) MarkObjectAttack(row, column);
      if (objectArea) MarkObjectArea(row, column);
    }
  const uint8_t command = FCmdState.Selection[0];
  if ((IsSiegeKind(kind) || kind == 12) && (command == 1 || command == 18)) UpdateModuleVisibility();
}

void TDZ_Fight::MarkMoveCell(int32_t Row, int32_t Column) { TMarkRules(*this).Move(Row, Column); }

void TDZ_Fight::MarkLeapCell(int32_t Row, int32_t Column) { TMarkRules(*this).Leap(Row, Column); }

void TDZ_Fight::MarkAttackCell(int32_t Row, int32_t Column) { TMarkRules(*this).Attack(Row, Column); }

void TDZ_Fight::MarkAreaCell(int32_t Row, int32_t Column) { TMarkRules(*this).Area(Row, Column); }

// MarkFormationCell and MarkFormationArea: the formation rules (FightFormations.cpp).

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
  const bool noRoom = !zones && Within(FMapId, 9601, 9603);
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
