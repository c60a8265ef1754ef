// The battle messages that fill the unit lists and pace the turns: the roster of one
// side (221), the own unit's start (198) and the turn values of listed units (213).
#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/BattleState.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KImage.h"
#include "battle/MoveTiming.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/Ranges.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "scene/Fep_objArray.h"
#include "scene/SceneCtrl.h"
#include "shell/handlers/BattleMessages.h"
#include "world/session/HandlerKit.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

using battle_npcs::IsMercenary;
using handlers::kUnitNameLength;

namespace {

// The shortest roster entry: id, life, object value and one status byte.
constexpr int32_t kShortEntry = 11;

// ---- 221: the roster of one side ----

struct TRosterEntry {
  int32_t Id = 0;
  int32_t Life = 0;
  uint16_t Object = 0;
  int32_t Bits = 0;
};

TRosterEntry ReadEntry(TPayloadReader& R, int32_t Size) {
  TPayloadReader e = R.Sub(static_cast<size_t>(Size), "a roster entry");
  TRosterEntry entry;
  entry.Id = e.I32("the unit id");
  entry.Life = e.I32("the life");
  entry.Object = e.U16("the object value");
  entry.Bits = Size == kShortEntry ? e.U8("the status bits") : e.U16("the status bits");
  return entry;
}

// The first of slots 1..249 that is free or holds the id; -1 when none.
int32_t PlayerSlotFor(const TDZ_Fight& F, int32_t Id) {
  for (int32_t s = 1; s < TDZ_Fight::kUnits; ++s) {
    const Human& p = F.FPlayers[s];
    if (p.Used == 0 || p.Id == Id) return s;
  }
  return -1;
}

void RosterPlayer(TDZ_Fight& F, const TRosterEntry& E, int32_t Index, uint8_t Side) {
  const bool own = E.Id == OwnCharacterId();
  const int32_t slot = own ? 0 : PlayerSlotFor(F, E.Id);
  if (slot < 0) return;
  Human& u = F.FPlayers[slot];
  u.Used = 1;
  u.ListIndex = static_cast<uint8_t>(Index);
  u.Id = E.Id;
  const Twb_ManManager* men = wb_ManManager;
  const int32_t found = men ? men->IndexOfId(E.Id) : -1;
  const bool missing = found < 0;
  // The own unit keeps the index as found; another missing character takes index 0.
  u.CharIndex = own || !missing ? found : 0;
  // A character not on the map reads the map character at index 0.
  FillFromMapCharacter(u, u.CharIndex);
  u.ObjectIndex = static_cast<int16_t>(E.Object);
  if (own) {
    u.Life = E.Life;
  } else {
    u.Life = missing ? 0 : E.Life;
    u.LifeMax = PlayerLifeMax(u.CharIndex, missing, u.Life);
    SetStatusesFromBits(u, E.Bits);
    CopyMapStatuses(F, slot);
  }
  u.Down = 0;
  u.Side = Side;
  F.TrackMaxSide(Side);
}

void RosterNpc(TDZ_Fight& F, const TRosterEntry& E, int32_t Index, uint8_t Side) {
  uint16_t definition = 0;
  const int32_t slot = FreeNpcSlotFor(F, E.Id, E.Object, definition);
  if (slot < 0) return;
  Human& u = F.FNpcs[slot];
  const int32_t number = NpcNumberOfId(E.Id);
  TakeNpcDefinition(u, E.Id, definition);
  F.SetNpcFootprint(slot);
  u.ListIndex = static_cast<uint8_t>(Index);
  u.LifeMax = static_cast<int32_t>(NpcTable[definition].Dword37);
  u.Life = E.Life;
  u.ObjectIndex = static_cast<int16_t>(E.Object);
  u.Name.Clear();
  if (const TFep_objArray* objects = wb_ObjArray) u.Name = objects->Slot(E.Object).Name.substr(0, kUnitNameLength);
  SetStatusesFromBits(u, E.Bits);
  if (IsMercenary(number)) TDZ_Fight::ApplyMercenaryLife(u);
  u.Down = 0;
  u.Side = Side;
  F.TrackMaxSide(Side);
}

void OnRoster(TDZ_Fight& F, TPayloadReader& R) {
  const uint8_t count = R.U8("the entry count");
  const uint8_t side = BattleSide(R, "the side");
  if (count == 0) throw std::length_error("a roster without entries");
  const int32_t size = static_cast<int32_t>(R.Whole().size() - 2) / count;
  // An entry shorter than its fixed fields would be read across the next one.
  if (size < kShortEntry) throw std::length_error(Format("roster entries of %d bytes", size));
  for (int32_t i = 0; i < count; ++i) {
    const TRosterEntry e = ReadEntry(R, size);
    if (IsNpcUnitId(e.Id))
      RosterNpc(F, e, i, side);
    else
      RosterPlayer(F, e, i, side);
  }
  if (TDZ* scene = wb_DZ) scene->FUnitsArrived = 1;
  F.RecountUnits();
  F.CountSides();
  F.FCheckEnd = 1;
  F.FTerrainChanged = 1;
}

// ---- 198: the own unit starts ----

void OnOwnStart(TDZ_Fight& F, TPayloadReader&) {
  Human& own = F.FPlayers[0];
  if (own.Id != OwnCharacterId()) return;
  if (IsRoleBattleFlagSet()) own.Released = 1;
  own.Speed = 1;
  if (F.FBattleKind == 15) own.Action = 0;
}

// ---- 213: turn values ----

void FreshPlayerTimers(Human& U) {
  if (!U.PictureObj) U.PictureObj = new TKImage("014");
  U.PictureObj->ClearDrawState();
  // The unit's earlier timers are replaced, and freed with it.
  delete U.PlayerObject;
  delete U.GunTimer;
  U.PlayerObject = new KTime;
  U.GunTimer = new KTime;
  U.GunTimer->StartInterval();
  U.GunTimer->FEffectStart = Now();
  U.GunTimer->FDuration = 5;
}

void SetFixedSpeed(Human& U, int32_t Speed) { U.Speed = U.SpeedStart = Speed; }

void TurnPlayer(TDZ_Fight& F, Human& U, int32_t Slot, uint8_t Speed, uint8_t Radius) {
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (scene) {
    for (const auto& role : scene->FTeamRoles)
      if (role.CharId == U.Id) {
        U.Class = static_cast<uint8_t>(role.Role);
        break;
      }
  }
  U.Speed = Speed;
  U.GaugeCarry = 0;
  U.SavedSpeed = U.Speed;
  const int32_t ownId = OwnCharacterId();
  if (Twb_Role* role = wb_Role1; role && U.CharId == ownId && role->FSectSkillHold == 1) {
    // The sect skill holds the own unit at speed 1 and keeps the server's speed.
    role->FHeldSpeed = F.FPlayers[0].Speed;
    F.FPlayers[0].Speed = 1;
  }
  FreshPlayerTimers(U);
  if (F.FBattleKind == 5 && (U.KindRole == 1 || U.KindRole == 2)) {
    SetFixedSpeed(U, 45);
    U.MoveRadius = 6;
  } else if (F.FBattleKind == 11) {
    SetFixedSpeed(U, 20);
    U.MoveRadius = TeamHeroRadius(U.Class);
  } else if (F.FBattleKind == 15) {
    U.LifeMax = 1'000;
    SetFixedSpeed(U, 20);
    U.MoveRadius = 4;
  } else if (F.FBattleKind == 13) {
    if (scene) {
      for (const auto& role : scene->FEminentRoles) {
        if (role.CharId != U.Id) continue;
        U.Class = static_cast<uint8_t>(role.Role);
        U.EminentTag = role.Tag;
        const TEminentHero& hero = EminentHero(role.Role);
        // The hero's life, as the roster with cells and the set-up take it.
        U.LifeMax = hero.Life;
        SetFixedSpeed(U, 20);
        U.MoveRadius = hero.MoveRadius;
        break;
      }
    }
  } else {
    U.MoveRadius = Radius;
    // The halving effect of the own move lasts: the new radius is halved as well.
    if (TBattleState* battle = SessionState<TBattleState>(); battle && battle->FMoveHalved && Slot == 0 && U.Id == ownId) {
      battle->FSavedMove = F.FPlayers[0].MoveRadius;
      if (F.FPlayers[0].MoveRadius > 1) F.FPlayers[0].MoveRadius = static_cast<uint8_t>(F.FPlayers[0].MoveRadius / 2);
    }
  }
  if (TGTime* timer = Slot == 0 ? F.UnitTimer(F.FPlayers[0]) : nullptr) timer->Restart();
}

// The kind-13 NPCs' move radius and attack range.
struct TNpcRanges {
  int32_t First, Last;
  uint8_t Radius, Attack;
};
constexpr TNpcRanges kKind13Ranges[] = {
    {58058, 58059, 6, 6},
    {58066, 58072, 5, 6},
    {58088, 58097, 5, 5},
    {58128, 58135, 6, 6},
};

void TurnNpc(TDZ_Fight& F, Human& U, int32_t Slot, uint8_t Speed, uint8_t Radius) {
  U.Speed = Speed;
  U.MoveRadius = Radius;
  const int32_t n = U.CharId;
  const uint8_t kind = F.FBattleKind;
  if (IsSlowedNpc(kind, n)) U.Speed = 1;
  if (kind == 15 && (Within(n, 41391, 41393) || Within(n, 44003, 44007) || Within(n, 44016, 44018))) U.LifeMax = 100'000;
  if (kind == 29 && n == 60991) U.Speed = 24;
  if (IsMercenary(n)) TDZ_Fight::ApplyMercenaryLife(U);
  if (kind == 13) {
    for (const TNpcRanges& r : kKind13Ranges)
      if (Within(n, r.First, r.Last)) {
        U.MoveRadius = r.Radius;
        U.AttackRange = r.Attack;
      }
  }
  const bool switchOff = !wb_DZ || wb_DZ->ActivitySwitch() == 0;
  if (kind == 3 && (F.FMapId == 19002 || F.FMapId == 19003) && switchOff) StartNpcAi(F, Slot);
  if (TGTime* timer = F.UnitTimer(U)) timer->Restart();
}

void OnTurnValues(TDZ_Fight& F, TPayloadReader& R) {
  const uint16_t count = BattleU16(R, "the entry count");
  for (uint32_t i = 0; i < count; ++i) {
    const int32_t id = BattleI32(R, "the unit id");
    const uint8_t speed = R.U8("the speed");
    const uint8_t radius = R.U8("the move radius");
    const TUnitRef unit = FindUnitByCount(F, id);
    if (!unit) continue;
    if (unit.Npc)
      TurnNpc(F, *unit.Unit, unit.Slot, speed, radius);
    else
      TurnPlayer(F, *unit.Unit, unit.Slot, speed, radius);
  }
}

}  // namespace

void InstallBattleRosterCases() {
  SetBattleCase(198, OnOwnStart);
  SetBattleCase(213, OnTurnValues);
  SetBattleCase(221, OnRoster);
}
