// The per-frame unit update of a battle and the walks it drives.
//
// A unit moves in two layers: its cell (X, Y and the presence counters) changes at once
// when a move starts, and its draw position (PixelX, PixelY) then walks from waypoint to
// waypoint over the following frames until it stands on the new cell. The battle
// messages and the engine's operations only raise the frame flags; the update acts on
// them once a frame and clears them at its very end, so that a flag raised by a walk
// that ends in this frame is still seen by the steps after the walks.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/util/Ranges.h"
#include "net/Commute.h"
#include "platform/Random.h"

using fight_rules::IsSiegeKind;

namespace {

// A unit counts as arrived when its draw position is this close to its destination
// on both axes.
constexpr int32_t kArriveSlack = 10;
// A unit's screen position is its cell's pixel position less this offset.
constexpr int32_t kOffsetX = 81, kOffsetY = 91;
// Each idle NPC gets its turn on about 40 / FNpcCount of the frames.
constexpr int32_t kTurnGate = 40;
constexpr int32_t kFaceReach = 10;
constexpr uint32_t kFaceQuietMs = 1500;
constexpr uint32_t kEndRetryMs = 15'000;

bool Arrived(const Human& U) {
  return U.ActFlag == 0 && std::abs(U.PixelX - U.DrawX) <= kArriveSlack &&
         std::abs(U.PixelY - U.DrawY) <= kArriveSlack;
}

// The one rounding of the leap's curve: halves go to the even neighbour.
int32_t Nearest(double V) { return static_cast<int32_t>(std::nearbyint(V)); }

}  // namespace

void TDZ_Fight::UpdateUnits() {
  if (FMergeNeeded != 0) MergeUnitLists();
  RunNumberTrails();
  RunEffectFrameB();
  RunEffectFrameF();
  RunEffectFrameG();
  RunTickerFrames();
  RunEffectFrameH();
  RunTalkFrames();
  RunLabelBounce();
  RunPlayerLabels();
  UpdatePlayerWalks();
  UpdateNpcWalks();
  // The own move marks follow the units that moved (for a selected move or leap).
  if (FRosterChanged != 0 || FNpcsMoved != 0) MarkMoveRange();
  TowersFire();
  CheckItem48007();
  if (FFormationLock != 0 && (FRosterChanged != 0 || FCommandsRebuilt != 0)) MarkFormationArea();
  if (FTerrainChanged != 0 || FRosterChanged != 0 || FNpcsMoved != 0) UpdateVisibility();
  const bool endDue = FEndCode != 0 && FTimers[0] && FTimers[0]->ElapsedMs() > kEndRetryMs;
  if (FCheckEnd != 0 || FEndNow != 0 || endDue) SendEndRequest();
  MergeUnitLists();
  FMergeNeeded = FTerrainChanged = FCheckEnd = FCommandsRebuilt = FRosterChanged = FNpcsMoved = 0;
}

void TDZ_Fight::StepWalk(uint8_t List, int32_t Slot) {
  Human* u = ListUnit(List, Slot);
  if (!u) return;
  const int32_t tx = u->WalkTargetX, ty = u->WalkTargetY;
  const int32_t dx = std::abs(tx - u->PixelX), dy = std::abs(ty - u->PixelY);
  // The slower axis steps in proportion to the faster one's 9 pixels.
  const int32_t rx = dx < dy ? dy / (dx + 1) : 0;
  const int32_t ry = dy < dx ? dx / (dy + 1) : 0;
  const int32_t sx = 8 / (rx + 1) + 1, sy = 8 / (ry + 1) + 1;
  // A step to the right or downward that would pass the waypoint is taken back; one
  // to the left or upward may pass it (the arrival's slack catches it).
  if (tx > u->PixelX) {
    if (u->PixelX + sx <= tx) u->PixelX += sx;
  } else if (u->PixelX > tx) {
    u->PixelX -= sx;
  }
  if (ty > u->PixelY) {
    if (u->PixelY + sy <= ty) u->PixelY += sy;
  } else if (u->PixelY > ty) {
    u->PixelY -= sy;
  }
}

void TDZ_Fight::UpdateLeapHeight(uint8_t List, int32_t Slot) {
  Human* u = ListUnit(List, Slot);
  if (!u || u->LeapMode == 0) return;
  const double ex = static_cast<double>(u->DrawX) - u->PixelX, ey = static_cast<double>(u->DrawY) - u->PixelY;
  const int32_t d = Nearest(std::sqrt(ex * ex + ey * ey));
  u->LeapLeft = d;
  const double length = u->LeapLength;
  int32_t h = Nearest((0.5 - std::fabs(d / (length + 0.001) - 0.5)) * length * 1.7);
  if (h < 0 || h > 255) h = 0;
  if (u->LeapMode == 1) h = Nearest(h - std::pow(h, 1.8) * 0.007) + 130;
  if (u->LeapMode == 2) h = Nearest(h - std::pow(h, 2.3) * 0.003) + 150;
  u->LeapHeight = std::max(h, -10);
}

namespace {

// What every unit does on arriving: it stands, lands, stops moving and is put on its
// cell's exact screen position.
void Settle(TDZ_Fight& F, Human& U) {
  U.ActFlag = 1;
  U.LeapMode = 0;
  if (U.Action == 1) U.Action = 0;
  if (const CellRd* c = F.Cell(U.Y, U.X)) {
    U.PixelX = c->PixelX - kOffsetX - F.FViewX;
    U.PixelY = c->PixelY - kOffsetY - F.FViewY;
  }
  U.PrevDrawX = U.PixelX;
  U.PrevDrawY = U.PixelY;
}

// The siege flags an arriving unit captures by standing on them.
void CaptureFlagsUnder(TDZ_Fight& F, const Human& U) { F.CaptureFlagsAt(U.Y, U.X, U.Side); }

void Walk(TDZ_Fight& F, uint8_t List, int32_t Slot) {
  F.AdvanceOnPath(List, Slot);
  F.StepWalk(List, Slot);
  F.UpdateLeapHeight(List, Slot);
}

// The own unit on its new cell: the war field learns of it, then the pick-up, the
// settling and the flags that send the battle's other rules after it.
void OwnArrives(TDZ_Fight& F, Human& O) {
  if (F.FBattleKind == 19 && wb_Commute) {
    const std::string cell{static_cast<char>(209), 12, static_cast<char>(O.Y), 0, static_cast<char>(O.X), 0};
    wb_Commute->SendMsg(cell);
  }
  F.PickUpGroundItem();
  Settle(F, O);
  O.LeapLeft = 0;
  CaptureFlagsUnder(F, O);
  F.UpdateModuleVisibility();
  F.FRosterChanged = 1;
  const uint8_t kind = F.FBattleKind;
  if (!IsSiegeKind(kind) && kind != 19) F.FCheckEnd = 1;
}

}  // namespace

void TDZ_Fight::UpdatePlayerWalks() {
  Human& own = FPlayers[0];
  if (own.Used != 0 && own.Down == 0) {
    FFollow[0] = own.PixelX;
    FFollow[1] = own.PixelY;
    if (own.ActFlag == 0) Walk(*this, 1, 0);
    if (Arrived(own)) OwnArrives(*this, own);
    if (own.ActFlag == 1) RunStandingWork();
    // The view follows the own unit's walk of this frame.
    FFollow[0] -= own.PixelX;
    FFollow[1] -= own.PixelY;
  }
  const int32_t count = std::min<int32_t>(FPlayerCount, kUnits);
  for (int32_t slot = 1; slot < count; ++slot) {
    Human& u = FPlayers[slot];
    if (u.Used == 0 || u.Down != 0) continue;
    if (u.ActFlag == 0) {
      u.Action = 1;
      Walk(*this, 1, slot);
    }
    if (!Arrived(u)) continue;
    Settle(*this, u);
    CaptureFlagsUnder(*this, u);
    FRosterChanged = 1;
  }
  EndTimedItems();
}

void TDZ_Fight::UpdateNpcWalks() {
  if (FPanelHidden != 0) return;
  const int32_t count = std::min<int32_t>(FNpcCount, kUnits);
  for (int32_t slot = 0; slot < count; ++slot) {
    Human& u = FNpcs[slot];
    if (u.Used == 0 || u.Down != 0) continue;
    if (u.ActFlag == 0) {
      Walk(*this, 2, slot);
      if (Arrived(u)) {
        Settle(*this, u);
        CaptureFlagsUnder(*this, u);
        const auto goal = [](const TEndRule& R) { return R.CellY != 0 && R.CellX != 0; };
        if (goal(FEndRules[0]) || goal(FEndRules[1])) SendEndRequest();
        FNpcsMoved = 1;
      }
    }
    if (u.ActFlag != 1) continue;
    EscortReachExit(slot);
    if (u.Used == 0) continue;  // a horse that fled
    // The client that hosts the battle gives the idle NPCs their turns; the random gate
    // spreads them over the frames when there are many.
    if (FNpcHost == 0 || FIdViewer != 0 || FPhaseStarted != 0 || Random(FNpcCount) >= kTurnGate) continue;
    if (u.Status[3] != 0 || u.Status[6] != 0 || u.Status[9] != 0) continue;
    const int32_t npc = u.CharId;
    if (Within(npc, 44009, 44013) || Within(npc, 44019, 44021)) continue;
    if ((npc == 60236 || npc == 60237) && u.Life <= 1) continue;
    if (FBattleKind == 19 && (u.WarHold1 == 1 || u.WarHold2 == 1 || u.WarHold3 == 1)) return;
    RunUnitAi(slot);
    FaceNearestFoe(slot);
  }
}

void TDZ_Fight::MoveOwnUnitTo(uint8_t Y, uint8_t X) {
  Human& o = FPlayers[0];
  if (o.ActFlag == 0) return;
  const CellRd* to = Cell(Y, X);
  const CellRd* from = Cell(o.Y, o.X);
  if (!to || !from) return;
  o.Facing = static_cast<uint8_t>(DirectionTo(to->PixelX, to->PixelY, from->PixelX, from->PixelY, o.Facing));
  o.DrawX = to->PixelX - kOffsetX - FViewX;
  o.DrawY = to->PixelY - kOffsetY - FViewY;
  RemoveUnitPresence(1, o.Y, o.X, o.Side, 0);
  MarkActionArea(1, 0);
  o.PrevY = o.Y;
  o.PrevX = o.X;
  o.X = X;
  o.Y = Y;
  AddUnitPresence(1, Y, X, o.Side, 0);
  o.ActFlag = 0;
  FRosterChanged = 1;
}

void TDZ_Fight::FaceNearestFoe(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits || FNpcHost == 0) return;
  Human& u = FNpcs[Slot];
  const int32_t npc = u.CharId;
  // Units that keep their own facing: guards, fixed pieces and the fortress bodies.
  if (npc == 42102 || npc == 38179 || npc == 44001 || npc == 44002 || npc == 44008 || Within(npc, 47001, 49999)) return;
  if (u.Side == 0 || u.HurtTicks != 0 || u.Action == 1 || !AiActChance(Slot)) return;
  const int32_t n = UnitScanCount();
  // A target index that names no merged unit is no target.
  int32_t best = u.TargetUnit >= 0 && u.TargetUnit < 2 * kUnits ? u.TargetUnit : -1;
  const auto distance = [&](int32_t I) { return GridDistance(FUnits[I].Y, FUnits[I].X, u.Y, u.X); };
  const bool quiet = !FTimers[1] || FTimers[1]->ElapsedMs() <= kFaceQuietMs || FPanelHidden != 0;
  if ((u.TargetMode == 1 || u.TargetMode == 2) && !quiet) {
    for (int32_t i = 0; i < n; ++i) {
      const Human& c = FUnits[i];
      if (c.Used == 0 || c.Down != 0 || c.Side == u.Side || distance(i) > kFaceReach) continue;
      if (best == -1 || distance(i) < distance(best)) best = i;
    }
  }
  if (best == -1) return;
  const Human& foe = FUnits[best];
  u.Facing = static_cast<uint8_t>(DirectionTo(foe.PixelX, foe.PixelY, u.PixelX, u.PixelY, u.Facing));
}

bool TDZ_Fight::AiActChance(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return false;
  const int32_t npc = FNpcs[Slot].CharId;
  const auto oneIn = [](int32_t N) { return Random(N) < 2; };
  switch (FBattleKind) {
    case 14:
      if (FMapId == 1739900 && npc == 38779) return false;
      if (FMapId == 1713400 && Within(npc, 60735, 60738)) return oneIn(8);
      if (FMapId == 1713400 && Within(npc, 60725, 60734)) return oneIn(3);
      break;
    case 19:
      if (npc == 60266 || npc == 60268 || npc == 60272) return oneIn(8);
      if (Within(npc, 60318, 60326)) return oneIn(20);
      break;
    case 20:
    case 27:
      if (Within(npc, 60393, 60399) || npc == 60979) return oneIn(8);
      break;
    case 21:
      if (Within(npc, 60450, 60455)) return oneIn(8);
      break;
    case 29:
      return npc == 60991;
    default:
      break;
  }
  return oneIn(FNpcCount / 10 + 5);
}
