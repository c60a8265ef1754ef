// The child object: creation, records, and the frame step of its animation, walks,
// jumps, travel check and whirlwind.
#include "world/Ozm_ChildMan.h"

#include <cmath>

#include "engine/tables/NpcTable.h"
#include "engine/util/FrameClock.h"
#include "net/requests/SeaRequests.h"
#include "world/SeaProjection.h"
#include "ui/MenuHandler.h"
#include "world/FeatureWindowLink.h"
#include "world/ManProcs.h"
#include "world/Ozm_ChildManager.h"
#include "world/SceneState.h"

namespace {

// The sprite code of an NPC number (the 16-bit field at byte 25 of its table record);
// 0 for numbers the table does not hold.
uint16_t NpcSpriteCode(uint16_t Npc) {
  const int i = FindNpcRecord(Npc);
  // Only a positive index is read from the table.
  return i > 0 ? NpcTable[static_cast<size_t>(i)].Word25 : 0;
}

// One coordinate of a straight walk: clamped at the target, never past it.
int32_t ClampToTarget(int32_t V, int32_t Start, int32_t Target) {
  // The comparison follows the direction of the walk: from 100 to 40, a computed 35 becomes 40.
  if (Target >= Start) return V >= Target ? Target : V;
  return V <= Target ? Target : V;
}

}  // namespace

// Counting from now makes the first animation step wait its full interval.
TOzm_ChildMan::TOzm_ChildMan() { FFrameTime = wb_NowTime; }

bool TOzm_ChildMan::IsOwn() const { return SessionSlot(&TWorldState::wb_ChildManager) && SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild == this; }

void TOzm_ChildMan::Click() {
  if (wb_MenuHandler && wb_MenuHandler->ModalFlags != 0) return;
  if (!IsOwn()) return;
  OpenOwnChildMenu();
}

void TOzm_ChildMan::SetAction(uint8_t Action, uint8_t Frame, uint16_t Interval, uint8_t FrameCount) {
  // Repeating the current action changes nothing, so a walking child sent elsewhere keeps its
  // stride instead of restarting at frame 0.
  if (Action == FAction) return;
  FAction = Action;
  FFrame = Frame;
  FFrameCount = FrameCount;
  FFrameInterval = Interval;
}

void TOzm_ChildMan::Assign(const TChildMapRecord& R) {
  SetName(R.Name);
  FFigure = R.Figure;
  FFace = R.Face;
  FState = R.State;
  for (size_t i = 0; i < FEquip.size(); ++i) FEquip[i].Item = R.Equip[i];
  FDirection = 4;
  ChildSpotNear(R.X, R.Y, 60, 4, FX, FY);
  FMapNo = CurrentMapNo();
  if (R.DisguiseNpc != 0) {
    FDisguised = 1;
    // The sprite code is stored rather than the NPC number, because ChooseDisguise selects by
    // code.
    FDisguiseSprite = NpcSpriteCode(R.DisguiseNpc);
  }
}

void TOzm_ChildMan::PlaceAt(int32_t X, int32_t Y, uint8_t Direction) {
  // Start, target and position are made equal so that nothing of an earlier walk is left over.
  FTargetX = FX = FStartX = X;
  FTargetY = FY = FStartY = Y;
  FMoveStart = wb_NowTime;
  SetAction(kStand, 0, 100, 8);
  FDirection = Direction;
}

// ---- Motion ----

void TOzm_ChildMan::StartWalk(int32_t FromX, int32_t FromY, int32_t X, int32_t Y) {
  FTargetX = X;
  FTargetY = Y;
  FStartX = FromX;
  FStartY = FromY;
  // Positions are computed from the start point and the time since this moment, not step by step,
  // so both must be set together.
  FMoveStart = wb_NowTime;
  SetAction(kWalk, 0, 100, 8);
  FDirection = static_cast<uint8_t>(DirectionToward(FromX, FromY, X, Y));
}

void TOzm_ChildMan::WalkTo(int32_t X, int32_t Y) { StartWalk(FX, FY, X, Y); }
// Shares its target, start and timer with WalkTo, so only one of the two walks can run.
// UpdateOnDeck must advance this one, since Update would write the result to FX and FY.
void TOzm_ChildMan::WalkOnDeckTo(int32_t X, int32_t Y) { StartWalk(FDeckX, FDeckY, X, Y); }

void TOzm_ChildMan::JumpTo(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY) {
  if (ToX == FX && ToY == FY) return;
  FX = FStartX = FromX;
  FY = FStartY = FromY;
  FTargetX = ToX;
  FTargetY = ToY;
  FMoveStart = wb_NowTime;
  FDirection = static_cast<uint8_t>(DirectionToward(FromX, FromY, ToX, ToY));
  FAction = kJump;
  const TPoint3 g = UnprojectPoint(TPoint3{static_cast<float>(FromX), static_cast<float>(FromY), 0});
  const TPoint3 l = UnprojectPoint(TPoint3{static_cast<float>(ToX), static_cast<float>(ToY), 0});
  const double D = std::hypot(static_cast<double>(g.X) - l.X, static_cast<double>(g.Y) - l.Y);
  // Also guards the divisions by D below.
  if (!(D > 0)) {
    // Nothing to fly over on the ground: the jump lands at once.
    FX = ToX;
    FY = ToY;
    FAction = kStand;
    FJumpTime = 0;
    return;
  }
  // The launch is at 60 degrees: half of r goes along the ground and 0.866 of it upward, where up
  // is negative. For D = 433, r is 2 and the flight lasts about 2165 ms.
  const double r = std::sqrt(D * 0.008 / 0.866);
  const double vz = -r * 1.732 / 2;
  FJumpVZ = static_cast<float>(vz);
  FJumpVX = static_cast<float>(r * (l.X - g.X) / (2 * D));
  FJumpVY = static_cast<float>(r * (l.Y - g.Y) / (2 * D));
  // This is a third of the flight, about 721 ms for D = 433. SpriteAction reads it; landing is
  // decided in Update by height.
  FJumpTime = static_cast<int32_t>(-2 * vz * 5 / 0.024);
  FJumpX0 = g.X;
  FJumpY0 = g.Y;
  FJumpZ0 = 0;
}

void TOzm_ChildMan::StepFrame(uint32_t Interval) {
  // An FFrameInterval of 0 freezes the animation, whatever interval the caller passes.
  if (FFrameInterval == 0 || wb_NowTime - FFrameTime <= Interval) return;
  FFrameTime = wb_NowTime;
  ++FFrame;
  if (FFrame >= FFrameCount) FFrame = 0;
}

bool TOzm_ChildMan::WalkPoint(uint32_t Elapsed, int32_t& X, int32_t& Y) const {
  const int64_t dx = static_cast<int64_t>(FTargetX) - FStartX, dy = static_cast<int64_t>(FTargetY) - FStartY;
  // A walk of no length has arrived already, and would divide by zero below.
  if (dx == 0 && dy == 0) {
    X = FTargetX;
    Y = FTargetY;
    return true;
  }
  // FSpeed counts pixels per 2000 ms. From (0,0) to (300,400) at speed 200, 1000 ms give (60,80),
  // which is 100 pixels along the line.
  const double L = std::sqrt(static_cast<double>(dx * dx + dy * dy)) * 2000.0;
  const int64_t s = FSpeed, e = Elapsed;
  int32_t x = static_cast<int32_t>(std::trunc(FStartX + static_cast<double>(dx * s * e) / L));
  int32_t y = static_cast<int32_t>(std::trunc(FStartY + static_cast<double>(dy * s * e) / L));
  // Keeps x + y even on the way. It comes before the clamp, so the last point is exactly the
  // target even if its sum is odd; otherwise arrival might never be seen.
  if ((x + y) % 2 != 0) ++x;
  X = ClampToTarget(x, FStartX, FTargetX);
  Y = ClampToTarget(y, FStartY, FTargetY);
  return X == FTargetX && Y == FTargetY;
}

void TOzm_ChildMan::Update() {
  const uint32_t now = wb_NowTime;
  switch (FAction) {
    case kStand: case 5: StepFrame(static_cast<uint32_t>(FFrameInterval) + 50); break;
    case kWalk: StepFrame(static_cast<uint32_t>(FWalkInterval)); break;
    case kJump: StepFrame(50); break;
    default: StepFrame(FFrameInterval); break;
  }
  if (IsTravelState(FState) && IsOwn() && now - FTravelCheck > kTravelCheckMs) {
    // No news of the journey for five minutes: the child stands until the server
    // moves it on.
    FAction = kStand;
    if (wb_MsgSender) SendChildMsg(*wb_MsgSender, kTravelCheckSubCode, std::string());
    // Restarting the timer limits the message to one per check interval.
    FTravelCheck = now;
    return;
  }
  const uint32_t elapsed = now - FMoveStart;
  if (FAction == kStand) {
    // The whirlwind advances only while the child stands.
    if (FWindOn & kWindBit) UpdateWind();
  } else if (FAction == kWalk) {
    int32_t x = 0, y = 0;
    const bool arrived = WalkPoint(elapsed, x, y);
    FX = x;
    FY = y;
    if (arrived) {
      // Standing is set before NextRoutePoint, so that a walk begun there is not overwritten.
      FAction = kStand;
      if (IsTravelState(FState)) NextRoutePoint();
    }
  } else if (FAction == kJump) {
    const double e = elapsed;
    const double px = FJumpX0 + e * FJumpVX / 5, py = FJumpY0 + e * FJumpVY / 5;
    const double pz = FJumpZ0 + e * FJumpVZ / 5 + 0.004 * e * e / 25;
    // Height is negative in the air, so a positive value means landed. The child is put on the
    // exact target, free of rounding from the projection.
    if (pz > 0) {
      FX = FTargetX;
      FY = FTargetY;
      FAction = kStand;
      return;
    }
    const TPoint3 p =
        ProjectPoint(TPoint3{static_cast<float>(px), static_cast<float>(py), static_cast<float>(pz)});
    FX = static_cast<int32_t>(p.X);
    FY = static_cast<int32_t>(p.Y);
    if ((FX + FY) % 2 != 0) ++FX;
  }
}

// The deck counterpart of Update handles walks only: no jump, travel check or whirlwind.
void TOzm_ChildMan::UpdateOnDeck() {
  switch (FAction) {
    case kStand: StepFrame(static_cast<uint32_t>(FFrameInterval) + 50); break;
    case kWalk: StepFrame(static_cast<uint32_t>(FWalkInterval)); break;
    default: StepFrame(FFrameInterval); break;
  }
  if (FAction != kWalk) return;
  int32_t x = 0, y = 0;
  const bool arrived = WalkPoint(wb_NowTime - FMoveStart, x, y);
  FDeckX = x;
  FDeckY = y;
  if (arrived) FAction = kStand;
}

void TOzm_ChildMan::UpdateWind() {
  // Once the level is kWindDone, steps and spinning both stop.
  if (FWindLevel == kWindDone) return;
  const uint32_t now = wb_NowTime;
  if (now - FStepTime > FWindInterval) {
    ++FWindStep;
    switch (FWindMode) {
      case 1:
        if (FWindStep >= kWindSteps) {
          FWindStep = 0;
          FWindOn = static_cast<uint8_t>(FWindOn & ~kWindBit);
          StartLine();
        }
        // Every sixth step raises the level, and the step just reset to 0 counts too. From 0 it
        // goes 10, 20, 30, and the next rise would be 40, which becomes kWindDone.
        if (FWindStep % 6 == 0) {
          FWindLevel = static_cast<uint8_t>(FWindLevel + 10);
          if (FWindLevel >= 40) FWindLevel = kWindDone;
        }
        break;
      case 2:
        if (FWindStep >= kWindSteps) {
          FWindStep = 0;
          FWindOn = static_cast<uint8_t>(FWindOn & ~kWindBit);
        }
        // The reverse of mode 1: the level falls by tens and stops at 0, as the 8-bit value would
        // otherwise wrap round.
        if (FWindStep % 6 == 0 && FWindLevel > 0)
          FWindLevel = static_cast<uint8_t>(FWindLevel > 10 ? FWindLevel - 10 : 0);
        break;
      case 3:
        if (FWindStep >= kWindSteps) {
          FWindStep = 0;
          FVisible = 0;
          // Freed by the table once the frame's loop is over.
          if (SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->RemoveChild(FId);
          // Returns at once so that nothing more is done to a child that has been handed over for
          // removal.
          return;
        }
        if (FWindStep % 6 == 0) {
          FWindLevel = static_cast<uint8_t>(FWindLevel + 10);
          if (FWindLevel >= 40) FWindLevel = kWindDone;
        }
        break;
      default: break;
    }
    FStepTime = now;
  }
  // The spin has its own timer, independent of FWindInterval; eight turns bring the child back to
  // its first direction.
  if (now - FSpinTime > 50) {
    FDirection = static_cast<uint8_t>((FDirection + 1) % 8);
    FSpinTime = now;
  }
}

