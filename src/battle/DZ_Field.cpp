// The battle field's one-time set-up: the battle map (a prepared map of the "rol"
// archives, or a battle area of an element scene) into the battle's terrain grid, the
// fixed terrain rules of the battle kinds, the battle rules' own set-up and the
// opening battle commands.
#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "battle/RolEntries.h"
#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "engine/util/Ranges.h"
#include "platform/SysUtils.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"

using fight_rules::IsZoneKind;
using fight_rules::OneOf;

namespace {

std::string RolArchive(const char* File) { return wb_DataFolder + "rol\\" + File; }

// The battle, once the entry Name of a "rol" archive is read as whole records of
// RecordBytes, at most Most of them; null without a battle, the archive or the entry.
TDZ_Fight* RolEntry(const char* File, const std::string& Name, size_t RecordBytes, size_t Most,
                    std::vector<uint8_t>& Entry) {
  TDZ_Fight* f = wb_DZ_Fight;
  return f && rol::ReadEntry(RolArchive(File), Name, RecordBytes, RecordBytes * Most, Entry) ? f : nullptr;
}

bool IsWarMap(int32_t Map) { return Within(Map, 9601, 9603); }

// The kinds whose battle map is battle area (map mod 100) of scene (map div 100).
bool IsAreaKind(uint8_t Kind) {
  return OneOf(Kind, {1, 6, 7, 8, 10, 12, 14, 29, 31, 32}) || Within(Kind, 17, 27);
}

// The battle area's extent (plus 100 pixels) is the battle map's size; its origin,
// negated, the element scene's offset.
void TakeArea(TDZ_Fight& F, const TSC_BattleArea& A) {
  F.FMapWidth = A.X2 - A.X1 + 100;
  F.FMapHeight = A.Y2 - A.Y1 + 100;
  F.FSceneOffsetX = -A.X1;
  F.FSceneOffsetY = -A.Y1;
}

// Loads the scene and takes its battle area Layer as the battle map; null (logged)
// when the scene cannot be had.
const TSC_BattleArea* LoadArea(TDZ_Fight& F, const std::string& Scene, uint8_t Layer) {
  TSC_SceneHandle* scenes = wb_SceneHandle;
  if (!scenes) {
    WriteErrorLog("battle map: no element scene handle for scene " + Scene);
    return nullptr;
  }
  if (Layer >= TSC_SceneHandle::kAreaCount) {
    WriteErrorLog(Format("battle map: scene %s has no layer %d", Scene.c_str(), Layer));
    return nullptr;
  }
  if (!scenes->LoadScene(Scene)) {
    WriteErrorLog("battle map: scene " + Scene + " cannot be loaded");
    return nullptr;
  }
  const TSC_BattleArea& a = scenes->FAreas[Layer];
  TakeArea(F, a);
  return &a;
}

// The battle grid is the transpose of the area's cell table.
void CopyCell(TDZ_Fight& F, const TSC_BattleArea& A, int32_t X, int32_t Y) {
  const TSC_BattleArea::TCell& c = A.Cell(Y, X);
  F.FTerrain[X][Y] = {c[0], c[1], c[2], c[3]};
}

// The scene's layer-3 elements as the multi-cell objects of battle kind 8 read them:
// screen place, type (the number the key ends with, mod 1000) and the picture size
// the element's record gives (one frame of it).
std::vector<TDZ_Fight::TObjectPlacement> ObjectPlacements(const TDZ_Fight& F) {
  std::vector<TDZ_Fight::TObjectPlacement> list;
  const TSC_SceneHandle* scene = wb_SceneHandle;
  if (!scene) return list;
  int32_t x = 0, y = 0, count = 0;
  std::string key;
  // Each place as a map pixel seen from the view's origin.
  if (!scene->GetElementInfo(F.SceneViewX(), F.SceneViewY(), 0, x, y, key, count)) return list;
  for (int32_t i = 0; i < std::min(count, 200); ++i) {
    if (!scene->GetElementInfo(F.SceneViewX(), F.SceneViewY(), i, x, y, key, count)) break;
    size_t digits = key.size();
    while (digits > 0 && key[digits - 1] >= '0' && key[digits - 1] <= '9') --digits;
    const std::string number = key.substr(digits, 9);
    const TElmHandle& e = scene->Element(3, i);
    list.push_back({x, y, number.empty() ? 0 : std::stoi(number) % 1000, e.FFrameWidth, e.FFrameHeight});
  }
  return list;
}

}  // namespace

std::string TDZ::RolEntryName(int32_t Map) { return std::to_string(Map); }

void TDZ::PrepareBattleField() {
  if (FSetupRequested == 0 || FUnitsArrived == 0) return;
  FSetupRequested = 0;
  FUnitsArrived = 0;
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  const uint8_t kind = f->FBattleKind;
  const int32_t map = f->FMapId;
  if (OneOf(kind, {0, 2, 3, 16})) {
    if (kind == 3) {
      const std::string name = RolEntryName(map);
      if (ActivitySwitch() != 0 && (map == 19002 || map == 19003)) {
        LoadMapScene(name);
        f->FLimitFlag = 0;
      } else {
        LoadPreparedMap(name);
      }
    }
  } else {
    BuildBattleGrid(map);
  }
  if (kind == 4) f->PlaceTerrainObjects();
  if (IsZoneKind(kind, map)) f->LoadSiegeModules();
  if (kind == 8) f->SetUpObjects(ObjectPlacements(*f));
  f->SetUpBattle();
  if (OneOf(kind, {13, 14, 20})) f->BlockFixedCells();
  if (kind == 5 && (map == 9608 || map == 9612)) {
    f->FTerrain[88][93].StepCost = 99;
    f->FTerrain[119][93].StepCost = 99;
  }
  if (f->FUsesCommandMessages != 0 && !OneOf(f->FStage, {5, 6, 8, 14, 20}))
    for (uint8_t code : {217, 210, 218, 219}) SendBattleAction(code, 0, 0);
  if (OneOf(f->FStage, {5, 6, 8})) SendBattleAction(238, 0, 0);
  if (wb_Cursor) wb_Cursor->Reset();
  if (OneOf(kind, {11, 13, 15, 29})) SendBattleAction(227, 0, 0);
}

void TDZ::LoadPreparedMap(const std::string& Name) {
  LoadMapPlacements(Name);
  LoadMapTalk(Name);
  LoadMapScene(Name);
  LoadMapBehaviour(Name);
  LoadMapLimits(Name);
  if (TDZ_Fight* f = wb_DZ_Fight) {
    f->FLimitFlag = LimitFlag();
    // Nothing but the limits gives the battle its all-gone rule (docs/limits.md); the
    // other end rules are the fight start's.
    f->FAllGoneRule = AllGoneRule();
  }
}

void TDZ::LoadMapPlacements(const std::string& Name) {
  std::vector<uint8_t> entry;
  TDZ_Fight* f = RolEntry("Rol.mrg", Name, rol::kPlacementBytes, rol::kPlacements, entry);
  if (!f) return;
  const std::vector<rol::TPlacement> records = rol::ReadPlacements(entry);
  for (size_t i = 0; i < records.size(); ++i) {
    const rol::TPlacement& p = records[i];
    f->FPlacements[i] = {p.X, p.Y, p.ObjectId, p.Byte};
    // A record off the grid stays in the table only.
    if (p.X >= 151 || p.Y >= 151) continue;
    // So does one whose side the grid has no count for: its NPC would take that side.
    if (p.Byte > kLastSide) {
      WriteErrorLog(Format("battle map %s: placement %d has side %d, past the last side %d", Name.c_str(),
                           static_cast<int>(i), p.Byte, kLastSide));
      continue;
    }
    CellRd* c = f->Cell(p.X, p.Y);
    c->NpcNumber = p.ObjectId;
    c->NpcSide = p.Byte;
  }
}

void TDZ::LoadMapTalk(const std::string& Name) {
  std::vector<uint8_t> entry;
  TDZ_Fight* f = RolEntry("Tlk.mrg", Name, rol::kTalkBytes, rol::kTalkLines, entry);
  if (!f) return;
  const std::vector<rol::TTalkLine> lines = rol::ReadTalk(entry);
  for (size_t i = 0; i < lines.size(); ++i) f->FTalkTable[i] = {lines[i].Speaker, lines[i].Text};
}

void TDZ::LoadMapBehaviour(const std::string& Name) {
  std::vector<uint8_t> entry;
  TDZ_Fight* f = RolEntry("Beh.mrg", Name, rol::kBehaviourBytes, rol::kBehaviours, entry);
  if (!f) return;
  const std::vector<rol::TBehaviour> blocks = rol::ReadBehaviour(entry);
  for (size_t i = 0; i < blocks.size(); ++i) std::copy(blocks[i].begin(), blocks[i].end(), f->FAiParamTable[i]);
}

void TDZ::LoadMapLimits(const std::string& Name) {
  Twb_SceneCtrl::LoadFightLimits(wb_DataFolder + "rol\\" + Name + ".xxx");
}

bool TDZ::LoadMapScene(const std::string& Name) {
  std::vector<uint8_t> entry;
  TDZ_Fight* f = RolEntry("Sce.mrg", Name, rol::kSceneBytes, 1, entry);
  if (!f) return false;
  rol::TSceneRef ref;
  std::string why;
  if (!rol::ReadScene(entry, ref, why)) {
    WriteErrorLog("battle map " + Name + ": " + why);
    return false;
  }
  f->FSceneLayer = ref.Layer;
  const TSC_BattleArea* a = LoadArea(*f, ref.Name, ref.Layer);
  if (!a) return false;
  int32_t last = std::max(a->N, 0);
  if (last > TDZ_Fight::kGridMax) {
    // The grid ends at 250 (a 251-cell area would reach one past it).
    WriteErrorLog(Format("battle map %s: %d cells a side, the grid stops at %d", Name.c_str(), last,
                         TDZ_Fight::kGridMax));
    last = TDZ_Fight::kGridMax;
  }
  f->FGridLast = static_cast<uint8_t>(last);
  for (int32_t x = 0; x <= last; ++x)
    for (int32_t y = 0; y <= last; ++y) CopyCell(*f, *a, x, y);
  return true;
}

void TDZ::BuildBattleGrid(int32_t Map) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  const uint8_t kind = f->FBattleKind;
  const bool warMap = IsWarMap(Map);
  if (kind == 6 || kind == 9) BuildOpeningTalk();
  std::string scene;
  if (kind == 4 || kind == 9) {
    f->FSceneLayer = 0;
    f->FFrontAxis = static_cast<uint8_t>((Map / 1000) % 10);
    f->FSiegeVariant = Map % 100;
    f->FSubMode = (Map / 100) % 10;
    int32_t n = Map;
    if (f->FSubMode == 3 && Map / 1000 == 10) n = Map % 100 + 11300;
    if (f->FSubMode == 2) n = Map / 1000 * 1000 + Map % 100;
    scene = "g" + std::to_string(n);
  } else if (IsAreaKind(kind) && !warMap) {
    const int32_t layer = Map % 100;
    if (!Within(layer, 0, 9)) {
      WriteErrorLog(Format("battle map %d: layer %d is outside 0..9", Map, layer));
      return;
    }
    f->FSceneLayer = static_cast<uint8_t>(layer);
    scene = std::to_string(Map / 100);
  } else if (OneOf(kind, {5, 11, 12, 15}) || (kind == 13 && warMap)) {
    f->FWarMapGroup = Map / 100;
    scene = std::to_string(Map);
  } else if (kind == 13) {
    f->FSceneLayer = 0;
    scene = std::to_string(Map / 100);
  }
  if (kind == 5) f->FSceneLayer = 0;

  const TSC_BattleArea* area = nullptr;
  if (!scene.empty()) {
    area = LoadArea(*f, scene, f->FSceneLayer);
  } else if (TSC_SceneHandle* scenes = wb_SceneHandle) {
    // These kinds keep the scene already loaded.
    area = &scenes->FAreas[f->FSceneLayer % TSC_SceneHandle::kAreaCount];
    TakeArea(*f, *area);
  }
  if (!area) return;
  if (kind == 14 && Map == 819100) {
    f->FMapWidth += 30;
    f->FMapHeight += 30;
  }
  // The view, the grid's origin and highest index, and the cells' pixel positions.
  f->LayoutCells();

  const int32_t last = f->FGridLast;
  const bool zone = IsZoneKind(kind, Map);
  const bool fieldRules = !warMap && (OneOf(kind, {1, 4, 9, 12, 13, 14, 17, 29, 31}) || Within(kind, 20, 27));
  const uint8_t layout = f->FSetup.Sides[0].StartMode;
  const uint8_t side = f->FFrontAxis;
  const int32_t stage = f->FSubMode;
  for (int32_t x = 0; x <= last; ++x)
    for (int32_t y = 0; y <= last; ++y) {
      CopyCell(*f, *area, x, y);
      TerrainRd& t = f->FTerrain[x][y];
      const bool rule = f->IsDeploymentCell(x, y);
      if (kind == 20) {
        if (t.EscapeCell == 1) t.EscapeCell = 0;
        if (x == 90 && Within(y, 74, 81)) t.EscapeCell = 1;
      }
      if (zone) {
        if (rule && t.DeploySide != 0) t.DeploySide = static_cast<uint8_t>(3 - t.DeploySide);
        if (x == 20 && (y < 54 || y > 67 || Within(y, 59, 62))) t.DeploySide = 0;
        if (x == 93 && (y < 54 || y > 74)) t.DeploySide = 0;
        if ((x == 20 && Within(y, 54, 67)) || (x == 93 && Within(y, 54, 74))) t.EscapeCell = 1;
      }
      if (kind == 7 && rule && t.DeploySide != 0) t.DeploySide = static_cast<uint8_t>(3 - t.DeploySide);
      if (kind == 8 && Map == 990300 && rule) {
        if (x == 26 || (x > 42 && y < 40)) t.Open = 0;
        if (x == 27 && Within(y, 31, 43)) t.Open = 1;
        if (x == 27 && y == 34) t.DeploySide = 2;
      }
      if (!fieldRules || !rule) continue;
      if (stage == 2 && ((side == 0 && x == 19 && y == 31) || (side == 1 && x == 31 && y == 19))) t.Open = 0;
      const bool startCell = t.DeploySide == 1 || t.DeploySide == 2;
      if (layout == 2) {
        const auto k = static_cast<uint8_t>(x + 2 * y);
        const bool obstacles = OneOf(kind, {1, 14, 17, 29, 31}) || Within(kind, 19, 27);
        if (obstacles && t.EscapeCell != 0) t.EscapeCell = f->RandomFromTable(k, 2);
        if (kind == 4 && startCell) {
          const uint8_t v = f->RandomFromTable(k, 3);
          t.EscapeCell = v == 2 ? 0 : v;
        }
      } else if (layout < 2 && (kind == 4 || kind == 9) && startCell) {
        t.EscapeCell = 1;
      }
    }

  // Too few start cells left: the scene's own cells again, its start cells marked.
  if (!(OneOf(kind, {1, 4, 12, 14, 17, 19}) || (kind == 13 && !warMap))) return;
  int32_t marked = 0;
  for (int32_t x = 0; x <= last; ++x)
    for (int32_t y = 0; y <= last; ++y)
      if (f->IsDeploymentCell(x, y) && f->FTerrain[x][y].EscapeCell == 1) ++marked;
  if (marked > 4) return;
  for (int32_t x = 0; x <= last; ++x)
    for (int32_t y = 0; y <= last; ++y) {
      if (!f->IsDeploymentCell(x, y)) continue;
      CopyCell(*f, *area, x, y);
      TerrainRd& t = f->FTerrain[x][y];
      if (t.DeploySide == 1 || t.DeploySide == 2) t.EscapeCell = 1;
    }
}
