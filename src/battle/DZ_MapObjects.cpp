// The map objects that take their place in the battle field's depth order: the siege
// structures, the element scene's elements, the ship parts and multi-cell objects of
// battle kind 8 and the headquarters buildings with their ruins and life bars.
#include <algorithm>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "battle/GridDraw.h"
#include "engine/util/Ranges.h"
#include "scene/Fep_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "scene/SceneLinks.h"

using dz_sheets::kObj0;
using fight_rules::IsHeadquartersMap;

using namespace gridlayer;

namespace {

constexpr int32_t kT010 = 6, kBreak3 = 22, kT00920 = 45, kT00921 = 46, kT00923 = 48;

bool IsElementKind(uint8_t Kind) {
  switch (Kind) {
    case 1: case 3: case 6: case 7: case 10: case 12: case 14: case 29: case 31: case 32:
      return true;
    default:
      return Within(Kind, 17, 27);
  }
}

// The own ship's kind, which the sea maps' ship parts follow (0 off the sea maps).
int32_t OwnShipKind() {
  const Twb_ManManager* men = wb_ManManager;
  const int32_t map = men && men->FOwnMan ? men->FOwnMan->GetMapNo() : 0;
  if (map / 100 != 98) return 0;
  return scene_links::OwnShipType();
}

// The ruin sheet of a destroyed headquarters building, by its kind.
struct TRuin {
  int32_t Slot, Width, Height;
};
TRuin RuinOf(int32_t Kind) {
  if (Kind == 45001) return {kT00920, 96, 48};
  if (Kind == 45023 || Kind == 45024 || Within(Kind, 45026, 45028)) return {kT00921, 190, 97};
  if (Kind == 45025 || Kind == 45029) return {kT00923, 190, 96};
  return {kBreak3, 108, 57};
}

}  // namespace

// Whether a part of battle kind 8 with scene code Code (below 100) is drawn on battle
// map Map for the own ship kind ShipKind while the parts 8 and 9 are hidden or not.
bool IsShipPartShown(int32_t Code, int32_t Map, int32_t ShipKind, bool Hide89) {
  switch (Code) {
    case 8: case 9: return !Hide89;
    case 6: return Map == 990200 && ShipKind == 3;
    case 7: return Map == 990200 && ShipKind == 4;
    case 18: return Map == 990200 && ShipKind == 5;
    case 19: return Map == 990200 && ShipKind == 6;
    case 25: return Map == 990200 && (ShipKind == 5 || ShipKind == 6);
    case 1: case 2: return Map == 990300 && ShipKind == 2;
    default: return true;
  }
}

bool TDZ::GetSceneElementInfo(int32_t Element, int32_t& X, int32_t& Y, int32_t& Code, int32_t& SceneValue) {
  const TDZ_Fight* fight = wb_DZ_Fight;
  TSC_SceneHandle* scene = wb_SceneHandle;
  if (!fight || !scene || Element < 0 || Element >= static_cast<int32_t>(FVisibleElements.size())) return false;
  std::string key;
  if (!scene->GetElementInfo(fight->SceneViewX(), fight->SceneViewY(),
                             FVisibleElements[static_cast<size_t>(Element)].Index, X, Y, key, SceneValue))
    return false;
  // The code is the number the element's key ends with, mod 1000.
  size_t digits = key.size();
  while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9') --digits;
  const std::string number = key.substr(digits, 9);
  Code = number.empty() ? 0 : std::stoi(number) % 1000;
  return true;
}

void TDZ::DrawMapObject(int32_t Object) {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight || Object < 0 || Object >= TBattleDrawList::kEntries) return;
  TDZ_Fight& F = *fight;
  const TBattleGrid& g = F.FGrid;
  const Human& own = F.FPlayers[0];
  // A game master looking at the bare grid sees no objects.
  if (g.GridView != 0 && IsGameMasterId(own.Id)) return;
  const uint8_t kind = F.FBattleKind;
  const int32_t map = F.FMapId;
  if (kind == 4 || kind == 9) {
    const TDrawObject& o = F.DrawList().Objects[static_cast<size_t>(Object)];
    const uint8_t variant = o.First, state = o.Second;
    if (state != 2) return;
    const int32_t style = g.ObjectStyle;
    if (Within(style, 0, 3)) SheetCell(*this, kT010, 0, 0, o.X - 133, o.Y - 331, 353, 366, 0, 0);
    if (style == 3) {
      const int32_t column = F.RandomFromTable(static_cast<uint8_t>(variant + state), 2) == 0 ? 0 : 3;
      SheetCell(*this, kObj0, 0, column, o.X - 25, o.Y - 38, 100, 150, 350, 0);
    } else if (style == 4) {
      SheetCell(*this, kObj0, 0, variant, o.X - 2, o.Y - 175, 200, 100, 650, 0);
    }
    return;
  }
  TSC_SceneHandle* scene = wb_SceneHandle;
  const int32_t viewX = F.SceneViewX(), viewY = F.SceneViewY();
  const bool element = Object < static_cast<int32_t>(FVisibleElements.size());
  if (IsElementKind(kind) && !IsHeadquartersMap(map)) {
    if (scene && element)
      scene->DrawSceneElement(viewX, viewY, FVisibleElements[static_cast<size_t>(Object)].Index, 0, 0);
    return;
  }
  if (kind == 8) {
    int32_t x = 0, y = 0, code = 0, sceneValue = 0;
    if (!GetSceneElementInfo(Object, x, y, code, sceneValue) || code >= 300) return;
    // The objects are numbered as the scene numbers its elements, not as the draw
    // list met them.
    const int32_t index = FVisibleElements[static_cast<size_t>(Object)].Index;
    const TMultiCellMark mark = index >= 0 && index < TBattleGrid::kMultiCellObjects
                                    ? g.Objects[static_cast<size_t>(index)]
                                    : TMultiCellMark{};
    const bool parts = Within(code, 100, 199);
    if (mark.State == 2 && !parts) return;
    if (code < 100 && !IsShipPartShown(code, map, OwnShipKind(), g.HideParts89 == 1)) return;
    const int32_t tint = mark.Hit != 0 ? 8 : mark.Mark != 0 ? 6 : 0;
    const int32_t frame = code == 107 ? (mark.State == 2 ? 7 : 6) : parts ? mark.State + 1 : 0;
    if (FGridTrace) FGridTrace("element", code, x, y, std::to_string(frame) + "," + std::to_string(tint));
    if (scene)
      scene->DrawSceneElement(viewX, viewY, FVisibleElements[static_cast<size_t>(Object)].Index,
                              static_cast<uint8_t>(frame), static_cast<uint8_t>(tint));
    return;
  }
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15 || IsHeadquartersMap(map)) {
    TFep_KDraw* view = wb_KDraw;
    if (!view || Object >= std::min<int32_t>(view->Layer(1).Count, TLayoutGrid::kLayerItems)) return;
    const int32_t module = view->Layer(1).Items[static_cast<size_t>(Object)].Piece;
    if (!Within(module, 0, TDZ_Fight::kModules - 1)) return;
    const ModuleRd& m = F.FModules[module];
    // Gates and the statues are drawn as units.
    if (Within(m.Model, 44003, 44007) || Within(m.Model, 44009, 44999) || Within(m.Model, 41391, 41399)) return;
    const TCellSpot s = PlaceCell(F, m.AnchorY, m.AnchorX);
    if (m.State == 2) {
      const TRuin ruin = RuinOf(m.Model);
      SheetCell(*this, ruin.Slot, 0, m.Variant, s.X, s.Y - 20, ruin.Height, ruin.Width, 0, 0);
      return;
    }
    int32_t ax = s.X, ay = s.Y + 20;
    if (m.Model == 45019) ax = s.X - 80;
    if (m.Model == 45006) ax = s.X - 20;
    if (m.Model == 45002) ay = s.Y + 50;
    const bool aimed = (Within(F.FCmdState.Selection[0], 2, 6) || F.FCmdState.Selection[0] == 27) && own.Action == 0;
    const int32_t tint = m.AreaHit != 0 ? 8 : aimed && m.Hovered != 0 ? 6 : m.UnderCursor == 1 ? 10 : 0;
    if (FGridTrace) FGridTrace("building", m.Model, ax, ay, std::to_string(tint));
    view->DrawZoneObject(-F.FViewX, -F.FViewY, 0, tint, Object);
    const bool safeRow = F.IsInSafeZone(m.AnchorY);
    const bool exempt = kind == 5 && Within(map, 9606, 9613) && (m.ZoneKind == 42 || Within(m.ZoneKind, 105, 154));
    if ((m.NearFocus != 0 || g.GridView != 0) && !safeRow && !exempt) {
      if (FGridTrace) FGridTrace("lifebar", LifeBarLength(35, m.Hits), ax + 48, ay - 16 * m.Height, {});
      DrawLifeBar(35, 2, m.Hits, ay - 16 * m.Height, ax + 48);
    }
  }
}
