// The per-side presence counters of the grid's cells, the screen tests of the
// command panel and the grid, and the marks that tell which units stand on the cursor
// cell or in the current action's hit area.
#include <algorithm>
#include <cstdlib>

#include "battle/DZ_Fight.h"
#include "battle/SiegeRules.h"
#include "engine/util/FileLog.h"
#include "platform/SysUtils.h"

namespace {

bool gSidePastTheLastTold = false;

constexpr int32_t kUnitWeight = 99;
constexpr int32_t kNeighbourWeight = 1;
constexpr int32_t kBarCommand = 26;

bool IsGateOrGroupModel(uint16_t Model) { return siege_rules::IsGateModel(Model) || siege_rules::IsGroupModel(Model); }

// Changes one counter of one cell, the rules of both directions in one place.
void ChangePresence(TDZ_Fight& F, uint8_t Mode, uint8_t Counter, int32_t Weight, int32_t Column, int32_t Row,
                    bool Raise) {
  if (!InFightGrid(Row, Column)) return;
  const TerrainRd& t = F.FTerrain[Row][Column];
  if (Mode > 1 || (Mode == 0 && t.DeploySide != 0)) return;
  uint16_t& v = F.Cell(Row, Column)->SidePresence[Counter];
  if (Raise) {
    v = static_cast<uint16_t>(std::min<int32_t>(v + Weight, 65'535));
  } else if (t.Open != 0) {
    v = static_cast<uint16_t>(std::max<int32_t>(v - Weight, 0));
  }
}

void ChangeUnitPresence(TDZ_Fight& F, uint8_t Mode, int32_t Row, int32_t Column, uint8_t Side, uint8_t Shape,
                        bool Raise) {
  // A unit off the grid (row or column -1) has no presence, nor its neighbours.
  if (Row < 0 || Column < 0) return;
  const auto change = [&](int32_t r, int32_t c, int32_t w) { ChangePresence(F, Mode, Side, w, c, r, Raise); };
  change(Row, Column, kUnitWeight);
  if (Shape == 5 && !F.IsZoneBattle()) Shape = 0;
  // The blocks: rows Row - up .. Row, columns Column - left .. Column.
  int32_t up = -1, left = -1;
  if (Shape == 3) {
    up = 2;
    left = 2;
  } else if (Shape == 4) {
    up = 1;
    left = 1;
  } else if (Shape == 5) {
    up = 2;
    left = 1;
  }
  if (up >= 0) {
    for (int32_t r = Row - up; r <= Row; ++r)
      for (int32_t c = Column - left; c <= Column; ++c)
        if (r != Row || c != Column) change(r, c, kUnitWeight);
    return;
  }
  change(Row - 1, Column, kNeighbourWeight);
  change(Row, Column - 1, kNeighbourWeight);
  change(Row + 1, Column, kNeighbourWeight);
  change(Row, Column + 1, kNeighbourWeight);
}

}  // namespace

void TellSidePastTheLast(int32_t Side) {
  if (gSidePastTheLastTold) return;
  gSidePastTheLastTold = true;
  WriteErrorLog(Format("battle: side %d reached the cells' presence counts, past the last side %d; it counts nothing",
                       static_cast<int>(Side), static_cast<int>(kLastSide)));
}

void ForgetSidePastTheLastTold() { gSidePastTheLastTold = false; }

void TDZ_Fight::RaisePresence(uint8_t Mode, uint8_t Counter, int32_t Weight, int32_t Column, int32_t Row) {
  ChangePresence(*this, Mode, Counter, Weight, Column, Row, true);
}

void TDZ_Fight::LowerPresence(uint8_t Mode, uint8_t Counter, int32_t Weight, int32_t Column, int32_t Row) {
  ChangePresence(*this, Mode, Counter, Weight, Column, Row, false);
}

void TDZ_Fight::AddUnitPresence(uint8_t Mode, int32_t Row, int32_t Column, uint8_t Side, uint8_t Shape) {
  ChangeUnitPresence(*this, Mode, Row, Column, Side, Shape, true);
}

void TDZ_Fight::RemoveUnitPresence(uint8_t Mode, int32_t Row, int32_t Column, uint8_t Side, uint8_t Shape) {
  ChangeUnitPresence(*this, Mode, Row, Column, Side, Shape, false);
}

int32_t TDZ_Fight::CommandUnderMouse() const {
  const int32_t x = FMouseX, y = FMouseY;
  for (int32_t i = 1; i < kCommands; ++i) {
    const TableStructure& c = FCommands[i];
    if (c.Enabled == 0) continue;
    if (i == kBarCommand) {
      if (c.ButtonX < x && x < c.ButtonX + 302 && c.ButtonY < y && y < c.ButtonY + 26) return i;
    } else {
      const int64_t dx = x - (c.ButtonX + 24), dy = y - (c.ButtonY + 24);
      if (dx * dx + dy * dy < 24 * 24) return i;
    }
  }
  return 0;
}

int32_t TDZ_Fight::EntryUnderMouse() const {
  const uint8_t command = FCmdState.Selection[0];
  if (command >= kCommands) return 0;
  const TableStructure& c = FCommands[command];
  const int32_t left = c.ButtonX + FCmdState.ListX, top = c.ButtonY + FCmdState.ListY;
  int32_t hit = 0;
  for (int32_t i = 1; i <= 16 && i <= c.EntryCount; ++i) {
    if (left + 15 < FMouseX && FMouseX < left + 150 && top + 20 * (i - 1) + 15 < FMouseY &&
        FMouseY < top + 20 * i + 15)
      hit = i;
  }
  return hit;
}

bool TDZ_Fight::CellOnScreen(int32_t Row, int32_t Column) {
  CellRd* c = Cell(Row, Column);
  if (!c) return false;
  c->OnScreen = 0;
  // A cell's screen pixel is its layout pixel plus the view origin; PixelX holds that
  // only as of its last refresh.
  const int32_t x = c->LayoutX + FViewX, y = c->LayoutY + FViewY;
  if (x < -96 || x > 899 || y < -32 || y > 699) return false;
  c->OnScreen = 1;
  return true;
}

bool TDZ_Fight::PointOnScreen(int32_t X, int32_t Y) { return X >= -200 && X <= 999 && Y >= -200 && Y <= 799; }

bool TDZ_Fight::IsFriendlyCommand() const {
  const uint8_t command = FCmdState.Selection[0], entry = FCmdState.Selection[1];
  return command == 6 || (command == 17 && entry >= 1 && entry <= 3);
}

bool TDZ_Fight::UnitInArea(int32_t Slot) const {
  if (Slot < 0 || Slot >= kUnits) return false;
  const Human& n = FNpcs[Slot];
  auto& self = const_cast<TDZ_Fight&>(*this);
  for (int32_t i = 0; i <= n.FootprintA; ++i) {
    for (int32_t j = 0; j <= n.FootprintB; ++j) {
      const int32_t r = n.Y - i, c = n.X - j;
      if (r >= 0 && c >= 0) {
        const CellRd* cell = self.Cell(r, c);
        if (cell && cell->AreaMark != 0 && ShipBodyHolds(Slot, r, c)) return true;
      }
      if (IsOnShipBody(Slot, n.Y + i, n.X + j)) return true;
    }
  }
  return false;
}

void TDZ_Fight::UpdateVisibility() {
  const uint8_t before = FZoneHit;
  FZoneHit = 0;
  const bool zone = IsZoneBattle();
  const bool friendly = IsFriendlyCommand();
  const uint8_t ownSide = FPlayers[0].Side;
  const auto validTarget = [&](const Human& u) { return (u.Side == ownSide) == friendly; };
  const auto cellOf = [&](const Human& u) { return Cell(u.Y, u.X); };

  const int32_t players = std::min<int32_t>(FPlayerCount, kUnits);
  for (int32_t i = 0; i < players; ++i) {
    Human& u = FPlayers[i];
    if (u.Used == 0 || u.Down != 0 || (i == 0 && u.ActFlag == 0)) continue;
    const CellRd* cell = cellOf(u);
    if (zone && i != 0 && cell && cell->AttackMark != 0 && validTarget(u)) FZoneHit = 1;
    u.OnCursor = u.Y == FCursorY && u.X == FCursorX ? 1 : 0;
    u.InArea = cell && cell->AreaMark != 0 && validTarget(u) ? 1 : 0;
  }
  const int32_t npcs = std::min<int32_t>(FNpcCount, kUnits);
  for (int32_t i = 0; i < npcs; ++i) {
    Human& u = FNpcs[i];
    if (u.Used == 0 || u.Down != 0) continue;
    const CellRd* cell = cellOf(u);
    if (zone && cell && cell->AttackMark != 0 && validTarget(u)) FZoneHit = 1;
    const bool underFoot = FCursorY >= u.Y - u.FootprintA && FCursorY <= u.Y && FCursorX >= u.X - u.FootprintB &&
                           FCursorX <= u.X;
    u.OnCursor = (underFoot || IsInFortressBody(i, FCursorY, FCursorX)) && ShipBodyHolds(i, FCursorY, FCursorX) ? 1 : 0;
    const bool module = zone && u.OwnerSlot >= 0 && u.OwnerSlot < kModules &&
                        IsGateOrGroupModel(FModules[u.OwnerSlot].Model) && FModules[u.OwnerSlot].AreaHit != 0;
    u.InArea = module || (UnitInArea(i) && validTarget(u)) ? 1 : 0;
  }
  const uint8_t command = FCmdState.Selection[0];
  if (zone && FZoneHit != before && ((command >= 2 && command <= 6) || command == 27))
    UpdateModuleVisibility();
}
