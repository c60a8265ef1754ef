// The battle messages that move a unit: 211 a player unit, 212 an NPC unit. The unit's
// presence moves to the new cell, a path is built from a flood of the old one, and the
// unit turns toward its goal and sets out; the per-frame walk then follows the path.
// A 211 first checks the own unit's cell (exits, escape lines, the race goal), and a
// unit in a formation stance takes its stance counters along.
// Payload: the unit id (32 bits), the new row and column (bytes) and, in a payload of
// exactly seven bytes, the leap mode.
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/requests/OtherRequests.h"
#include "platform/SysUtils.h"
#include "shell/handlers/BattleMessages.h"
#include "world/SceneState.h"

namespace {

constexpr size_t kLeapPayload = 7;
// The capture race's sub-code for a goal reached.
constexpr int kRaceGoal = 17;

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

// The move of one unit of list 1 or 2, its presence of footprint Shape. Both cells are
// checked before anything changes: a move to a cell past the grid ends the message
// without taking the unit's presence off its old cell.
void MoveUnit(TDZ_Fight& F, Human& U, uint8_t List, int32_t Slot, uint8_t Shape, const TMove& M) {
  const CellRd& from = GridCell(F, U.Y, U.X);
  const CellRd& to = GridCell(F, M.Row, M.Column);
  F.MarkReachableCells(U.Y, U.X, U.Side, U.MoveRadius, 0);
  F.RemoveUnitPresence(1, U.Y, U.X, U.Side, Shape);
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

// The own unit's cell checks of message 211, whichever unit it moves: the supply
// yard's exit cells of maps 1750 and 1751, the escape lines of the zone battle on map
// 9601 and the capture race's goal. Each check stands alone; more than one may fire.
void CheckOwnCell(TDZ_Fight& F) {
  const Human& p = F.FPlayers[0];
  const int32_t own = OwnCharacterId();
  const bool isOwn = p.CharId == own;
  const auto sendOrNote = [&](const std::string& Raw, const char* Note) {
    if (isOwn) {
      if (wb_Commute) wb_Commute->SendMsg(Raw);
    } else if (wb_NoteForm) {
      wb_NoteForm->AddMessage(p.Name.Str() + Note, 0);
    }
  };
  const TSceneState* scene = wb_SceneState;
  if (scene && (scene->FMapNo == 1750 || scene->FMapNo == 1751)) {
    const bool exit = p.Side == 1   ? p.Y == 117 && p.X == 113
                      : p.Side == 2 ? p.Y == 38 && p.X == 67
                      : p.Side >= 3 && p.Y == 70 && p.X == 54;
    if (exit) sendOrNote(std::string("\x31\x1C\x05", 3), "传送至补给场");
  }
  if (F.FBattleKind == 13 && F.FMapId == 9601) {
    const bool line = (p.Side == 1 && p.Y == 85) || (p.Side == 2 && p.Y == 27);
    if (line && p.X >= 61 && p.X <= 70) sendOrNote(std::string("\x9B\x1B", 2), "逃离战场");
  }
  if (F.FBattleKind == 11 && isOwn) {
    // The item cells hold (X, Y); the goal asks for the token of the other side.
    const auto on = [&](const uint8_t* Cell) { return p.X == Cell[0] && p.Y == Cell[1]; };
    const bool goal = (p.Side == 1 && on(F.FItemCellA) && p.CharId == F.FItemUnitB) ||
                      (p.Side == 2 && on(F.FItemCellB) && p.CharId == F.FItemUnitA);
    if (goal) {
      if (wb_MsgSender) SendRaceMsg(*wb_MsgSender, kRaceGoal, std::string());
      F.SetEndCode(11);
    }
  }
}

// A unit that holds a formation stance takes its stance counters along: the cells it
// raised are lowered (never below 0) and the stance is entered again around it.
void MoveStanceCounters(TDZ_Fight& F, int32_t Id) {
  const int32_t scan = std::min<int32_t>(F.FUnitCount, TDZ_Fight::kUnits);
  for (int32_t slot = 0; slot < scan; ++slot) {
    Human& u = F.FPlayers[slot];
    if (u.Used == 0 || u.Id != Id || u.FormationState == 0 || u.Side != F.FPlayers[0].Side) continue;
    const int32_t k = u.FormationState / 100 - 4126;
    if (k < 1 || k > 4) throw std::out_of_range(Format("formation stance %d", k));
    for (const auto& entry : u.FormationCells) {
      // A stance cell that lay off the grid raised nothing.
      if (entry[0] > TDZ_Fight::kGridMax || entry[1] > TDZ_Fight::kGridMax) continue;
      int32_t& count = GridCell(F, entry[1], entry[0]).StanceCount[k - 1];
      if (count >= 1) --count;
    }
    F.EnterFormation(slot, k);
    return;
  }
}

void OnPlayerMoved(TDZ_Fight& F, TPayloadReader& R) {
  const TMove m = ReadMove(R);
  CheckOwnCell(F);
  // The own unit (slot 0) is never moved by the message.
  const int32_t count = std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits);
  for (int32_t slot = 1; slot < count; ++slot) {
    Human& u = F.FPlayers[slot];
    if (u.Used == 0 || u.Id != m.Id) continue;
    MoveUnit(F, u, 1, slot, 0, m);
    F.MoveGuardWithOwner(slot);
    F.FRosterChanged = 1;
    break;
  }
  MoveStanceCounters(F, m.Id);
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
