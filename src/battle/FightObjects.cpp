// The multi-cell objects of battle kind 8 (towers, walls, gates of the ship battles):
// their footprints on the grid, the cell-to-object look-up, the hover and attack
// flags, the nearest enemy object of the automatic fighting; and the large ships,
// whose bodies are drawn on many cells: which cells belong to a body by the ship's
// pose and slot, their start cells and their step goals.
#include <algorithm>
#include <cstdlib>

#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "platform/Random.h"
#include "world/DZCells.h"

namespace {

bool IsShipNumber(int32_t CharId) { return CharId >= 50001 && CharId <= 50003; }

// The corner is the last row and column of the footprint, which reaches back toward lower numbers.
// Corner row 33 with extent 2 holds rows 32 and 33, and an extent of 0 holds no cell.
bool InFootprint(const ObjectRd& O, int32_t Row, int32_t Column) {
  return Row > O.CornerY - O.ExtentY && Row <= O.CornerY && Column > O.CornerX - O.ExtentX && Column <= O.CornerX;
}

// One rectangle of a ship's body, relative to the ship's cell, with the poses (a bit
// per pose) and, for 50002, the slots (a bit per slot) it holds for.
struct TBodyRect {
  // Both ends of each range belong to the rectangle, and negative offsets lie at lower rows and
  // columns than the ship's own cell.
  int8_t Dy1, Dy2, Dx1, Dx2;
  uint8_t Poses;
  uint16_t Slots;
};

constexpr uint8_t kAnyPose = 0xFF;
// Pose p becomes bit p, so poses 2, 3 and 4 give 4 + 8 + 16 = 28. The byte has room for poses 0 to
// 7.
constexpr uint8_t Poses(std::initializer_list<int> P) {
  uint8_t m = 0;
  for (int p : P) m = static_cast<uint8_t>(m | (1u << p));
  return m;
}
// The same scheme in 16 bits, for slots 0 to 15.
constexpr uint16_t Slots(std::initializer_list<int> S) {
  uint16_t m = 0;
  for (int s : S) m = static_cast<uint16_t>(m | (1u << s));
  return m;
}
constexpr uint8_t kPose2Up = Poses({2, 3, 4, 5, 6, 7});
constexpr uint8_t kPose3Up = Poses({3, 4, 5, 6, 7});
constexpr uint16_t kAllSlots = 0xFFFF;
constexpr uint16_t kEvenRow = Slots({2, 4, 6, 7});
constexpr uint16_t kOddRow = Slots({3, 5, 8});

// A body is the union of its rectangles, which may overlap. This ship has rectangles for poses 2,
// 3 and 4 alone, so in another pose it holds no cell.
constexpr TBodyRect kShip1[] = {
    {-20, -14, -11, -8, Poses({2, 3, 4}), kAllSlots}, {-21, -17, -12, -10, Poses({2}), kAllSlots},
    {-18, -17, -7, -7, Poses({2}), kAllSlots},        {-18, -16, -7, -6, Poses({3}), kAllSlots},
    {-15, -14, -6, -5, Poses({3}), kAllSlots},
};
constexpr TBodyRect kShip3[] = {
    {-17, -14, -15, -12, kAnyPose, kAllSlots},         {-18, -14, -7, -5, Poses({0, 1}), kAllSlots},
    {-18, -17, -13, -12, Poses({0, 1}), kAllSlots},    {-17, -16, -11, -10, Poses({3}), kAllSlots},
    {-16, -15, -10, -9, Poses({3}), kAllSlots},        {-16, -14, -6, -3, Poses({4, 5, 6}), kAllSlots},
};
// Here the slot decides as well as the pose. Slots 9 to 15 appear in no rectangle, so a 50002 in
// one of them has an empty body.
constexpr TBodyRect kShip2[] = {
    {8, 8, 5, 9, kAnyPose, Slots({0})},
    {-14, -14, -12, -10, kPose2Up, Slots({1})},
    {-17, -15, -15, -13, Poses({0}), kEvenRow},
    {-16, -14, -14, -12, Poses({0}), kEvenRow},
    {-15, -14, -11, -11, Poses({0}), kEvenRow},
    {-14, -14, -10, -10, Poses({0}), kEvenRow},
    {-18, -16, -13, -11, Poses({3}), kEvenRow},
    {-17, -14, -12, -9, Poses({3}), kEvenRow},
    {-16, -15, -8, -7, Poses({3}), kEvenRow},
    {8, 8, 2, 3, kPose3Up, kOddRow},
    {9, 10, 3, 4, kPose3Up, kOddRow},
    {10, 11, 4, 5, kPose3Up, kOddRow},
    {12, 13, 5, 6, kPose3Up, kOddRow},
};

template <size_t N>
bool InBody(const TBodyRect (&Rects)[N], int32_t Dy, int32_t Dx, uint8_t Pose, int32_t Slot) {
  // The bounds keep the shifts below within the masks. They hold for all three ships, so even a
  // ship with kAllSlots has no body from slot 16 on.
  if (Pose > 7 || Slot < 0 || Slot > 15) return false;
  for (const TBodyRect& r : Rects) {
    // A rectangle that fits the offsets but not the pose or slot does not end the search, as a
    // later one may still match. Offsets 9, 3 in slot 3 belong to 50002 in pose 3, but not in pose
    // 2.
    if (Dy < r.Dy1 || Dy > r.Dy2 || Dx < r.Dx1 || Dx > r.Dx2) continue;
    if ((r.Poses >> Pose & 1) != 0 && (r.Slots >> Slot & 1) != 0) return true;
  }
  return false;
}

}  // namespace

// Columns come before rows in the arguments. Row 33, column 31 with 3 columns and 2 rows covers
// rows 32 to 33 and columns 29 to 31.
void TDZ_Fight::SetObjectFootprint(int32_t Index, int32_t Row, int32_t Column, int32_t Columns, int32_t Rows) {
  if (Index < 0 || Index >= kObjects) return;
  ObjectRd& o = FObjects[Index];
  o.CornerY = Row;
  o.CornerX = Column;
  o.ExtentY = Rows;
  o.ExtentX = Columns;
  // An object in state 2 still gets its corner and extents, but puts no step cost on the terrain.
  if (o.State == 2) return;
  // Cells beyond the grid's edge are passed over, so a footprint may hang over it.
  for (int32_t r = Row - Rows + 1; r <= Row; ++r)
    for (int32_t c = Column - Columns + 1; c <= Column; ++c)
      if (r >= 0 && c >= 0 && r <= kGridMax && c <= kGridMax) FTerrain[r][c].StepCost = 99;
}

int32_t TDZ_Fight::FindObjectAt(int32_t Row, int32_t Column) const {
  if (FBattleKind != 8) return -1;
  // The search runs from the highest index down, so where footprints overlap the later object is
  // the one found.
  for (int32_t i = std::min<int32_t>(FObjectCount, kObjects) - 1; i >= 0; --i)
    if (FObjects[i].Present != 0 && InFootprint(FObjects[i], Row, Column)) return i;
  return -1;
}

void TDZ_Fight::UpdateObjectHover() {
  if (FBattleKind != 8) return;
  const int32_t count = std::min<int32_t>(FObjectCount, kObjects);
  for (int32_t i = 0; i < count; ++i) {
    ObjectRd& o = FObjects[i];
    // Writing 0 as well as 1 clears the previous hover in the same pass. Unlike FindObjectAt, this
    // can flag several overlapping objects at once.
    if (o.Present != 0) o.Hovered = InFootprint(o, FCursorY, FCursorX) ? 1 : 0;
  }
}

namespace {

// The attack and area flags share one rule: with a strike command selected and no
// action under way, the enemy object on a marked cell is flagged; otherwise all clear.
void MarkObjectFlag(TDZ_Fight& F, int32_t Row, int32_t Column, uint8_t ObjectRd::*Flag, uint8_t CellRd::*Mark) {
  // The two member pointers choose which flag is written and which cell mark allows it, so both
  // callers below share this code.
  if (F.FBattleKind != 8) return;
  const uint8_t command = F.FCmdState.Selection[0];
  const int32_t count = std::min<int32_t>(F.FObjectCount, TDZ_Fight::kObjects);
  if ((command != 2 && command != 3 && command != 27) || F.FPlayers[0].Action != 0) {
    for (int32_t i = 0; i < count; ++i) F.FObjects[i].*Flag = 0;
    return;
  }
  // An unmarked cell returns without clearing anything. Flags set for earlier cells stay, and
  // calls over many cells add up.
  const CellRd* c = F.Cell(Row, Column);
  if (!c || c->*Mark == 0) return;
  const int32_t k = F.FindObjectAt(Row, Column);
  if (k >= 0 && F.FObjects[k].Side != F.FPlayers[0].Side) F.FObjects[k].*Flag = 1;
}

}  // namespace

void TDZ_Fight::MarkObjectAttack(int32_t Row, int32_t Column) {
  MarkObjectFlag(*this, Row, Column, &ObjectRd::AttackHover, &CellRd::AttackMark);
}

void TDZ_Fight::MarkObjectArea(int32_t Row, int32_t Column) {
  MarkObjectFlag(*this, Row, Column, &ObjectRd::AreaHover, &CellRd::AreaMark);
}

void TDZ_Fight::ClearObjectArea() {
  if (FBattleKind != 8) return;
  // The loop covers the whole array and not just the first FObjectCount entries, so flags left
  // beyond the count go too.
  for (ObjectRd& o : FObjects) o.AreaHover = 0;
}

void TDZ_Fight::CopyObjectMarks() {
  if (FBattleKind != 8) return;
  const int32_t count = std::clamp<int32_t>(FObjectCount, 0, kObjects);
  // All entries of the grid are written; one without a present object is reset to its default, so
  // no old mark lingers.
  for (int32_t i = 0; i < TBattleGrid::kMultiCellObjects; ++i) {
    TMultiCellMark& mark = FGrid.Objects[static_cast<size_t>(i)];
    const ObjectRd* o = i < count && FObjects[i].Present != 0 ? &FObjects[i] : nullptr;
    mark = o ? TMultiCellMark{o->State, o->AttackHover, o->AreaHover} : TMultiCellMark{};
  }
}

int32_t TDZ_Fight::NearestEnemyObject(int32_t Slot, int32_t& Dist) {
  if (FBattleKind != 8 || Slot < 0 || Slot >= kUnits) return -1;
  Human& u = FNpcs[Slot];
  // AiParams[0] is the starting limit of the search: objects farther away are never chosen.
  int32_t best = u.AiParams[0], choice = -1;
  const int32_t count = std::min<int32_t>(FObjectCount, kObjects);
  for (int32_t i = 0; i < count; ++i) {
    const ObjectRd& o = FObjects[i];
    if (o.Present == 0 || o.State == 2 || o.Side == u.Side) continue;
    const int32_t d = GridDistance(u.Y, u.X, o.CornerY, o.CornerX);
    // An equal distance replaces the choice, so of two objects at distance 7 the later one wins.
    // The distance is taken to the corner cell, not to the nearest cell of the footprint.
    if (best >= d) {
      best = d;
      choice = i;
    }
  }
  const bool onObject = u.TargetMode == 4 && u.TargetUnit >= 0 && u.TargetUnit < kObjects;
  // With nothing in range the unit usually holds on to its old object, unless Random(9) gives 0.
  // Dist is then still the limit from AiParams[0], not the distance to that object.
  if (choice == -1 && onObject && FObjects[u.TargetUnit].Present != 0 && FObjects[u.TargetUnit].State != 2 &&
      Random(9) > 0)
    choice = u.TargetUnit;
  // A target in state 2 is dropped, and this call returns -1 even if the loop found another
  // object. The next call starts without the old target.
  if (onObject && FObjects[u.TargetUnit].State == 2) {
    u.TargetUnit = -1;
    choice = -1;
  }
  Dist = best;
  // Dist is already written when this returns -1, whereas the early return at the top leaves it
  // untouched. On success TargetMode is set here, but storing the index in TargetUnit is left to
  // the caller.
  if (u.AiParams[8] == 0 || u.AiParams[10] < Dist || choice == -1) return -1;
  u.TargetMode = 4;
  return choice;
}

bool TDZ_Fight::ShipBodyHolds(int32_t Slot, int32_t Row, int32_t Column) const {
  if (Slot < 0 || Slot >= kUnits) return false;
  const Human& u = FNpcs[Slot];
  // For any other unit the answer is true whatever the cell, so a caller has to narrow the cells
  // itself, as IsOnShipBody does with AreaMark.
  if (!IsShipNumber(u.CharId)) return true;
  // The tables work with offsets from the ship's cell. A 50001 at 60, 60 in pose 3 holds cell 43,
  // 51, since the offsets -17 and -9 fall in its first rectangle.
  const int32_t dy = Row - u.Y, dx = Column - u.X;
  if (u.CharId == 50001) return InBody(kShip1, dy, dx, u.Pose, Slot);
  if (u.CharId == 50003) return InBody(kShip3, dy, dx, u.Pose, Slot);
  return InBody(kShip2, dy, dx, u.Pose, Slot);
}

bool TDZ_Fight::IsOnShipBody(int32_t Slot, int32_t Row, int32_t Column) const {
  if (FBattleKind != 8 || Row > FGridLast || Column > FGridLast) return false;
  const CellRd* c = Cell(Row, Column);
  return c && c->AreaMark != 0 && ShipBodyHolds(Slot, Row, Column);
}

bool TDZ_Fight::IsInFortressBody(int32_t Slot, int32_t Row, int32_t Column) const {
  if (Slot < 0 || Slot >= kUnits) return false;
  const Human& n = FNpcs[Slot];
  if (FBattleKind != 8 || n.CharId != 50002 || (Slot != 0 && Slot != 3)) return false;
  // Both ends count, so a FootprintA of 2 covers three rows, from the unit's own row downward.
  return Row >= n.Y && Row <= n.Y + n.FootprintA && Column >= n.X && Column <= n.X + n.FootprintB;
}

void TDZ_Fight::PlaceLargeNpc(int32_t Slot) {
  if (FBattleKind != 8 || Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  const bool map2 = FMapId == 990200, map3 = FMapId == 990300;
  if (!map2 && !map3) return;
  // A row still at -1 after the choices means that there is no start cell, and the unit is left
  // where it is. This happens to a 50002 in a slot above 8.
  int32_t row = -1, column = -1;
  if (u.CharId == 50001 || u.CharId == 50003) {
    row = map2 ? 68 : 53;
    column = Slot + (map2 ? 49 : 50);
  } else if (u.CharId == 50002 && Slot <= 8) {
    if (Slot == 0) {
      row = map2 ? 35 : 27;
      column = map2 ? 37 : 34;
    } else if (Slot == 1) {
      row = map2 ? 68 : 53;
      column = map2 ? 52 : 48;
    } else if (Slot == 3 || Slot == 5 || Slot == 8) {
      row = map2 ? 35 : 27;
      // The slot spreads the ships along the row: slot 5 starts at row 35, column 45 on map 990200
      // and at row 27, column 39 on 990300.
      column = Slot + (map2 ? 40 : 34);
    } else {
      row = map2 ? 68 : 53;
      column = Slot + (map2 ? 49 : 46);
    }
  }
  if (row >= 0) SetNpcCell(u, row, column);
}

void TDZ_Fight::ShipStepGoal(int32_t Slot, int32_t& Row, int32_t& Column) {
  if (FBattleKind != 8 || Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  if (!IsShipNumber(u.CharId)) return;
  // The goal stays in the ship's own row, so ships move sideways only. Column keeps the caller's
  // value when there is no valid target.
  Row = u.Y;
  // FUnits is indexed here up to twice kUnits, while objects have their own limit, so the target
  // mode must be known before the index is used.
  const bool onUnit = (u.TargetMode == 1 || u.TargetMode == 2) && u.TargetUnit >= 0 && u.TargetUnit < 2 * kUnits;
  const bool onObject = u.TargetMode == 4 && u.TargetUnit >= 0 && u.TargetUnit < kObjects;
  const int32_t unitX = onUnit ? FUnits[u.TargetUnit].X : 0;
  const int32_t objectX = onObject ? FObjects[u.TargetUnit].CornerX : 0;
  const int32_t ahead = u.CharId == 50003 ? 3 : 8;
  // The goal lies to the higher-column side of the target: with a unit at column 20, a 50003 heads
  // for 23 and a 50001 for 28. A 50002 in row 37 fits neither branch and keeps Column.
  if (u.CharId != 50002 || u.Y >= 38) {
    if (onUnit) Column = unitX + ahead;
    if (onObject) Column = objectX + ahead;
  } else if (u.Y < 37) {
    // The bound keeps the goal on the grid: a unit at column 8 gives 0, while 7 would give -1.
    if (onUnit && unitX > 7) Column = unitX - 8;
    // The object's own column plays the part of the unit's in the gate, and the goal
    // stays on the grid.
    if (onObject && objectX + 8 <= FGridLast) Column = objectX + 8;
  }
  // The cell is set on a copy to obtain the keyed goal. Just the two keyed values come back, so
  // the ship itself does not jump to the goal.
  Human keyed = u;
  SetNpcCell(keyed, Row, Column);
  u.YKeyed = keyed.YKeyed;
  u.XKeyed = keyed.XKeyed;
}

namespace {

// The footprint of a type 101..107 object on maps 990000..990200: anchor row and
// column, rows and columns; a row or column of -1 keeps the anchor's.
struct TFootprint {
  // The anchor is the footprint's last row and column, as it is passed on to SetObjectFootprint.
  int16_t Row, Column;
  uint8_t Rows, Columns;
};
// SetUpObjects recognizes this entry by its 0 rows, and the object then gets no footprint.
constexpr TFootprint kNone{-2, -2, 0, 0};
constexpr TFootprint kFootprints[3][7] = {
    {{33, 31, 2, 3}, {33, 36, 1, 3}, {34, 41, 2, 2}, {23, 31, 1, 3}, {23, 36, 1, 3}, {23, 39, 2, 2}, {20, 32, 3, 2}},
    {kNone, kNone, kNone, {25, 29, 1, 3}, {25, 34, 1, 3}, {25, 37, 2, 2}, {-1, -1, 3, 2}},
    {{44, 44, 2, 3}, {44, 49, 2, 3}, {45, 54, 2, 3}, {54, 44, 1, 3}, {54, 48, 1, 3}, {54, 52, 2, 2}, {-1, -1, 3, 2}},
};

// Types not named here, among them 101 to 106, share code 50024.
uint16_t ObjectCode(int32_t Type) {
  if (Type == 107) return 50021;
  if (Type == 203 || Type == 205) return 50022;
  if (Type == 201) return 50023;
  return 50024;
}

}  // namespace

void TDZ_Fight::SetUpObjects(const std::vector<TObjectPlacement>& Objects) {
  // Placements beyond kObjects are dropped. Skipped types still count, so an object's index stays
  // equal to that of its placement.
  FObjectCount = static_cast<int32_t>(std::min<size_t>(Objects.size(), kObjects));
  for (int32_t i = 0; i < FObjectCount; ++i) {
    const TObjectPlacement& p = Objects[static_cast<size_t>(i)];
    if (p.Type < 100 || p.Type > 299) continue;
    ObjectRd& o = FObjects[i];
    o.Present = 1;
    // This picks the point of the picture that decides the cell. A type 107 picture 100 wide and
    // 100 high uses 40, 57, and a type 201 picture of that size uses 50, 77.
    o.PixelX = p.Type == 201 ? p.Width / 2 : p.Type == 107 ? p.Width / 2 - 10 : (p.Width - 12) / 2;
    o.PixelY = p.Height - (p.Type == 201 ? 23 : p.Type == 205 ? 35 : p.Type == 107 ? 43 : 15);
    int32_t row = 0, column = 0;
    TDZCells::PixelToCell(row, column, p.X + o.PixelX, p.Y + o.PixelY, FViewX, FViewY, FMapWidth, FMapHeight);
    o.Kind = p.Type;
    o.Code = ObjectCode(p.Type);
    // The index is part of the id, so two objects with the same code differ: index 2 with code
    // 50021 gives 200,250,021.
    o.Id = 200'000'000 + 100'000 * i + o.Code;
    o.DefIndex = NpcIndexMap[o.Code];
    // Types from 200 up take the single cell under their picture's point; the footprint table is
    // for the lower types.
    if (p.Type >= 200) {
      SetObjectFootprint(i, row, column, 1, 1);
      continue;
    }
    const int32_t map = FMapId == 990000 ? 0 : FMapId == 990100 ? 1 : FMapId == 990200 ? 2 : -1;
    // On another map, or with a type above 107, the object stays present but gets no footprint.
    if (map < 0 || p.Type > 107) continue;
    const TFootprint& f = kFootprints[map][p.Type - 101];
    if (f.Rows == 0) continue;
    int32_t r = f.Row < 0 ? row : f.Row;
    // On map 990000 a type 107 object has two possible rows: 20 from the table, or 40 when its
    // picture's point lies in row 27 or beyond.
    if (map == 0 && p.Type == 107 && row >= 27) r = 40;
    SetObjectFootprint(i, r, f.Column < 0 ? column : f.Column, f.Columns, f.Rows);
  }
}
