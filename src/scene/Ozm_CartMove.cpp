// The vehicles' own movement between the server's reports: along the points of the
// current leg, on to the next leg or halting at its end, and the eight facings.
#include <cmath>

#include "engine/util/FrameClock.h"
#include "scene/Ozm_CartManager.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {
// How many zero-length steps one frame takes before it gives up: more than a whole
// route's points, so only a route of nothing but repeated points halts on it.
constexpr int kMaxSnaps = 27 * (kCartPathPointCap + 1);

int32_t Clip(int32_t Pos, int32_t Start, int32_t Target) {
  if (Target >= Start) return Pos > Target ? Target : Pos;
  return Pos < Target ? Target : Pos;
}
}  // namespace

bool TOzm_Cart::RiddenByPlayer() const { return wb_Role1 && wb_Role1->FRidingCart != 0 && wb_Role1->FRidingCart == FId; }

void TOzm_Cart::Move() {
  const uint32_t now = wb_NowTime;
  const uint32_t elapsed = now - FLegStart;
  if (FState == 1) {
    int32_t dx = FTargetX - FStartX, dy = FTargetY - FStartY;
    // A waypoint reached (or two equal path points): on to the next one before any
    // division by the length of the step.
    for (int snaps = 0; dx == 0 && dy == 0; ++snaps) {
      if (snaps >= kMaxSnaps || !AdvanceOnLeg()) {
        FState = 0;
        return;
      }
      dx = FTargetX - FStartX;
      dy = FTargetY - FStartY;
    }
    const float dist = std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) +
                                 static_cast<float>(dy) * static_cast<float>(dy));
    const int64_t ex = static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(dx) * static_cast<uint32_t>(FSpeed))) * elapsed;
    const int64_t ey = static_cast<int64_t>(static_cast<int32_t>(static_cast<uint32_t>(dy) * static_cast<uint32_t>(FSpeed))) * elapsed;
    int32_t x = FStartX + static_cast<int32_t>(std::trunc(static_cast<double>(ex) / (static_cast<double>(dist) * 1000.0)));
    int32_t y = FStartY + static_cast<int32_t>(std::trunc(static_cast<double>(ey) / (static_cast<double>(dist) * 1000.0)));
    // Vehicles stand on even x + y: the sprites' diamond grid.
    if ((x + y) % 2 != 0) ++x;
    FX = x;
    FY = y;
    if (RiddenByPlayer()) {
      TOzm_CartManager* m = wb_CartManager;
      if (m && !m->FInteriorView) {
        if (TMapView* view = wb_MapView) {
          view->FViewX = FX - 400;
          view->FViewY = FY - 270;
        }
        if (Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) own->PlaceAt(FX, FY, own->FDir);
      }
      if (m) {
        m->FOwnCartX = FX;
        m->FOwnCartY = FY;
      }
    }
    FX = Clip(FX, FStartX, FTargetX);
    FY = Clip(FY, FStartY, FTargetY);
    if (FX == FTargetX && FY == FTargetY && !AdvanceOnLeg()) FState = 0;
  }
  if (FFrameInterval > 0 && now - FFrameTime > FFrameInterval) {
    FFrameTime = now;
    if (++FFrame >= FFrameCount) FFrame = 0;
  }
}

bool TOzm_Cart::AdvanceOnLeg() {
  const int32_t leg = CartLegNumber(FRoute, {FLegFrom, FLegTo});
  const TCartPath* path = leg > 0 ? CartTables().Path(FRoute, leg) : nullptr;
  if (!path || path->empty()) return false;
  return FollowPath(*path);
}

bool TOzm_Cart::FollowPath(const TCartPath& Path) {
  ++FWaypoint;
  if (FWaypoint >= 1 && FWaypoint - 1 < static_cast<int32_t>(Path.size())) {
    SetNextWaypoint(Path[static_cast<size_t>(FWaypoint - 1)]);
    return true;
  }
  if (ArriveAtLegEnd(FLegTo)) return false;
  if (!NextLeg()) return false;
  FWaypoint = 0;
  return AdvanceOnLeg();
}

void TOzm_Cart::SetNextWaypoint(TCartPoint Point) {
  FX = FTargetX;
  FY = FTargetY;
  FStartX = FX;
  FStartY = FY;
  FTargetX = Point.X;
  FTargetY = Point.Y;
  FDirection = DirectionTo(FStartX, FStartY, FTargetX, FTargetY);
  FLegStart = wb_NowTime;
}

bool TOzm_Cart::ArriveAtLegEnd(int32_t Point) {
  if (CartDriveOnPoint(FRoute, Point)) return false;
  if (!RiddenByPlayer()) return true;
  // Halting where the route leaves the map: the riding cursor shows for a while.
  if (!CartStationPoint(FRoute, Point) && wb_Cursor) wb_Cursor->UseCursorFile(2, 55, "cursor\\cur40_02.ani");
  TOzm_CartManager* m = wb_CartManager;
  if (m && (FRoute == 1 || FRoute == 2)) m->FUnderWay = false;
  if (m && (FRoute == 3 || FRoute == 4)) {
    m->FInteriorView = false;
    m->CenterOnOwnCart();
    ShowRideButtons(false);
  }
  if (wb_SceneState) ApplyCartWeather(wb_SceneState->FMapNo);
  return true;
}

bool TOzm_Cart::NextLeg() {
  const std::vector<TCartLeg>& legs = CartLegTable(FRoute);
  const int32_t leg = CartLegNumber(FRoute, {FLegFrom, FLegTo});
  if (leg == 0 || leg >= static_cast<int32_t>(legs.size())) return false;
  FLegFrom = legs[static_cast<size_t>(leg)].first;
  FLegTo = legs[static_cast<size_t>(leg)].second;
  return true;
}

uint8_t TOzm_Cart::DirectionTo(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY) {
  // (a, b): left and up positive, so that facing k lies k x 45 degrees
  // counter-clockwise from up. A vector on a sector border belongs to the straight
  // facing (up, left, down, right) beside it.
  const double a = -static_cast<double>(ToX - FromX), b = static_cast<double>(FromY - ToY);
  if (a == 0 && b == 0) return 4;
  constexpr double t = 0.41421;
  const double s1 = t * a - b, s2 = a - t * b, s3 = a + t * b, s4 = t * a + b;
  if (b > 0 && s2 <= 0 && s3 >= 0) return 0;
  if (b < 0 && s2 >= 0 && s3 <= 0) return 4;
  if (a > 0 && s1 >= 0 && s4 >= 0) return 2;
  if (a < 0 && s1 <= 0 && s4 <= 0) return 6;
  if (a > 0) return b > 0 ? 1 : 3;
  return b > 0 ? 7 : 5;
}

void TOzm_Cart::StepCountdown() {
  if (FState != 0 || !FDocked) return;
  const uint32_t now = wb_NowTime;
  if (now - FCountdownTick > 1000 && FCountdown > 0) {
    --FCountdown;
    FCountdownTick = now;
  }
}
