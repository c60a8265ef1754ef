/*
 * Moves a figure along straight legs to a spot beside its owner and steps its walking frames.
 * FollowBeside or WalkToStop picks the goal, has PlaceFollowerStop correct it and begins the leg;
 * StepWalking then advances the point frame by frame and clears FMoving when the leg ends.
 * Positions come from the leg's start point, its start time and the global clock, so start and
 * FMoveStart must change together. The scene, the map view and the own character are globals that
 * may be null, and the stop is then corrected less or not at all.
 */
#include "world/FollowerMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/util/FrameClock.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/SceneState.h"

namespace {

struct TFollowOffset {
  int8_t X, Y;
};

// [table][count - 1][facing][index]: table 0 the tile map, 1 the element scenes and
// the layouts. The rows of fewer followers leave their later places unused.
constexpr TFollowOffset kOffsets[2][3][8][3] = {
    {
        {{{0, 34}}, {{25, 25}}, {{34, 0}}, {{25, -25}}, {{0, -34}}, {{-25, -25}}, {{-34, 0}}, {{-25, 25}}},
        {{{-17, 27}, {17, 27}},
         {{11, 27}, {31, 11}},
         {{27, 17}, {22, -14}},
         {{31, -11}, {11, -17}},
         {{17, -27}, {-17, -27}},
         {{-11, -27}, {-31, -11}},
         {{-22, -14}, {-27, 15}},
         {{-31, 11}, {-11, 27}}},
        {{{-28, 28}, {0, 28}, {28, 28}},
         {{6, 34}, {22, 22}, {34, 6}},
         {{32, 18}, {28, -2}, {24, -14}},
         {{34, -6}, {22, -22}, {6, -34}},
         {{28, -28}, {0, -28}, {-28, -28}},
         {{-6, -34}, {-22, -22}, {-34, -6}},
         {{-24, -14}, {-28, -2}, {-28, 18}},
         {{-34, 6}, {-22, 22}, {-6, 34}}},
    },
    {
        {{{0, 46}}, {{34, 34}}, {{46, 0}}, {{34, -34}}, {{0, -46}}, {{-34, -34}}, {{-46, 0}}, {{-34, 34}}},
        {{{-20, 38}, {20, 38}},
         {{16, 34}, {42, 16}},
         {{38, 20}, {30, -18}},
         {{42, -16}, {16, -34}},
         {{22, -38}, {-22, -38}},
         {{-16, -34}, {-42, -16}},
         {{-30, -16}, {-38, 22}},
         {{-42, 16}, {-16, 34}}},
        {{{-38, 38}, {0, 38}, {38, 38}},
         {{8, 46}, {30, 30}, {46, 8}},
         {{41, 25}, {38, -4}, {33, -21}},
         {{46, -8}, {30, -30}, {8, -46}},
         {{38, -38}, {0, -38}, {-38, -38}},
         {{-8, -46}, {-30, -30}, {-46, -8}},
         {{-33, -21}, {-38, -4}, {-41, 25}},
         {{-46, 8}, {-30, 30}, {-8, 46}}},
    },
};

// The sum of a start coordinate and its share of the leg, kept in single precision
// and truncated toward zero.
int32_t LegPoint(int32_t Start, int32_t Delta, int32_t Speed, uint32_t Elapsed, float Dist) {
  // Speed is pixels per 2,000 ms, hence the 2000 below: on a leg of (300, 400), 500 long, speed
  // 200 after 1,000 ms gives shares of 60 and 80, which is 100 pixels along. The product needs 64
  // bits: 2,000 * 200 * 10,000 already passes the signed 32-bit range.
  const int64_t product = static_cast<int64_t>(Delta) * Speed * static_cast<int64_t>(Elapsed);
  const float sum = static_cast<float>(Start + static_cast<double>(product) / (static_cast<double>(Dist) * 2000.0));
  return static_cast<int32_t>(sum);
}

// Takes the new coordinate when it lies ahead along the leg; otherwise the leg starts
// again from where the figure stands. True on a restart.
bool TakeAhead(int32_t& Pos, int32_t Goal, int32_t Next) {
  if (Pos <= Goal) {
    if (Next >= Pos) {
      Pos = Next;
      return false;
    }
    return true;
  }
  if (Next < Pos) {
    Pos = Next;
    return false;
  }
  return true;
}

}  // namespace

void TFollowerMotion::BeginLeg(int32_t X, int32_t Y) {
  FGoalX = X;
  FGoalY = Y;
  FStartX = FX;
  FStartY = FY;
  FMoveStart = wb_NowTime;
  FDir = Twb_Man::DirectionTo(FX, FY, X, Y);
}

void TFollowerMotion::EndLegHere() {
  FGoalX = FStartX = FX;
  FGoalY = FStartY = FY;
  FMoveStart = wb_NowTime;
}

TFollowerMotion::TLeg TFollowerMotion::AdvanceLeg(int32_t Speed) {
  const int32_t dx = FGoalX - FStartX, dy = FGoalY - FStartY;
  if (dx == 0 && dy == 0) return TLeg::Still;
  // A difference of -3000 is still walked, one of 3000 is not. The leg's start stays behind, so a
  // further call would jump again; StepWalking ends that by clearing FMoving.
  if (dx < -kLegLimit || dx >= kLegLimit || dy < -kLegLimit || dy >= kLegLimit) {
    FX = FGoalX;
    FY = FGoalY;
    return TLeg::Jumped;
  }
  // The unsigned difference stays right when the clock wraps.
  const uint32_t elapsed = wb_NowTime - FMoveStart;
  const float dist = std::sqrt(static_cast<float>(dx) * static_cast<float>(dx) +
                               static_cast<float>(dy) * static_cast<float>(dy));
  int32_t nx = LegPoint(FStartX, dx, Speed, elapsed, dist);
  const int32_t ny = LegPoint(FStartY, dy, Speed, elapsed, dist);
  // Figures stand on points whose x + y is even.
  if ((nx + ny) % 2 == 1) ++nx;
  // Held at the goal, since a late frame would pass it and the equality test for Arrived would
  // fail.
  const int32_t cx = FGoalX >= FStartX ? std::min(nx, FGoalX) : std::max(nx, FGoalX);
  const int32_t cy = FGoalY >= FStartY ? std::min(ny, FGoalY) : std::max(ny, FGoalY);
  const auto restart = [this] {
    FStartX = FX;
    FStartY = FY;
    FMoveStart = wb_NowTime;
  };
  if (TakeAhead(FX, FGoalX, cx)) restart();
  if (TakeAhead(FY, FGoalY, cy)) restart();
  return FX == FGoalX && FY == FGoalY ? TLeg::Arrived : TLeg::Walking;
}

void TFollowerMotion::StepFrame(uint32_t Interval) {
  if (FFrameInterval == 0 || wb_NowTime - FFrameTime <= Interval) return;
  // The next step is timed from now, so a long pause advances one frame, not several; a frame
  // count of 0 holds frame 0 instead of dividing by zero.
  FFrameTime = wb_NowTime;
  FFrame = static_cast<uint8_t>(FFrameCount == 0 ? 0 : (FFrame + 1) % FFrameCount);
}

void TFollowerMotion::WalkToStop(int32_t X, int32_t Y, bool Pet) {
  // Changes X and Y before the leg begins, so that goal and facing fit the corrected point.
  PlaceFollowerStop(X, Y, Pet);
  BeginLeg(X, Y);
  FMoving = 1;
}

void TFollowerMotion::FollowBeside(int32_t X, int32_t Y, int32_t Count, int32_t Index, uint8_t Dir,
                                   int32_t MaxCount) {
  int32_t dx = 0, dy = 0;
  FollowerOffset(FollowerSceneKind(), Count, Index, Dir, MaxCount, dx, dy);
  WalkToStop(X + dx, Y + dy, false);
}

void TFollowerMotion::StopWalking() {
  EndLegHere();
  FMoving = 0;
}

bool TFollowerMotion::StepWalking(int32_t Speed) {
  if (FMoving) {
    const TLeg leg = AdvanceLeg(Speed);
    if (leg == TLeg::Still || leg == TLeg::Jumped) {
      FMoving = 0;
      return false;
    }
    if (leg == TLeg::Arrived) FMoving = 0;
  }
  // 26000 / Speed ms at Speed / 2000 pixels per ms makes about 13 pixels a frame: speed 200 gives
  // 130 ms. FMoving is already cleared on arrival, so that frame uses the standing interval.
  StepFrame(FMoving && Speed > 0 ? static_cast<uint32_t>(26000 / Speed) : FFrameInterval);
  return true;
}

uint8_t FollowerSceneKind() { return wb_SceneState ? wb_SceneState->FSceneKind : 0; }

bool FollowerOffset(uint8_t SceneKind, int32_t Count, int32_t Index, uint8_t Dir, int32_t MaxCount, int32_t& Dx,
                    int32_t& Dy) {
  Dx = Dy = 0;
  int table = -1;
  if (SceneKind == 0) table = 0;
  else if (SceneKind == 1 || SceneKind == 6 || SceneKind == 8) table = 1;
  if (table < 0 || Dir > 7 || Count < 1 || Count > MaxCount) return false;
  // With Count 5, Index 4 and facing 0 on the tile map, and a MaxCount of at least 5, row 3 and
  // place 2 give (28, 28).
  const int32_t row = std::min(Count, 3);
  const int32_t place = std::clamp(Index, 0, row - 1);
  const TFollowOffset& o = kOffsets[table][row - 1][Dir][place];
  Dx = o.X;
  Dy = o.Y;
  return true;
}

void PlaceFollowerStop(int32_t& X, int32_t& Y, bool Pet) {
  X = std::max(X, 0);
  Y = std::max(Y, 0);
  TMapView* map = wb_MapView;
  if (!map) return;
  const uint8_t kind = FollowerSceneKind();
  if (kind == 0 || kind == 1) {
    if (Pet) map->PlaceNear(X, Y, 50);
    else map->PlaceFollowerNear(X, Y, 50);
    return;
  }
  if (kind != 6 && kind != 8) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own) return;
  const int32_t ox = own->GetX(), oy = own->GetY();
  if (map->KeepNearInLayout(X, Y, ox, oy)) return;
  // Not reachable near the own character: the follower takes the own character's cell.
  X = ox;
  Y = oy;
  // Through the cell and back, so that the follower stands on the cell's own point and not
  // wherever the character is within it; without a layout the raw point stays.
  if (map->FLayout) {
    int32_t c1 = 0, c2 = 0;
    map->FLayout->PixelToCell(ox, oy, c1, c2);
    map->FLayout->CellToPixel(c1, c2, X, Y);
  }
}
