// Units that fall, join and leave the battle: the fall of a unit, a foe's arrival that
// cancels an unreported end, the down marks of the small map, the guard's link to its
// owner, and the screen position and deployment cell the joining units take.
#include <algorithm>
#include <iterator>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/util/Ranges.h"
#include "world/Role.h"

namespace {

// Experience above which a fallen foe is remembered by name for later arrivals.
constexpr uint64_t kRememberFoesAbove = 500;

bool IsEscort(int32_t Number) { return Within(Number, 39035, 39037) || Number == 42102; }

}  // namespace

// Takes a unit out of the battle once its life has run out; List 1 is FPlayers, List 2 is FNpcs.
// The Down test makes the fall happen once: a second call returns early, so the presence is not
// removed twice and FLiveFoes does not drop twice for one unit.
void TDZ_Fight::SetUnitDown(int32_t Slot, uint8_t List) {
  if (!InFightSlots(Slot) || (List != 1 && List != 2)) return;
  Human& u = List == 1 ? FPlayers[Slot] : FNpcs[Slot];
  if (u.Used == 0 || u.Life > 0 || u.Down != 0) return;
  const auto stop = [](Human& U) {
    U.Life = 0;
    U.Down = 1;
    U.Action = U.Gauge = U.TargetY = U.TargetX = U.HurtTicks = U.HealTicks = U.AttackMode = 0;
  };
  if (List == 1) {
    if (u.FormationArt != 0) WithdrawFormation(Slot);
    if (u.Side == FPlayers[0].Side) LeaveFormation(Slot);
    stop(u);
    u.HoldsTally = u.LeaveFlag = 0;
    u.RepeatFrame = 0;
    u.RepeatNumber = u.ExtraNumber = 0;
    u.ExtraFrame = 0;
    u.KindRole = 0;
    if (Slot == 0) FCmdState.Selection[0] = FCmdState.Level = FCmdState.Enabled = 0;
    // stop leaves Y, X and Side as they were, so the presence comes off the very cell the unit
    // fell on.
    RemoveUnitPresence(1, u.Y, u.X, u.Side, 0);
    // The guard only loses its life here. Its own fall still needs a call with List 2 and its
    // slot, which then passes the Life test above.
    if (InFightSlots(u.GuardSlot) && FNpcs[u.GuardSlot].CharId == battle_npcs::kGuard) FNpcs[u.GuardSlot].Life = 0;
    FRosterChanged = 1;
  } else {
    stop(u);
    u.TargetUnit = -1;
    if ((FBattleKind == 14 && FMapId == 1736603) || FBattleKind == 29) u.BodyUnit = 2;
    // The live count stops at zero. RecountUnits sets it afresh from the foes that still have
    // life.
    if (FBattleKind == 29)
      if (TDZ* scene = wb_DZ; scene && scene->FLiveFoes > 0) --scene->FLiveFoes;
    if (Within(u.CharId, 50001, 50005)) FShake = 0;
    std::fill(std::begin(u.Status), std::end(u.Status), int16_t{0});
    RemoveUnitPresence(1, u.Y, u.X, u.Side, u.Footprint);
    const Twb_Role* role = wb_Role1;
    // Only an ownerless foe of another side is remembered, and only above the limit: experience of
    // exactly 500 is not enough. Each such fall overwrites the number and name of the one before.
    if (u.Side != FPlayers[0].Side && u.OwnerId == 0 && role && role->GetCombatExperience() > kRememberFoesAbove) {
      FAddNpc.NpcNumber = static_cast<uint16_t>(u.CharId);
      FAddNpc.Name = u.Name.Str();
    }
    const bool zoneKind = FBattleKind == 5 || FBattleKind == 7 || FBattleKind == 11 || FBattleKind == 13 ||
                          FBattleKind == 15;
    // The own escort fell: the battle is lost.
    if (!zoneKind && IsEscort(u.CharId) && u.OwnerId == OwnCharacterId()) {
      SetEndCode(11);
      if (FTimers[0]) FTimers[0]->Restart();
    }
    FNpcsMoved = 1;
  }
  // Reached for both lists, but only when a unit really went down, since the early returns leave
  // these flags alone.
  FEndNow = 1;
  FTerrainChanged = 1;
  FCheckEnd = 1;
}

// A new opponent reopens a battle that already has an end code, so the code is dropped and timer 0
// starts again. An arrival on the own side, or with no end code set, changes nothing.
void TDZ_Fight::OnFoeJoined(uint8_t Side) {
  if (FEndCode == 0 || Side == FPlayers[0].Side) return;
  FEndSent = 0;
  FEndCode = 0;
  if (FTimers[0]) FTimers[0]->Restart();
}

void TDZ_Fight::AddDownMark(uint8_t List, int32_t Slot) {
  if (List != 1 && List != 2) return;
  if (!InFightSlots(Slot)) return;
  const Human& u = List == 1 ? FPlayers[Slot] : FNpcs[Slot];
  if (u.Down == 0) return;
  // The marks form a ring of 31 entries. With FDownMarkNext at 30 the mark goes into entry 30 and
  // the next index becomes 0, so later marks overwrite the oldest ones.
  uint8_t* mark = FDownMarks[std::min<int32_t>(FDownMarkNext, 30)];
  mark[0] = u.X;
  mark[1] = u.Y;
  FDownMarkNext = FDownMarkNext >= 30 ? 0 : static_cast<uint8_t>(FDownMarkNext + 1);
}

void TDZ_Fight::LinkGuardToOwner(int32_t Slot) {
  if (!InFightSlots(Slot)) return;
  Human& g = FNpcs[Slot];
  if (g.CharId != battle_npcs::kGuard) return;
  const int32_t players = std::min<int32_t>(FPlayerCount, kUnits);
  for (int32_t i = 0; i < players; ++i) {
    Human& p = FPlayers[i];
    if (p.CharId != g.OwnerId) continue;
    g.OwnerSlot = i;
    p.GuardSlot = Slot;
    g.Y = p.Y;
    g.X = p.X;
    break;
  }
  Human& own = FPlayers[0];
  // CountLiveBySide skips a unit whose Watching is 1. With the own guard the owner therefore drops
  // out of the count and the guard stands in for it; any other guard is itself left out.
  if (g.OwnerId == own.Id) {
    g.Speed = own.Speed;
    g.MoveRadius = own.MoveRadius;
    own.Watching = 1;
  } else {
    g.Watching = 1;
  }
}

void TDZ_Fight::CopyGuardToOwnUnit(int32_t Slot) {
  if (!InFightSlots(Slot)) return;
  Human& g = FNpcs[Slot];
  Human& own = FPlayers[0];
  // This test needs OwnerId, so the links are cut only after the guard's place, gauge and facing
  // have passed to the own unit.
  if (g.OwnerId == own.Id) {
    g.Watching = 1;
    own.Watching = 0;
    own.Gauge = g.Gauge;
    own.Y = g.Y;
    own.X = g.X;
    own.Facing = g.Facing;
    own.PixelX = g.PixelX;
    own.PixelY = g.PixelY;
    DrawOnCell(own);
    AddUnitPresence(1, own.Y, own.X, own.Side, 0);
  }
  // A GuardSlot of -1 means no guard; SetUnitDown tests the slot before it reaches into FNpcs.
  if (InFightSlots(g.OwnerSlot)) FPlayers[g.OwnerSlot].GuardSlot = -1;
  g.OwnerSlot = -1;
  g.OwnerId = 0;
}

// WithdrawFormation and LeaveFormation: the formation rules (FightFormations.cpp).

bool TDZ_Fight::PlaceUnitPixels(Human& Unit) {
  const CellRd* c = Unit.Y <= kGridMax && Unit.X <= kGridMax ? Cell(Unit.Y, Unit.X) : nullptr;
  if (!c) return false;
  // The cell's pixel is shifted by a fixed offset and by the view. A cell at PixelX 500 with
  // FViewX 100 gives 500 - 81 - 100 = 319. Without a cell the unit keeps its old pixels.
  Unit.PixelX = Unit.DrawX = c->PixelX - 81 - FViewX;
  Unit.PixelY = Unit.DrawY = c->PixelY - 91 - FViewY;
  return true;
}

// Searches row by row and takes the first open cell of the side that IsDeploymentCell accepts.
// When none fits, Row and Column keep the caller's values, so the result must be checked before
// they are used.
bool TDZ_Fight::FindDeploymentCell(uint8_t Side, uint8_t& Row, uint8_t& Column) const {
  for (int32_t a = 0; a <= FGridLast; ++a)
    for (int32_t b = 0; b <= FGridLast; ++b) {
      const TerrainRd& t = FTerrain[a][b];
      if (t.Open == 0 || t.DeploySide != Side || !IsDeploymentCell(a, b)) continue;
      Row = static_cast<uint8_t>(a);
      Column = static_cast<uint8_t>(b);
      return true;
    }
  return false;
}
