// Formations on the battle grid. A formation art: the unit that opens it marks the
// cells of the art's 5 x 5 shape around itself (turned by its facing), and the units of
// its side that stand on those cells with a fitting weapon and art count as members;
// once enough of them stand, all are in formation. A stance (1..4) raises a counter
// on five cells around the unit that holds it and lowers it when the unit leaves.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "battle/BattleCommand.h"
#include "battle/DZ_Fight.h"
#include "battle/FightEndRequests.h"
#include "engine/util/Ranges.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

// One formation art: its row number in the shapes, its two weapon types and school.
struct TFormationArt {
  // Equals the art's id times 100 plus 1, the form UseFormation builds: art 1019 gives 101901.
  // Dividing by 100 gives the id back, and dividing that by 100 gives the school, 10.
  int32_t Value;
  // Row of kShapes, so it has to stay within 0..9; FormationPattern indexes with it unchecked.
  int32_t N;
  // These are types as KindOfType takes them and also indexes into a unit's FormationValues. Equal
  // types mean that one weapon kind alone fits the art.
  int32_t TypeA, TypeB;
  int32_t School;
};
constexpr TFormationArt kArts[] = {
    {101901, 1, 3, 3, 10},  {111301, 2, 2, 11, 11}, {230601, 3, 2, 11, 23},
    {261501, 4, 4, 11, 26}, {190701, 5, 2, 2, 19},  {121201, 6, 2, 11, 12},
    {361101, 7, 11, 11, 36}, {212301, 8, 2, 2, 21}, {223301, 9, 11, 11, 22},
};
// Type 10 has no weapon kind and shape row 0 is empty, so an unknown art covers no cell.
constexpr TFormationArt kNoArt{0, 0, 10, 10, 0};

// An unknown value yields kNoArt, so callers can read the fields without a test. The reference
// points to a static table entry and stays valid.
const TFormationArt& ArtOf(int32_t Value) {
  for (const TFormationArt& a : kArts)
    if (a.Value == Value) return a;
  return kNoArt;
}

// The shapes by art row 1..9 (row 0: the empty shape), rows r0..r4 of columns c0..c4.
constexpr const char* kShapes[10][5] = {
    {"00000", "00000", "00000", "00000", "00000"}, {"00000", "01010", "00100", "00000", "00000"},
    {"00000", "00000", "10101", "01010", "10001"}, {"00100", "10001", "00100", "10001", "00100"},
    {"00000", "01010", "10101", "01010", "00000"}, {"00000", "00000", "00100", "01010", "10001"},
    {"00000", "00000", "00100", "01010", "00100"}, {"00000", "00000", "00100", "01010", "00000"},
    {"00000", "00000", "00100", "01010", "00000"}, {"00000", "01010", "00100", "01010", "00000"},
};

// The stances' five cells as (dx, dy) around the unit.
constexpr int32_t kStanceCells[4][5][2] = {
    {{0, 0}, {-2, 0}, {-1, -1}, {1, 1}, {2, 2}},
    {{0, 0}, {-2, 0}, {-1, -1}, {1, -1}, {2, 0}},
    {{0, 0}, {-2, -2}, {-1, -1}, {1, 1}, {1, 2}},
    {{0, 0}, {-1, 1}, {-1, 2}, {1, -1}, {1, -2}},
};
// A stance cell that lay off the grid is kept as this, so that leaving skips it.
constexpr uint8_t kNoStanceCell = 255;

// The hundreds carry the stance: 412701 / 100 - 4126 is 1, and 413001 gives 4.
constexpr int32_t kFirstStance = 412701, kLastStance = 413001;

// Weapon type (of the formation table) to weapon kind (-1: none fits), and back.
int32_t KindOfType(int32_t Type) {
  switch (Type) {
    case 2: return 12;
    case 3: return 15;
    case 4: return 13;
    case 11: return 0;
    default: return -1;
  }
}

// A weapon outside the table gives 0, an index that is still valid in FormationValues.
// MarkFormationArea keeps that entry at 0 for the own unit, so such a weapon finds no art there.
int32_t TypeOfKind(int32_t Kind) {
  switch (Kind) {
    case 0: return 11;
    case 12: return 2;
    case 13: return 4;
    case 15: return 3;
    default: return 0;
  }
}

bool IsStrikeSelected(const TDZ_Fight& F) {
  const uint8_t c = F.FCmdState.Selection[0];
  return c == 3 || c == 27;
}

// The weapon a player unit's map figure holds; false without a figure.
bool FigureWeapon(const Human& U, uint16_t& Item) {
  // Item is written only when a figure exists. A figure with nothing at that place gives Item 0
  // and still returns true.
  const Twb_ManManager* men = wb_ManManager;
  Twb_Man* man = men ? men->GetByIndex(U.CharIndex) : nullptr;
  if (!man) return false;
  const Twb_Man::TLook* look = man->EquipLookOf(6);
  Item = look ? look->Item : 0;
  return true;
}

// The types go back to 10, as in kNoArt, because 0 to 4 and 11 could be taken for entries of
// FormationValues that are in use.
void ClearCell(CellRd& C) {
  C.FormationMark = 0;
  C.FormationSide = 0;
  C.FormationArt = 0;
  C.FormationNeed = 0;
  C.FormationSchool = 0;
  C.FormationTypeA = C.FormationTypeB = 10;
}

// The two FormationValues entries of the formation of the unit's cell go.
void ClearCellValues(TDZ_Fight& F, Human& U) {
  // The types are read from the cell the unit stands on now, so this finds them only while the
  // cell still carries its formation.
  const CellRd* c = F.Cell(U.Y, U.X);
  if (!c) return;
  for (const uint8_t t : {c->FormationTypeA, c->FormationTypeB})
    if (t < std::size(U.FormationValues)) U.FormationValues[t] = 0;
}

}  // namespace

int32_t TDZ_Fight::FormationSchool(int32_t FormationArt) { return ArtOf(FormationArt).School; }
int32_t TDZ_Fight::FormationTypeA(int32_t FormationArt) { return ArtOf(FormationArt).TypeA; }
int32_t TDZ_Fight::FormationTypeB(int32_t FormationArt) { return ArtOf(FormationArt).TypeB; }

// Tells whether a cell belongs to the shape of the unit's art, by turning the cell's offset back
// into the unturned table. With art 101901, facing 0 and the unit at (10, 10), cell (11, 9) has o
// = 3 and t = 1, which reads row 1, column 3 of shape 1: a '1'.
int32_t TDZ_Fight::FormationPattern(int32_t Row, int32_t Column, int32_t Slot) const {
  if (Slot < 0 || Slot >= kUnits) return 0;
  const Human& u = FPlayers[Slot];
  if (std::abs(Row - u.Y) + std::abs(Column - u.X) > 4 || !Within(Row, u.Y - 2, u.Y + 2) || !Within(Column, u.X - 2, u.X + 2))
    return 0;
  const int32_t n = ArtOf(u.FormationArt).N;
  // The range test above keeps both offsets in 0..4, with the unit itself at (2, 2), so the turned
  // indexes stay inside the table too.
  const int32_t o = Row - u.Y + 2, t = Column - u.X + 2;
  int32_t r = 0, c = 0;
  switch (u.Facing) {
    case 0: case 1: r = t; c = o; break;
    case 2: case 3: r = 4 - o; c = t; break;
    case 4: case 5: r = 4 - t; c = 4 - o; break;
    case 6: case 7: r = o; c = t; break;
    default: return 0;
  }
  return kShapes[n][r][c] == '1' ? 1 : 0;
}

// Does one of two things for one cell: claims it for the unit's formation, or gives it back when
// the unit has no art or its shape does not cover the cell.
void TDZ_Fight::MarkFormationCell(int32_t Row, int32_t Column, int32_t Unit) {
  if (!Within(Row, 0, kGridMax) || !Within(Column, 0, kGridMax) || Unit < 0 || Unit >= kUnits) return;
  const Human& u = FPlayers[Unit];
  if (FTerrain[Row][Column].Open == 0 || u.Used == 0 || u.Down != 0) return;
  // FCells is indexed one higher than FTerrain in both directions.
  CellRd& cell = FCells[Row + 1][Column + 1];
  if (u.FormationArt == 0 || FormationPattern(Row, Column, Unit) == 0) {
    // A cell that already carries the same art is kept even outside this unit's shape, and a cell
    // of another side is left alone. Only the own side's other marks are cleared.
    if (u.FormationArt != 0 && u.FormationArt == cell.FormationArt) return;
    if (cell.FormationSide != u.Side) return;
    ClearCell(cell);
    return;
  }
  const uint8_t object = cell.ObjectType;
  // Any existing mark counts as a conflict, including one of the same side and art. The cell stays
  // as it was and the failure is left in FPlaceFailed.
  if (cell.FormationMark != 0 || (cell.MoveDist >= 99 && (Within(object, 2, 7) || object == 9))) {
    FPlaceFailed = 1;
    return;
  }
  const TFormationArt& art = ArtOf(u.FormationArt);
  cell.FormationMark = 1;
  cell.FormationSide = u.Side;
  cell.FormationArt = u.FormationArt;
  cell.FormationNeed = static_cast<uint8_t>(FormationCellsNeeded(u.FormationArt));
  cell.FormationSchool = static_cast<uint16_t>(art.School);
  cell.FormationTypeA = static_cast<uint8_t>(art.TypeA);
  cell.FormationTypeB = static_cast<uint8_t>(art.TypeB);
  FFormationLock = 1;
}

// Recounts the members of each side and then sets InFormation for all units. The count must be
// finished before the second loop, since a unit's state depends on its whole side.
void TDZ_Fight::MarkFormationArea() {
  Human& own = FPlayers[0];
  const Twb_Role* role = wb_Role1;
  own.FormationValues[0] = 0;
  if (role) {
    // The slot numbers are the weapon types of the art table, so TypeOfKind's result indexes the
    // copied entries directly.
    for (const size_t s : {2, 3, 4}) own.FormationValues[s] = static_cast<int16_t>(role->FArtSlots[s]);
    const uint16_t art11 = role->FArtSlots[11];
    // Art 3800 stands in for one of school 23: 2307 / 100 is 23, while 3800 / 100 would be 38 and
    // fail the school test below.
    own.FormationValues[11] = static_cast<int16_t>(art11 == 3800 ? 2307 : art11);
    own.FormationSkill = role->FArtSlots[10] * 100 + 1;
  }
  std::array<uint16_t, 256> members{};
  const int32_t count = std::min<int32_t>(FPlayerCount, kUnits);
  // Two standing units on one cell disqualify each other, so a cell yields at most one member.
  const auto standsAlone = [&](int32_t J) {
    for (int32_t i = 0; i < count; ++i)
      if (i != J && FPlayers[i].Used != 0 && FPlayers[i].Down == 0 && FPlayers[i].Y == FPlayers[J].Y &&
          FPlayers[i].X == FPlayers[J].X)
        return false;
    return true;
  };
  for (int32_t j = 0; j < count; ++j) {
    const Human& u = FPlayers[j];
    if (u.Used == 0 || u.Down != 0) continue;
    const CellRd* cell = Cell(u.Y, u.X);
    if (!cell || cell->FormationMark == 0 || cell->FormationSide != u.Side || cell->FormationArt != u.FormationSkill)
      continue;
    uint16_t figureWeapon = 0;
    if (!FigureWeapon(u, figureWeapon)) continue;
    const int32_t type = TypeOfKind(WeaponKindOf(figureWeapon));
    // For the own unit the weapon kind comes from the role's equipment, while the type that picks
    // its art still comes from the figure.
    const uint16_t held = j == 0 ? (role ? role->FEquip[5].Item : 0) : figureWeapon;
    const int32_t kind = WeaponKindOf(held);
    const int32_t value = u.FormationValues[type];
    // The art the unit has for its weapon must be of the cell's school: art 1019 fits school 10,
    // since 1019 / 100 is 10.
    if (value == 0 || value / 100 != cell->FormationSchool || !standsAlone(j)) continue;
    if (kind != KindOfType(cell->FormationTypeA) && kind != KindOfType(cell->FormationTypeB)) continue;
    ++members[u.Side];
  }
  // Kept before the loop overwrites it, so that the messages below go out only on a change.
  const uint8_t wasIn = own.InFormation;
  for (int32_t j = 0; j < count; ++j) {
    Human& u = FPlayers[j];
    // A side of 255 has no counter.
    if (u.Side == 255) continue;
    u.FormationMembers = static_cast<uint8_t>(std::min<uint16_t>(members[u.Side], 255));
    const CellRd* cell = Cell(u.Y, u.X);
    // The need must be met exactly. A need of 0 is tested first, or a side without members would
    // match an unmarked cell.
    u.InFormation = cell && cell->FormationNeed != 0 && cell->FormationSide == u.Side &&
                            cell->FormationNeed == u.FormationMembers
                        ? 1
                        : 0;
  }
  if (wasIn == 0 && own.InFormation != 0 && own.FormationArt != 0) SendBattleAction(232, 1, 0);
  if (wasIn != 0 && own.InFormation == 0) {
    SendBattleAction(232, 0, 0);
    if (own.Action == 0 && IsStrikeSelected(*this) && IsActionReady()) ResetCommandState();
  }
}

// Dissolves the formation for the unit's whole side. The unit's art is cleared before its area is
// marked again, because MarkFormationCell gives cells back only for a unit without an art or for
// cells outside its shape.
void TDZ_Fight::WithdrawFormation(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FPlayers[Slot];
  u.FormationArt = 0;
  u.FormationMembers = 0;
  u.FormationSkill = 0;
  ClearCellValues(*this, u);
  u.InFormation = 0;
  FPlaceFailed = FFormationLock = 0;
  MarkActionArea(4, Slot);
  const int32_t count = std::min<int32_t>(FPlayerCount, kUnits);
  for (int32_t i = 0; i < count; ++i) {
    Human& p = FPlayers[i];
    if (p.Side != u.Side) continue;
    p.FormationMembers = 0;
    p.FormationSkill = 0;
    ClearCellValues(*this, p);
    p.InFormation = 0;
    if (i == 0) SendBattleAction(232, 0, 0);
  }
  const Human& own = FPlayers[0];
  if (u.Side == own.Side && own.Action == 0 && IsStrikeSelected(*this) && IsActionReady()) ResetCommandState();
}

// Raises stance K on its five cells and stores them in the unit, so that LeaveFormation lowers the
// same cells after a move. Stance 2 at x 10, y 10 takes (10, 10), (8, 10), (9, 9), (11, 9) and
// (12, 10). Entering again without leaving would overwrite the stored cells and leave their
// counters raised.
void TDZ_Fight::EnterFormation(int32_t Slot, int32_t K) {
  if (Slot < 0 || Slot >= kUnits || K < 1 || K > 4) return;
  Human& u = FPlayers[Slot];
  for (size_t i = 0; i < 5; ++i) {
    const int32_t x = u.X + kStanceCells[K - 1][i][0], y = u.Y + kStanceCells[K - 1][i][1];
    uint8_t* entry = u.FormationCells[i];
    std::fill(entry, entry + 6, uint8_t{0});
    if (!Within(x, 0, kGridMax) || !Within(y, 0, kGridMax)) {
      entry[0] = entry[1] = kNoStanceCell;
      continue;
    }
    ++FCells[y + 1][x + 1].StanceCount[K - 1];
    entry[0] = static_cast<uint8_t>(x);
    entry[1] = static_cast<uint8_t>(y);
  }
}

void TDZ_Fight::LeaveFormation(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FPlayers[Slot];
  // The state is zeroed below, so a second call ends here and lowers nothing twice.
  if (!Within(u.FormationState, kFirstStance, kLastStance)) return;
  const int32_t k = u.FormationState / 100 - 4126;
  u.FormationState = 0;
  u.FormationB1 = u.FormationB2 = u.FormationMade = 0;
  for (auto& entry : u.FormationCells) {
    if (Within(k, 1, 4) && entry[0] <= kGridMax && entry[1] <= kGridMax) {
      int32_t& count = FCells[entry[1] + 1][entry[0] + 1].StanceCount[k - 1];
      if (count > 0) --count;
    }
    std::fill(entry, entry + 6, uint8_t{0});
  }
}

void TDZ_Fight::UseFormation() {
  Human& o = FPlayers[0];
  const TableStructure& command = FCommands[16];
  // Entry 16 at most is read, however large the count.
  const int32_t a = command.Entries[std::min<int32_t>(command.EntryCount, 16)].ArtId;
  const int32_t value = a * 100 + 1;
  if (Within(a, 4127, 4130)) {
    if (o.FormationArt != 0) {
      o.FormationArt = 0;
      SendBattleAction(236, 0, 0);
    }
    // Choosing the stance already held ends it, and the action is not finished in that case.
    if (o.FormationState == value) {
      SendStanceMessage(0);
      return;
    }
    if (o.FormationState != 0) SendStanceMessage(0);
    SendStanceMessage(value);
    FinishAction(true);
    return;
  }
  if (o.FormationState != 0) SendStanceMessage(0);
  SendBattleAction(231, 0, 0);
  // Changing arts first announces the unit with no art, then with the new one. Choosing the same
  // art again skips the first message.
  if (o.FormationArt != 0 && o.FormationArt != value) {
    o.FormationArt = 0;
    SendBattleAction(236, 0, 0);
  }
  o.FormationArt = value;
  SendBattleAction(236, 0, 0);
  FinishAction(true);
}

void TDZ_Fight::CancelFormation() {
  Human& o = FPlayers[0];
  if (o.FormationArt == 0) return;
  o.FormationArt = 0;
  // Marked without an art, the own unit's square gives its side's cells back.
  MarkActionArea(4, 0);
  SendBattleAction(236, 0, 0);
}

// While in formation, an art of the formation's school is replaced by the formation's own: in
// 101901, art 1005 becomes 1019 because both belong to school 10. Other arts keep their id, and
// EffectId gets the times 100 plus 1 form either way.
void TDZ_Fight::ApplyFormationArt(int32_t Art) {
  Human& o = FPlayers[0];
  if (o.InFormation == 0) return;
  const CellRd* cell = Cell(o.Y, o.X);
  const int32_t c = cell ? cell->FormationArt : 0;
  const int32_t school = FormationSchool(c);
  int32_t art = Art;
  if (school == Art / 100 || (Art == 3800 && school == 23)) art = c / 100;
  o.EffectId = art * 100 + 1;
  o.ActionLevel = wb_Role1 ? wb_Role1->GetSkillLevel(static_cast<uint16_t>(art)) : 0;
}
