/*
 * Plays one NPC turn from a wished cell and writes the outcome into the battle object itself, so a
 * caller compares state afterwards, not a return value. MarkReachableCells fills the move
 * distances first; the pick loop then draws cells around the unit, lets the hooks replace them and
 * tests them against those distances. The map and zone rules veto a pick by setting Tries to 4.
 * What is left decides gauge, facing, path, position and presence. Many draws sit behind
 * short-circuited conditions, so reordering a test shifts the later random results.
 */
#pragma once
// The NPC step written the slow, obvious way, rule by rule as it reads, on the slow
// movement field and path search of FightPathOracle.h. The tests and the benchmark
// hold the battle object's NpcAutoStep against it. Where the rules leave a result open
// it does what the object does: every pick is held to the grid, and a wish a hook
// moved off the grid keeps the unit on its cell.
#include <cstdint>

#include "FightPathOracle.h"
#include "battle/BattleCommand.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "platform/Random.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace oracle {

inline void NpcAutoStep(TDZ_Fight& F, int Slot, uint8_t WantY0, uint8_t WantX0) {
  Human& U = F.FNpcs[Slot];
  const NpcRecord& D = NpcTable[static_cast<size_t>(U.CharIndex)];
  // 1.
  MarkReachableCells(F, U.Y, U.X, U.Side, U.MoveRadius, 0);
  // Signed and wide, because a draw subtracted from a low row or column can pass below 0 before
  // the pick is held to the grid.
  int32_t WantY = WantY0, WantX = WantX0;
  // 2.
  const int Distance = Dist(U.Y, U.X, WantY, WantX);
  // With radius 8, a wish 7 away gives Step 8 and a wish 6 away gives 4; radius 3 gives 3 at
  // either distance.
  int Step = 4;
  if (Distance > 6) {
    Step = U.MoveRadius;
  } else if (U.MoveRadius < 5) {
    Step = U.MoveRadius;
  }
  const bool weak = Distance >= 6 && D.Dword73 < 1'000'000 && D.Pairs123[0].Second < 100 && U.OwnerId == 0 &&
                    U.CharId != 50001 && U.CharId != 38179;
  // 3.
  bool Found = false;
  int Tries = 0;
  // Tries rises before the cell is tested, so a cell accepted on the pass that brings it to 4
  // still ends in staying put at step 5.
  while (!Found && Tries <= 3) {
    int Y = WantY, X = WantX;
    int picks = 0;
    while (true) {
      if (WantY > U.Y) {
        Y = U.Y + Random(Step);
      } else if (WantY < U.Y) {
        Y = U.Y - Random(Step);
      } else {
        Y = WantY;
      }
      if (WantX > U.X) {
        X = U.X + Random(Step);
      } else if (WantX < U.X) {
        X = U.X - Random(Step);
      } else {
        X = WantX;
      }
      ++picks;
      // An aiming unit redraws until it shares a row or column with its target; the eleventh pick
      // is kept even if it does not.
      const bool aim = U.RangeShape != 0 && U.RangeShape != 5 && U.TargetMode == 1 && U.TargetUnit != -1;
      if (!aim) break;
      if (X == F.FUnits[U.TargetUnit].X || Y == F.FUnits[U.TargetUnit].Y || picks == 11) break;
    }
    if (Y < 0) Y = 0;
    if (X < 0) X = 0;
    if (Y > F.FGridLast) Y = F.FGridLast;
    if (X > F.FGridLast) X = F.FGridLast;
    // The pick replaces the wish, so the next pass draws towards this cell, and a row or column
    // that now equals the unit's own stays fixed unless a hook moves it.
    WantY = Y;
    WantX = X;
    // A key cell of 0, 0 counts as unset.
    if (F.FBattleKind == 5 && (U.CharId == 47001 || U.CharId == 48001 || U.CharId == 49001) &&
        (F.FKeyCellY != 0 || F.FKeyCellX != 0) && Dist(F.FKeyCellY, F.FKeyCellX, U.Y, U.X) <= Step) {
      WantY = F.FKeyCellY;
      WantX = F.FKeyCellX;
    }
    F.EscortExitStep(Slot, Found, WantY, WantX);
    if (F.FBattleKind == 8 && U.CharId >= 50001 && U.CharId <= 50005) F.ShipStepGoal(Slot, WantY, WantX);
    if (U.CharId >= 43002 && U.CharId <= 43999 && U.OwnerId != 0 && U.OwnerSlot != -1) {
      const Human& O = F.FPlayers[U.OwnerSlot];
      if (U.FollowMode == 5) {
        uint8_t r = O.Y, c = O.X;
        F.StepInDirection(O.Facing, r, c);
        if (Dist(r, c, U.Y, U.X) <= Step && r != U.Y && c != U.X) {
          WantY = r;
          WantX = c;
        }
      } else if (U.FollowMode == 4 || U.FollowMode == 6 || U.FollowMode == 7) {
        uint8_t r = 0, c = 0;
        FindOpenCell(F, Slot, r, c);
        if (Dist(r, c, U.Y, U.X) <= Step) {
          WantY = r;
          WantX = c;
        }
      }
    }
    if (weak) Tries += Random(3);
    Tries += 1;
    if (WantY < 0 || WantX < 0 || WantY > F.FGridLast || WantX > F.FGridLast) continue;
    if (!Open(F, WantY, WantX) || C(F, WantY, WantX).MoveDist > U.MoveRadius) continue;
    if (C(F, WantY, WantX).SidePresence[U.Side] <= U.MoveRadius) break;
  }
  // 4.
  const bool onGrid = WantY >= 0 && WantX >= 0 && WantY <= F.FGridLast && WantX <= F.FGridLast;
  if (!onGrid) Tries = 4;
  if ((U.TargetMode == 1 || U.TargetMode == 2) && U.TargetUnit != -1 && WantY == F.FUnits[U.TargetUnit].Y &&
      WantX == F.FUnits[U.TargetUnit].X)
    Tries = 4;
  if (F.FBattleKind == 14 && onGrid) {
    const int32_t m = F.FMapId;
    if ((m == 645500 || m == 645600 || m == 819100) && F.IsNpcClosedCell2(WantY, WantX)) Tries = 4;
    if ((m == 430200 || m == 460000 || m == 480200) && U.CharId != 58120 && F.IsNpcClosedCell(WantY, WantX)) Tries = 4;
  }
  if (F.FBattleKind == 19) {
    if (onGrid && F.IsMazeClosedCell(WantY, WantX)) Tries = 4;
    const int32_t world = wb_ManManager && wb_ManManager->FOwnMan ? wb_ManManager->FOwnMan->GetMapNo() : 0;
    if (world == 17128 && U.CharId == 60850 && WantY >= 53) Tries = 4;
    if (world == 17129 && U.CharId == 60851 && WantY < 68) Tries = 4;
  }
  if (F.FBattleKind == 26 && onGrid && F.IsWallCell(WantY, WantX)) Tries = 4;
  if (F.FBattleKind == 5 && F.FMapId >= 9606 && F.FMapId <= 9613) {
    if (onGrid && F.IsClosedAreaCell(WantY, WantX)) Tries = 4;
    if (U.Side == 3 && U.CharId == 38179 && U.OwnerId >= 1 && U.OwnerId < 100'000'000 && F.IsInBufferZone(WantY) &&
        U.Y < WantY)
      Tries = 4;
  }
  const uint8_t k = F.FBattleKind;
  if (k == 5 || k == 11 || k == 13 || k == 15 || (F.FMapId >= 9601 && F.FMapId <= 9603)) {
    if (F.IsInSafeZone(WantY) && U.Y < WantY) Tries = 4;
    const int n = U.CharId;
    // Side 1 below row 85 turns away from lower rows unless Random(5) gives 0; the other sides do
    // the same for higher rows from row 36 on. A side 1 unit at row 85 makes no draw here.
    if (n == 44001 || n == 44002 || n == 44008) {
      if (U.Side == 1) {
        if (U.Y < 85 && WantY < U.Y && Random(5) != 0) Tries = 4;
      } else if (U.Y >= 36 && WantY > U.Y && Random(5) != 0) {
        Tries = 4;
      }
      if (U.TargetMode == 3 && Dist(WantY, WantX, U.Y, U.X) < 2) Tries = 4;
    }
    if (n >= 47001 && n <= 49999) {
      if (U.Side == 1) {
        if (U.Y < 85 && WantY < U.Y && Random(5) != 0) Tries = 4;
      } else if (U.Y >= 36 && WantY > U.Y && Random(5) != 0) {
        Tries = 4;
      }
    }
    if (U.OwnerSlot != -1 && U.Side == 1 && F.IsInBufferZone(WantY)) Tries = 4;
  }
  // 5.
  if (Tries >= 4) {
    WantY = U.Y;
    WantX = U.X;
  }
  // The hook comes after the veto, so a cell it chooses is not put through the rules above.
  F.KeyNpcCell(U, WantY, WantX);
  // 6.
  if (WantY != U.Y || WantX != U.X) {
    U.Gauge = 0;
    U.Action = 1;
  } else {
    U.Gauge = weak ? 0 : 43;
  }
  // 7.
  if (U.ActFlag == 0) return;
  // 8.
  const CellRd& w = C(F, WantY, WantX);
  const CellRd& c = C(F, U.Y, U.X);
  U.NextFacing = static_cast<uint8_t>(TDZ_Fight::DirectionTo(w.PixelX, w.PixelY, c.PixelX, c.PixelY, U.Facing));
  U.DrawX = w.PixelX - 81 - F.FViewX;
  U.DrawY = w.PixelY - 91 - F.FViewY;
  // 9.
  F.RemoveUnitPresence(1, U.Y, U.X, U.Side, U.Footprint);
  // 10..12.
  if (!(WantY == U.Y && WantX == U.X && U.Facing == U.NextFacing)) {
    FindBattlePath(F, 0, static_cast<uint8_t>(WantY), static_cast<uint8_t>(WantX), U.Y, U.X, 2, Slot);
    U.X = static_cast<uint8_t>(WantX);
    U.Y = static_cast<uint8_t>(WantY);
    U.Facing = U.NextFacing;
    if (U.CharId != 38179 || U.OwnerId != F.FPlayers[0].Id) {
      SendBattleAction(212, 1, Slot);
    } else {
      F.SyncOwnUnitToGuard(Slot);
      SendBattleAction(211, F.FPlayers[0].Y, F.FPlayers[0].X);
    }
  }
  // 13.
  F.AddUnitPresence(1, U.Y, U.X, U.Side, U.Footprint);
  F.FNpcsMoved = 1;
  U.ActFlag = 0;
}

}  // namespace oracle
