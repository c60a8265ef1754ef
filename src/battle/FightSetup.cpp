// The battle's set-up once its map is loaded: the own unit from the own character, the
// non-player units from the start record (or, in battle kind 3, from the numbers the
// map writes on its cells), the counts, the layout and the deployment, and the close
// of the own unit's action that opens each of its turns.
#include <algorithm>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/Ranges.h"
#include "platform/SysUtils.h"
#include "scene/Fep_objArray.h"
#include "world/ControlState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/ServerTag.h"

using fight_rules::IsPausedStage;
using fight_rules::OneOf;

namespace {

constexpr size_t kNameLength = 20;
// The per-character option that offers the last finished command again.
constexpr int kRepeatCommandOption = 69;

// The NPC definition of an NPC number; null (logged) when the index map points past
// the table.
const NpcRecord* Definition(int32_t Number, int32_t& Index) {
  // A number outside the index map, negative ones included, falls back to index 0 and so yields
  // record 0, not null. On the logged failure Index is 0 as well, so only the null return tells
  // the two cases apart.
  Index = Number >= 0 && Number < static_cast<int32_t>(NpcIndexMap.size()) ? NpcIndexMap[static_cast<size_t>(Number)] : 0;
  if (Index > battle_npcs::kLastDefinition) {
    WriteErrorLog(Format("battle set-up: NPC %d has definition index %d", Number, Index));
    Index = 0;
    return nullptr;
  }
  return &NpcTable[static_cast<size_t>(Index)];
}

// The kind-13 hero roster's life and power (rows 1..23).
bool Kind13Hero(int32_t Class, int32_t& Life, int32_t& Power) {
  // Outside 1..23 both outputs stay untouched, so the caller must test the result before using
  // them.
  if (!Within(Class, 1, 23)) return false;
  Power = Class >= 22 ? 1500 : 2000;
  // Class 22 gets 90000 life and 1500 power, class 10 gets 15000 and 2000, class 5 gets 30000 and
  // 2000.
  Life = Class >= 22 ? 90000 : (Class == 10 || Class == 20 || Class == 21 ? 15000 : 30000);
  return true;
}

}  // namespace

// Changes only LifeMax, never Life. The loop does not stop at a match, so with two entries for one
// owner the later one wins.
void TDZ_Fight::ApplyMercenaryLife(Human& Unit) {
  const TControlState* panel = wb_ControlState;
  if (!panel || Unit.OwnerId == 0) return;
  for (const auto& pair : panel->FMercenaryLives)
    if (pair.OwnerId == Unit.OwnerId) Unit.LifeMax = pair.LifeMax;
}

void TDZ_Fight::SetUpBattle() {
  // The start record's group rows and counts, and the end rules the start gave, are
  // the battle's from here on.
  FNpcGroupCount = static_cast<uint8_t>(std::min<size_t>(FSetup.NpcCount, FSetup.Npcs.size()));
  // Only the record's figure so far: SetUpNpcUnits replaces it in battle kind 3 and may lower it
  // in the group kinds.
  FNpcTotal = FSetup.NpcTotal;
  FStartMode = FSetup.Sides[0].StartMode;
  TakeStartRules();
  InitCommandTable();
  SetUpOwnUnit();
  SetUpNpcUnits();
  RecountUnits();
  LayoutCells();
  PlaceUnitsOnLaidOutCells();
  DeployUnits();
  CountSides();
  MergeUnitLists();
  if (!IsPausedStage(FStage)) RecountUnits();
  FinishAction(true);
}

// A unit at row 0, column 0 counts as having no cell and is passed over, as is one whose pixels
// can't be worked out. For the others the previous draw position starts equal to the current one,
// the same state a unit has after arriving from a walk.
void TDZ_Fight::PlaceUnitsOnLaidOutCells() {
  const auto place = [this](Human* List, int32_t Count) {
    for (int32_t i = 0; i < Count; ++i) {
      Human& u = List[i];
      if (u.Used == 0 || (u.Y == 0 && u.X == 0) || !PlaceUnitPixels(u)) continue;
      u.PrevDrawX = u.PixelX;
      u.PrevDrawY = u.PixelY;
    }
  };
  place(FPlayers, std::min<int32_t>(FPlayerCount, kUnits));
  place(FNpcs, std::min<int32_t>(FNpcCount, kUnits));
}

void TDZ_Fight::SetUpOwnUnit() {
  Human& o = FPlayers[0];
  const Twb_Role* role = wb_Role1;
  o.Used = 1;
  if (TGTime* timer = UnitTimer(o)) timer->Restart();
  // Kind 19 keeps the Id the unit already has and takes nothing from the role: the statuses start
  // at zero, and life and inner power stay as they were.
  if (FBattleKind == 19) {
    std::fill(std::begin(o.Status), std::end(o.Status), int16_t{0});
    o.CharId = o.Id;
    RebuildCommandList();
    return;
  }
  o.CharId = o.Id = OwnCharacterId();
  if (role) {
    const Twb_Man* own = OwnMan();
    o.Name = BattleName(own ? std::string_view(own->FServerTag) : std::string_view(), role->GetName(), kNameLength);
    o.TeamId = static_cast<int16_t>(role->GetOrgId());
    o.Life = role->FVitality;
    o.LifeMax = role->FVitalityMax;
    o.Figure = role->FFigure;
    o.BaseFigure = role->FBaseFigure;
    o.MoneySeen = role->FMoney;
    o.InnerPower = role->FInnerForce;
  }
  o.Body = 0;
  // These kinds replace the role's life or power, so they must come after the copy above.
  // SyncOwnLifeFromRole skips kinds 11, 13 and 15, which keeps the role from overwriting the
  // values later.
  if (FBattleKind == 15) {
    o.InnerPower = o.Life = o.LifeMax = 1000;
  } else if (FBattleKind == 13) {
    int32_t life = 0, power = 0;
    if (Kind13Hero(o.Class, life, power)) {
      o.InnerPower = power;
      o.Life = o.LifeMax = life;
    } else {
      WriteErrorLog(Format("battle kind 13: hero class %d has no roster row", o.Class));
    }
  } else if (FBattleKind == 11) {
    o.InnerPower = 1000;
    // A life of 0 means no figure for this class; the role's life then stands.
    if (const int32_t life = TeamHeroLife(o.Class); life != 0) o.Life = o.LifeMax = life;
  }
  if (FStage == 6) o.Watching = 1;
  if (role)
    for (size_t i = 1; i <= 27; ++i) o.Status[i] = role->FStatus[i];
  RebuildCommandList();
}

void TDZ_Fight::SetUpNpcUnits() {
  int32_t j = 0;
  const auto makeFromCell = [&](int32_t Row, int32_t Column) {
    const CellRd* c = Cell(Row, Column);
    if (!c || c->NpcNumber == 0) return;
    if (j >= kUnits) {
      WriteErrorLog("battle set-up: more than 250 NPC cells, the rest are not made");
      return;
    }
    Human& u = FNpcs[j];
    u.CharId = c->NpcNumber;
    // The slot is part of the id, which keeps two NPCs of the same number apart: number 38179 in
    // slot 2 becomes 100238179.
    u.Id = 100'000'000 + 100'000 * j + u.CharId;
    Definition(u.CharId, u.CharIndex);
    u.Side = c->NpcSide;
    TrackMaxSide(u.Side);
    ++j;
  };
  if (FBattleKind == 3) {
    for (int32_t y = 0; y <= FGridLast; ++y)
      for (int32_t x = 0; x <= FGridLast; ++x) makeFromCell(y, x);
    FNpcTotal = static_cast<uint8_t>(std::min(j, 255));
  }
  // Has to precede the cell count below, which would otherwise include this cell if it is open and
  // marked for side 2.
  if (FBattleKind == 8 && FMapId == 990300) FTerrain[27][34].DeploySide = 0;

  const bool groupKind = OneOf(FBattleKind, {1, 29, 31, 32}) || Within(FBattleKind, 4, 15) || Within(FBattleKind, 17, 27);
  if (groupKind) {
    if (FStartMode == 0 || FStartMode == 2) {
      const bool everyCell = OneOf(FBattleKind, {4, 8, 9});
      // These kinds count the first open side-2 cell that has a full ring of neighbours inside the
      // grid, plus its open neighbours, whatever side those carry. With five open neighbours j is
      // 6; the most is 9.
      const bool firstCell = OneOf(FBattleKind, {1, 7, 10, 12, 14, 17, 19, 20, 21, 22, 27, 29});
      bool counted = false;
      for (int32_t y = 1; y <= 149 && !counted; ++y)
        for (int32_t x = 1; x <= 149 && !counted; ++x) {
          const TerrainRd& t = FTerrain[y][x];
          if (t.Open == 0 || t.DeploySide != 2) continue;
          if (everyCell) ++j;
          if (firstCell && y < FGridLast && x < FGridLast) {
            ++j;
            for (int32_t dy = -1; dy <= 1; ++dy)
              for (int32_t dx = -1; dx <= 1; ++dx)
                if ((dy != 0 || dx != 0) && FTerrain[y + dy][x + dx].Open != 0) ++j;
            counted = true;
          }
        }
    }
    // The units can't outnumber the counted cells: a total of 10 with 6 cells becomes 6. Where the
    // start mode or the kind counts no cells, j is 0 and so is the total; the rows below are still
    // filled in, but the activating loop then runs over none of them.
    FNpcTotal = static_cast<uint8_t>(std::min<int32_t>(FNpcTotal, j));

    int32_t i = 0;
    for (int32_t r = 0; r < FNpcGroupCount; ++r) {
      const TDZ_ListedNpc& row = FSetup.Npcs[static_cast<size_t>(r)];
      if (row.Number == 0) continue;
      for (int32_t n = 0; n < row.Count; ++n, ++i) {
        if (i >= kUnits) {
          WriteErrorLog("battle set-up: the group rows make more than 250 units, the rest are not made");
          // Ends the outer loop too, since the break leaves only the inner one.
          r = FNpcGroupCount;
          break;
        }
        Human& u = FNpcs[i];
        u.Id = 100'000'000 + 100'000 * i + row.Number;
        u.CharId = row.Number;
        u.ObjectIndex = static_cast<int16_t>(row.ObjectIndex);
        const NpcRecord* def = Definition(u.CharId, u.CharIndex);
        std::string name;
        if (row.ObjectIndex != 0) {
          if (row.ObjectIndex < TFep_objArray::kSlots && wb_ObjArray)
            name = wb_ObjArray->Slot(row.ObjectIndex).Name;
          else if (row.ObjectIndex >= TFep_objArray::kSlots)
            WriteErrorLog(Format("battle set-up: NPC %d names map object %d", u.CharId, row.ObjectIndex));
        } else if (def) {
          name = def->NameText();
        }
        // A name in the start row wins over both the map object's and the definition's.
        if (!row.Name.empty()) name = row.Name;
        u.Name = name.substr(0, std::min(name.size(), kNameLength));
      }
    }
  }

  const bool sideTwoKinds = OneOf(FBattleKind, {1, 4, 8, 9, 10, 12, 17, 29, 31}) || Within(FBattleKind, 19, 27);
  for (int32_t k = 0; k < FNpcTotal && k < kUnits; ++k) {
    Human& u = FNpcs[k];
    int32_t index = 0;
    // Looked up into a local, so the CharIndex stored from a group row is kept; only kind 3 writes
    // it again.
    const NpcRecord* def = Definition(u.CharId, index);
    if (FBattleKind == 3) {
      u.CharIndex = index;
      if (def) u.Name = def->NameText();
    }
    // In kind 9 and in paused stages Used is not set here, and a slot left unused also gets no
    // footprint at the end of the loop.
    if (FBattleKind != 9 && !IsPausedStage(FStage)) {
      u.Used = 1;
      if (def) {
        u.Life = static_cast<int32_t>(def->Dword29);
        u.LifeMax = static_cast<int32_t>(def->Dword37);
        u.Body = def->Byte54;
        // Byte54 holds two decimal digits: 42 gives body unit 2 and footprint code 4, which
        // SetNpcFootprint turns into FootprintA and FootprintB of 1.
        u.BodyUnit = static_cast<uint8_t>(def->Byte54 % 10);
        u.Footprint = static_cast<uint8_t>(def->Byte54 / 10);
      }
      if (TGTime* timer = UnitTimer(u)) timer->Restart();
    }
    // Must follow the definition's values, which would overwrite the mercenary's LifeMax.
    if (u.CharId == 60236 || u.CharId == 60237) ApplyMercenaryLife(u);
    if (sideTwoKinds) {
      u.Side = 2;
      TrackMaxSide(2);
      InitUnitAi(k);
    }
    std::copy(std::begin(FAiParamTable[k]), std::end(FAiParamTable[k]), std::begin(u.AiParams));
    if (u.Used != 0 && u.Down == 0) SetNpcFootprint(k);
  }
}

// Reads the code in Footprint and derives the A and B values from it. Numbers 50001 to 50005
// ignore the code and get fixed values; an unlisted code clears all three fields. Calling it again
// gives the same result.
void TDZ_Fight::SetNpcFootprint(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  if (Within(u.CharId, 50001, 50005)) {
    u.FootprintB = u.FootprintA = 21;
    u.Footprint = 4;
    u.BodyUnit = 2;
    return;
  }
  switch (u.Footprint) {
    case 3: u.FootprintB = u.FootprintA = 2; break;
    case 4: u.FootprintB = u.FootprintA = 1; break;
    case 5: u.FootprintB = 1; u.FootprintA = 2; break;
    case 8: u.FootprintB = 7; u.FootprintA = 0; break;
    case 9: u.FootprintB = 2; u.FootprintA = 0; break;
    default: u.FootprintB = u.FootprintA = u.Footprint = 0; break;
  }
}

void TDZ_Fight::FinishAction(bool Restart) {
  Human& o = FPlayers[0];
  TableStructure& s = FCmdState;
  const bool gunReady = Within(o.WeaponId, 14901, 14911) && o.Id < 100'000'000 && o.Id == OwnCharacterId() &&
                        o.GunTimer && o.GunTimer->FRunning != 0 && s.Selection[0] == 3;
  // With the gun timer running and command 3 selected, nothing is reset: gauge and selection both
  // stay, even when Restart is set.
  if (gunReady) return;
  if (Restart) {
    const int32_t c = s.Selection[0];
    const bool repeats = Within(c, 1, 6) || Within(c, 17, 20) || Within(c, 22, 25) || c == 27;
    if (RoleOption(kRepeatCommandOption) != 0 && repeats) {
      s.SavedLevel = s.Level;
      s.SavedCommand = s.Selection[0];
      // The entry is the deepest selection: at level 2 it is Selection[1], at level 1 the command
      // itself. RunStandingWork takes these saved values up again once the unit is ready and the
      // panel enabled.
      s.SavedEntry = s.Level >= 1 && s.Level <= 5 ? s.Selection[s.Level - 1] : 0;
      if (s.ItemPanel == 0) s.ReselectLast = 1;
    }
    o.Gauge = 0;
    FLastActionMs = static_cast<int32_t>(FEndTimer.ElapsedMs());
  }
  // Cleared last, because the saving above still reads the command from here. Without Restart this
  // is the only effect.
  s.Selection[0] = 0;
}
