// The siege modules on the battle grid: the headquarters buildings (gates, walls,
// towers, flags, decorations) taken from the headquarters layout when a siege battle's
// map is set up, the step costs of the cells they cover, the key module's fall, the
// display flags the scene draws and the cells of the siege items.
#include <algorithm>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/SiegeRules.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/EngineLog.h"
#include "platform/SysUtils.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "battle/BattleState.h"

using namespace siege_rules;

namespace {

TFep_KBuildingNPC* Layout() { return wb_KDraw ? &wb_KDraw->Layouts() : nullptr; }

// A module's unit id: the modules number themselves in blocks of 100,000.
int32_t ModuleUnitId(int32_t Index, uint16_t Serial) { return 200'000'000 + Index * 100'000 + Serial; }

// The step-cost byte of a model's NPC record (0: its cells are impassable).
uint8_t BaseCost(int32_t DefIndex) {
  if (DefIndex < 0 || DefIndex >= NpcTableSize) return 0;
  return NpcTable[static_cast<size_t>(DefIndex)].Bytes47[4];
}

bool IsGuardianItem(uint16_t Item) { return (Item >= 40421 && Item <= 40425) || (Item >= 33731 && Item <= 33733); }

}  // namespace

// The result is a number of steps: UpdateModuleVisibility probes that many cells diagonally beyond
// the module's anchor.
uint8_t TDZ_Fight::ZoneKindOfModel(uint16_t Model) {
  switch (Model) {
    case 45001:
    case 45029: return 6;
    case 45006: return 8;
    case 45007:
    case 45028: return 9;
    case 45010: return 7;
    case 45019: return 10;
    case 45020:
    case 45023: return 14;
    case 45024: return 13;
    case 45025:
    case 45026:
    case 45027: return 19;
    default: return 4;
  }
}

// Ties a gate or group module to the NPC that stands for it. DamageSiegeModule later follows the
// NPC's OwnerSlot back to the module, so an NPC left unlinked would pass its damage to whatever
// slot it holds.
void TDZ_Fight::LinkGateNpc(int32_t Module) {
  ModuleRd& m = FModules[Module];
  const bool group = IsGroupModel(m.Model);
  int32_t slot = -1;
  const int32_t count = std::min<int32_t>(FNpcCount, kUnits);
  if (group) {
    slot = 0;  // whatever the first slot holds
  } else {
    for (int32_t i = 0; i < count && slot < 0; ++i)
      if (IsGateModel(static_cast<uint16_t>(FNpcs[i].CharId))) slot = i;
  }
  if (slot < 0) return;
  Human& npc = FNpcs[slot];
  FKeyModuleNpc = static_cast<uint16_t>(npc.CharId);
  m.UnitId = ModuleUnitId(FKeyModule, m.Serial);
  npc.OwnerId = m.UnitId;
  npc.OwnerSlot = FKeyModule;
}

void TDZ_Fight::LoadSiegeModules() {
  FKeyModulesLeft = 0;
  TFep_KBuildingNPC* layout = Layout();
  if (!layout) return;
  // In stages 5 and 6 the modules keep their hits, state and side from before; just the key count,
  // geometry, variant and step costs are worked out again.
  const bool keep = FStage == 5 || FStage == 6;
  if (!keep) {
    FModuleCount = layout->FCounts[0];
    if (FModuleCount > TFep_KBuildingNPC::kModules) {
      EngineLogError(Format("siege layout of %d modules: only the first %d are used", FModuleCount,
                      TFep_KBuildingNPC::kModules));
      // The count is bounded on both sides because the loops over FModules and the layout slots
      // rely on it.
      FModuleCount = TFep_KBuildingNPC::kModules;
    }
    if (FModuleCount < 0) FModuleCount = 0;
  }
  const int32_t own = FPlayers[0].Side;
  for (int32_t i = 0; i < FModuleCount; ++i) {
    const TFep_Module& e = layout->Slot(0)[static_cast<size_t>(i)];
    if (e.Model == 0) continue;  // an empty entry
    ModuleRd& m = FModules[i];
    if (!keep) {
      const int32_t def = NpcIndexMap[e.Item];
      if (def > 10'000) {
        EngineLogError(Format("siege module %d: model %u has no definition", i, e.Item));
        continue;
      }
      m = ModuleRd{};
      m.Present = 1;
      // The layout's names cross over here: its Item is the battle's Model, and its Model is the
      // Serial.
      m.Model = e.Item;
      m.Serial = static_cast<uint16_t>(e.Model);
      m.State = e.State;
      // Index 3 with serial 12 gives 200,300,012.
      m.UnitId = ModuleUnitId(i, m.Serial);
      m.DefIndex = def;
      // Full strength is 35, the scale DamageSiegeModule maps the NPC's life onto.
      m.Hits = 35;
      m.Side = 1;
      // Must follow the fields above, because LinkGateNpc reads Model and Serial and replaces
      // UnitId.
      if (IsGateModel(m.Model) || IsGroupModel(m.Model)) LinkGateNpc(i);
    }
    // Counted on both paths, since FKeyModulesLeft was zeroed at the top; TowersFire takes its
    // odds from it.
    if (IsKeyModel(m.Model) && m.State != 2) ++FKeyModulesLeft;
    // The layout's anchor column and depth are the battle's first index and extent.
    m.AnchorY = e.Column;
    m.AnchorX = e.Row;
    m.Width = e.Width;
    m.Height = e.Depth;
    const bool grows = (FBattleKind == 5 || FBattleKind == 15) &&
                       ((m.Model == 44005 && SessionValue(&TBattleState::wb_HqGuardianFlags)[0] != 0) || (m.Model == 44007 && SessionValue(&TBattleState::wb_HqGuardianFlags)[1] != 0));
    // A footprint runs from the anchor towards lower indices, so moving the anchor up by one along
    // with the size adds a row and a column on the high side and leaves the low edge in place:
    // anchor 20 with width 3 covers 18..20, then 21 with width 4 covers 18..21.
    if (grows) {
      ++m.Width;
      ++m.Height;
      ++m.AnchorY;
      ++m.AnchorX;
    }
    m.ZoneKind = ZoneKindOfModel(m.Model);
    // The first argument depends on serial and place alone and wraps at 256: 200 + 40 + 2 * 20 =
    // 280 is passed as 24.
    m.Variant = RandomFromTable(static_cast<uint8_t>(m.Serial + m.AnchorY + 2 * m.AnchorX), 3);
    // Comes last because it needs the final anchor, size, state and side.
    SetModuleFootprint(i, own);
  }
}

// Writes the step cost of the cells a module covers. OwnSide matters because a side's own gates
// have a passage that the other side's gates lack.
void TDZ_Fight::SetModuleFootprint(int32_t Module, int32_t OwnSide) {
  const ModuleRd& m = FModules[Module];
  const uint8_t base = BaseCost(m.DefIndex);
  const bool walled = IsGateModel(m.Model) || IsGroupModel(m.Model) || (m.Model >= 45023 && m.Model <= 45029) ||
                      (m.Model >= 45001 && m.Model <= 45020);
  const bool safeTower = m.Model == 45010 && IsInSafeZone(m.AnchorY);
  const bool ownGate = (m.Model == 45019 || m.Model == 45020) && m.Side == OwnSide;
  for (int32_t a = 0; a < m.Width; ++a)
    for (int32_t b = 0; b < m.Height; ++b) {
      const int32_t y = m.AnchorY - a, x = m.AnchorX - b;
      // A module at the edge may reach outside the grid; those cells are skipped.
      if (y < 0 || x < 0 || y > kGridMax || x > kGridMax) continue;
      // The tests run from weakest to strongest and the last match wins. For an own 45019 with
      // base 5 the cost is 30, but 1 where b is 1 or 2; a base of 0 turns the whole footprint to
      // 99, and a fallen module makes it 1 whatever came before.
      uint8_t cost = base;
      if (walled) cost = 30;
      if (safeTower) cost = 1;
      if (ownGate && (b == 1 || b == 2)) cost = 1;
      if (base == 0) cost = 99;
      if (m.State == 2) cost = 1;
      FTerrain[y][x].StepCost = cost;
    }
}

// Opens the footprint for walking by setting its cells to cost 1, the same value
// SetModuleFootprint gives a module in state 2, then passes the state to the layout so that the
// scene agrees.
void TDZ_Fight::DestroyModule(int32_t Module) {
  ModuleRd& m = FModules[Module];
  m.State = 2;
  for (int32_t a = 0; a < m.Width; ++a)
    for (int32_t b = 0; b < m.Height; ++b) {
      const int32_t y = m.AnchorY - a, x = m.AnchorX - b;
      if (y >= 0 && x >= 0 && y <= kGridMax && x <= kGridMax) FTerrain[y][x].StepCost = 1;
    }
  if (TFep_KBuildingNPC* layout = Layout()) layout->SetModuleState(Module, m.State);
}

// Passes a damage stage to the layout and leaves the module's own State alone. For 45023..45028,
// 26 hits or more change nothing, 13..25 give 3 and 1..12 give 4. Zero hits fall outside the
// ranges, as a fall goes through DestroyModule.
void TDZ_Fight::GradeModuleState(int32_t Module) {
  const ModuleRd& m = FModules[Module];
  const int32_t h = m.Hits;
  int32_t state = -1;
  if (m.Model >= 45023 && m.Model <= 45028) {
    if (h >= 1 && h <= 12) state = 4;
    else if (h >= 13 && h <= 25) state = 3;
  } else if (m.Model == 45029 && h >= 1 && h <= 15) {
    state = 3;
  }
  if (state < 0) return;
  if (TFep_KBuildingNPC* layout = Layout()) layout->SetModuleState(Module, static_cast<uint8_t>(state));
}

// Turns the life of a gate or group NPC into its module's hits and brings the module down when
// they run out. Other NPCs are ignored.
void TDZ_Fight::DamageSiegeModule(int32_t Slot, int32_t Life) {
  if (Slot < 0 || Slot >= kUnits) return;
  const Human& u = FNpcs[Slot];
  if (!IsGateModel(static_cast<uint16_t>(u.CharId)) && !IsGroupModel(static_cast<uint16_t>(u.CharId))) return;
  const int32_t m = u.OwnerSlot;
  if (m < 0 || m >= kModules) return;
  ModuleRd& module = FModules[m];
  // One hit is a 35th of the full life, at least 1 so that the division below holds for small
  // LifeMax. With 7,000 it is 200, and a life of 3,100 gives 15 hits.
  const int32_t k = std::max(1, u.LifeMax / 35);
  module.Hits = Life / k;
  // Rounding down must not fell a gate that still lives: 150 / 200 is 0 and becomes 1.
  if (module.Hits == 0 && Life >= 1) module.Hits = 1;
  // Small maxima overshoot the scale: with LifeMax 100 the unit is 2 and full life would give 50
  // hits.
  if (Life == u.LifeMax) module.Hits = 35;
  if (module.Hits > 0) return;
  FHqFinished = 1;
  DestroyModule(m);
  FTerrainChanged = 1;
  FCheckEnd = 1;
}

// True for an open anchor cell whose cost is below the 99 that SetModuleFootprint gives impassable
// models.
bool TDZ_Fight::IsModuleAnchor(int32_t Module, int32_t Y, int32_t X) const {
  if (Module < 0 || Module >= kModules || Y < 0 || X < 0 || Y > kGridMax || X > kGridMax) return false;
  const TerrainRd& t = FTerrain[Y][X];
  const ModuleRd& m = FModules[Module];
  return t.Open != 0 && t.StepCost <= 98 && m.AnchorY == Y && m.AnchorX == X;
}

// Runs the scene view's hit test and hands out a pointer into the view's own list, so a caller
// must finish with it before the next hit test. Without a view the count is 0 and List is null.
// Callers check the indices against kModules themselves.
int32_t TDZ_Fight::ModulesAt(int32_t Y, int32_t X, const int32_t*& List) const {
  List = nullptr;
  TFep_KDraw* view = wb_KDraw;
  if (!view) return 0;
  view->HitTestBattle(Y, X);
  List = view->FHitList.data();
  // The view keeps the first entries of a crowded cell and only counts the rest.
  return std::min<int32_t>(view->FHitCount, static_cast<int32_t>(view->FHitList.size()));
}

bool TDZ_Fight::IsOwnModuleAt(int32_t Y, int32_t X, uint8_t Side) const {
  const int32_t* list = nullptr;
  const int32_t n = ModulesAt(Y, X, list);
  for (int32_t k = 0; k < n; ++k) {
    const int32_t i = list[k];
    if (i < 0 || i >= kModules) continue;
    const ModuleRd& m = FModules[i];
    // Fallen modules and flags do not count as the side's own.
    if (m.State != 2 && m.Side == Side && !IsFlagModel(m.Model)) return true;
  }
  return false;
}

void TDZ_Fight::MarkModulesUnderCursor() {
  if (!IsZoneBattle()) return;
  const int32_t count = std::min<int32_t>(FModuleCount, kModules);
  for (int32_t i = 0; i < count; ++i) {
    ModuleRd& m = FModules[i];
    m.UnderCursor = 0;
    if (m.Serial == 0) continue;
    // The footprint includes the anchor: anchor 20 with width 3 spans 18..20.
    if (m.AnchorY - m.Width + 1 <= FCursorY && FCursorY <= m.AnchorY && m.AnchorX - m.Height + 1 <= FCursorX &&
        FCursorX <= m.AnchorX)
      m.UnderCursor = 1;
  }
}

// Remembers the anchor of a gate or group module as the focus and marks modules close to it. The
// focus lives in the scene, so modules listed ahead of the gate are measured against what an
// earlier call left there.
void TDZ_Fight::MarkModulesNearFocus() {
  if ((FBattleKind != 5 && FBattleKind != 15) || FHqFinished != 0) return;
  TDZ* scene = wb_DZ;
  if (!scene) return;
  const int32_t count = std::min<int32_t>(FModuleCount, kModules);
  for (int32_t i = 0; i < count; ++i) {
    ModuleRd& m = FModules[i];
    if (m.Serial == 0) continue;
    if ((IsGateModel(m.Model) || IsGroupModel(m.Model)) && m.AnchorX != 0 && m.AnchorY != 0) {
      scene->FGateFocus[0] = m.AnchorX;
      scene->FGateFocus[1] = m.AnchorY;
      // The counter stops at 2, which raises the flag below; with a single gate that takes two
      // calls.
      scene->FGateFocusCount = static_cast<uint8_t>(std::min(2, scene->FGateFocusCount + 1));
    }
    const int32_t fx = scene->FGateFocus[0], fy = scene->FGateFocus[1];
    // Only offsets 0..5 on the high side of the focus match, in both directions at once. A focus
    // coordinate of 0 means none is set.
    if (fx != 0 && fy != 0 && m.AnchorX - fx >= 0 && m.AnchorX - fx <= 5 && m.AnchorY - fy >= 0 &&
        m.AnchorY - fy <= 5)
      m.NearFocus = 1;
  }
  if (scene->FGateFocusCount == 2) scene->FGateFocusFlag = 1;
}

// Decides afresh which probed modules show, stepping diagonally from the anchor towards lower
// indices. One match is enough: the own unit near the step, or a marked cell or ground item on it.
// It has to run again whenever such an item is laid or removed.
void TDZ_Fight::UpdateModuleVisibility() {
  if (!IsZoneBattle()) return;
  const Human& own = FPlayers[0];
  const int32_t count = std::min<int32_t>(FModuleCount, kModules);
  for (int32_t i = 0; i < count; ++i) {
    ModuleRd& m = FModules[i];
    m.Visible = 0;
    if (m.Serial == 0 || !IsProbedModel(m.Model)) continue;
    // Both ends count, so a ZoneKind of 7 probes eight cells.
    for (int32_t k = 0; k <= m.ZoneKind; ++k) {
      const int32_t y = m.AnchorY - k, x = m.AnchorX - k;
      if (own.Y >= y - m.Width && own.Y <= y && own.X >= x - m.Height && own.X <= x) {
        m.Visible = 1;
        break;
      }
      const CellRd* c = Cell(y, x);
      // The diagonal can leave the grid, hence the null test. Attack and area marks count just
      // while FZoneHit is set.
      if (c && (c->RangeMark != 0 || c->GroundItem != 0 || (FZoneHit != 0 && (c->AttackMark != 0 || c->AreaMark != 0)))) {
        m.Visible = 1;
        break;
      }
    }
  }
}

// Records where a siege item lies by reading the cell, so the item must already be on it. What is
// noted depends on the battle kind; other kinds note nothing.
void TDZ_Fight::NoteSiegeItem(int32_t Y, int32_t X) {
  const CellRd* c = Cell(Y, X);
  if (!c) return;
  const uint16_t item = c->GroundItem;
  switch (FBattleKind) {
    case 5:
      if (IsGuardianItem(item)) {
        FKeyCellY = static_cast<uint8_t>(Y);
        FKeyCellX = static_cast<uint8_t>(X);
        UpdateModuleVisibility();
      }
      break;
    case 7:
      if (item == 24025) {
        FKeyCellY = static_cast<uint8_t>(Y);
        FKeyCellX = static_cast<uint8_t>(X);
      }
      break;
    case 11:
    case 13:
      if (item == 40421) FItemCellA[0] = static_cast<uint8_t>(Y), FItemCellA[1] = static_cast<uint8_t>(X);
      if (item == 40422) FItemCellB[0] = static_cast<uint8_t>(Y), FItemCellB[1] = static_cast<uint8_t>(X);
      UpdateModuleVisibility();
      break;
    default: break;
  }
}

void TDZ_Fight::ClearSiegeItem(int32_t Y, int32_t X) {
  CellRd* c = Cell(Y, X);
  if (!c) return;
  switch (FBattleKind) {
    case 5:
      if (IsGuardianItem(c->GroundItem)) {
        FKeyCellY = FKeyCellX = 0;
        // The item goes before the visibility update, which would otherwise still count it as a
        // reason to show a module.
        c->GroundItem = 0;
        UpdateModuleVisibility();
      }
      break;
    case 7:
      // The key cell is forgotten with the key (the scene draws its marker only while
      // the cell still holds it).
      if (c->GroundItem == 24025) FKeyCellY = FKeyCellX = 0;
      break;
    case 11:
    case 13:
      if (c->GroundItem == 40421 || c->GroundItem == 40422) c->GroundItem = 0;
      UpdateModuleVisibility();
      break;
    default: break;
  }
}

void TDZ_Fight::PutGroundItem(int32_t Y, int32_t X, uint16_t Item) {
  CellRd* c = Cell(Y, X);
  if (!c) return;
  c->GroundItem = Item;
  c->GroundPic = static_cast<uint8_t>(GetItemRecord(Item).PictureNo);
  // From now on the grid layers draw the cells' items.
  FGrid.CellItems = 1;
  // Must come after GroundItem is stored, since NoteSiegeItem takes the item from the cell.
  NoteSiegeItem(Y, X);
}
