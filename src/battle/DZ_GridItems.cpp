// The items lying on the battle grid, drawn under the combatants: the dropped tally
// and the own side's mines (kinds 5 and 7), the ten ground items of kind 13, the bombs
// and power-ups of kind 15, and in the other battles what the server placed on cells.
// Their names show while Ctrl is held.
#include <algorithm>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/GridDraw.h"
#include "engine/util/FileLog.h"
#include "world/Role.h"

using namespace gridlayer;

namespace {

const char* const kBombNames[] = {"特制炸弹", "疯狂炸弹", "遥控炸弹", "普通炸弹"};
const char* const kPowerUpNames[] = {"狂暴丹", "铁甲丸",   "鸡精",     "马力达", "活力颂", "虎力士",
                                     "续命八丸", "不平衡慢跑鞋", "普通炸弹", "火龙",   "落石",   "尖刺"};

// A bomb code's item and name (name index -1: none); item 0 for a code that shows none.
struct TBomb {
  uint16_t Item;
  int32_t Name;
};
TBomb BombOf(uint8_t Code) {
  switch (Code) {
    case 4: return {58028, -1};
    case 5: return {58029, 0};
    case 6: return {58030, 1};
    case 7: return {58031, 2};
    case 9: return {58027, 3};
    default: return {0, -1};
  }
}

constexpr uint16_t kPowerUpItems[] = {0, 28055, 28056, 28059, 28060, 28042, 28043, 28036, 26022, 58027};

// Logs a list entry that names a cell off the grid, once a battle.
void LogOffGrid(uint8_t& Logged, const char* What, int32_t Row, int32_t Column) {
  if (Logged != 0) return;
  Logged = 1;
  WriteErrorLog(std::string("battle grid items: ") + What + " on cell (" + std::to_string(Row) + ", " +
                std::to_string(Column) + ") off the grid; skipped");
}

bool OnGrid(int32_t Row, int32_t Column) {
  return Row >= 0 && Column >= 0 && Row <= TDZ_Fight::kGridMax && Column <= TDZ_Fight::kGridMax;
}

}  // namespace

void TDZ::DrawGridItems() {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  TDZ_Fight& F = *fight;
  Trace("DrawGridItems");
  TBattleGrid& g = F.FGrid;
  const uint8_t kind = F.FBattleKind;
  const uint16_t ownSide = F.FPlayers[0].Side;
  const bool names = F.FCtrlHeld != 0;
  uint8_t& offGridLogged = g.OffGridLogged;
  const auto shown = [&](int32_t Row, int32_t Column) {
    return InArea(F, Row, Column) && F.Cell(Row, Column)->OnScreen != 0;
  };
  // An item on a cell; a mine shows only the own side's, without the lift.
  const auto cellItem = [&](const TCellSpot& s, const TCellItem& item) {
    if (!IsMineItem(item.Item)) return ItemPicture(*this, item.Item, s.X + 29, s.Y - 6, item.Second);
    if (item.Second == ownSide) ItemPicture(*this, item.Item, s.X + 29, s.Y, 0);
  };
  if (kind == 5 || kind == 7) {
    const int32_t row = g.TallyRow, column = g.TallyColumn;
    if (const TCellItem item = CellItem(F, row, column); shown(row, column) && item.Item != 0) {
      const TCellSpot s = PlaceCell(F, row, column);
      ItemPicture(*this, item.Item, s.X + 29, s.Y - 6, item.Second);
    }
    for (const TDZ_Fight::TMineSpot& m : F.FMineList) {
      const int32_t r = m.Second, c = m.First;
      if (!OnGrid(r, c)) {
        LogOffGrid(offGridLogged, "a laid mine", r, c);
        continue;
      }
      if (!shown(r, c)) continue;
      const TCellItem item = CellItem(F, r, c);
      if (item.Item == 0) continue;
      const TCellSpot s = PlaceCell(F, r, c);
      if (IsMineItem(item.Item) && item.Second == ownSide) ItemPicture(*this, item.Item, s.X + 29, s.Y, 0);
    }
    return;
  }
  if (kind == 13) {
    for (int32_t k = 1; k <= TBattleGrid::kGroundItems; ++k) {
      const TGroundItem13& e = g.GroundItems[static_cast<size_t>(k)];
      if (!OnGrid(e.Row, e.Column)) {
        LogOffGrid(offGridLogged, "a ground item", e.Row, e.Column);
        continue;
      }
      if (e.Item == 0 || F.Cell(e.Row, e.Column)->OnScreen == 0) continue;
      const TCellSpot s = PlaceCell(F, e.Row, e.Column);
      ItemPicture(*this, e.Item, s.X + 29, s.Y - 5, 0);
      if (names) CentredName(*this, ItemName(e.Item), s.X, s.Y);
    }
    return;
  }
  const int32_t last = std::min<int32_t>(F.FGridLast, TDZ_Fight::kGridMax);
  if (kind == 15) {
    const Twb_Role* role = wb_Role1;
    if (!role || role->FBombGrid.size() < static_cast<size_t>(kBombGridSize * kBombGridSize)) return;
    // The bomb grid ends at row and column 150.
    const int32_t bombLast = std::min<int32_t>(last, kBombGridSize - 1);
    for (int32_t i = 0; i <= bombLast; ++i)
      for (int32_t j = 0; j <= bombLast; ++j) {
        if (!shown(i, j)) continue;
        const auto& cell = role->FBombGrid[static_cast<size_t>(i * kBombGridSize + j)];
        const TBomb bomb = BombOf(cell[0]);
        const uint8_t power = cell[1];
        if (bomb.Item == 0 && (power < 1 || power > 9)) continue;
        const TCellSpot s = PlaceCell(F, i, j);
        if (bomb.Item != 0) {
          ItemPicture(*this, bomb.Item, s.X + 29, s.Y - 5, 0);
          if (names && bomb.Name >= 0) CentredName(*this, kBombNames[bomb.Name], s.X, s.Y);
        }
        if (power >= 1 && power <= 9) {
          ItemPicture(*this, kPowerUpItems[power], s.X + 29, s.Y - 5, 0);
          if (names) CentredName(*this, power == 9 ? kPowerUpNames[8] : ItemName(kPowerUpItems[power]), s.X, s.Y);
        }
      }
    return;
  }
  if (g.CellItems == 0) return;
  const bool markers = kind == 14 && F.FMapId == 1736603;
  for (int32_t i = 0; i <= last; ++i)
    for (int32_t j = 0; j <= last; ++j) {
      if (!shown(i, j)) continue;
      if (const TCellItem item = CellItem(F, i, j); item.Item != 0) {
        const TCellSpot s = PlaceCell(F, i, j);
        if (s.On) cellItem(s, item);
      }
      if (!markers) continue;
      const int32_t m = F.FindMapMarker(2, j, i);
      if (m < 0 || F.FMarkList2[m][0] == 0) continue;
      const TCellSpot s = PlaceCell(F, i, j);
      ItemPicture(*this, static_cast<uint16_t>(MarkerValue(F.FMarkList2[m])), s.X + 29, s.Y - 6, 0);
    }
}
