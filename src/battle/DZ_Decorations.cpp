// The fixed decoration sprites of some battle maps, the contest gates of battle kind
// 19, the kill-count line of the kill-count battles and the timed area effects that the
// contest's bombs lay over the grid (a cross of cells, or a diamond for one bomb).
#include <algorithm>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/GridDraw.h"
#include "engine/pictures/Rgb565.h"
#include "engine/util/Ranges.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

using namespace gridlayer;

namespace {

constexpr uint32_t kAreaEffectSprite = 42007;
constexpr uint32_t kRowSprite = 41131, kGateSprite = 10762;
constexpr int32_t kEffectLastFrame = 100;

struct TCell {
  uint8_t Row, Column;
};

// The decorated cells of one sprite on the maps of one battle kind.
struct TDecoration {
  uint8_t Kind;
  int32_t MapLo, MapHi;  // 0, 0: any map
  uint16_t Sprite;
  std::initializer_list<TCell> Cells;
};

const TDecoration kDecorations[] = {
    {13, 9601, 9603, 41133, {{73, 52}, {75, 57}, {62, 54}, {67, 57}, {68, 55}, {30, 54}, {30, 51}, {36, 54}, {39, 55},
                             {40, 52}, {73, 51}, {36, 77}, {33, 72}, {26, 69}, {20, 66}, {58, 72}, {33, 78}, {41, 76},
                             {43, 80}, {51, 57}, {51, 54}, {58, 58}, {53, 49}, {48, 49}, {43, 51}, {83, 45}, {88, 48},
                             {88, 55}, {85, 72}, {90, 69}, {59, 83}, {51, 83}, {20, 51}, {71, 83}}},
    {13, 9601, 9603, 41128, {{27, 57}, {48, 58}}},
    {13, 9601, 9603, 41130, {{75, 84}, {75, 82}, {77, 84}}},
    {14, 1713400, 1713400, 41133, {{24, 53}, {23, 57}, {46, 75}, {51, 66}, {60, 50}, {81, 53}, {83, 71}, {88, 78},
                                   {63, 68}, {53, 72}, {40, 66}, {30, 62}, {30, 76}, {39, 54}}},
    {14, 1713400, 1713400, 41145, {{27, 49}, {38, 64}, {48, 65}, {78, 66}}},
    {14, 1713400, 1713400, 41146, {{81, 63}, {84, 51}, {53, 51}, {67, 51}, {27, 61}}},
    {19, 17128, 17128, 10763, {{37, 76}, {38, 76}, {39, 76}, {40, 76}, {41, 76}}},
    {19, 17129, 17129, 10763, {{70, 73}, {71, 73}, {72, 73}, {73, 73}, {74, 73}}},
    {20, 0, 0, 41133, {{32, 70}, {31, 55}, {58, 52}, {75, 62}, {65, 76}, {28, 55}, {77, 68}, {66, 72}, {46, 54}, {43, 56},
                       {80, 54}, {82, 53}, {80, 74}, {74, 74}, {55, 80}, {53, 80}, {51, 80}, {49, 80}, {43, 54}, {49, 54}}},
    {20, 0, 0, 41087, {{77, 55}, {29, 60}}},
    {20, 0, 0, 41129, {{33, 51}, {42, 65}, {42, 66}, {53, 53}, {79, 60}, {65, 49}, {65, 50}, {65, 51}}},
    {20, 0, 0, 41130, {{61, 63}, {61, 64}, {61, 65}, {61, 66}, {61, 67}}},
    {20, 0, 0, 41131, {{90, 73}}},
};

// The decoration and gate sprites: facing 0, action 3.
void DecorationSprite(TDZ& Z, uint32_t Code, int32_t X, int32_t Y) { Sprite(Z, Code, X, Y, 0, 3); }

// Calls Visit(row, column) for every cell an area effect of Kind centred on (Row,
// Column) covers, in drawing order: the column arm, the row arm (the centre again)
// and, for kind 6, the four quarters of the diamond. Kinds other than 5, 6, 7 and 9
// cover nothing.
template <class Visit>
void ForEffectCells(uint8_t Kind, int32_t Row, int32_t Column, Visit visit) {
  const int32_t d = Kind == 5 ? 7 : Kind == 6 ? 8 : Kind == 7 || Kind == 9 ? 4 : -1;
  if (d < 0) return;
  for (int32_t r = Row - d; r <= Row + d; ++r) visit(r, Column);
  for (int32_t c = Column - d; c <= Column + d; ++c) visit(Row, c);
  if (Kind != 6) return;
  for (int32_t r = Row - 7; r <= Row - 1; ++r)
    for (int32_t c = Column - (8 - (Row - r)); c <= Column - 1; ++c) visit(r, c);
  for (int32_t c = Column + 1; c <= Column + 7; ++c)
    for (int32_t r = Row + 1; r <= Row + (8 - (c - Column)); ++r) visit(r, c);
  for (int32_t c = Column - 7; c <= Column - 1; ++c)
    for (int32_t r = Row + 1; r <= Row + (8 - (Column - c)); ++r) visit(r, c);
  for (int32_t r = Row - 7; r <= Row - 1; ++r)
    for (int32_t c = Column + 1; c <= Column + (8 - (Row - r)); ++c) visit(r, c);
}

}  // namespace

uint16_t TDZ::DecorationAt(uint8_t Kind, uint8_t Column, uint8_t Row, int32_t Map) {
  for (const TDecoration& d : kDecorations) {
    if (d.Kind != Kind || (d.MapLo != 0 && !Within(Map, d.MapLo, d.MapHi))) continue;
    for (const TCell& c : d.Cells)
      if (c.Row == Row && c.Column == Column) return d.Sprite;
  }
  return 0;
}

void TDZ::DrawMapDecorations() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (fight) {
    TDZ_Fight& F = *fight;
    Trace("DrawMapDecorations");
    const uint8_t kind = F.FBattleKind;
    const int32_t map = kind == 19 ? OwnManMapNo() : F.FMapId;
    ForAreaCells(F, [&](int32_t i, int32_t j, const TCellSpot& s) {
      if (kind == 13 || kind == 14 || kind == 20 || kind == 19) {
        const uint16_t code = DecorationAt(kind, static_cast<uint8_t>(j), static_cast<uint8_t>(i), map);
        if (code > 0) DecorationSprite(*this, code, s.X + 40, s.Y + (kind == 19 ? 24 : 15));
      } else if (kind == 15 && i == 89 && Within(j, 46, 82) && (j - 46) % 6 == 0) {
        DecorationSprite(*this, kRowSprite, s.X + 40, s.Y + 15);
      }
    });
    // The kill-count line of the kill-count battles.
    const Twb_Role* role = wb_Role1;
    int32_t tally = -1, y = 40;
    if (role && kind == 13 && Within(F.FMapId, 9601, 9603)) tally = role->FKillTallies[0];
    if (role && kind == 15) tally = role->FKillTallies[1];
    if (role && kind == 26) tally = role->FKillTallies[2], y = 50;
    if (tally >= 0) {
      const std::string line = "『 累计人斩值 』:" + std::to_string(tally);
      if (FGridTrace) FGridTrace("tally", tally, 60, y, line);
      DrawBattleText(1, 60, rgb565::kYellow, 15, line, y);
    }
  }
  DrawSnakeShow();
}

void TDZ::DrawContestGates() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  TDZ_Fight& F = *fight;
  Trace("DrawContestGates");
  const int32_t map = F.FBattleKind == 19 ? OwnManMapNo() : 0;
  // Every kind refreshes the cells; only the contest draws its gates.
  ForAreaCells(F, [&](int32_t i, int32_t j, const TCellSpot& s) {
    if (F.FBattleKind != 19) return;
    if ((map == 17128 && j == 50 && Within(i, 38, 41)) || (map == 17129 && j == 51 && Within(i, 70, 74)))
      DecorationSprite(*this, kGateSprite, s.X + 40, s.Y + 24);
  });
}

void TDZ::DrawAreaEffects() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  TDZ_Fight& F = *fight;
  Trace("DrawAreaEffects");
  // The grid of effects is 251 x 251: the walk never leaves it.
  const int32_t last = std::min<int32_t>(F.FGridLast, TBattleGrid::kCells - 1);
  for (int32_t i = 0; i <= last; ++i)
    for (int32_t j = 0; j <= last; ++j) {
      TAreaEffect& e = F.FGrid.Effects[static_cast<size_t>(i)][static_cast<size_t>(j)];
      if (e.Active == 0) continue;
      // An ended effect leaves the rest of the row running: each goes on to its own end.
      if (e.Counter > kEffectLastFrame) {
        e.Active = 0;
        e.Counter = 0;
        continue;
      }
      ++e.Counter;
      DrawAreaEffect(e.Kind, static_cast<uint8_t>(i), static_cast<uint8_t>(j));
    }
}

void TDZ::DrawAreaEffect(uint8_t Kind, uint8_t Row, uint8_t Column) {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  TDZ_Fight& F = *fight;
  // Each covered cell is bounded by its own row: the blasts stop at row 90 whichever
  // arm reaches it.
  ForEffectCells(Kind, Row, Column, [&](int32_t r, int32_t c) {
    if (!Within(r, 0, 150) || !Within(c, 0, 150) || r >= 90) return;
    const TCellSpot s = PlaceCell(F, r, c);
    if (!s.On || F.FTerrain[r][c].Open != 1) return;
    DecorationSprite(*this, kAreaEffectSprite, s.X + 50, s.Y + 50);
  });
}
