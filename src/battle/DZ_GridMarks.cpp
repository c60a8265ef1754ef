// The marks of the battle grid's cells, drawn under everything that stands on the
// field: grid lines, move and attack ranges, the aimed and hit cells, the labelled
// cells of particular battle maps, the formation and stance marks, the control
// panel's flags; and over everything, the hover cursor with the name of an item
// lying on the hovered cell.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/GridDraw.h"
#include "battle/MyImage.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "battle/MoveTiming.h"
#include "world/Man.h"
#include "world/ManManager.h"

using dz_sheets::kChip2;

using namespace gridlayer;

namespace {

constexpr int32_t kChip2g = 15, kBArt1 = 49;
constexpr int32_t kMarkWidth = 96, kMarkHeight = 33, kHoverHeight = 38;

bool IsSafeAreaMap(const TDZ_Fight& F) { return F.FBattleKind == 5 && Within(F.FMapId, 9606, 9613); }

// One rectangle of labelled cells: rows R1..R2 by columns C1..C2 of battle Kind on Map
// (0: any map), the "Chip2" column and the label (none when empty).
struct TLabelBox {
  uint8_t Kind;
  int32_t Map;
  int32_t R1, R2, C1, C2;
  int32_t Column;
  const char* Text;
};

constexpr TLabelBox kLabelBoxes[] = {
    // The team race's two end points, each in its square.
    {11, 0, 26, 26, 66, 66, 7, "终点"},
    {11, 0, 83, 83, 66, 66, 7, "终点"},
    {11, 0, 25, 27, 65, 67, 4, ""},
    {11, 0, 82, 84, 65, 67, 4, ""},
    // The contest maps, by the world map the own character stands on.
    {19, 17001, 19, 19, 43, 69, 4, "传送"},
    {19, 17001, 73, 74, 43, 45, 4, "商店"},
    {19, 17002, 16, 16, 47, 66, 4, "传送"},
    {19, 17002, 97, 97, 49, 84, 4, "传送"},
    {19, 17003, 102, 102, 54, 79, 4, "传送"},
    {19, 17128, 37, 41, 51, 51, 4, "商店"},
    {19, 17128, 37, 41, 75, 75, 4, "商店"},
    {19, 17128, 27, 27, 59, 63, 7, "休息"},
    {19, 17129, 71, 74, 72, 72, 4, "商店"},
    {19, 17129, 71, 75, 52, 52, 4, "商店"},
    {19, 17129, 88, 88, 54, 58, 7, "休息"},
    {19, 17339, 78, 82, 43, 44, 4, "商店"},
    {19, 17339, 28, 28, 53, 68, 4, "传送"},
    {19, 17340, 108, 108, 60, 72, 4, "传送"},
    {19, 17341, 80, 84, 42, 43, 4, "商店"},
    {19, 17341, 105, 105, 63, 71, 4, "传送"},
    {26, 17334, 80, 80, 36, 87, 4, "安全"},
    {26, 17334, 79, 79, 36, 87, 4, "安全"},
    {26, 17334, 21, 21, 37, 70, 4, "传送"},
    {26, 17334, 20, 20, 38, 69, 4, "传送"},
    {26, 17334, 81, 81, 36, 86, 7, "逃跑"},
    {26, 17335, 21, 21, 37, 70, 4, "传送"},
    {26, 17335, 20, 20, 38, 69, 4, "传送"},
    {26, 17335, 81, 81, 36, 86, 4, "传送"},
    {26, 17335, 80, 80, 36, 87, 4, "传送"},
    {26, 17336, 81, 81, 36, 86, 4, "传送"},
    {26, 17336, 80, 80, 36, 87, 4, "传送"},
    {26, 17336, 22, 22, 36, 71, 4, "安全"},
    {26, 17336, 21, 21, 37, 70, 4, "安全"},
    {26, 17336, 20, 20, 38, 69, 7, "逃跑"},
};

struct TLabel {
  int32_t Column = 0;
  const char* Text = nullptr;  // null: the cell is not labelled
  int32_t TextDx = 30;
};

// The label of a cell, by the battle's kind and map; the first rule that holds wins.
TLabel LabelAt(const TDZ_Fight& F, int32_t Row, int32_t Column) {
  const uint8_t kind = F.FBattleKind;
  if (kind == 11 || kind == 19 || kind == 26) {
    const int32_t map = kind == 11 ? 0 : OwnManMapNo();
    for (const TLabelBox& b : kLabelBoxes)
      if (b.Kind == kind && (b.Map == 0 || b.Map == map) && Within(Row, b.R1, b.R2) && Within(Column, b.C1, b.C2))
        return {b.Column, b.Text};
    if (kind == 19 && (map == 17128 || map == 17129 || Within(map, 17164, 17172)) && F.IsMazeTeleportCell(Row, Column))
      return {4, "传送"};
  } else if (kind == 23 || kind == 24 || kind == 31) {
    if (F.IsTeleportCell(Row, Column)) return {4, "传送"};
  } else if (kind == 25) {
    if (F.IsTeleportCell2(Row, Column)) return {4, "传送"};
  } else if (kind == 28 || kind == 29) {
    if (IsGateCellOfMap(Row, Column, kind, 1)) return {4, "传送"};
    if (IsGateCellOfMap(Row, Column, kind, 2)) return {7, "逃跑"};
  }
  // The supply points of scene maps 1750 and 1751, in any battle kind.
  if (Within(F.FMapId / 100, 1750, 1751) &&
      ((Row == 38 && Column == 67) || (Row == 70 && Column == 54) || (Row == 117 && Column == 113)))
    return {7, "补给点", 20};
  return {};
}

bool IsAttackCommand(uint8_t Command) {
  return Within(Command, 2, 6) || Command == 17 || Command == 19 || Command == 20 || Command == 27;
}

// The kinds whose walkable cells are not shaded by the move range or the target.
bool ShadesNoMoves(uint8_t Kind) {
  switch (Kind) {
    case 11: case 13: case 15: case 19: case 22: case 23: case 24: case 25: case 26: case 28: case 31:
      return true;
    default:
      return false;
  }
}
bool ShadesNoTargets(uint8_t Kind) { return Kind != 22 && ShadesNoMoves(Kind); }

// The nBArt sheets share the mark cell's size.
void BArt(TDZ& Z, int32_t Number, int32_t Column, int32_t X, int32_t Y) {
  SheetCell(Z, kBArt1 + Number - 1, 0, Column, X, Y, kMarkHeight, kMarkWidth, 0, 0);
}

// The war field's ground effects sit in five six-value records of the scene's marks:
// picture, row, column, radius.
constexpr size_t kGroundEffects = 91, kGroundEffectCount = 5;

// What the war field's ground effects draw on the cell at (Row, Column): the two
// animated effects mark every cell within their radius and put their sprite on their
// own cell; the other two are a sprite on their cell.
void DrawWarFieldGround(TDZ& Z, int32_t Row, int32_t Column, int32_t X, int32_t Y) {
  for (size_t k = 0; k < kGroundEffectCount; ++k) {
    const int32_t* e = &Z.FMarks[kGroundEffects + 6 * k];
    const int32_t picture = e[0], row = e[1], column = e[2], radius = e[3];
    const bool own = Row == row && Column == column;
    switch (picture) {
      case 60267:
      case 60270:
        if (std::abs(Row - row) <= radius && std::abs(Column - column) <= radius)
          GroundMarker(Z, Z.FWarMarkerFrames[picture == 60267 ? 0 : 1], X, Y);
        if (own) Sprite(Z, picture == 60267 ? 41132 : 41182, X + 46, Y + 10, 5, 1);
        break;
      case 60269:
        if (own) Sprite(Z, 41057, X, Y, 5, 1);
        break;
      case 60271:
        if (own) Sprite(Z, 44070, X + 56, Y + 10, 5, 1);
        break;
      default:
        break;
    }
  }
}

int32_t ChipCounter(const TDZ& Z) {
  const TMyImage* chip = Z.Picture(kChip2);
  return chip ? chip->FAnimCounter : 0;
}

}  // namespace

void TDZ::DrawGridMarks() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  TDZ_Fight& F = *fight;
  Trace("DrawGridMarks");
  TBattleGrid& g = F.FGrid;
  Human& own = F.FPlayers[0];
  if (!Within(own.ColourSet, 14902, 14910)) g.RangeHidden = 0;
  const uint8_t kind = F.FBattleKind;
  const int32_t map = F.FMapId;
  const bool idle = own.Action == 0 && own.Down == 0;
  const bool aiming = IsAttackCommand(F.FCmdState.Selection[0]);
  const bool ownsUnit = own.Id == TDZ_Fight::OwnCharacterId();
  const bool battleFlag = IsRoleBattleFlagSet();
  const int32_t chipCounter = ChipCounter(*this);
  const int32_t bart = FClock.BArt1;
  const bool kind26Flags = kind == 26 && Within(map, 17334, 17336);
  // The war field's animated markers step like the contest markers: once a frame when
  // the clock is a multiple of 3, round after frame 41.
  if (kind == 19 && wb_NowTime % 3 == 0)
    for (int32_t& frame : FWarMarkerFrames) frame = frame >= 41 ? 0 : frame + 1;
  ForAreaCells(F, [&](int32_t i, int32_t j, const TCellSpot& s) {
    const int32_t x = s.X, y = s.Y;
    const CellRd& c = *F.Cell(i, j);
    const bool walkable = F.FTerrain[i][j].StepCost < 99;
    if (g.GridView != 0) GridLineChip(*this, 4, x, y);
    // The attack's reach, with the thrown item riding on it.
    bool highlight = false;
    if (idle && aiming && c.AttackMark != 0 && g.RangeHidden == 0) {
      Chip(*this, 7, x - 1, y);
      highlight = true;
      if (ownsUnit && g.ThrownItem != 0) ItemPicture(*this, g.ThrownItem, x + 29, y, 0);
    }
    if (idle && !highlight && g.RangeHidden == 0 && (c.RangeMark != 0 || c.AttackMark != 0) &&
        g.NoRangeMarks == 0 && !(IsSafeAreaMap(F) && F.IsClosedAreaCell(i, j)))
      Chip(*this, 4, x, y);
    if (const TLabel l = LabelAt(F, i, j); l.Text) {
      Chip(*this, l.Column, x - 1, y);
      if (*l.Text) Label(*this, l.Text, x + l.TextDx, y + 10);
    }
    if (kind == 19) DrawWarFieldGround(*this, i, j, x, y);
    if (kind26Flags) {
      if (Within(i, 36, 64) && Within(j, 47, 70)) BArt(*this, 6, 3, x, y);
      if ((Within(i, 36, 39) || Within(i, 61, 64)) && Within(j, 56, 61)) BArt(*this, 5, g.FlagFrame, x, y);
      for (int32_t k = 0; k < 8; ++k) {
        const uint8_t* a = F.FContestCellsA[k];
        const uint8_t* b = F.FContestCellsB[k];
        if (a[0] != 0 && a[1] != 0 && a[0] == i && a[1] == j) BArt(*this, 4, g.FlagFrame, x, y);
        if (b[0] != 0 && b[1] != 0 && b[0] == i && b[1] == j) BArt(*this, 3, g.FlagFrame, x, y);
      }
    }
    if (kind == 15) {
      if (i > 89) Chip(*this, 7, x - 1, y);
      if (i == 93) Chip(*this, 9, x, y);
    } else if ((kind == 23 || kind == 24 || kind == 31) && F.IsEscapeCell(i, j)) {
      Chip(*this, 9, x - 1, y);
    }
    if (!ShadesNoMoves(kind) && g.GridView != 0 && walkable && c.MoveDist < own.MoveRadius) Chip(*this, 9, x, y);
    // The cells the aimed action would hit.
    if (c.AreaMark != 0 && !highlight && own.Down == 0) {
      if (!ShadesNoTargets(kind) && walkable) Chip(*this, 9, x, y);
      const bool shown = !battleFlag || own.ActFlag != 0;
      if (shown && !(IsSafeAreaMap(F) && F.IsClosedAreaCell(i, j)))
        SheetCell(*this, kChip2g, 0, 0, x, y + 1, kMarkHeight, kMarkWidth, 0, 0);
    }
    if (c.FormationMark != 0) Chip(*this, chipCounter % 3 + 1, x, y);
    if (i == own.Y && j == own.X && walkable && own.Action == 0 && kind != 13) Chip(*this, 9, x, y);
    if (g.CellViewId != 0 && own.Id == g.CellViewId)
      Label(*this, std::to_string(i) + "," + std::to_string(j), x + 20, y + 10);
    if (kind == 13) {
      const bool home = Within(map, 9601, 9605);
      const bool mark = home ? (own.Side == 1 && i == 85 && Within(j, 61, 70)) || (own.Side == 2 && i == 27 && Within(j, 61, 70))
                             : (i == 26 && j == 20) || (i == 27 && j == 32);
      if (mark) Chip(*this, 9, x, y);
    }
    // The stance counters, the fourth first: a shared cell shows the crowd mark.
    for (int32_t k = 3; k >= 0; --k) {
      if (c.StanceCount[k] > 1) {
        BArt(*this, 5, bart, x, y);
        break;
      }
      if (c.StanceCount[k] == 1) BArt(*this, k + 1, bart, x, y);
    }
    if (kind == 14) {
      if (IsControlMarkCell(i, j)) BArt(*this, g.ControlMarks.Mode < 2 ? 1 : 5, bart, x, y);
      if (map == 1736603) {
        const int32_t m = F.FindMapMarker(1, j, i);
        if (m >= 0 && F.FMarkList1[m][0] != 0) {
          BArt(*this, 5, chipCounter % 3 + 1, x, y);
          if (!FContestExtra[0]) LoadContestPictures();
        }
      } else if (map == 1739700) {
        const int32_t m = F.FindMapMarker(2, j, i);
        if (m >= 0 && F.FMarkList2[m][0] != 0) {
          const int32_t value = MarkerValue(F.FMarkList2[m]);
          if (Within(value, 1, 6)) BArt(*this, value, chipCounter % 3 + 1, x, y);
        }
      }
    }
  });
}

bool TDZ::IsControlMarkCell(int32_t Row, int32_t Column) const {
  const TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return false;
  const TControlMarks& p = fight->FGrid.ControlMarks;
  int32_t list = -1;
  switch (fight->FMapId) {
    case 211200: list = 0; break;
    case 1713300: list = 1; break;
    case 211400:
      // In the war the flags show while the war flag is up, and for the first 12 s.
      if (p.WarState == 0) list = 2;
      else if (p.WarState == 1 && (p.WarFlag != 0 || wb_NowTime - p.WarStartMs < 12'000)) list = 3;
      break;
    default: break;
  }
  if (list < 0) return false;
  for (size_t k = 1; k <= 15; ++k) {
    const TControlMarks::TFlagCell& f = p.Lists[static_cast<size_t>(list)][k];
    if (f.Shown != 0 && f.Row == Row && f.Column == Column) return true;
  }
  return false;
}

void TDZ::DrawCellCursor() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  TDZ_Fight& F = *fight;
  Trace("DrawCellCursor");
  const TBattleGrid& g = F.FGrid;
  const int32_t row = F.FCursorY, column = F.FCursorX;
  const Human& own = F.FPlayers[0];
  const TCellSpot s = PlaceCell(F, row, column);
  if (g.HoverKind != 0) {
    if (row == own.Y && column == own.X) GridLineChip(*this, g.HoverKind + 4, s.X, s.Y);
    return;
  }
  const auto name = [&](uint16_t Item) { CentredName(*this, ItemName(Item), s.X, s.Y - 15); };
  if (InArea(F, row, column) && g.HoverOff == 0) {
    SheetCell(*this, kChip2, 0, 5, s.X, s.Y, kHoverHeight, kMarkWidth, 0, 0);
    if (const TCellItem item = CellItem(F, row, column); item.Item != 0 && s.On) name(item.Item);
  }
  if (F.FBattleKind == 14 && F.FMapId == 1736603 && s.On) {
    const int32_t m = F.FindMapMarker(2, column, row);
    if (m >= 0 && F.FMarkList2[m][0] != 0) name(static_cast<uint16_t>(MarkerValue(F.FMarkList2[m])));
  }
}
