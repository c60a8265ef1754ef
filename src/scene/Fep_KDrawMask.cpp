// The headquarters walk mask, its fixed floors and entrances, the placement and
// overlap rules of the layout editor and the hit tests that find the modules on a cell.
#include <algorithm>
#include <vector>

#include "engine/util/Ranges.h"
#include "scene/Fep_KDraw.h"
#include "world/FightState.h"

namespace {

// The row comes first in a run: {119, 105, 153} is row 119, columns 105 to 153. Bytes are enough
// only while the listed cells stay below 256, although the grid is 300 wide.
struct TMaskRun {
  uint8_t Row, First, Last;
};
// Both columns come before both rows, unlike SetCellsBlocked, which takes left, top, right,
// bottom. {81, 88, 100, 106} is columns 81 to 88 and rows 100 to 106.
struct TBlock {
  uint8_t Left, Right, Top, Bottom;  // columns Left..Right x rows Top..Bottom
};

// The floor of a named ground: the rows rising from RiseFrom to row 105 end at
// RiseBase + (row - RiseFrom); the rows from 106 to FallTo end at 166 - (row - 106);
// all start at First. The listed runs come on top.
struct TFloor {
  // RiseBase has to fit RiseFrom so that row 105 ends at 166, where the falling part begins. For
  // 9606 this is 148 + (105 - 87) = 166; row 106 also ends at 166 and row 118 at 154.
  uint8_t First, RiseFrom, RiseBase, FallTo;
  std::vector<TMaskRun> Runs;
  std::vector<TBlock> Blocked;
  std::vector<TBlock> Entrance;
  std::vector<TBlock> EntranceBlocked;
};

// The floors are built on the first call and live until the program ends, so the pointer may be
// kept. Some maps share one floor, such as 9608 and 9612, and a change to it alters both. A null
// result means the map uses the plain walk rectangle.
const TFloor* FloorOf(int32_t Map) {
  static const TFloor k9606{74,
                            87,
                            148,
                            118,
                            {{119, 105, 153}, {120, 107, 152}, {121, 109, 151}, {122, 110, 150}},
                            {{81, 88, 100, 106}, {77, 78, 98, 99}, {77, 78, 106, 107}, {92, 92, 92, 92},
                             {94, 94, 92, 92}, {96, 96, 92, 92}},
                            {{68, 73, 99, 101}, {71, 73, 102, 102}},
                            {{68, 69, 101, 101}}};
  static const TFloor k9607{75,
                            96,
                            157,
                            120,
                            {{89, 75, 85}, {90, 75, 112}, {91, 75, 124}, {92, 75, 124}, {93, 75, 140}, {94, 75, 141},
                             {95, 75, 142}},
                            {{75, 108, 119, 119}, {75, 132, 120, 120}, {82, 88, 99, 107}},
                            {{68, 74, 100, 103}, {71, 74, 104, 104}},
                            {{68, 70, 103, 103}}};
  static const TFloor k9608{77,
                            92,
                            153,
                            122,
                            {{88, 86, 94}, {89, 85, 95}, {90, 85, 96}, {91, 85, 97}, {123, 89, 111}, {124, 91, 110},
                             {125, 96, 109}},
                            {{86, 94, 104, 113}, {88, 88, 93, 93}, {119, 119, 93, 93}},
                            {{76, 76, 99, 102}, {75, 75, 99, 102}, {74, 74, 99, 101}, {73, 73, 99, 101},
                             {72, 72, 98, 100}, {71, 71, 98, 100}, {70, 70, 97, 99}, {69, 69, 97, 99},
                             {68, 68, 97, 98}, {67, 67, 96, 97}, {66, 66, 96, 97}, {65, 65, 95, 97}, {64, 64, 94, 96}},
                            {}};
  static const TFloor k9609{77,
                            95,
                            156,
                            116,
                            {{89, 77, 84}, {90, 77, 94}, {91, 77, 98}, {92, 77, 100}, {93, 77, 151}, {94, 77, 153}},
                            {{81, 88, 99, 106}, {85, 88, 97, 98}, {86, 88, 107, 109}, {86, 87, 110, 111},
                             {105, 109, 115, 115}, {105, 110, 116, 116}},
                            {{67, 76, 101, 106}},
                            {}};
  static const TFloor k9610{74,
                            99,
                            160,
                            116,
                            {{89, 74, 83}, {90, 74, 86}, {91, 74, 95}, {92, 74, 128}, {93, 74, 129}, {94, 74, 133},
                             {95, 74, 141}, {96, 74, 157}, {97, 74, 158}, {98, 74, 158}},
                            {{82, 88, 100, 108}},
                            {{70, 73, 101, 104}, {69, 69, 100, 103}},
                            {}};
  switch (Map) {
    case 9606: return &k9606;
    case 9607: return &k9607;
    case 9608: case 9612: return &k9608;
    case 9609: case 9613: return &k9609;
    case 9610: case 9611: return &k9610;
    default: return nullptr;
  }
}

// Fixed buildings the editor cannot move.
bool Fixed(int32_t Model) { return Model == 72 || Model == 73 || Model == 74 || Model == 80 || TFep_KBuildingNPC::IsAltar(Model); }

// A module's cell is its right-hand bottom corner and the footprint runs left and up from there:
// width 3 at column 100 covers columns 98 to 100.
bool Holds(const TFep_Module& M, int32_t Column, int32_t Row) {
  return Within(Column, M.Column - M.Width + 1, M.Column) && Within(Row, M.Row - M.Depth + 1, M.Row);
}

// The edges are inclusive, so rectangles sharing a single column and row meet, while columns
// 98..100 and 101..103 only stand side by side.
bool Meets(int32_t L1, int32_t T1, int32_t R1, int32_t B1, int32_t L2, int32_t T2, int32_t R2, int32_t B2) {
  return L1 <= R2 && L2 <= R1 && T1 <= B2 && T2 <= B1;
}

}  // namespace

// The limit is lower than the floor's reach: on 9606 one can walk as far as column 166, but an
// object's anchor may not go beyond 148.
int32_t TFep_KDraw::ColumnLimit(int32_t Map) {
  switch (Map) {
    case 9606: return 148;
    case 9607: return 152;
    case 9608: case 9612: return 150;
    case 9609: case 9613: return 151;
    case 9610: case 9611: return 146;
    default: return -1;
  }
}

bool TFep_KDraw::MaskMarked(int32_t Column, int32_t Row) const {
  const int32_t limit = ColumnLimit(TFep_KBuildingNPC::CharacterMap());
  // The overlay also marks the columns past the object limit, though they stay walkable in the
  // mask itself.
  return IsBlockedCell(Column, Row) || (limit >= 0 && Column > limit);
}

// Builds the mask in layers, each overriding the one before: all blocked, the floor opened, fixed
// obstacles closed, the entrance opened, the objects' footprints closed, and last the gate
// passages opened. Changing this order changes which cells end up walkable.
void TFep_KDraw::RebuildMask(bool Edit) {
  FillWalkMask(true);
  const int32_t map = TFep_KBuildingNPC::CharacterMap();
  const TFloor* floor = FloorOf(map);
  if (!floor) {
    SetCellsBlocked(FWalkRect.Left, FWalkRect.Top, FWalkRect.Right, FWalkRect.Bottom, false);
    // The altar's ground of these grounds stays out of the editor's reach.
    if (Edit && (map == 9603 || map == 9604)) SetCellsBlocked(30, 62, 33, 65, true);
  } else {
    for (int32_t row = floor->RiseFrom; row <= floor->FallTo; ++row) {
      const int32_t last = row <= 105 ? floor->RiseBase + (row - floor->RiseFrom) : 166 - (row - 106);
      SetCellsBlocked(floor->First, row, last, row, false);
    }
    for (const TMaskRun& r : floor->Runs) SetCellsBlocked(r.First, r.Row, r.Last, r.Row, false);
    for (const TBlock& b : floor->Blocked) SetCellsBlocked(b.Left, b.Top, b.Right, b.Bottom, true);
    // The entrance lies left of the floor's first column and is opened only for normal walking. In
    // the editor and during a fight it stays blocked, which also keeps objects from being placed
    // there.
    if (!Edit && !wb_FightState) {
      for (const TBlock& b : floor->Entrance) SetCellsBlocked(b.Left, b.Top, b.Right, b.Bottom, false);
      // Closes corners of the strip just opened, so it must come second: 9606 opens columns 68 to
      // 73 on rows 99 to 101, then shuts 68 and 69 on row 101.
      for (const TBlock& b : floor->EntranceBlocked) SetCellsBlocked(b.Left, b.Top, b.Right, b.Bottom, true);
    }
  }
  const TFep_KBuildingNPC::TTable* table = &FLayouts->FEdit;
  if (!Edit) {
    const int32_t slot = TFep_KBuildingNPC::CurrentSlot();
    // Without a current slot there are no objects to add, and the mask keeps the bare floor.
    if (slot < 0) return;
    table = &FLayouts->Slot(slot);
  }
  for (const TFep_Module& m : *table)
    if (m.Model != 0 && m.Layer == 1) BlockFootprint(m.Column, m.Row, m.Width, m.Depth);
  // The gates stay passable in front of their doors.
  for (const TFep_Module& m : *table) {
    if (m.Model == 76) SetCellBlocked(m.Column, m.Row - 2, false);
    if (m.Model == 78) SetCellsBlocked(m.Column - 3, m.Row - 2, m.Column, m.Row - 2, false);
  }
}

void TFep_KDraw::RebuildWalkMask() { RebuildMask(false); }
// Both builds fill the same mask, so whichever ran last decides what IsBlockedCell answers.
void TFep_KDraw::RebuildEditWalkMask() { RebuildMask(true); }

// Tests the current model against the editing table itself, so an object placed a moment ago
// counts even if the mask has not been rebuilt.
bool TFep_KDraw::Overlaps(int32_t Column, int32_t Row, uint8_t Kind) const {
  const int32_t l = Column - FModel.Width + 1, t = Row - FModel.Depth + 1;
  bool altar = false;
  for (const TFep_Module& m : FLayouts->FEdit) {
    if (m.Model == 0) continue;
    if (m.Model == 95 || m.Model == 97 || m.Model == 161 || m.Model == 162) altar = true;
    // Kind 7 collides only with layer 0 and the other kinds only with the layers above it, so a
    // kind 7 object may share cells with a standing one.
    const bool counts = Kind == 7 ? m.Layer == 0 : m.Layer != 0;
    if (counts && Meets(l, t, Column, Row, m.Column - m.Width + 1, m.Row - m.Depth + 1, m.Column, m.Row)) return true;
  }
  // The altar's ground is larger than a footprint test would cover, so it is checked as a fixed
  // block. This waits until after the loop, because the altar may be anywhere in the table. Kind 7
  // may still be laid there.
  return Kind != 7 && altar && Meets(l, t, Column, Row, 30, 62, 33, 65);
}

bool TFep_KDraw::CanPlace(int32_t Column, int32_t Row) {
  const int32_t map = TFep_KBuildingNPC::CharacterMap();
  const uint8_t kind = FModel.Placement;
  const int32_t l = Column - FModel.Width + 1, t = Row - FModel.Depth + 1;
  bool ok = true;
  // Below 9606 the whole footprint must lie in the placing rectangle and the walk mask is not
  // asked; kinds 2 and 3 are refused outright. From 9606 on, every cell of the footprint must be
  // open in the mask.
  if (map < 9606) {
    ok = kind != 2 && kind != 3 && l >= FPlaceRect.Left && t >= FPlaceRect.Top && Column <= FPlaceRect.Right &&
         Row <= FPlaceRect.Bottom;
  } else {
    const int32_t limit = ColumnLimit(map);
    if (limit >= 0 && Column > limit) ok = false;
    for (int32_t c = l; ok && c <= Column; ++c)
      for (int32_t r = t; ok && r <= Row; ++r) ok = !IsBlockedCell(c, r);
  }
  FLastCanPlace = ok && !Overlaps(Column, Row, kind);
  return FLastCanPlace;
}

void TFep_KDraw::HitTest(const TFep_KBuildingNPC::TTable& Table, int32_t Column, int32_t Row, bool SkipFixed) {
  FHitList.fill(-1);
  FHitCount = 0;
  for (size_t i = 0; i < Table.size(); ++i) {
    const TFep_Module& m = Table[i];
    if (m.Model == 0 || (SkipFixed && Fixed(m.Model)) || !Holds(m, Column, Row)) continue;
    if (FHitCount < kHitList) FHitList[static_cast<size_t>(FHitCount)] = static_cast<int32_t>(i);
    // Counting goes on after the list is full, so FHitCount can exceed kHitList; a reader must
    // stop at the smaller of the two. Indices are stored in table order and unused places hold -1.
    ++FHitCount;
  }
}

void TFep_KDraw::HitTestEdit(int32_t Column, int32_t Row) { HitTest(FLayouts->FEdit, Column, Row, true); }
// The battle looks in slot 0 and also reports the fixed buildings, which the editor's test leaves
// out.
void TFep_KDraw::HitTestBattle(int32_t Column, int32_t Row) { HitTest(FLayouts->Slot(0), Column, Row, false); }
