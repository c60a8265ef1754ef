// The battle messages of the ground items and the siege modules: 228 puts items on
// cells and 232 reports a pick-up; 240 loads the headquarters layout into the module
// table with the modules' hit points, 241 names the key module, 242 applies damage and
// 243 reports a tower's shot.
// Payloads: 228 entries of row, column (bytes) and item (16 bits); 232 the picker's
// id (32 bits), row and column; 240 the modules' side, then entries of module id (32
// bits) and hit points (byte); 241 the key module (16 bits); 242 entries as 240's;
// 243 the module id, shot state, target row and column.
#include <stdexcept>
#include <string>

#include "battle/DZ_Fight.h"
#include "battle/SiegeRules.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/NpcTable.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "shell/handlers/BattleMessages.h"
#include "ui/TextEntry.h"

using namespace siege_rules;

namespace {

constexpr size_t kItemEntry = 4, kModuleEntry = 5;

void SiegeNotice(const std::string& Text, size_t Limit) {
  if (!wb_NoteForm) return;
  wb_NoteForm->AddMessage(Text.substr(0, static_cast<size_t>(GbkCutWithin(Text, static_cast<int32_t>(Limit)))), 0);
}

// The module an id names: (id mod 200,000,000) div 100,000.
int32_t ModuleOfId(int32_t Id) {
  const int32_t m = (Id % 200'000'000) / 100'000;
  if (m < 0 || m >= TDZ_Fight::kModules) throw std::out_of_range(Format("module id %d", Id));
  return m;
}

bool IsGuardianItem(uint16_t Item) { return (Item >= 40421 && Item <= 40425) || (Item >= 33731 && Item <= 33733); }

void OnGroundItems(TDZ_Fight& F, TPayloadReader& R) {
  const size_t count = R.Left() / kItemEntry;
  for (size_t k = 0; k < count; ++k) {
    const uint8_t row = R.U8("the item's row");
    const uint8_t column = R.U8("the item's column");
    const uint16_t item = R.U16("the item");
    GridCell(F, row, column);
    F.PutGroundItem(row, column, item);
  }
  F.FGroundChanged = 1;
}

void OnPickedUp(TDZ_Fight& F, TPayloadReader& R) {
  const int32_t id = BattleI32(R, "the picker's id");
  const uint8_t row = R.U8("the cell's row");
  const uint8_t column = R.U8("the cell's column");
  const int32_t slot = F.FindPlayerById(id);
  if (slot < 0) return;  // an NPC's pick-up leaves the item
  CellRd& cell = GridCell(F, row, column);
  const std::string name = GetItemRecord(cell.GroundItem).NameText();
  if (F.FBattleKind == 11 || F.FBattleKind == 13) {
    if (IsGuardianItem(cell.GroundItem))
      SiegeNotice(F.FPlayers[slot].Name.Str() + " " + "捡到" + " 守护神", 32);
    else
      SiegeNotice("捡到" + name, 68);
  } else if (id == F.FPlayers[0].Id) {
    SiegeNotice("捡到" + name, 68);
  }
  F.ClearSiegeItem(row, column);
  cell.GroundItem = 0;
  cell.GroundItem2 = 0;
}

// The hit points of one module by 240 or 242, and its layout state.
void ApplyHits(TDZ_Fight& F, int32_t Module, uint8_t Hits) {
  F.FModules[Module].Hits = Hits;
  F.GradeModuleState(Module);
}

void OnModuleLayout(TDZ_Fight& F, TPayloadReader& R) {
  const int32_t map = F.FMapId;
  if (!((map >= 9601 && map <= 9613) || (map >= 9701 && map <= 9705))) return;
  TFep_KDraw* view = wb_KDraw;
  if (!view) return;
  TFep_KBuildingNPC& layout = view->Layouts();
  layout.LoadZoneLayout((map % 100) * 2);
  const int32_t count = layout.FCounts[0];
  if (count > TFep_KBuildingNPC::kModules) throw std::out_of_range(Format("a layout of %d modules", count));
  F.FModuleCount = count;
  const uint8_t side = R.U8("the modules' side");
  for (int32_t i = 0; i < count; ++i) {
    const TFep_Module& e = layout.Slot(0)[static_cast<size_t>(i)];
    ModuleRd& m = F.FModules[i];
    m.Present = 1;
    m.Model = e.Item;
    m.Serial = static_cast<uint16_t>(e.Model);
    m.UnitId = 200'000'000 + i * 100'000 + m.Serial;
    m.DefIndex = NpcIndexMap[m.Model];
    m.State = e.State;
    m.Hits = 35;
    m.Side = side;
    if (IsGateModel(m.Model) || IsGroupModel(m.Model)) F.LinkGateNpc(i);
  }
  const size_t entries = R.Left() / kModuleEntry;
  for (size_t k = 0; k < entries; ++k) {
    const int32_t id = R.I32("the module id");
    const uint8_t hits = R.U8("the hit points");
    const int32_t i = ModuleOfId(id);
    if (F.FModules[i].UnitId != id) continue;
    ApplyHits(F, i, hits);
    if (F.FModules[i].Hits < 1) F.DestroyModule(i);
  }
  F.FTerrainChanged = 1;
}

void OnKeyModule(TDZ_Fight& F, TPayloadReader& R) {
  F.FKeyModule = BattleU16(R, "the key module");
  F.FMergeNeeded = 0;
}

void OnModuleHits(TDZ_Fight& F, TPayloadReader& R) {
  const size_t entries = R.Left() / kModuleEntry;
  for (size_t k = 0; k < entries; ++k) {
    const int32_t id = R.I32("the module id");
    const uint8_t hits = R.U8("the hit points");
    const int32_t i = ModuleOfId(id);
    ModuleRd& m = F.FModules[i];
    if (m.Present == 0 || m.UnitId != id) continue;
    m.Hits = hits;
    if (IsFlagModel(m.Model)) {
      m.FlagMark = 0;
      if (TFep_KDraw* view = wb_KDraw) view->FFlagMark = m.FlagMark;
      m.ShotState = 2;
    }
    ApplyHits(F, i, hits);
    if (m.Hits >= 1 || IsFlagModel(m.Model)) continue;
    if (IsKeyModel(m.Model) && F.FKeyModulesLeft >= 1) --F.FKeyModulesLeft;
    F.DestroyModule(i);
    F.FTerrainChanged = 1;
  }
}

void OnTowerShot(TDZ_Fight& F, TPayloadReader& R) {
  const int32_t id = BattleI32(R, "the module id");
  const uint8_t state = R.U8("the shot state");
  const uint8_t row = R.U8("the target's row");
  const uint8_t column = R.U8("the target's column");
  ModuleRd& m = F.FModules[ModuleOfId(id)];
  if (m.Present == 0) return;
  m.ShotState = state;
  m.TargetY = row;
  m.TargetX = column;
}

}  // namespace

void InstallBattleSiegeCases() {
  SetBattleCase(228, OnGroundItems);
  SetBattleCase(232, OnPickedUp);
  SetBattleCase(240, OnModuleLayout);
  SetBattleCase(241, OnKeyModule);
  SetBattleCase(242, OnModuleHits);
  SetBattleCase(243, OnTowerShot);
}
