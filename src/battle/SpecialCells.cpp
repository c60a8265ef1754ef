// The fixed special cells of particular battle maps: closed areas, escape and teleport
// cells, cells closed to the NPCs' moves, walls and the maze gates. None of them is in
// the map data, so each map's cells are written here in one notation: groups
// "(Y; X list)" where Y is a row or a range a..b and the X list holds columns and
// ranges separated by commas, or single cells "(Y, X)".
#include <cctype>
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/util/Ranges.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

struct TCellBlock {
  int32_t Y0, Y1, X0, X1;
};

struct TMapCells {
  int32_t Map;
  const char* Cells;
};

// "a" or "a..b" at P; advances P.
void ReadRange(const char*& P, int32_t& Low, int32_t& High) {
  while (*P == ' ') ++P;
  char* end = nullptr;
  Low = High = static_cast<int32_t>(std::strtol(P, &end, 10));
  P = end;
  if (P[0] == '.' && P[1] == '.') {
    P += 2;
    High = static_cast<int32_t>(std::strtol(P, &end, 10));
    P = end;
  }
  while (*P == ' ') ++P;
}

std::vector<TCellBlock> ParseCells(const char* Text) {
  std::vector<TCellBlock> blocks;
  for (const char* p = Text; *p != 0;) {
    if (*p != '(') {
      ++p;
      continue;
    }
    ++p;
    int32_t y0 = 0, y1 = 0;
    ReadRange(p, y0, y1);
    const bool single = *p == ',';
    ++p;  // ';' or ','
    while (*p != ')' && *p != 0) {
      int32_t x0 = 0, x1 = 0;
      ReadRange(p, x0, x1);
      blocks.push_back({y0, y1, x0, x1});
      if (*p == ',' && !single) ++p;
      else break;
    }
    while (*p != ')' && *p != 0) ++p;
  }
  return blocks;
}

bool InBlocks(const std::vector<TCellBlock>& Blocks, int32_t Y, int32_t X) {
  for (const TCellBlock& b : Blocks)
    if (Y >= b.Y0 && Y <= b.Y1 && X >= b.X0 && X <= b.X1) return true;
  return false;
}

// One table of maps and their cells, parsed once on first use.
class TCellTable {
 public:
  TCellTable(std::initializer_list<TMapCells> Maps) {
    for (const TMapCells& m : Maps) FMaps.push_back({m.Map, ParseCells(m.Cells)});
  }
  bool Has(int32_t Map, int32_t Y, int32_t X) const {
    for (const auto& m : FMaps)
      if (m.Map == Map) return InBlocks(m.Blocks, Y, X);
    return false;
  }
  bool HasMap(int32_t Map) const {
    for (const auto& m : FMaps)
      if (m.Map == Map) return true;
    return false;
  }

 private:
  struct TEntry {
    int32_t Map;
    std::vector<TCellBlock> Blocks;
  };
  std::vector<TEntry> FMaps;
};

const TCellTable& EscapeCells() {
  static const TCellTable t{
      {1711100, "(50; 38..41) (51; 69..72)"},
      {1711400, "(30; 36..39) (44..47; 33)"},
      {1711700, "(38; 32..35, 59..62)"},
  };
  return t;
}

const TCellTable& GateEscapeCells() {
  static const TCellTable t{
      {1739000, "(15; 16..19)"},
      {1739200, "(30; 41) (31; 42) (32; 43) (33; 44)"},
      {1739400, "(29; 19) (30; 19..20) (31; 20)"},
      {1595100, "(90; 74..81)"},
  };
  return t;
}

const TCellTable& GateTeleportCells() {
  static const TCellTable t{
      {1739000, "(45, 34) (45, 33) (44, 33) (44, 34) (29, 40) (30, 41) (31, 42) (32, 43)"},
      {1739100,
       "(43, 32) (44, 33) (45, 34) (46, 35) (31, 21) (31, 22) (30, 21) (30, 22) (36, 43) (35, 43) (34, 43) "
       "(33, 43)"},
      {1739200, "(21, 14) (22, 14) (21, 15) (22, 15) (43, 32) (44, 33) (45, 34) (46, 35)"},
      {1739300,
       "(31, 21) (31, 22) (30, 21) (30, 22) (18, 27) (17, 27) (17, 26) (16, 26) (28, 39) (29, 40) (30, 41) "
       "(31, 42)"},
      {1739400, "(11, 19) (10, 19) (11, 20) (10, 20) (22, 34) (23, 35) (24, 36) (25, 37)"},
      {1739500,
       "(16, 23) (15, 23) (16, 24) (15, 24) (42, 31) (43, 32) (44, 33) (45, 34) (30, 41) (31, 42) (32, 43) "
       "(33, 44)"},
      {1739600,
       "(35, 43) (34, 43) (35, 44) (34, 44) (38, 27) (39, 28) (40, 29) (41, 30) (15, 23) (15, 24) (14, 23) "
       "(14, 24)"},
  };
  return t;
}

const TCellTable& TeleportCells() {
  static const TCellTable t{
      {1710900, "(28; 25..28) (39..40; 44..45)"},
      {1711000, "(10..11; 24..25) (47..48; 34..35)"},
      {1711100, "(81; 57..60)"},
      {1711200, "(24; 23..26) (42..43; 27..28)"},
      {1711300, "(39..40; 24..25) (63; 47..50)"},
      {1711400, "(40..41; 55..56)"},
      {1711500, "(18; 22..25) (59..60; 52..53)"},
      {1711600, "(34; 45..47) (35; 45) (72..73; 57..58)"},
      {1711700, "(59; 46..49)"},
      {1711800, "(14..15; 23..24) (34..35; 43..44) (38; 27) (39; 28) (40; 29) (41; 30)"},
      {1711900, "(10..11; 19..20) (22; 34) (23; 35) (24; 36) (25; 37) (29; 19) (30; 19..20) (31; 20)"},
      {1712000, "(27; 39) (28; 40) (29; 41) (30; 42) (31; 24) (32; 25) (33; 26) (34; 27)"},
      {1712100, "(17; 22..25) (45..46; 35..36)"},
      {1712200, "(16; 26) (17; 26..27) (18; 27) (28; 39) (29; 40) (30; 21..22, 41) (31; 21..22, 42)"},
      {1712300, "(15..16; 23..24) (30; 41) (31; 42) (32; 43) (33; 44) (42; 31) (43; 32) (44; 33) (45; 34)"},
      {1712400, "(30..31; 21..22) (33..36; 43) (43; 32) (44; 33) (45; 34) (46; 35)"},
      {1712500, "(15; 16..19) (29; 40) (30; 41) (31; 42) (32; 43) (44..45; 33..34)"},
      {1712600, "(18; 30) (19; 31) (20; 32) (21; 33) (35; 25) (36; 26) (37; 27) (38; 28)"},
      {1712700, "(21..22; 14..15) (30; 41) (31; 42) (32; 43) (33; 44) (43; 32) (44; 33) (45; 34) (46; 35)"},
  };
  return t;
}

const TCellTable& TeleportCells2() {
  static const TCellTable t{
      {1733700, "(58; 47..52) (21..28; 17)"},       {1733800, "(52..53; 38..41) (21; 31..37)"},
      {1734200, "(103; 68..72) (23..24; 38..42)"},  {1734300, "(59..60; 43..46) (35..36; 42..44)"},
      {1734400, "(56..57; 38..42) (28..29; 30..33)"}, {1734500, "(39..40; 42..44) (73..77; 91..92)"},
      {1734600, "(77; 58..64) (42; 51..59)"},       {1735700, "(89..90; 56..59) (39; 42..46)"},
      {1735800, "(23; 14..17) (12; 17..22)"},       {1736100, "(105; 63..71) (45; 44..52)"},
      {1736200, "(57..58; 44..48) (45..48; 55..56)"}, {1736300, "(37..40; 31..32) (41..51; 53)"},
  };
  return t;
}

const TCellTable& MazeTeleportCells() {
  static const TCellTable t{
      {17128, "(60..67; 19) (72..75; 98)"},
      {17129, "(15; 16..20) (16..18; 16) (39..43; 28) (46..50; 95)"},
      {17164, "(20..21; 29..31) (37..39; 43)"},
      {17165, "(21; 33) (22; 34) (23; 35) (24; 36) (25; 37) (26; 38) (35..37; 46..47) (45; 34..37) (46; 35..36)"},
      {17166,
       "(18; 30) (19; 31) (20; 32) (21; 33) (22; 34) (23; 35) (24; 36) (34; 24) (35; 25) (36; 26) (37; 27) "
       "(38; 28) (40; 42) (41; 41) (42; 40) (43; 39)"},
      {17167, "(29; 22) (30..31; 21..22) (40..44; 38)"},
      {17168,
       "(10..11; 19..21) (19..20; 12..13) (21; 12..13, 33) (22; 34) (23; 35) (24; 36) (25; 37) (28; 18) "
       "(29; 18..19) (30; 19..20) (31; 20)"},
      {17169, "(15; 16..20) (16..18; 16) (28; 39) (29; 40) (30; 41) (31; 42) (32; 43) (33; 44) (34; 45)"},
      {17170, "(18; 29) (19; 30) (20; 31) (21; 14..15, 32) (22; 14..15, 33) (23; 14..15) (33..37; 42..43)"},
      {17171,
       "(30..31; 21..22, 41) (32; 21..22, 41..42) (33; 42..43) (34..36; 43) (43; 32) (44; 33) (45; 34) "
       "(46; 35) (47; 36)"},
      {17172, "(15..16; 23..25) (42; 31..32) (43; 32..33) (44; 33..34) (45; 34..35)"},
  };
  return t;
}

const TCellTable& NpcClosedCells() {
  static const TCellTable t{
      {430200,
       "(23; 32) (24; 26, 36) (25; 30) (26; 30, 34) (27; 27) (29; 30, 38) (30; 27, 29) (31; 24, 39, 43) "
       "(33; 30) (34; 26, 42) (35; 26, 29, 34) (36; 38) (37; 30) (38; 30, 37) (39; 35) (40; 32) (42; 36)"},
      {460000,
       "(9; 18) (11; 17) (12; 17, 19) (13; 18, 20) (15; 16..17, 20) (16; 21) (17; 24) (18; 17..18, 21, 24) "
       "(19; 24) (20; 18, 23) (21; 17) (22; 20, 24) (23; 17, 23) (24; 22)"},
      {480200,
       "(45; 60) (47; 58) (48; 59) (49; 57) (50; 49, 52, 56) (51; 53, 60) (52; 56, 58) (53; 53) "
       "(54; 52, 60..61) (56; 58..59) (57; 51, 53) (58; 56..57) (59; 50, 55) (60; 53)"},
  };
  return t;
}

const TCellTable& NpcClosedCells2() {
  static const char* const k6455 = "(22; 29) (23..24; 25) (25; 22, 24, 26, 29..30) (26; 21, 27..28) (37; 23)";
  static const TCellTable t{
      {645500, k6455},
      {645600, k6455},
      {819100, "(12; 14, 16..17) (13; 15) (14..15; 17) (16; 16) (17; 17) (18; 16) (19; 13..17)"},
  };
  return t;
}

const TCellTable& WallCells() {
  static const TCellTable t{
      {1733400, "(79..80; 36..87) (81; 36..86)"},
      {1733600, "(20; 38..69) (21; 37..70) (22; 36..71)"},
  };
  return t;
}

// The maze gates: cells always closed, and those closed while each of the two
// keepers of the world map stands.
const TCellTable& MazeAlwaysClosed() {
  static const TCellTable t{
      {17001, "(73..74; 43..45) (19; 43..69) (87; 51..58)"},
      {17002, "(96; 75..82) (16; 47..66)"},
      {17003, "(101; 68..75)"},
      {17128, "(27; 59..63) (37..41; 49..50) (28..41; 76..77)"},
      {17129, "(70..74; 51) (70..75; 73) (88; 54..58)"},
  };
  return t;
}

const TCellTable& MazeFirstKeeper() {
  static const TCellTable t{
      {17002, "(59..60; 47..49) (78..79; 45..47)"},
      {17003, "(59..60; 47..49) (78..79; 47..49)"},
  };
  return t;
}

const TCellTable& MazeSecondKeeper() {
  static const TCellTable t{
      {17002, "(59..60; 80..82) (78..79; 82..84)"},
      {17003, "(59..60; 76..78) (78..79; 77..79)"},
  };
  return t;
}

// The keepers of a maze world map: marks 85 and 86 on 17002, 87 and 88 on 17003.
struct TKeepers {
  int32_t FirstMark, FirstId, SecondMark, SecondId;
};
bool KeepersOf(int32_t WorldMap, TKeepers& K) {
  if (WorldMap == 17002) K = {85, 60329, 86, 60330};
  else if (WorldMap == 17003) K = {87, 60331, 88, 60332};
  else return false;
  return true;
}

int32_t WorldMapNo() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : 0;
}

}  // namespace

bool TDZ_Fight::IsClosedAreaCell(int32_t Y, int32_t X) const {
  // Each map's closed rectangle keeps an open square of two rows of two cells.
  struct TArea {
    int32_t Y0, Y1, X0, X1, OpenY, OpenX;
  };
  TArea a{};
  switch (FMapId) {
    case 9606: a = {81, 88, 100, 106, 82, 101}; break;
    case 9607: a = {82, 88, 99, 107, 82, 100}; break;
    case 9608:
    case 9612:
      if (X == 93 && (Y == 88 || Y == 119)) return true;
      a = {86, 94, 104, 113, 87, 105};
      break;
    case 9609:
    case 9613: a = {81, 88, 99, 106, 82, 100}; break;
    case 9610:
    case 9611: a = {82, 88, 100, 108, 82, 100}; break;
    default: return false;
  }
  if (!Within(Y, a.Y0, a.Y1) || !Within(X, a.X0, a.X1)) return false;
  return !(Within(Y, a.OpenY, a.OpenY + 1) && Within(X, a.OpenX, a.OpenX + 1));
}

bool TDZ_Fight::IsEscapeCell(int32_t Y, int32_t X) const { return EscapeCells().Has(FMapId, Y, X); }
bool TDZ_Fight::IsTeleportCell(int32_t Y, int32_t X) const { return TeleportCells().Has(FMapId, Y, X); }
bool TDZ_Fight::IsTeleportCell2(int32_t Y, int32_t X) const { return TeleportCells2().Has(FMapId, Y, X); }
bool TDZ_Fight::IsMazeTeleportCell(int32_t Y, int32_t X) const {
  return MazeTeleportCells().Has(WorldMapNo(), Y, X);
}
bool TDZ_Fight::IsNpcClosedCell(int32_t Y, int32_t X) const { return NpcClosedCells().Has(FMapId, Y, X); }
bool TDZ_Fight::IsNpcClosedCell2(int32_t Y, int32_t X) const { return NpcClosedCells2().Has(FMapId, Y, X); }
bool TDZ_Fight::IsWallCell(int32_t Y, int32_t X) const { return WallCells().Has(FMapId, Y, X); }
bool TDZ_Fight::HasWallCells() const { return WallCells().HasMap(FMapId); }

// Whether the NPC carrying scene mark Mark stands with id Id and life left.
static bool KeeperStands(const TDZ_Fight& F, int32_t Mark, int32_t Id) {
  const TDZ* scene = wb_DZ;
  if (!scene) return false;
  const int32_t slot = scene->FMarks[static_cast<size_t>(Mark)];
  if (slot < 0 || slot >= TDZ_Fight::kUnits || slot >= F.FNpcCount) return false;
  const Human& u = F.FNpcs[slot];
  return u.Life > 0 && u.CharId == Id;
}

bool TDZ_Fight::IsMazeClosedCell(int32_t Y, int32_t X) const {
  const int32_t world = WorldMapNo();
  if (world == 17339) return Y > 97;
  if (MazeAlwaysClosed().Has(world, Y, X)) return true;
  TKeepers k{};
  if (!KeepersOf(world, k)) return false;
  return (MazeFirstKeeper().Has(world, Y, X) && KeeperStands(*this, k.FirstMark, k.FirstId)) ||
         (MazeSecondKeeper().Has(world, Y, X) && KeeperStands(*this, k.SecondMark, k.SecondId));
}

bool TDZ_Fight::IsMazeRefusedCell(int32_t Y, int32_t X) const {
  const int32_t world = WorldMapNo();
  if (world == 17001) return Y == 87 && Within(X, 51, 58);
  if (world == 17128 || world == 17129) return MazeAlwaysClosed().Has(world, Y, X);
  TKeepers k{};
  if (!KeepersOf(world, k)) return false;
  // The first keeper guards three cells of row 71 only; the second its three and the
  // band beyond row 71 on the side away from the own unit.
  if (Y == 71 && Within(X, 56, 58) && KeeperStands(*this, k.FirstMark, k.FirstId)) return true;
  if (!KeeperStands(*this, k.SecondMark, k.SecondId)) return false;
  if (Y == 71 && Within(X, 70, 72)) return true;
  const int32_t ownY = FPlayers[0].Y;
  if (!Within(X, 57, 77)) return false;
  return ownY > 71 ? Y <= 70 : Y >= 72;
}

bool IsGateCellOfMap(int32_t Y, int32_t X, int32_t Kind, int32_t List) {
  const TDZ_Fight* f = wb_DZ_Fight;
  if (!f || (Kind != 28 && Kind != 29)) return false;
  if (List == 1) return GateTeleportCells().Has(f->FMapId, Y, X);
  if (List == 2) return GateEscapeCells().Has(f->FMapId, Y, X);
  return false;
}
