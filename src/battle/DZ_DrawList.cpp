// The battle field's depth order: the draw list of map objects and combatants that the
// field's pass draws back to front, the siege gate and the flat siege structures, and
// the marker look-up the marker maps use.
#include <algorithm>
#include <cstring>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "battle/MyImage.h"
#include "engine/util/FileLog.h"
#include "scene/Fep_KDraw.h"
#include "scene/SC_SceneHandle.h"

using dz_sheets::kObj0;
using fight_rules::IsHeadquartersMap;

namespace {

constexpr int kGate0 = 9, kGate1 = 10;

bool IsSiegeDrawKind(uint8_t Kind) { return Kind == 4 || Kind == 9; }
bool IsHeadquartersKind(uint8_t Kind) { return Kind == 5 || Kind == 11 || Kind == 13 || Kind == 15; }

// The battle kinds whose map objects are the element scene's elements.
bool IsSceneElementKind(uint8_t Kind) {
  switch (Kind) {
    case 1: case 3: case 6: case 7: case 8: case 10: case 12: case 13: case 14: case 17: case 18: case 19:
    case 20: case 21: case 22: case 23: case 24: case 25: case 26: case 27: case 29: case 31: case 32:
      return true;
    default:
      return false;
  }
}

// What a siege map number says: its side, variant and stage.
struct TSiege {
  int32_t Side, Variant, Stage;
};
TSiege SiegeOf(int32_t Map) { return {Map / 1000 % 10, Map % 100, Map / 100 % 10}; }

// How far the combatants stand above their sort line, by battle kind and map.
int32_t UnitLift(uint8_t Kind, int32_t Map) {
  if (IsSiegeDrawKind(Kind)) return 100;
  if (IsHeadquartersKind(Kind) || (Kind == 12 && IsHeadquartersMap(Map))) return 90;
  return 143;
}

// Calls Visit(row, column, cell) for every cell of the field that is in the battle
// area and was on screen when last tested, rows outer.
template <class Visit>
void ForShownCells(TDZ_Fight& F, Visit visit) {
  const int32_t last = std::min<int32_t>(F.FGridLast, TDZ_Fight::kGridMax);
  for (int32_t i = 0; i <= last; ++i)
    for (int32_t j = 0; j <= last; ++j) {
      const CellRd* c = F.Cell(i, j);
      if (F.FTerrain[i][j].Open != 0 && c->OnScreen != 0) visit(i, j, *c);
    }
}

}  // namespace

void SortDrawOrder(const TDrawEntry* Entries, int32_t Count, uint16_t* Order, uint64_t* Scratch) {
  // Key and index packed in one word: the unsigned order of the words is the order of
  // the keys, and among equal keys the order of the indices.
  for (int32_t i = 0; i < Count; ++i)
    Scratch[i] = (static_cast<uint64_t>(static_cast<uint32_t>(Entries[i].Key) ^ 0x8000'0000u) << 32) |
                 static_cast<uint32_t>(i);
  std::sort(Scratch, Scratch + Count);
  for (int32_t i = 0; i < Count; ++i) Order[i] = static_cast<uint16_t>(Scratch[i] & 0xFFFF);
}

int32_t TDZ_Fight::FindMapMarker(int32_t List, int32_t X, int32_t Y) const {
  if (List < 1 || List > 3) return -1;
  const uint8_t(*entries)[13] = List == 1 ? FMarkList1 : List == 2 ? FMarkList2 : FMarkList3;
  for (int32_t k = 0; k < TBattleDrawList::kMarkers; ++k) {
    int32_t x = 0, y = 0;
    std::memcpy(&x, entries[k] + 5, 4);
    std::memcpy(&y, entries[k] + 9, 4);
    if (x == X && y == Y) return k;
  }
  return -1;
}

void TDZ::BuildDrawList() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  Trace("BuildDrawList");
  TDZ_Fight& F = *fight;
  TBattleDrawList& d = F.DrawList();
  const uint8_t kind = F.FBattleKind;
  const int32_t map = F.FMapId;
  const TFep_KDraw* view = wb_KDraw;
  int32_t& objects = F.FElementCount;
  // The headquarters' map objects are its standing objects (layer 1), each drawn by
  // its module's war state.
  if (IsHeadquartersKind(kind) || IsHeadquartersMap(map))
    objects = view ? std::clamp<int32_t>(view->Layer(1).Count, 0, TLayoutGrid::kLayerItems) : 0;
  if (kind == 13 && map == 136) objects = 0;
  objects = std::max<int32_t>(objects, 0);
  const int32_t units = std::min<int32_t>(F.FUnitCount, 2 * TDZ_Fight::kUnits);
  // The combatants always find room; the map objects are cut to what is left.
  if (objects + units > TBattleDrawList::kEntries) {
    if (d.CutLogged == 0) {
      d.CutLogged = 1;
      WriteErrorLog("battle draw list: " + std::to_string(objects) + " map objects and " + std::to_string(units) +
                    " combatants pass its 2751 entries; the objects are cut");
    }
    objects = TBattleDrawList::kEntries - units;
  }
  std::fill(d.Entries.begin(), d.Entries.begin() + objects + units, TDrawEntry{});
  const int32_t vx = F.FViewX, vy = F.FViewY;
  const auto put = [&](int32_t k, int32_t X, int32_t Key) {
    d.Entries[static_cast<size_t>(k)] = TDrawEntry{X, Key, TBattleDrawList::kObjectIdBase + k};
  };
  // The cells of a kind refill the object list; Room keeps them within the entries the
  // combatants leave.
  const int32_t room = TBattleDrawList::kEntries - units;
  const auto putCell = [&](const CellRd& c, uint8_t First, uint8_t Second, int32_t Lift) {
    if (objects >= room) return;
    const int32_t x = c.LayoutX + vx, y = c.LayoutY + vy;
    d.Objects[static_cast<size_t>(objects)] = TDrawObject{x, y, First, Second, 0};
    put(objects, x, y + Lift);
    ++objects;
  };
  if (IsSiegeDrawKind(kind)) {
    objects = 0;
    ForShownCells(F, [&](int32_t, int32_t, const CellRd& c) {
      if (c.ObjectType == 2) putCell(c, c.ObjectParam, c.ObjectType, 16);
    });
  } else if (IsSceneElementKind(kind) && !IsHeadquartersMap(map)) {
    // The element list holds only what the ground layer gathered this frame.
    objects = std::min({objects, d.Gathered, static_cast<int32_t>(FVisibleElements.size())});
    const int32_t offsetY = F.FSceneOffsetY;
    for (int32_t k = 0; k < objects; ++k) {
      const TPTEntry& e = FVisibleElements[static_cast<size_t>(k)];
      put(k, e.Index + vx, e.SortKey + vy + offsetY);
    }
    if (IsBattleMarkerMap(map)) {
      objects = 0;
      ForShownCells(F, [&](int32_t i, int32_t j, const CellRd& c) {
        const int32_t m = F.FindMapMarker(1, j, i);
        if (m >= 0 && F.FMarkList1[m][0] != 0)
          putCell(c, static_cast<uint8_t>(j), static_cast<uint8_t>(i), 24);
      });
    }
  } else if (IsHeadquartersKind(kind) || kind == 12) {
    for (int32_t k = 0; k < objects; ++k) {
      const TLayoutGrid::TDrawItem& o = view->Layer(1).Items[static_cast<size_t>(k)];
      put(k, o.XKey + vx, o.DepthKey + vy);
    }
  }
  const int32_t lift = UnitLift(kind, map);
  for (int32_t c = 0; c < units; ++c) {
    const Human& u = F.FUnits[c];
    d.Entries[static_cast<size_t>(objects + c)] = TDrawEntry{u.PixelX + vx, u.PixelY + vy + lift, c};
  }
  d.Live = objects + units;
}

void TDZ::DrawGatePicture() {
  const TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  Trace("DrawGatePicture");
  if (fight->FBattleKind != 4) return;
  const TSiege siege = SiegeOf(fight->FMapId);
  if (siege.Stage != 2) return;
  const int32_t vx = fight->FViewX, vy = fight->FViewY;
  if (siege.Side == 0) {
    if (TMyImage* gate = Picture(kGate0)) gate->DrawCell(0, 0, 0, 1, vy + 98, vx + 527, 407, 728, 0, 0);
  } else if (siege.Side == 1) {
    if (TMyImage* gate = Picture(kGate1)) gate->DrawCell(0, 0, 0, 1, vy + 99, vx - 3, 407, 728, 0, 0);
  }
}

void TDZ::DrawStructures() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  Trace("DrawStructures");
  // A game master holding Ctrl sees the field bare.
  if (fight->FCtrlHeld != 0 && IsGameMasterId(OwnCharacterId())) return;
  if (!IsSiegeDrawKind(fight->FBattleKind)) return;
  TMyImage* sheet = Picture(kObj0);
  if (!sheet) return;
  const int32_t variant = SiegeOf(fight->FMapId).Variant;
  const int32_t vx = fight->FViewX, vy = fight->FViewY;
  ForShownCells(*fight, [&](int32_t, int32_t, const CellRd& c) {
    const int32_t x = c.LayoutX + vx, y = c.LayoutY + vy, column = c.ObjectParam;
    switch (c.ObjectType) {
      case 1:
        sheet->DrawCell(0, column, 0, 1, y - 26, x, 50, 100, 0, 0);
        break;
      case 3:
        if (variant == 0 || variant == 1 || variant == 2 || variant == 4)
          sheet->DrawCell(0, column, 0, 1, y - 43, x - 3, 100, 100, 250, 0);
        else if (variant == 3)
          sheet->DrawCell(0, column, 0, 1, y - 43, x - 3, 100, 100, 450, 0);
        break;
      case 9:
        sheet->DrawCell(0, column, 0, 1, y - 38, x - 25, 100, 150, 150, 0);
        break;
      default:
        break;  // kind 2 stands in the draw list
    }
  });
}

// The down marks keep their step in the order; they draw nothing.
void TDZ::DrawDownMarks() {}
