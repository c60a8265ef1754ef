/*
 * Moves, animates and draws one NPC ship and, on the controlling client, steers it and fires its
 * guns. Tick drives it all: it advances the position, tests for blocked sea and, when Controlled
 * holds, asks ChooseNextTarget for a point that SendMove turns into a course request. Gunnery runs
 * beside sailing on its own timers: AcquireTargets writes planned points into FShotX and FShotY,
 * and FireVolleyStep uses them up through AimAngle. BuildPatrolCells has to fill FCells from
 * FPatrolRect before a patrol target is drawn, because ChooseNextTarget reads the cells as they
 * stand.
 */
#include "features/ships/Ozm_NpcBoat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_Boat.h"
#include "features/ships/Ozm_BoatManager.h"
#include "net/requests/ShipsRequests.h"
#include "platform/Random.h"
#include "ui/FeatureHelpers.h"
#include "world/MainRole.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"

namespace ship_npc {

// BowGroup picks the row of kNpcBow, so two kinds of the same size share one set of bow offsets.
struct TNpcKind {
  uint32_t Sprite;
  uint16_t FrameInterval;
  int BowGroup;
};

// Entry 0 is a filler that lets the kind index the table directly; the constructor refuses kind 0
// before reading it.
constexpr TNpcKind kNpcKinds[7] = {
    {}, {20601, 400, 0}, {20602, 400, 0}, {20603, 500, 1}, {20604, 500, 1}, {20605, 600, 2}, {20606, 600, 2},
};

// Offsets from the ship's position to its bow, by BowGroup and then by the facing 0 to 7.
constexpr TPoint kNpcBow[3][8] = {
    {{0, -34}, {-30, -25}, {-40, 0}, {-30, 25}, {0, 34}, {32, 20}, {40, 0}, {32, -20}},
    {{0, -50}, {-50, -43}, {-50, 0}, {-50, 43}, {0, 50}, {47, 30}, {50, 0}, {47, -30}},
    {{0, -66}, {-50, -48}, {-75, 0}, {-50, 48}, {0, 50}, {64, 35}, {75, 0}, {64, -35}},
};

// A sunk NPC ship stays this long before the manager removes it.
constexpr uint32_t kSunkStayMs = 4000;
// The controller's rhythm: a sailing decision, the choice of targets, a shot.
constexpr uint32_t kDecisionMs = 4000;
// Longer than a full volley of three shots at kShotMs takes, so a volley is normally over before
// the next choice of targets restarts it.
constexpr uint32_t kAcquireMs = 8000;
constexpr uint32_t kShotMs = 1000;
// Chasing a ship closer than this each way, the ship aims as far beyond it.
constexpr int32_t kChaseNear = 100;

// No row names its own cell or a neighbour along the border, so each patrol leg leads well away
// from where the last one ended. From cell 1 the ship never gets 2 or 5.
constexpr std::array<uint8_t, 5> kNextCells[13] = {
    {},
    {6, 8, 10, 11, 12}, {8, 9, 10, 11, 12}, {7, 9, 10, 11, 12}, {5, 7, 9, 10, 11},
    {4, 6, 8, 11, 12},  {1, 5, 7, 9, 10},   {3, 4, 6, 8, 12},   {1, 2, 5, 7, 9},
    {2, 3, 4, 6, 8},    {1, 2, 3, 4, 6},    {1, 2, 3, 4, 5},    {1, 2, 3, 5, 7},
};

// The least distance of each elevation 15 + c, by the direction code from the ship to
// its target. The rows do not rise steadily: the first column that fits is taken.
constexpr int16_t kAim[8][31] = {
    {70, 74, 81, 82, 89, 91, 98, 100, 108, 109, 117, 123, 126, 133, 134, 190, 194, 202, 206, 210, 278, 283, 288, 289,
     290, 351, 356, 357, 360, 361, 396},
    {130, 133, 136, 132, 134, 138, 139, 142, 145, 147, 148, 151, 154, 154, 153, 204, 210, 209, 214, 215, 279, 281, 278,
     281, 282, 341, 338, 340, 340, 343, 441},
    {283, 284, 289, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 303, 304, 403, 405, 406, 407, 408, 500, 502, 503,
     504, 505, 548, 557, 559, 561, 562, 605},
    {210, 212, 209, 217, 214, 212, 209, 208, 214, 211, 210, 207, 204, 212, 208, 283, 277, 274, 270, 276, 353, 348, 341,
     348, 342, 406, 398, 392, 384, 389, 459},
    {70, 73, 69, 79, 76, 83, 82, 90, 100, 97, 94, 104, 101, 111, 109, 156, 167, 163, 173, 170, 232, 227, 239, 235, 247,
     295, 289, 293, 298, 292, 307},
    {198, 204, 202, 201, 198, 204, 202, 201, 199, 196, 193, 200, 197, 196, 192, 262, 258, 254, 261, 257, 339, 334, 329,
     323, 318, 377, 370, 364, 371, 364, 425},
    {304, 307, 309, 311, 310, 316, 313, 319, 316, 322, 319, 323, 322, 326, 323, 430, 427, 429, 426, 427, 527, 519, 521,
     521, 515, 582, 581, 573, 570, 569, 618},
    {129, 133, 135, 137, 140, 143, 144, 147, 150, 152, 155, 157, 159, 161, 160, 217, 219, 221, 223, 224, 293, 291, 294,
     296, 298, 358, 354, 359, 361, 355, 465},
};
// The spread: digit 1 keeps the elevation, 2 lowers it by ten, 3 raises it by ten.
constexpr char kSpread[] = "1131112111";

// A whole number strictly between the two edges; a cell too narrow for one takes its
// low edge.
int32_t InsideCell(int32_t Low, int32_t High) {
  // Without this exit an edge pair such as 100 and 101 has no number between them and the loop
  // below would never end.
  if (High - Low < 2) return Low;
  // Starting at High forces a first draw. For edges 100 and 103 the draws are 101, 102 or 103, and
  // 103 is thrown back.
  int32_t v = High;
  while (v >= High) v = Low + 1 + Random(High - Low);
  return v;
}

}  // namespace ship_npc


TOzm_NpcBoat::TOzm_NpcBoat(uint8_t Kind) {
  using namespace ship_npc;
  // The check comes before the kind is used as an index into kNpcKinds, which ends at 6.
  if (Kind < 1 || Kind > 6) throw std::out_of_range("NPC ship kind " + std::to_string(Kind) + " outside 1..6");
  FKind = Kind;
  FSprite = kNpcKinds[Kind].Sprite;
  FFrameInterval = kNpcKinds[Kind].FrameInterval;
}

TPoint TOzm_NpcBoat::GetBowPoint() const {
  using namespace ship_npc;
  // The mask keeps the facing inside the eight columns. A kind 3 ship at (1000, 1000) facing 7
  // uses group 1 and gets its bow at (1047, 970).
  const TPoint o = kNpcBow[kNpcKinds[FKind].BowGroup][FFacing & 7];
  return {FX + o.X, FY + o.Y};
}

void TOzm_NpcBoat::SetState(uint8_t State) {
  // The animation restarts only on a real change, so a new course for a ship already sailing does
  // not make its picture jump.
  if (State != FState) FFrame = 0;
  FState = State;
}

void TOzm_NpcBoat::Tick() {
  using namespace ship_npc;
  const uint32_t now = wb_NowTime;
  // A sunk ship leaves here, so it no longer moves, animates or fires while it waits for removal.
  // The unsigned difference stays right when the clock wraps.
  if (FState == 3) {
    if (now - FSinkTime >= kSunkStayMs) FRemoveMe = 1;
    return;
  }
  if (FState == 1) {
    if (now - FStepTime >= 100) {
      // The factor scales velocity to one 100 ms step, rounded to whole map units: from 1000 with
      // velocity 100 the ship goes to 1013.
      FX = static_cast<int32_t>(std::nearbyint(static_cast<float>(FX) + static_cast<float>(FVelocityX) * 0.1259f));
      FY = static_cast<int32_t>(std::nearbyint(static_cast<float>(FY) + static_cast<float>(FVelocityY) * 0.1259f));
      // Adding the step instead of storing the current time keeps the remainder. After a long
      // frame the ship catches up by one step per call.
      FStepTime += 100;
    }
    if (FX < 0) {
      FX = 0;
      FState = 0;
    }
    if (FY < 0) {
      FY = 0;
      FState = 0;
    }
    const TPoint bow = GetBowPoint();
    // With the bow off the map neither point is tested and the ship does not count as blocked.
    const bool onSea = bow.X >= 0 && bow.Y >= 0 && bow.X < 12800 && bow.Y < 9600;
    const bool blocked = onSea && (IsShipBlocked(bow.X, bow.Y) || IsShipBlocked(FX, FY));
    if (blocked) {
      FVelocityX = 0;
      FVelocityY = 0;
    }
    // Only the controlling client decides, and the timer moves on only when a course goes out. A
    // decision that sends nothing therefore does not use up the waiting time.
    if (now - FDecisionTime > kDecisionMs && Controlled()) {
      if (blocked) {
        // No way round: a blocked ship is sent home.
        const TOzm_BoatManager* boats = wb_BoatManager;
        // Without a manager or a route the index is -1 and the ship simply stays stopped.
        const int32_t route = boats ? boats->FindNpcRoute(FId) : -1;
        if (route >= 0) {
          const auto& home = boats->FNpcShips.Ships()[static_cast<size_t>(route)];
          if (home.HomeX != FTargetX && home.HomeY != FTargetY) {
            SendMove(home.HomeX, home.HomeY);
            FDecisionTime = now;
          }
        }
      } else if (!(InPatrolZone(FX, FY) && FState != 0 && (FVelocityX != 0 || FVelocityY != 0))) {
        int32_t tx = 0, ty = 0;
        if (ChooseNextTarget(tx, ty)) {
          SendMove(tx, ty);
          FDecisionTime = now;
        } else {
          FState = 0;
        }
      }
    }
  }
  // An interval of 0 holds the picture on its current frame.
  if (FFrameInterval > 0 && now - FFrameTime > FFrameInterval) {
    ++FFrame;
    if (FFrame >= FFrameCount) FFrame = 0;
    FFrameTime = now;
  }
  // The client of the ship this one is after aims and fires its guns, idle or not.
  if (Controlled()) {
    // Targets are chosen before the volley step, so the first shot of a new volley can go out in
    // the same tick.
    if (now - FAcquireTime > kAcquireMs) AcquireTargets();
    if (FVolleyDone == 0 && now - FLastShotTime > kShotMs) FireVolleyStep();
  }
  if (now - FSailTime > 150) {
    ++FSailFrame;
    if (FSailFrame > 1) FSailFrame = 0;
    FSailTime = now;
  }
}

void TOzm_NpcBoat::Draw(int32_t ViewX, int32_t ViewY) {
  if (CurrentSceneKind() != 0 || !wb_MainRole || !wb_ScreenPic) return;
  // Every state other than sailing, sinking included, is drawn with action 2.
  const int action = FState == 1 ? 1 : 2;
  wb_MainRole->DrawNpcSprite(FX - ViewX, FY - ViewY, this, FSprite, action, FFacing, FFrame, *wb_ScreenPic, 0, 0, 1, 0,
                             0, 0);
}

// ---- The controller's decisions ----

bool TOzm_NpcBoat::Controlled() const {
  // The test for 0 comes first so that an uncontrolled ship never matches, whatever the own role
  // id is.
  return FControllerId != 0 && static_cast<int32_t>(FControllerId) == OwnRoleId();
}

uint16_t TOzm_NpcBoat::GetBearing(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  return TOzm_AmmuManager::GetBearing(Direction, X0, Y0, X1, Y1);
}

TRect TOzm_NpcBoat::ClampCell(TRect Cell) {
  if (Cell.Left < 0) Cell.Left = 0;
  if (Cell.Top < 0) Cell.Top = 0;
  // A right or bottom edge past the sea is pulled in to 50 short of its size, not to the last
  // point: 12800 becomes 12750.
  if (Cell.Right > 12799) Cell.Right = 12750;
  if (Cell.Bottom > 9599) Cell.Bottom = 9550;
  return Cell;
}

void TOzm_NpcBoat::BuildPatrolCells() {
  const TRect& a = FPatrolRect;
  // Whole division drops the remainder. An area 1003 wide gives cells of 250, and the last 3 units
  // on the right belong to no cell.
  const int32_t w = (a.Right - a.Left) / 4, h = (a.Bottom - a.Top) / 4;
  const auto cell = [&](int32_t Col, int32_t Row) {
    return ClampCell({a.Left + Col * w, a.Top + Row * h, a.Left + (Col + 1) * w, a.Top + (Row + 1) * h});
  };
  for (int32_t c = 0; c < 4; ++c) {
    FCells[static_cast<size_t>(1 + c)] = cell(c, 0);
    FCells[static_cast<size_t>(9 + c)] = cell(c, 3);
  }
  FCells[5] = cell(0, 1);
  FCells[6] = cell(3, 1);
  FCells[7] = cell(0, 2);
  FCells[8] = cell(3, 2);
}

const std::array<uint8_t, 5>& TOzm_NpcBoat::NextCells(uint8_t Cell) {
  // A number outside 1 to 12 is treated as cell 12, which is also the starting value of FCell.
  return ship_npc::kNextCells[Cell >= 1 && Cell <= 12 ? Cell : 12];
}

bool TOzm_NpcBoat::ChooseNextTarget(int32_t& X, int32_t& Y) {
  using namespace ship_npc;
  if (FChase) {
    const TOzm_BoatManager* boats = wb_BoatManager;
    const TOzm_Boat* ship = boats ? boats->GetBoat(boats->FindBoatIndex(FControllerId)) : nullptr;
    if (!ship) return false;
    const int32_t sx = ship->FX, sy = ship->FY;
    X = sx;
    Y = sy;
    // Too close to turn on it: aim past it.
    if (std::abs(sx - FX) < kChaseNear && std::abs(sy - FY) < kChaseNear) {
      X = sx >= FX ? sx + kChaseNear : sx - kChaseNear;
      Y = sy < FY ? sy - kChaseNear : sy + kChaseNear;
    }
    return true;
  }
  const uint8_t next = NextCells(FCell)[static_cast<size_t>(Random(5))];
  const TRect& c = FCells[next];
  X = InsideCell(c.Left, c.Right);
  Y = InsideCell(c.Top, c.Bottom);
  // Remembering the drawn cell makes the next call continue the patrol from there, whether or not
  // the ship has reached it by then.
  FCell = next;
  FDecisionTime = wb_NowTime;
  return true;
}

void TOzm_NpcBoat::SendMove(int32_t X, int32_t Y) {
  FTargetX = X;
  FTargetY = Y;
  FOriginX = FX;
  FOriginY = FY;
  SetState(1);
  // The same direction code goes into the bearing and into the request, so the two describe one
  // course.
  const auto d = static_cast<uint8_t>(DirectionTowards(FX, FY, X, Y));
  FBearing = static_cast<int16_t>(GetBearing(d, FX, FY, X, Y));
  GameContext().Send(SendNpcShipMove, FId, FBearing, X, Y, d);
}

void TOzm_NpcBoat::AcquireTargets() {
  const TOzm_BoatManager* boats = wb_BoatManager;
  // The plan has three columns, so a larger volley size is cut to fit them.
  const size_t shots = std::min<size_t>(FShotsPerVolley, 3);
  const auto plan = [&](size_t Row, const TOzm_Boat& Ship) {
    for (size_t k = 0; k < shots; ++k) {
      // The position is copied now. A target that sails on is still shot at where it was when the
      // volley was planned.
      FShotX[Row][k] = Ship.FX;
      FShotY[Row][k] = Ship.FY;
    }
  };
  if (boats) {
    const int32_t chased = boats->FindBoatIndex(FControllerId);
    // The controller's ship gets row 0 wherever it is; the others have to lie inside FEngageRect.
    if (const TOzm_Boat* ship = boats->GetBoat(chased)) plan(0, *ship);
    size_t row = 1;
    // The others are taken in index order, not by distance, and the search stops once rows 1 and 2
    // are filled.
    for (int32_t i = 0; i < boats->FShipBound && row < 3; ++i) {
      const TOzm_Boat* other = i == chased ? nullptr : boats->GetBoat(i);
      if (other && FEngageRect.Contains(other->FX, other->FY)) plan(row++, *other);
    }
  }
  FShotNumber = 1;
  FVolleyDone = 0;
  FAcquireTime = wb_NowTime;
}

void TOzm_NpcBoat::FireVolleyStep() {
  // FShotNumber counts from 1, and the limit of 3 keeps the column inside the arrays even if the
  // volley size is larger.
  if (FShotNumber <= FShotsPerVolley && FShotNumber <= 3) {
    const size_t k = FShotNumber - 1u;
    for (size_t r = 0; r < 3; ++r) {
      int32_t& x = FShotX[r][k];
      int32_t& y = FShotY[r][k];
      if (x == 0 && y == 0) continue;
      const int32_t a = AimAngle(x, y);
      if (a < 0) continue;
      GameContext().Send(SendNpcShipShot, FId, x, y, a);
      // Clearing a sent point keeps a later volley that plans no ship for this row from firing at
      // it again.
      x = 0;
      y = 0;
    }
  }
  // With two shots per volley the number goes from 1 to 2, then to 3, and the second call ends the
  // volley.
  if (++FShotNumber > FShotsPerVolley) FVolleyDone = 1;
  FLastShotTime = wb_NowTime;
}

int32_t TOzm_NpcBoat::AimAngle(int32_t X, int32_t Y) const {
  using namespace ship_npc;
  const char m = kSpread[Random(10)];
  const double dx = double(FX) - X, dy = double(FY) - Y;
  const auto dist = static_cast<int64_t>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
  const auto& row = kAim[DirectionTowards(FX, FY, X, Y) & 7];
  // Each column runs up to the next one's distance, so the search stops at 44 and the last entry
  // serves only as an upper bound. In direction 0, distance 100 fits the column 100 to 108 and
  // gives 22. In direction 1, distance 133 fits both 16 and 18, and 16 wins.
  for (int32_t e = 15; e <= 44; ++e)
    if (row[e - 15] <= dist && dist < row[e - 14]) {
      // An elevation of 22 becomes 12 or 32 with the spread; the clamp then lifts 12 to 15.
      const int32_t a = m == '2' ? e - 10 : m == '3' ? e + 10 : e;
      return std::clamp(a, 15, 85);
    }
  return -1;
}
