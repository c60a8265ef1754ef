// The battle messages that bring players and NPCs into a running battle or take them
// out: players who join later without a cell (219), the roster with cells (220), one
// unit put on a cell (227) and one unit leaving (230), the own unit possibly staying as
// a watcher.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/Ranges.h"
#include "net/PayloadReader.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/Fep_objArray.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/BattleMessages.h"
#include "world/session/HandlerKit.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

using battle_npcs::IsMercenary;
using battle_npcs::kGuard;
using battle_npcs::kOwnerLife;
using handlers::kUnitNameLength;

// The shortest entries: 219 with one status byte, 220 with one status byte and no
// life-maximum override.
constexpr int32_t kShortJoinEntry = 12;
constexpr int32_t kShortCellEntry = 20;

bool HasGuardIn(const TDZ_Fight& F, int32_t GuardSlot) {
  return GuardSlot >= 0 && GuardSlot < TDZ_Fight::kUnits && F.FNpcs[GuardSlot].CharId == kGuard;
}

// The common end of the messages that change the roster.
void RosterChanged(TDZ_Fight& F) {
  F.RecountUnits();
  F.CountSides();
  F.FRosterChanged = 1;
  F.FCheckEnd = 1;
  F.FTerrainChanged = 1;
}

// Entries of Size bytes after a header of Header bytes, Count of them; a count of 0 or
// entries shorter than Minimum end the message before any entry.
int32_t EntrySize(const TPayloadReader& R, size_t Header, int32_t Count, int32_t Minimum) {
  if (Count == 0) throw std::length_error("a message without entries");
  const auto size = static_cast<int32_t>((R.Whole().size() - Header) / static_cast<size_t>(Count));
  if (size < Minimum) throw std::length_error(Format("entries of %d bytes, at least %d needed", size, Minimum));
  return size;
}

// A player joins slot U: ids, list index and the map character's figure and name (the
// character at index 0 for one not on the map). True when the character is missing.
bool JoinPlayer(Human& U, int32_t Id, uint8_t ListIndex, bool KeepIndex) {
  U.Id = U.CharId = Id;
  U.ListIndex = ListIndex;
  const int32_t found = wb_ManManager ? wb_ManManager->IndexOfId(Id) : -1;
  const bool missing = found < 0;
  U.CharIndex = KeepIndex || !missing ? found : 0;
  FillFromMapCharacter(U, U.CharIndex);
  return missing;
}

void SetPlayerLifeMax(Human& U, bool Missing) { U.LifeMax = PlayerLifeMax(U.CharIndex, Missing, U.Life); }

// The first free player slot from From on, -1 when none. A message only fills
// slots, so the search of its next entry starts after the slot found last (From is
// moved on): a roster of 250 players costs one pass, not 250.
int32_t FreePlayerSlot(const TDZ_Fight& F, int32_t& From) {
  for (; From < TDZ_Fight::kUnits; ++From)
    if (F.FPlayers[From].Used == 0) return From;
  return -1;
}

// ---- 219: players who join later ----

void OnPlayersJoin(TDZ_Fight& F, TPayloadReader& R) {
  const uint8_t count = R.U8("the entry count");
  const int32_t size = EntrySize(R, 1, count, kShortJoinEntry);
  int32_t from = 0;
  for (int32_t i = 0; i < count; ++i) {
    TPayloadReader e = R.Sub(static_cast<size_t>(size), "an entry");
    const int32_t id = e.I32("the unit id");
    if (IsNpcUnitId(id)) continue;
    const int32_t slot = FreePlayerSlot(F, from);
    if (slot < 0) continue;
    const uint8_t side = BattleSide(e, "the side");
    const int32_t life = e.I32("the life");
    const uint16_t object = e.U16("the object value");
    const int32_t bits = size == kShortJoinEntry ? e.U8("the status bits") : e.U16("the status bits");
    Human& u = F.FPlayers[slot];
    const bool missing = JoinPlayer(u, id, static_cast<uint8_t>(i), false);
    u.Used = 1;
    u.Side = side;
    F.TrackMaxSide(side);
    u.Life = missing ? 0 : life;
    u.DrawX = u.DrawY = u.PixelX = u.PixelY = 0;
    u.Y = u.X = 0;
    u.Watching = 2;
    SetPlayerLifeMax(u, missing);
    u.ObjectIndex = static_cast<int16_t>(object);
    if (slot != 0) SetStatusesFromBits(u, bits);
    CopyMapStatuses(F, slot);
    u.Down = 0;
    F.SetUnitDown(slot, 1);
    F.OnFoeJoined(u.Side);
  }
  RosterChanged(F);
}

// ---- 220: the roster with cells ----

struct TCellEntry {
  int32_t Id = 0;
  uint8_t Side = 0, Y = 0, X = 0, Facing = 0;
  int32_t Life = 0;
  uint16_t Object = 0;
  int32_t Bits = 0;
  uint8_t Watch = 0;
  int32_t OwnerId = 0;
  bool Override = false;
  int32_t LifeMax = 0;
};

TCellEntry ReadCellEntry(TPayloadReader& R, int32_t Size) {
  TPayloadReader e = R.Sub(static_cast<size_t>(Size), "an entry");
  const int32_t w = Size == kShortCellEntry ? 0 : 1;
  TCellEntry c;
  c.Id = e.I32("the unit id");
  c.Side = BattleSide(e, "the side");
  c.Y = e.U8("the row");
  c.X = e.U8("the column");
  c.Facing = e.U8("the facing");
  c.Life = e.I32("the life");
  c.Object = e.U16("the object value");
  c.Bits = w == 0 ? e.U8("the status bits") : e.U16("the status bits");
  c.Watch = e.U8("the watch byte");
  c.OwnerId = e.I32("the owner id");
  if (Size >= 25 + w) {
    c.Override = e.U8("the life-maximum switch") == 1;
    c.LifeMax = e.I32("the life maximum");
  }
  return c;
}

void CheckCell(const TCellEntry& E) {
  if (E.Y > TDZ_Fight::kGridMax || E.X > TDZ_Fight::kGridMax)
    throw std::out_of_range(Format("unit %d: cell %d, %d", E.Id, E.Y, E.X));
}

// The fields the own and the other player entries share.
void CellPlayer(TDZ_Fight& F, Human& U, const TCellEntry& E) {
  U.Used = 1;
  U.Side = E.Side;
  F.TrackMaxSide(E.Side);
  U.Y = E.Y;
  U.X = E.X;
  U.Facing = E.Facing;
  U.Life = E.Life;
  U.ObjectIndex = static_cast<int16_t>(E.Object);
  U.Watching = E.Watch;
  if (E.Watch != 0) U.Y = U.X = 0;
}

void OwnCellEntry(TDZ_Fight& F, const TCellEntry& E) {
  Human& u = F.FPlayers[0];
  JoinPlayer(u, E.Id, static_cast<uint8_t>(Random(250)), true);
  CellPlayer(F, u, E);
  // The own guard fights for the own unit, which only watches meanwhile.
  if (HasGuardIn(F, u.GuardSlot)) u.Watching = 1;
  u.OwnerId = E.OwnerId;
  F.PlaceUnitPixels(u);
  u.Down = 0;
  F.SetUnitDown(0, 1);
}

// The eminent duel's role of a player, 0 when it has none; a role number outside the
// hero table ends the message before the unit is touched.
const Twb_SceneCtrl::TEminentRole* EminentRoleOf(const TDZ_Fight& F, int32_t Id) {
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (F.FBattleKind != 13 || !scene) return nullptr;
  for (const auto& role : scene->FEminentRoles)
    if (role.CharId == Id) {
      EminentHero(static_cast<uint8_t>(role.Role));
      return &role;
    }
  return nullptr;
}

void OtherCellEntry(TDZ_Fight& F, const TCellEntry& E, int32_t Index, int32_t& From) {
  const int32_t slot = FreePlayerSlot(F, From);
  if (slot < 0) return;
  const Twb_SceneCtrl::TEminentRole* eminent = EminentRoleOf(F, E.Id);
  Human& u = F.FPlayers[slot];
  const bool missing = JoinPlayer(u, E.Id, static_cast<uint8_t>(Index), false);
  CellPlayer(F, u, E);
  if (missing && F.FBattleKind != 12) u.Life = 0;
  SetPlayerLifeMax(u, missing);
  if (eminent) {
    u.Class = static_cast<uint8_t>(eminent->Role);
    u.LifeMax = EminentHero(u.Class).Life;
    u.EminentTag = eminent->Tag;
  }
  if (F.FBattleKind == 11) {
    if (const Twb_SceneCtrl* scene = wb_SceneCtrl)
      for (const auto& role : scene->FTeamRoles)
        if (role.CharId == E.Id) {
          u.Class = static_cast<uint8_t>(role.Role);
          break;
        }
    u.InnerPower = 1'000;
    if (const int32_t life = TeamHeroLife(u.Class); life != 0) u.Life = u.LifeMax = life;
  }
  SetStatusesFromBits(u, E.Bits);
  CopyMapStatuses(F, slot);
  // Another player's guard does not make that player a watcher here.
  if (HasGuardIn(F, u.GuardSlot)) u.Watching = 0;
  u.OwnerId = E.OwnerId;
  u.Down = 0;
  F.PlaceUnitPixels(u);
  if (E.Override) u.LifeMax = E.LifeMax;
  F.SetUnitDown(slot, 1);
  if (u.Life > 0) F.AddUnitPresence(1, u.Y, u.X, u.Side, 0);
}

void NpcCellEntry(TDZ_Fight& F, const TCellEntry& E) {
  uint16_t definition = 0;
  const int32_t slot = FreeNpcSlotFor(F, E.Id, E.Object, definition);
  if (slot < 0) return;
  Human& u = F.FNpcs[slot];
  const int32_t number = NpcNumberOfId(E.Id);
  const NpcRecord& def = NpcTable[definition];
  TakeNpcDefinition(u, E.Id, definition);
  u.Side = E.Side;
  F.TrackMaxSide(E.Side);
  u.Y = E.Y;
  u.X = E.X;
  u.Facing = E.Facing;
  if (IsMercenary(number) && E.Facing == 255) {
    u.ArrivedFree = 1;
    u.Facing = F.FPlayers[0].Facing;
  }
  if (F.FBattleKind == 7 && Within(number, 22074, 22108) && u.Facing == 0) u.Facing = 3;
  F.PlaceUnitPixels(u);
  u.Life = E.Life;
  u.LifeMax = static_cast<int32_t>(def.Dword37);
  F.SetNpcFootprint(slot);
  u.ObjectIndex = static_cast<int16_t>(E.Object);
  SetStatusesFromBits(u, E.Bits);
  u.Watching = E.Watch;
  u.OwnerId = E.OwnerId;
  if (E.Override) u.LifeMax = E.LifeMax;
  if (E.OwnerId > 0 && E.OwnerId < 2 * kNpcIdBase)
    for (int32_t j = 0; j < TDZ_Fight::kUnits; ++j)
      if (F.FPlayers[j].Id == E.OwnerId) {
        u.OwnerSlot = j;
        break;
      }
  if (number == kGuard) u.Watching = E.OwnerId != F.FPlayers[0].Id ? 1 : 0;
  if (number == kOwnerLife && u.OwnerSlot >= 0 && u.OwnerSlot < TDZ_Fight::kUnits)
    u.LifeMax = F.FPlayers[u.OwnerSlot].LifeMax;
  if (IsMercenary(number)) TDZ_Fight::ApplyMercenaryLife(u);
  u.Down = 0;
  std::string name = def.NameText();
  if (E.Object != 0) name = wb_ObjArray ? wb_ObjArray->Slot(E.Object).Name : std::string();
  u.Name = name.substr(0, kUnitNameLength);
  F.SetUnitDown(slot, 2);
  const auto& rows = F.FSetup.Npcs;
  if (static_cast<size_t>(slot) < rows.size() && !rows[static_cast<size_t>(slot)].Name.empty())
    u.Name = rows[static_cast<size_t>(slot)].Name.substr(0, kUnitNameLength);
  if (u.Life > 0) F.AddUnitPresence(1, u.Y, u.X, u.Side, u.Footprint);
  StartNpcAi(F, slot);
}

void OnCellRoster(TDZ_Fight& F, TPayloadReader& R) {
  const uint16_t count = R.U16("the entry count");
  const int32_t size = EntrySize(R, 2, count, kShortCellEntry);
  const int32_t own = OwnCharacterId();
  int32_t from = 1;
  for (int32_t i = 0; i < count; ++i) {
    const TCellEntry e = ReadCellEntry(R, size);
    // A watching player stands on no cell: only a cell that is used is checked.
    if (IsNpcUnitId(e.Id) || e.Watch == 0) CheckCell(e);
    if (IsNpcUnitId(e.Id))
      NpcCellEntry(F, e);
    else if (e.Id == own)
      OwnCellEntry(F, e);
    else
      OtherCellEntry(F, e, i, from);
  }
  if (TDZ* scene = wb_DZ) scene->FUnitsArrived = 1;
  RosterChanged(F);
}

// ---- 227: one unit put on a cell ----

void OnUnitPlaced(TDZ_Fight& F, TPayloadReader& R) {
  const int32_t id = BattleI32(R, "the unit id");
  const uint8_t y = R.U8("the row");
  const uint8_t x = R.U8("the column");
  const uint8_t facing = R.U8("the facing");
  // The new cell is checked before the unit's old presence goes.
  if (y > TDZ_Fight::kGridMax || x > TDZ_Fight::kGridMax) throw std::out_of_range(Format("cell %d, %d", y, x));
  if (const TUnitRef unit = FindUnitByCount(F, id)) {
    Human& u = *unit.Unit;
    const uint8_t shape = unit.Npc ? u.Footprint : 0;
    if (!unit.Npc) u.Watching = 0;
    F.RemoveUnitPresence(1, u.Y, u.X, u.Side, shape);
    u.Y = y;
    u.X = x;
    u.Facing = facing;
    F.PlaceUnitPixels(u);
    if (u.Down == 0) F.AddUnitPresence(1, y, x, u.Side, shape);
    if (!unit.Npc && F.FBattleKind == 20 && u.Id == OwnCharacterId()) {
      F.FCentre[0] = 3508;
      F.FCentre[1] = 92;
      F.FViewX = -1400;
    }
  }
  F.FRosterChanged = 1;
  F.FCheckEnd = 1;
  F.FTerrainChanged = 1;
}

// ---- 230: one unit leaves ----

void NpcLeaves(TDZ_Fight& F, Human& U, int32_t Slot) {
  F.AddDownMark(2, Slot);
  U.Used = 0;
  F.RemoveUnitPresence(1, U.Y, U.X, U.Side, U.Footprint);
  // The guard hands the own unit its cell and gauge before its own are cleared.
  if (U.CharId == kGuard) F.CopyGuardToOwnUnit(Slot);
  U.DrawX = U.DrawY = U.PixelX = U.PixelY = 0;
  U.Y = U.X = 0;
}

void PlayerLeaves(TDZ_Fight& F, Human& U, int32_t Slot, bool StaysWatching) {
  const int32_t ownId = OwnCharacterId();
  if (U.Id == ownId)
    if (TDZ* scene = wb_DZ) scene->FOwnUnitCopy = std::make_unique<Human>(U);
  if (U.FormationArt != 0) F.WithdrawFormation(Slot);
  if (U.Side == F.FPlayers[0].Side && U.Down == 0) F.LeaveFormation(Slot);
  F.AddDownMark(1, Slot);
  U.Used = 0;
  if (Slot == 0) F.FOwnGone = 1;
  if (StaysWatching && Slot == 0) {
    U.Used = 1;
    F.FOwnGone = 0;
    U.Watching = 1;
    U.Side = 0;
    F.FStage = 6;
    F.SetEndCode(0);
    F.FEndSent = 0;
    if (F.FTimers[0]) F.FTimers[0]->Restart();
  }
  F.RemoveUnitPresence(1, U.Y, U.X, U.Side, 0);
  U.HoldsTally = U.LeaveFlag = 0;
  U.DrawX = U.DrawY = U.PixelX = U.PixelY = 0;
  U.Y = U.X = 0;
  U.KindRole = 0;
  F.FEndNow = 1;
  const int32_t roleId = wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : ownId;
  const uint8_t kind = F.FBattleKind;
  if (roleId == U.Id && F.FStage == 6 && (kind == 6 || kind == 10 || kind == 18 || kind == 32))
    if (Twb_SceneCtrl* scene = wb_SceneCtrl) scene->RestoreMapScene();
}

void OnUnitLeaves(TDZ_Fight& F, TPayloadReader& R) {
  const bool watcher = R.Left() >= 5;
  const int32_t id = BattleI32(R, "the unit id");
  if (const TUnitRef unit = FindUnitByCount(F, id)) {
    if (unit.Npc)
      NpcLeaves(F, *unit.Unit, unit.Slot);
    else
      PlayerLeaves(F, *unit.Unit, unit.Slot, watcher);
  }
  RosterChanged(F);
}

}  // namespace

void InstallBattleJoinCases() {
  SetBattleCase(219, OnPlayersJoin);
  SetBattleCase(220, OnCellRoster);
  SetBattleCase(227, OnUnitPlaced);
  SetBattleCase(230, OnUnitLeaves);
}
