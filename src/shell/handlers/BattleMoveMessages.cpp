// The battle messages that move a unit: 211 a player unit, 212 an NPC unit. The unit's
// presence moves to the new cell, a path is built from a flood of the old one, and the
// unit turns toward its goal and sets out; the per-frame walk then follows the path.
// Payload: the unit id (32 bits), the new row and column (bytes) and, in a payload of
// exactly seven bytes, the leap mode.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/handlers/BattleMessages.h"

namespace {

constexpr size_t kLeapPayload = 7;

struct TMove {
  int32_t Id;
  uint8_t Row, Column;
  bool Leap;
  uint8_t LeapMode;
};

TMove ReadMove(TPayloadReader& R) {
  const bool leap = R.Left() == kLeapPayload;
  TMove m{};
  m.Id = BattleI32(R, "the unit id");
  m.Row = R.U8("the new row");
  m.Column = R.U8("the new column");
  m.Leap = leap;
  if (leap) m.LeapMode = R.U8("the leap mode");
  return m;
}

const CellRd& GridCell(TDZ_Fight& F, int32_t Row, int32_t Column) {
  const CellRd* c = Row <= TDZ_Fight::kGridMax && Column <= TDZ_Fight::kGridMax ? F.Cell(Row, Column) : nullptr;
  if (!c) throw std::out_of_range(Format("grid cell %d, %d", Row, Column));
  return *c;
}

// The move of one unit of list 1 or 2, its presence of footprint Shape. A cell beyond
// the grid ends the move where it is first used.
void MoveUnit(TDZ_Fight& F, Human& U, uint8_t List, int32_t Slot, uint8_t Shape, const TMove& M) {
  GridCell(F, U.Y, U.X);
  F.MarkReachableCells(U.Y, U.X, U.Side, U.MoveRadius, 0);
  F.RemoveUnitPresence(1, U.Y, U.X, U.Side, Shape);
  const CellRd& to = GridCell(F, M.Row, M.Column);
  const CellRd& from = GridCell(F, U.Y, U.X);
  if (M.Row != U.Y || M.Column != U.X) U.Gauge = 0;
  F.FindBattlePath(0, M.Row, M.Column, U.Y, U.X, List, Slot);
  U.Facing = static_cast<uint8_t>(TDZ_Fight::DirectionTo(to.PixelX, to.PixelY, from.PixelX, from.PixelY, U.Facing));
  U.Y = M.Row;
  U.X = M.Column;
  U.DrawX = to.PixelX - 81 - F.FViewX;
  U.DrawY = to.PixelY - 91 - F.FViewY;
  if (M.Leap) {
    U.LeapMode = M.LeapMode;
    U.PathCursor = 0;
    const double dx = static_cast<double>(U.DrawX) - U.PrevDrawX, dy = static_cast<double>(U.DrawY) - U.PrevDrawY;
    U.LeapLength = static_cast<int32_t>(std::lround(std::sqrt(dx * dx + dy * dy)));
  }
  U.QueuedCommand = 0;
  U.Action = 1;
  U.ActFlag = 0;
  if (U.Down == 0) F.AddUnitPresence(1, M.Row, M.Column, U.Side, Shape);
}

void OnPlayerMoved(TDZ_Fight& F, TPayloadReader& R) {
  const TMove m = ReadMove(R);
  NotBuilt("battle", "message 211: the own unit's exit, escape and race-goal checks");
  // The own unit (slot 0) is never moved by the message.
  const int32_t count = std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits);
  for (int32_t slot = 1; slot < count; ++slot) {
    Human& u = F.FPlayers[slot];
    if (u.Used == 0 || u.Id != m.Id) continue;
    MoveUnit(F, u, 1, slot, 0, m);
    NotBuilt("battle", "message 211: the unit's guard moves with it");
    F.FRosterChanged = 1;
    break;
  }
  const int32_t scan = std::min<int32_t>(F.FUnitCount, TDZ_Fight::kUnits);
  for (int32_t slot = 0; slot < scan; ++slot) {
    const Human& u = F.FPlayers[slot];
    if (u.Used != 0 && u.Id == m.Id && u.FormationState != 0 && u.Side == F.FPlayers[0].Side) {
      NotBuilt("battle", "message 211: the stance counters follow the unit");
      break;
    }
  }
}

void OnNpcMoved(TDZ_Fight& F, TPayloadReader& R) {
  const TMove m = ReadMove(R);
  const int32_t slot = NpcSlotOfId(m.Id);
  if (slot < 0 || slot >= TDZ_Fight::kUnits) return;
  Human& u = F.FNpcs[slot];
  if (u.Used == 0 || u.Id != m.Id) return;
  MoveUnit(F, u, 2, slot, u.Footprint, m);
  F.FNpcsMoved = 1;
}

}  // namespace

void InstallBattleMoveCases() {
  SetBattleCase(211, OnPlayerMoved);
  SetBattleCase(212, OnNpcMoved);
}
