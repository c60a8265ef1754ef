// Deployment of the units on the start cells, the deployment-cell rule of each battle
// kind, the terrain objects strewn between the camps of battle kind 4 and the fixed
// obstacles of a few maps.
#include <algorithm>
#include <array>

#include "battle/BattleCommand.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "net/requests/BattleCommandCodes.h"
#include "platform/SysUtils.h"
#include "world/session/GameEvents.h"

using fight_rules::IsPausedStage;
using fight_rules::OneOf;

namespace {

// The siege modules are placed by their own rules, never here (44008 is a unit).
bool IsModuleNumber(int32_t CharId) {
  return Within(CharId, 44003, 44007) || Within(CharId, 44009, 44999) || Within(CharId, 41391, 41399);
}

// The fixed offsets of the keys of an NPC unit's keyed cell copies (the server takes
// them off with the same offsets).
constexpr int32_t kColumnKeyOffset = battle_codes::kKeyStepX;
constexpr int32_t kRowKeyOffset = battle_codes::kKeyStepY;

// The start values lie off the field; a camp without any start cell keeps them, and Face still
// gets a direction from them.
struct TDeployPoint {
  int32_t X = -100, Y = -100;
};

// The row comes first: {20, 51} is row 20, column 51.
struct TCellYX {
  uint8_t Y, X;
};

constexpr TCellYX kKind13Blocks[] = {
    {20, 51}, {20, 66}, {26, 69}, {27, 57}, {30, 51}, {30, 54}, {33, 72}, {33, 78}, {36, 54}, {36, 77},
    {39, 55}, {40, 52}, {41, 76}, {43, 51}, {43, 80}, {48, 49}, {48, 58}, {51, 54}, {51, 57}, {51, 83},
    {53, 49}, {58, 58}, {58, 72}, {59, 83}, {62, 54}, {67, 57}, {68, 55}, {71, 83}, {73, 51}, {73, 52},
    {75, 57}, {75, 82}, {75, 84}, {77, 84}, {83, 45}, {85, 72}, {88, 48}, {88, 55}, {90, 69}};
constexpr TCellYX kKind20Blocks[] = {
    {28, 55}, {29, 60}, {31, 55}, {32, 70}, {33, 51}, {42, 65}, {42, 66}, {43, 54}, {43, 56}, {46, 54},
    {49, 54}, {49, 80}, {51, 80}, {53, 53}, {53, 80}, {55, 80}, {58, 52}, {61, 63}, {61, 64}, {61, 65},
    {61, 66}, {61, 67}, {65, 49}, {65, 50}, {65, 51}, {65, 76}, {66, 72}, {74, 74}, {75, 62}, {77, 55},
    {77, 68}, {79, 60}, {80, 54}, {80, 74}, {82, 53}, {90, 73}};
constexpr TCellYX kKind14Blocks[] = {{23, 57}, {24, 53}, {27, 49}, {27, 61}, {30, 62}, {30, 76}, {38, 64}, {39, 54},
                                     {40, 66}, {46, 75}, {48, 65}, {51, 66}, {53, 51}, {53, 72}, {60, 50}, {63, 68},
                                     {67, 51}, {78, 66}, {81, 53}, {81, 63}, {83, 71}, {84, 51}, {88, 78}};

// One deployment's working values: the camps' start positions (the pixel of the last
// start cell of each met in the scan), their capacities and the start cells passed.
struct TDeployment {
  TDZ_Fight& F;
  TDeployPoint Start[3];
  // Indexed by side, with 0 for cells of no camp. PlacePlayer divides by these numbers, so none
  // may be 0 by the time units are placed.
  int32_t Capacity[3] = {1, 0, 0};
  int32_t Placed[3] = {0, 0, 0};

  // A unit of camp 1 faces from camp 2's start toward camp 1's, any other the other
  // way; kind 3 asks whether the unit is on the own unit's side instead.
  void Face(Human& U) const {
    // Needs the start positions of both camps, so CountStartCells must have run before any unit is
    // faced.
    const bool first = F.FBattleKind == 3 ? U.Side == F.FPlayers[0].Side : U.Side == 1;
    const TDeployPoint& from = first ? Start[2] : Start[1];
    const TDeployPoint& to = first ? Start[1] : Start[2];
    U.Facing = static_cast<uint8_t>(TDZ_Fight::DirectionTo(from.X, from.Y, to.X, to.Y, U.Facing));
  }

  void SetPixels(Human& U, int32_t Y, int32_t X) const {
    // Without a cell the unit keeps its old pixels. Otherwise drawn and actual position are set
    // alike, up and left of the cell's pixel: a cell at (500, 300) gives (419, 209).
    const CellRd* c = F.Cell(Y, X);
    if (!c) return;
    U.DrawX = U.PixelX = c->PixelX - 81;
    U.DrawY = U.PixelY = c->PixelY - 91;
  }

  // The own unit onto (Y, X): its old cell kept, its pixels, its placement report.
  void MoveOwn(int32_t Y, int32_t X) {
    // The old cell must be saved before the new one is written. Nothing is sent from here: the
    // callers send action 227 once the unit is marked as placed.
    Human& o = F.FPlayers[0];
    o.PrevY = o.Y;
    o.PrevX = o.X;
    o.Y = static_cast<uint8_t>(Y);
    o.X = static_cast<uint8_t>(X);
    SetPixels(o, Y, X);
  }

  // The kinds whose camps have a fixed capacity in place of one counted from the start cells.
  bool IsZoneKind() const {
    return OneOf(F.FBattleKind, {5, 11, 13, 15}) || (F.FBattleKind == 12 && Within(F.FMapId, 9601, 9603));
  }
  void CountStartCells();
  void PlaceKind3();
  void PlaceOnStartCells();
  bool PlacePlayer(int32_t Y, int32_t X, uint8_t Side);
  bool PlaceNpc(int32_t Y, int32_t X, uint8_t Side);
  void ShiftIntoField(Human& U);
  bool NeighbourHasSide(int32_t Y, int32_t X, uint8_t Side) const;
};

void TDeployment::CountStartCells() {
  int32_t count[3] = {0, 0, 0};
  for (int32_t y = 0; y <= F.FGridLast; ++y)
    for (int32_t x = 0; x <= F.FGridLast; ++x) {
      const TerrainRd& t = F.FTerrain[y][x];
      if (t.Open == 0 || !F.IsDeploymentCell(y, x) || (t.DeploySide != 1 && t.DeploySide != 2)) continue;
      const CellRd* c = F.Cell(y, x);
      // Each start cell overwrites the one before, so the last one in row order remains as the
      // camp's start.
      Start[t.DeploySide] = {c->PixelX, c->PixelY};
      ++count[t.DeploySide];
    }
  // Both camps get the smaller count: with 12 and 9 start cells each has a capacity of 9.
  Capacity[1] = Capacity[2] = std::min(count[1], count[2]);
  if (IsZoneKind()) {
    Capacity[1] = 10;
    Capacity[2] = 20;
  }
  // A capacity of 0 would make the remainder in PlacePlayer a division by zero.
  for (int32_t& c : Capacity)
    if (c == 0) c = 1;
}

// Kind 3: the NPC units stand on the cells that name them, in the order they were
// made; the own unit takes the first cell of its side.
void TDeployment::PlaceKind3() {
  Human& o = F.FPlayers[0];
  const bool sideOneMap = Within(F.FMapId, 5601, 5603);
  // Counts the naming cells met so far, so the third such cell belongs to FNpcs[2]. It goes on
  // counting past kUnits, but those cells place no unit.
  int32_t j = 0;
  for (int32_t y = 0; y <= F.FGridLast; ++y)
    for (int32_t x = 0; x <= F.FGridLast; ++x) {
      if (F.Cell(y, x)->NpcNumber != 0) {
        if (j < TDZ_Fight::kUnits) {
          Human& u = F.FNpcs[j];
          // In a paused stage the units keep the cells and presence they have and are only marked
          // as placed and faced.
          if (!IsPausedStage(F.FStage)) {
            F.SetNpcCell(u, y, x);
            F.AddUnitPresence(1, y, x, u.Side, u.Footprint);
            SetPixels(u, y, x);
          }
          u.Placed = 1;
          Face(u);
        }
        ++j;
      }
      const uint8_t side = F.FTerrain[y][x].DeploySide;
      // The Placed test makes the first fitting cell final. On the maps 5601 to 5603 a cell of
      // side 1 also serves an own unit of another side.
      if (o.Placed == 0 && (side == o.Side || (sideOneMap && side == 1))) {
        MoveOwn(y, x);
        F.AddUnitPresence(1, y, x, o.Side, 0);
        o.Placed = 1;
        Face(o);
        F.ScrollViewTo(o.PixelX, o.PixelY);
        SendBattleAction(227, 0, 0);
      }
    }
}

// Gives the cell to at most one player. Only the own unit is moved onto it; the other players keep
// the cell they already hold, and their presence is counted there.
bool TDeployment::PlacePlayer(int32_t Y, int32_t X, uint8_t Side) {
  const bool shipKinds = F.FBattleKind == 7 || F.FBattleKind == 8;
  for (int32_t k = 0; k < std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits); ++k) {
    Human& p = F.FPlayers[k];
    if (p.Used == 0 || p.Placed != 0) continue;
    // Sides above 2 must be folded onto a camp before they index the arrays: onto camp 2 in kinds
    // 7 and 8, onto camp 1 in the others.
    const int32_t g = p.Side > 2 ? (shipKinds ? 2 : 1) : p.Side;
    // A unit waits for the start cell of its list number: with capacity 9, number 11 takes the
    // cell where Placed is 2, the camp's third. Once Placed reaches 8, each unit still waiting may
    // take a cell.
    if (Side != g || !(p.ListIndex % Capacity[g] == Placed[g] || Placed[g] >= Capacity[g] - 1)) continue;
    if (k == 0) MoveOwn(Y, X);
    p.Placed = 1;
    if (!IsPausedStage(F.FStage)) F.AddUnitPresence(0, p.Y, p.X, p.Side, 0);
    Face(p);
    if (k == 0) SendBattleAction(227, 0, 0);
    return true;
  }
  return false;
}

bool TDeployment::NeighbourHasSide(int32_t Y, int32_t X, uint8_t Side) const {
  // Reads one row and column beyond the cell on each side. PlaceNpc turns away row 0 and column 0
  // before it asks, so no index falls below 0.
  for (int32_t dy = -1; dy <= 1; ++dy)
    for (int32_t dx = -1; dx <= 1; ++dx)
      if ((dy != 0 || dx != 0) && F.FTerrain[Y + dy][X + dx].DeploySide == Side) return true;
  return false;
}

// The foes of kinds 4, 9 and 10 stand a few cells into the field, spread by the
// shared random table so that every client of the battle puts them alike.
void TDeployment::ShiftIntoField(Human& U) {
  // The table position comes from the start cell and the unit's number alone, cut to a byte, so it
  // does not depend on the order in which units are placed.
  const auto r = static_cast<int32_t>(F.RandomFromTable(static_cast<uint8_t>(U.Y + U.CharId % 256 + U.X), 4));
  // Shifts the group across the front by its size: 3 foes move by 2, 7 stay in line, and 9 move
  // back by 1.
  const int32_t h = (7 - static_cast<int32_t>(F.FNpcTotal)) / 2;
  int32_t y = U.Y, x = U.X;
  if (F.FBattleKind == 8) {
    // Aboard a large ship (kinds 3 to 6) the foes stand a few cells further off; the
    // large NPC ships keep their fixed start cells.
    TOwnShipAsked asked;
    // The ship kind is read from the event itself right after the call, so a handler must answer
    // before RaiseGameEvent returns.
    RaiseGameEvent(asked);
    const uint8_t ship = asked.WindowKind;
    if (ship < 3 || ship > 6 || (U.CharId >= 50001 && U.CharId <= 50005)) return;
    // Only the column changes here: from column 30 with r at 2 the unit goes to 24.
    x -= r + 4;
    if (!Within(x, 0, F.FGridLast)) {
      WriteErrorLog(Format("deployment: NPC %d would move off the grid to (%d, %d)", U.CharId, y, x));
      return;
    }
    F.SetNpcCell(U, y, x);
    return;
  }
  // With axis 1 the way into the field runs along the rows, with axis 0 along the columns; any
  // other value leaves the unit on its start cell.
  if (F.FFrontAxis == 1) {
    y += r + 3;
    x += h;
  } else if (F.FFrontAxis == 0) {
    y += h;
    x += r + 3;
  } else {
    return;
  }
  if (!Within(y, 0, F.FGridLast) || !Within(x, 0, F.FGridLast)) {
    // Off the grid the unit keeps its start cell.
    WriteErrorLog(Format("deployment: NPC %d would move off the grid to (%d, %d)", U.CharId, y, x));
    return;
  }
  F.SetNpcCell(U, y, x);
}

bool TDeployment::PlaceNpc(int32_t Y, int32_t X, uint8_t Side) {
  // This bound must come before the neighbour test, which reads the cells around (Y, X).
  if (!Within(Y, 1, 149) || !Within(X, 1, 149)) return false;
  const uint8_t kind = F.FBattleKind;
  for (int32_t k = 0; k < std::min<int32_t>(F.FNpcCount, TDZ_Fight::kUnits); ++k) {
    Human& u = F.FNpcs[k];
    if (u.Used == 0 || u.Placed != 0 || u.Side > 254 || IsModuleNumber(u.CharId)) continue;
    // Kind 1 also accepts a cell that merely touches one of the unit's side.
    if (u.Side != Side && !(kind == 1 && NeighbourHasSide(Y, X, u.Side))) continue;
    // A cell that already counts 99 of this side takes no more of them; the search goes on with
    // the next unit.
    if (F.Cell(Y, X)->SidePresence[u.Side] > 98) continue;
    const bool paused = IsPausedStage(F.FStage);
    if (!paused) {
      F.SetNpcCell(u, Y, X);
      if (kind == 8) F.PlaceLargeNpc(k);
    }
    // Only units of another side than the own one are shifted. The shift starts from the cell set
    // just above, and the pixels and the presence below must follow it, because they use the final
    // cell.
    if (F.FStartMode != 1 && OneOf(kind, {4, 8, 9, 10}) && F.FSubMode != 3 && u.Side != F.FPlayers[0].Side && !paused)
      ShiftIntoField(u);
    SetPixels(u, u.Y, u.X);
    u.Placed = 1;
    if (u.Life > 0 && !paused) F.AddUnitPresence(0, u.Y, u.X, u.Side, 0);
    Face(u);
    return true;
  }
  return false;
}

// Walks the grid row by row and offers each start cell to one player and one NPC unit. Units left
// without a cell are dealt with after the walk.
void TDeployment::PlaceOnStartCells() {
  for (int32_t y = 0; y <= F.FGridLast; ++y)
    for (int32_t x = 0; x <= F.FGridLast; ++x) {
      if (F.FTerrain[y][x].Open == 0 || !F.IsDeploymentCell(y, x)) continue;
      const uint8_t side = F.FTerrain[y][x].DeploySide;
      // A higher side would index past the three places of Capacity and Placed.
      if (side > 2) {
        WriteErrorLog(Format("deployment: cell (%d, %d) has side %d", y, x, side));
        continue;
      }
      PlacePlayer(y, x, side);
      PlaceNpc(y, x, side);
      // Counts the start cells passed, filled or not, and only after both offers, so the first
      // cell of a camp is number 0 in PlacePlayer.
      if ((side == 1 || side == 2) && Placed[side] < Capacity[side]) ++Placed[side];
    }
  const uint8_t kind = F.FBattleKind;
  Human& o = F.FPlayers[0];
  const bool fixedStart = OneOf(kind, {5, 7, 22}) || (kind == 12 && Within(F.FMapId, 9601, 9603));
  // Row 0 and column 0 together mean that the own unit still has no cell. The place is then found
  // from the two camps' start positions.
  if (fixedStart && F.FStage != 6 && o.Watching == 0 && o.Y == 0 && o.X == 0)
    F.PlaceOwnUnit(Start[1].X, Start[1].Y, Start[2].X, Start[2].Y);
  // Players who only watch are taken off the field to (0, 0), with their last cell kept as the
  // previous one.
  for (int32_t k = 0; k < std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits); ++k) {
    Human& p = F.FPlayers[k];
    if (p.Watching == 0) continue;
    p.PrevY = p.Y;
    p.PrevX = p.X;
    p.Y = p.X = 0;
  }
  // In these kinds an NPC unit that found no cell drops out of the battle. With a total of 8 and 6
  // units left the total becomes 6; it is lowered here but never raised.
  const bool prunes = OneOf(kind, {1, 6, 7, 12, 31, 32}) || Within(kind, 17, 26);
  if (IsPausedStage(F.FStage) || !prunes || F.FStartMode == 1) return;
  int32_t remaining = 0;
  for (int32_t k = 0; k < std::min<int32_t>(F.FNpcCount, TDZ_Fight::kUnits); ++k) {
    Human& u = F.FNpcs[k];
    if (u.Used != 0 && u.Placed == 0) u.Used = 0;
    if (u.Used != 0) ++remaining;
  }
  if (remaining < F.FNpcTotal) F.FNpcTotal = static_cast<uint8_t>(remaining);
}

}  // namespace

// The plain cell and its keyed copies must change together, so an NPC unit's move should go
// through here rather than write Y and X alone.
void TDZ_Fight::SetNpcCell(Human& Unit, int32_t Y, int32_t X) const {
  Unit.Y = static_cast<uint8_t>(Y);
  Unit.X = static_cast<uint8_t>(X);
  KeyNpcCell(Unit, Y, X);
}

void TDZ_Fight::KeyNpcCell(Human& Unit, int32_t Y, int32_t X) const {
  // The sum is taken in 64 bits so that a large id cannot overflow it.
  const int64_t base = static_cast<int64_t>(OwnCharacterId()) + FRandIndex;
  // The second remainder brings a negative sum into 0 to 49 as well: -7 becomes 43. The keys
  // depend on FRandIndex, so a copy can be read back only with the index it was made with.
  // Applying the same key again restores the cell: 20 with key 13 gives 25, and 25 with 13 gives
  // 20.
  const auto key = [base](int32_t Offset) { return static_cast<uint8_t>(((base + Offset) % 50 + 50) % 50); };
  Unit.XKeyed = static_cast<uint8_t>(static_cast<uint8_t>(X) ^ key(kColumnKeyOffset));
  Unit.YKeyed = static_cast<uint8_t>(static_cast<uint8_t>(Y) ^ key(kRowKeyOffset));
}

void TDZ_Fight::DeployUnits() {
  TDeployment d{*this, {}};
  // Must come first: the placing that follows reads the start positions and capacities found here.
  d.CountStartCells();
  if (FBattleKind == 3) d.PlaceKind3();
  if (OneOf(FBattleKind, {1, 12, 17, 18, 22, 32}) || Within(FBattleKind, 4, 10)) d.PlaceOnStartCells();
  Human& o = FPlayers[0];
  // The fixed facings are set after the placing, which would otherwise turn the units toward the
  // other camp.
  if (FBattleKind == 15) o.Facing = 7;
  if (FBattleKind == 13 && !Within(FMapId, 9601, 9603)) {
    o.Facing = 5;
    o.AnimFrame = 0;
    for (int32_t k = 0; k < std::min<int32_t>(FNpcCount, kUnits); ++k) {
      Human& u = FNpcs[k];
      if (u.Used == 0 || u.Placed != 0) continue;
      if (u.CharId == 58130) u.Facing = 1;
      if (u.CharId == 58128 || u.CharId == 58129) u.Facing = 3;
      if (u.CharId == 58128 || u.CharId == 58129 || u.CharId == 58130) u.AnimFrame = 0;
    }
  }
  // Both calls come last, since the placing can move the own unit and take NPC units out of use.
  RecountUnits();
  MarkMoveRange();
}

bool TDZ_Fight::IsDeploymentCell(int32_t Y, int32_t X) const {
  const uint8_t kind = FBattleKind;
  if (OneOf(kind, {1, 3, 6, 7, 8, 10, 12, 14, 29, 31, 32}) || Within(kind, 17, 27)) return true;
  if (kind == 4 && FSubMode == 3) return true;
  if ((kind == 4 || kind == 9) && FSubMode != 3) {
    // The two lines lie just outside the band 19 to 29 in which PlaceTerrainObjects strews its
    // objects.
    if (FFrontAxis == 0) return X == 17 || X == 31;
    if (FFrontAxis == 1) return Y == 17 || Y == 31;
    return false;
  }
  if (OneOf(kind, {5, 11, 13, 15})) return Y == 20 || Y == 93;
  return false;
}

void TDZ_Fight::SetCellObject(uint8_t Type, uint8_t Variant, int32_t Y, int32_t X) {
  if (Type == 0 || !Within(Y, 0, kGridMax) || !Within(X, 0, kGridMax)) return;
  TerrainRd& t = FTerrain[Y][X];
  // A start cell never takes an object, so no unit begins on an obstacle set here.
  if (t.DeploySide != 0) return;
  CellRd& c = *Cell(Y, X);
  c.ObjectType = Type;
  c.ObjectParam = Variant;
  if (Type == 1) t.StepCost = 2;
  // 99 is also the cost BlockFixedCells gives to its obstacles. Types outside both tests leave the
  // cell's step cost as it was.
  if (Within(Type, 2, 7) || Type == 9) t.StepCost = 99;
}

void TDZ_Fight::PlaceTerrainObjects() {
  if (FSubMode == 3 || FFrontAxis > 1) return;
  // Positions into the shared table are bytes: 3Y + X past 255 wraps.
  const auto draw = [this](int32_t N, uint8_t M) { return RandomFromTable(static_cast<uint8_t>(N), M); };
  for (int32_t y = 0; y <= FGridLast; ++y)
    for (int32_t x = 0; x <= FGridLast; ++x) {
      // The band runs from camp to camp and the cross along the front, so one set of rules serves
      // both axes.
      const int32_t band = FFrontAxis == 1 ? y : x;
      const int32_t cross = FFrontAxis == 1 ? x : y;
      if (FTerrain[y][x].Open == 0 || !Within(band, 19, 29) || y < 2 || x < 2) continue;
      if (draw(3 * y + x, 6) != 0) continue;
      if (!OneOf(cross, {19, 20, 21, 28})) continue;
      // On row or column 28 only every fourth cell stays: (28, 19) sums to 47 and passes, while
      // (28, 20) sums to 48 and is skipped.
      if ((y == 28 || x == 28) && (y + x) % 4 != 3) continue;
      // One draw picks the type: 1 to 8 gives type 1, 9 to 11 type 3, 12 and 13 type 9, and the
      // rest type 2. Types 9 and 2 also ask for certain cross lines, so such a draw may leave the
      // cell empty.
      const int32_t r = draw(2 * y + x, 20) + 1;
      if (r <= 8) {
        SetCellObject(1, draw(2 * y + x, 4), y, x);
      } else if (r <= 11) {
        SetCellObject(3, draw(3 * y + x, 4), y, x);
      } else if (r <= 13) {
        if (cross == 20 || cross == 21) SetCellObject(9, draw(4 * y + x, 4), y, x);
      } else {
        const bool line = FSubMode == 2 ? cross == 20 && band % 2 == 0 : cross == 19 || cross == 20;
        if (line) SetCellObject(2, draw(5 * y + x, 4), y, x);
      }
    }
}

void TDZ_Fight::BlockFixedCells() {
  // Only the step cost changes; the cell gets no object. Listed cells beyond the grid's last row
  // or column are passed over, so a smaller grid can use the same list.
  const auto block = [this](const auto& Cells) {
    for (const TCellYX& c : Cells)
      if (c.Y <= FGridLast && c.X <= FGridLast) FTerrain[c.Y][c.X].StepCost = 99;
  };
  if (FBattleKind == 13 && Within(FMapId, 9601, 9605)) block(kKind13Blocks);
  if (FBattleKind == 20) block(kKind20Blocks);
  if (FBattleKind == 14 && FMapId == 1713400) block(kKind14Blocks);
}
