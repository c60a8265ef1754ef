// The battle object's small shared operations: directions, unit counts, look-ups by
// id, the visibility and readiness tests, aiming at a siege module, the pause between
// two actions and command 34's name.
//
// Every scan of FUnits runs over all merged units (FPlayerCount + FNpcCount, up to
// 500): a count cut to 250 would leave the units of a large siege past the 250th
// unfound, uncounted and never hit.
#include <algorithm>
#include <cstdlib>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MoveTiming.h"
#include "world/CommandState.h"

namespace {

bool IsPresent(const Human& U) { return U.Used != 0; }

bool IsZoneMap(int32_t Map) { return Map >= 9601 && Map <= 9603; }

}  // namespace

// Directions run from 0 (larger Y) over 2 (larger X) and 4 (smaller Y) to 6 (smaller X), with the
// diagonals on the odd numbers. For a dx of 4, a dy of 1 gives 2, a dy of 2 gives 1 and a dy of 8
// gives 0. Equal points give Default.
int32_t TDZ_Fight::DirectionTo(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Default) {
  // Widened before subtracting, since the difference of two 32-bit values can overflow 32 bits.
  const int64_t dx = static_cast<int64_t>(X2) - X1;
  const int64_t dy = static_cast<int64_t>(Y2) - Y1;
  const int64_t ax = std::llabs(dx), ay = std::llabs(dy);
  // q = |dy| / |dx| compared exactly: 0.25 < q < 2 is the diagonal band, q <= 0.25 the
  // horizontal one (a vertical step is never either).
  const bool diagonal = dx != 0 && 4 * ay > ax && ay < 2 * ax;
  const bool flat = dx != 0 && 4 * ay <= ax;
  if (diagonal) {
    if (dx < 0 && dy > 0) return 7;
    if (dx < 0 && dy < 0) return 5;
    if (dx > 0 && dy > 0) return 1;
    if (dx > 0 && dy < 0) return 3;
  }
  if (dx > 0 && flat) return 2;
  if (dx < 0 && flat) return 6;
  if (dy > 0) return 0;
  if (dy < 0) return 4;
  return Default;
}

int32_t TDZ_Fight::UnitScanCount() const {
  return std::min<int32_t>(static_cast<int32_t>(FPlayerCount) + FNpcCount, 2 * kUnits);
}

// In the kinds listed first the four results are not written at all, so the caller must set them
// beforehand.
void TDZ_Fight::CountLiveBySide(uint16_t& Side1, uint16_t& Side2, uint16_t& Others, uint16_t& OwnHigh) const {
  switch (FBattleKind) {
    case 5: case 7: case 11: case 13: case 15:
      return;
    default:
      break;
  }
  Side1 = Side2 = Others = OwnHigh = 0;
  const uint8_t ownSide = FPlayers[0].Side;
  const int32_t n = UnitScanCount();
  for (int32_t i = 0; i < n; ++i) {
    const Human& u = FUnits[i];
    if (!IsPresent(u) || (u.Watching != 0 && u.Watching != 2)) continue;
    // Until the battle is decided a unit counts as long as it is not down. Afterwards its life
    // decides, and a unit with a life of 1 no longer counts.
    if (FDecided == 0 ? u.Down != 0 : u.Life <= 1) continue;
    if (u.Side == 1)
      ++Side1;
    else if (u.Side == 2)
      ++Side2;
    else if (u.Side >= 3 && u.Side == ownSide)
      ++OwnHigh;
    else if (u.Side >= 3)
      ++Others;
  }
}

// Counts players only, and those that are down or watching as well, unlike CountLiveBySide.
void TDZ_Fight::CountSides() {
  switch (FBattleKind) {
    case 5: case 11: case 13: case 15:
      return;
    default:
      break;
  }
  FSide1Count = FSide2Count = FOtherSideCount = 0;
  const int32_t n = std::min<int32_t>(FPlayerCount, kUnits);
  for (int32_t i = 0; i < n; ++i) {
    const Human& u = FPlayers[i];
    if (!IsPresent(u)) continue;
    if (u.Side == 1)
      ++FSide1Count;
    else if (u.Side == 2)
      ++FSide2Count;
    else if (u.Side > 2)
      ++FOtherSideCount;
  }
}

// The counts are the highest used slot plus one, not the number of units: with slots 0 and 4 in
// use the count is 5. Gaps stay inside the range, which is why the scans test Used for each unit.
void TDZ_Fight::RecountUnits() {
  const auto highest = [](const Human* list) {
    for (int32_t i = kUnits - 1; i >= 0; --i)
      if (IsPresent(list[i])) return i + 1;
    return 0;
  };
  FPlayerCount = static_cast<uint16_t>(highest(FPlayers));
  FNpcCount = static_cast<uint16_t>(highest(FNpcs));
  const int32_t sum = FPlayerCount + FNpcCount;
  if (sum > 0) {
    // Not cut to 250: the scans look at every merged unit.
    FUnitCount = static_cast<uint16_t>(sum);
  } else {
    const bool large = FBattleKind == 5 || FBattleKind == 11 || FBattleKind == 13 || FBattleKind == 15 ||
                       FBattleKind == 28 || (FBattleKind == 12 && IsZoneMap(FMapId));
    // With no unit at all, the three counts take a default size instead of 0, so scans still walk
    // the empty slots.
    FUnitCount = large ? kUnits : 50;
    FPlayerCount = FNpcCount = FUnitCount;
  }
  if (FBattleKind == 29) {
    uint16_t live = 0;
    for (const Human& n : FNpcs)
      if (IsPresent(n) && n.Life > 0) ++live;
    if (TDZ* scene = wb_DZ) scene->FLiveFoes = live;
  }
}

// SetUnitDown clears the gauge, so an own unit that has fallen is not ready.
bool TDZ_Fight::IsActionReady() const { return FPlayers[0].Gauge >= 43; }

int32_t TDZ_Fight::OwnColumn() const { return FPlayers[0].X; }

int32_t TDZ_Fight::OwnInnerPower() const { return FPlayers[0].InnerPower; }

// Returns an index into the merged FUnits, not a slot of FPlayers or FNpcs, or -1. Units that are
// down or watching are passed over.
int32_t TDZ_Fight::FindUnitByCharId(int32_t CharId) const {
  const int32_t n = std::min<int32_t>(FUnitCount, UnitScanCount());
  for (int32_t i = 0; i < n; ++i) {
    const Human& u = FUnits[i];
    if (IsPresent(u) && u.Down == 0 && u.Watching == 0 && u.CharId == CharId) return i;
  }
  return -1;
}

// Unlike FindUnitByCharId, this also finds units that are down or watching. Id 0 is refused, as it
// could match a used unit that has no id yet.
int32_t TDZ_Fight::FindUnitById(int32_t Id) const {
  if (Id == 0) return -1;
  const int32_t n = std::min<int32_t>(FUnitCount, UnitScanCount());
  for (int32_t i = 0; i < n; ++i)
    if (IsPresent(FUnits[i]) && FUnits[i].Id == Id) return i;
  return -1;
}

int32_t TDZ_Fight::FindPlayerById(int32_t Id) const {
  const int32_t n = std::min<int32_t>(FPlayerCount, kUnits);
  for (int32_t i = 0; i < n; ++i)
    if (IsPresent(FPlayers[i]) && FPlayers[i].Id == Id) return i;
  return -1;
}

bool TDZ_Fight::IsUnitVisible(int32_t Slot) const {
  if (Slot < 0 || Slot >= 2 * kUnits) return false;
  const Human& u = FUnits[Slot];
  // Being down outranks everything, even for the own character, which is otherwise visible
  // although hidden. For others, Hidden counts only while Watching is 0.
  if (u.Down == 1) return false;
  if (u.CharId == OwnCharacterId()) return true;
  return !(u.Watching == 0 && u.Hidden == 1);
}

bool TDZ_Fight::IsZoneBattle() const {
  return FBattleKind == 5 || FBattleKind == 11 || FBattleKind == 13 || FBattleKind == 15 || IsZoneMap(FMapId);
}

// The own cell counts as well, so the test covers a square of three by three cells.
bool TDZ_Fight::IsNextToOwnUnit(int32_t Row, int32_t Column) const {
  const Human& own = FPlayers[0];
  return std::abs(Row - own.Y) <= 1 && std::abs(Column - own.X) <= 1;
}

bool TDZ_Fight::AimAtModule(int32_t Row, int32_t Column) {
  const int32_t n = std::clamp<int32_t>(FModuleCount, 0, kModules);
  for (int32_t i = 0; i < n; ++i) {
    const ModuleRd& m = FModules[i];
    if (m.Serial == 0) continue;
    // The anchor is the module's highest row and column; Width runs along the rows and Height
    // along the columns. An AnchorY of 10 with a Width of 3 covers rows 8 to 10.
    if (Row >= m.AnchorY - m.Width + 1 && Row <= m.AnchorY && Column >= m.AnchorX - m.Height + 1 &&
        Column <= m.AnchorX) {
      // The aim goes to the anchor, whichever cell of the module was given. On a miss the old
      // target stays.
      FPlayers[0].TargetY = static_cast<uint8_t>(m.AnchorY);
      FPlayers[0].TargetX = static_cast<uint8_t>(m.AnchorX);
      return true;
    }
  }
  return false;
}

int32_t TDZ_Fight::ActionInterval() {
  const Human& own = FPlayers[0];
  if (own.EffectId != FArmedEffect) return 0;
  const bool knows3004 = RoleKnowsArt3004();
  int32_t g = knows3004 ? GetLightStepFactor(own.ActionLevel) : 10;
  if (IsUnscaledMove(own.EffectId)) g = 0;
  const int32_t d = GetMoveDuration(own.EffectId, g);
  FLastMoveDuration = d;
  // The pause grows with the factor: g = 6 adds 500 / 5 = 100, g = 10 adds 500, and g = 0 adds 45
  // even without the art. The division relies on a factor other than 11.
  return knows3004 || g == 0 ? d + 500 / (11 - g) : d + 500;
}

void TDZ_Fight::SetPeaceCommandName() {
  const TCommandState* panel = wb_CommandState;
  if (!panel) return;
  static const char* const kNames[] = {"和平(L)", "服务(L)", "全体(L)"};
  // A mode above 2 has no name in the table, so the command keeps the one it has.
  if (panel->FPeaceMode <= 2) FCommands[34].Name = kNames[panel->FPeaceMode];
}
