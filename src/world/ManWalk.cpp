// Walking and motion of one character: facing, legs, placements, the ballistic leap
// and the per-frame advance.
#include <cmath>
#include <cstdlib>

#include "engine/util/FrameClock.h"
#include "world/SeaProjection.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"
#include "world/MapView.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"
#include "world/WalkLink.h"
#include "world/WorldState.h"

namespace {

constexpr uint32_t kSpeechMs = 2000;

// A speech line shows for 2000 ms.
void EndSpeech(Twb_Man& man) {
  if (!man.FSpeaking || wb_NowTime - man.FSpeechTime <= kSpeechMs) return;
  man.FSpeaking = 0;
  man.FSpeechText.clear();
}

// The walk test of the scene at a map point: 16-pixel cells of the tile map, 20-pixel
// cells of the element scene; other scenes (or no scene loaded) have none.
bool BlockedAtPoint(int32_t x, int32_t y, bool& tested) {
  tested = false;
  switch (CurrentSceneKind()) {
    case 0:
      if (!wb_TileGround) return false;
      tested = true;
      return wb_TileGround->IsBlocked(x / 16, y / 16);
    case 1:
      if (!wb_ElementGround) return false;
      tested = true;
      return wb_ElementGround->IsBlocked(y / 20, x / 20);
    default:
      return false;
  }
}

}  // namespace

uint8_t Twb_Man::DirectionTo(int32_t Px, int32_t Py, int32_t Qx, int32_t Qy) {
  return static_cast<uint8_t>(DirectionToward(Px, Py, Qx, Qy));
}

void Twb_Man::SetAction(uint8_t State, uint8_t Frame, uint8_t FrameCount, uint16_t Interval) {
  if (State == FAction) return;
  FAction = State;
  FFrame = Frame;
  FFrameCount = FrameCount;
  FFrameInterval = Interval;
}

void Twb_Man::StartWalkLeg(int32_t FromX, int32_t FromY, int32_t X, int32_t Y) {
  FGoalX = X;
  FGoalY = Y;
  FLegStartX = FromX;
  FLegStartY = FromY;
  FLegStartTime = wb_NowTime;
  Walk();
  FDir = DirectionTo(FromX, FromY, X, Y);
}

void Twb_Man::WalkTo(int32_t X, int32_t Y) {
  StartWalkLeg(FX, FY, X, Y);
  SendFollowersTo(X, Y);
  // A character's child walks along beside the goal.
  if (!FHasChild || !SessionSlot(&TWorldState::wb_ChildManager)) return;
  if (IsOwnMan(this))
    SessionSlot(&TWorldState::wb_ChildManager)->FollowOwnCharacter(X, Y, FDir);
  else
    SessionSlot(&TWorldState::wb_ChildManager)->FollowParent(ChildIdOf(FId), X, Y, FDir);
}

void Twb_Man::WalkFromReported(int32_t Rx, int32_t Ry, int32_t Gx, int32_t Gy) {
  // The sums are halved as unsigned numbers, as the server's coordinates are.
  FX = static_cast<int32_t>((static_cast<uint32_t>(Rx) + static_cast<uint32_t>(FX)) / 2);
  FY = static_cast<int32_t>((static_cast<uint32_t>(Ry) + static_cast<uint32_t>(FY)) / 2);
  WalkTo(Gx, Gy);
}

void Twb_Man::SailTo(int32_t X, int32_t Y) { StartWalkLeg(FSeaX, FSeaY, X, Y); }

void Twb_Man::SetSeaPosition(int32_t X, int32_t Y) {
  FGoalX = X;
  FGoalY = Y;
  FDir = DirectionTo(FSeaX, FSeaY, X, Y);
  FSeaX = X;
  FSeaY = Y;
  FLegStartX = FX;
  FLegStartY = FY;
  FLegStartTime = wb_NowTime;
  Stand();
}

void Twb_Man::JumpTo(int32_t X, int32_t Y) {
  FGoalX = X;
  FGoalY = Y;
  FDir = DirectionTo(FX, FY, X, Y);
  FX = X;
  FY = Y;
  FLegStartX = X;
  FLegStartY = Y;
  FLegStartTime = wb_NowTime;
  Stand();
}

void Twb_Man::PlaceAt(int32_t X, int32_t Y, uint8_t Dir) {
  FGoalX = X;
  FGoalY = Y;
  FX = X;
  FY = Y;
  FLegStartX = X;
  FLegStartY = Y;
  FLegStartTime = wb_NowTime;
  Stand();
  FDir = Dir;
}

void Twb_Man::StopMoving() {
  FGoalX = FLegStartX = FX;
  FGoalY = FLegStartY = FY;
  FLegStartTime = wb_NowTime;
  Stand();
  StopFollowers();
  if (!IsOwnMan(this)) return;
  // The own figure never stops on a blocked cell: the view moves it to a standing
  // point of its scene. Aboard a ship the point is the ship's at sea (or the deck's),
  // which the land's cells do not describe.
  if (wb_MapView && !Aboard()) {
    int32_t x = FX, y = FY;
    wb_MapView->SnapToStandingPoint(x, y);
    FX = x;
    FY = y;
  }
  if (wb_ManManager) wb_ManManager->FLegIndex = -1;
  WalkLinkSendStop(FX, FY, FDir);
  // A leader's stop places its group's members around the point.
  if (FGroup && FGroupLead && FGroup->FId == FId) FGroup->SendFormationWalk(FX, FY, FDir);
}

void Twb_Man::RebaseWalkTiming() {
  if (FAction != 1) return;
  // The leg goes on from the current point, timed from now: the rest of it keeps the
  // speed without the figure jumping ahead.
  FLegStartTime = wb_NowTime;
  FLegStartX = FX;
  FLegStartY = FY;
}

void Twb_Man::StartThrowAction(int32_t X, int32_t Y) {
  FDir = DirectionTo(FX, FY, X, Y);
  FStruck = 1;
  FFrame = 0;
  FFrameTime = wb_NowTime;
}

void Twb_Man::StartLeap(int32_t Ax, int32_t Ay, int32_t Tx, int32_t Ty) {
  if (Tx == FX && Ty == FY) return;
  if (FHasChild && SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->JumpWithParent(FId, Tx, Ty);
  FX = Ax;
  FY = Ay;
  FGoalX = Tx;
  FGoalY = Ty;
  FLegStartX = Ax;
  FLegStartY = Ay;
  FLegStartTime = wb_NowTime;
  FDir = DirectionTo(Ax, Ay, Tx, Ty);
  FAction = 4;
  const TPoint3 from = UnprojectPoint(TPoint3{static_cast<float>(Ax), static_cast<float>(Ay), 0});
  const TPoint3 to = UnprojectPoint(TPoint3{static_cast<float>(Tx), static_cast<float>(Ty), 0});
  const double gx = to.X - from.X, gy = to.Y - from.Y;
  const double D = std::sqrt(gx * gx + gy * gy);
  if (D <= 0) {
    // Nothing to fly over: the leap lands at once.
    FX = Tx;
    FY = Ty;
    FAction = 0;
    FLeapTime = 0;
    return;
  }
  const double V = std::sqrt(D * 0.008 / 0.866);
  const double vz = -V * 1.732 / 2;
  FLeapVZ = static_cast<float>(vz);
  FLeapVX = static_cast<float>(gx * V / (2 * D));
  FLeapVY = static_cast<float>(gy * V / (2 * D));
  FLeapTime = static_cast<int32_t>(-2 * vz * 5 / 0.024);
  FLeapX0 = from.X;
  FLeapY0 = from.Y;
  FLeapZ0 = 0;
}

void Twb_Man::TickLeap(uint32_t Elapsed) {
  const double t = Elapsed;
  const double x = FLeapVX * t / 5 + FLeapX0;
  const double y = FLeapVY * t / 5 + FLeapY0;
  const double z = FLeapVZ * t / 5 + FLeapZ0 + t * (t * 0.004) / 25;
  if (z > 0) {
    FX = FGoalX;
    FY = FGoalY;
    FAction = 0;
    return;
  }
  const TPoint3 p = ProjectPoint(TPoint3{static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)});
  FX = static_cast<int32_t>(p.X);
  FY = static_cast<int32_t>(p.Y);
  if ((FX + FY) % 2 != 0) FX += 1;
}

void Twb_Man::StepFrame(uint16_t Interval) {
  if (FFrameInterval == 0 || wb_NowTime - FFrameTime <= Interval) return;
  FFrameTime = wb_NowTime;
  FFrame = static_cast<uint8_t>(FFrame + 1);
  if (FFrame >= FFrameCount) FFrame = 0;
}

bool Twb_Man::AdvanceLeg(int32_t& X, int32_t& Y, int32_t Speed, uint32_t Elapsed, bool Own) {
  const int32_t dx = FGoalX - FLegStartX, dy = FGoalY - FLegStartY;
  if (dx == 0 && dy == 0) {
    FAction = 0;
    return false;
  }
  if (dx < -kLegLimit || dx >= kLegLimit || dy < -kLegLimit || dy >= kLegLimit) {
    X = FGoalX;
    Y = FGoalY;
    FAction = 0;
    if (Own && wb_Role1) wb_Role1->FWalkedDistance += 1000;
    return false;
  }
  const double D = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const int64_t ve = static_cast<int64_t>(Speed) * Elapsed;
  const double nx = FLegStartX + static_cast<double>(dx * ve) / (D * 2000);
  const double ny = FLegStartY + static_cast<double>(dy * ve) / (D * 2000);
  int32_t q = static_cast<int32_t>(nx), u = static_cast<int32_t>(ny);
  // Figures stand on points whose x + y is even.
  if ((q + u) % 2 != 0) q += 1;
  if ((FGoalX >= FLegStartX && q >= FGoalX) || (FGoalX <= FLegStartX && q <= FGoalX)) q = FGoalX;
  if ((FGoalY >= FLegStartY && u >= FGoalY) || (FGoalY <= FLegStartY && u <= FGoalY)) u = FGoalY;
  // Never back along the leg.
  if (X > FGoalX) {
    if (q < X) X = q;
  } else if (q >= X) {
    X = q;
  }
  if (Y > FGoalY) {
    if (u < Y) Y = u;
  } else if (u >= Y) {
    Y = u;
  }
  return true;
}

void Twb_Man::Tick() {
  if (FTeleport.Active) UpdateTeleportEffect();
  // On a ship's deck the figure walks the deck's own points.
  if (FOnShip != 0) return TickAtSea();
  uint16_t interval = FFrameInterval;
  if (FAction == 0 || FAction == 5) interval = static_cast<uint16_t>(FFrameInterval + 50);
  else if (FAction == 1) interval = static_cast<uint16_t>(FWalkFrameInterval);
  else if (FAction == 4) interval = 50;
  StepFrame(interval);
  const int32_t v = GetGroupSpeed();
  const uint32_t e = wb_NowTime - FLegStartTime;
  const bool own = IsOwnMan(this);
  if (FAction == 1) {
    const int32_t sx = FX, sy = FY;
    if (AdvanceLeg(FX, FY, v, e, own)) {
      if (own && wb_Role1 && wb_Role1->FRaceRoute != 0 && wb_MapView) wb_MapView->CentreView(FX, FY);
      bool tested = false;
      if (!own && SessionValue(&TWorldState::wb_GMFlag) == 0 && BlockedAtPoint(FX, FY, tested) && tested) {
        // Another character never stands inside a wall: back to where it was when its
        // goal is walled in too, else on at its goal.
        bool goalTested = false;
        if (BlockedAtPoint(FGoalX, FGoalY, goalTested)) {
          FX = sx;
          FY = sy;
        } else {
          FX = FGoalX;
          FY = FGoalY;
        }
        StopMoving();
      }
      if (FX == FGoalX && FY == FGoalY) FAction = 0;
      if (own && wb_Role1) {
        const double mx = FX - sx, my = FY - sy;
        const double step = std::sqrt(mx * mx + my * my);
        wb_Role1->FWalkedDistance += step;
        // The encounter areas count the pixels walked since their last check.
        wb_Role1->FEncounterDistance += static_cast<float>(step);
      }
    }
  } else if (FAction == 4) {
    TickLeap(e);
  } else if (FAction == 6 && FFloating) {
    TickEmbrace(e);
  }
  EndSpeech(*this);
  TickFollowers();
  if (own) CheckTrainingExpiry();
}

void Twb_Man::TickAtSea() {
  uint16_t interval = FFrameInterval;
  if (FAction == 0) interval = static_cast<uint16_t>(FFrameInterval + 50);
  else if (FAction == 1) interval = static_cast<uint16_t>(FWalkFrameInterval);
  StepFrame(interval);
  const int32_t v = GetGroupSpeed();
  const uint32_t e = wb_NowTime - FLegStartTime;
  const bool own = IsOwnMan(this);
  if (FAction == 1) {
    const int32_t sx = FSeaX, sy = FSeaY;
    if (AdvanceLeg(FSeaX, FSeaY, v, e, own)) {
      if (FSeaX == FGoalX && FSeaY == FGoalY) FAction = 0;
      if (own && wb_Role1) {
        const double mx = FSeaX - sx, my = FSeaY - sy;
        const double step = std::sqrt(mx * mx + my * my);
        wb_Role1->FWalkedDistance += step;
        // The encounter areas count the pixels walked since their last check.
        wb_Role1->FEncounterDistance += static_cast<float>(step);
      }
    }
  } else if (FAction == 6 && FFloating) {
    TickEmbrace(e);
  }
  EndSpeech(*this);
}
