/*
 * Runs a hunter as a state machine: Tick advances the animation and then acts on FState, timing
 * each state from FStateTime. Movement is a straight leg from FLegX, FLegY, begun at FLegTime, to
 * the target, and Step works out the position from the time elapsed. Code that sets a new target
 * must therefore restart the leg as well. Wandering picks targets near home, while a chase takes
 * one waypoint at a time from a path search and plans again on reaching it. CanNoticePlayer leads
 * to AskChase, StartChase begins the pursuit, and contact or a click leads to StartEncounter.
 */
#include "world/Hunter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "engine/tables/NpcTable.h"
#include "engine/util/FindPath.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "net/requests/OtherRequests.h"
#include "world/Wix_HighLevelSkill.h"
#include "platform/Random.h"
#include "ui/Cursor.h"
#include "world/HunterManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapEvents.h"
#include "world/MapView.h"
#include "world/NPC.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"

namespace {

// Maps of the hunting grounds and the advanced skill's hunt: hunters rest and
// re-engage faster there.
bool FastHunting() {
  return Within(CurrentMapNo(), 10611, 10643) || (SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FActiveHunt != 0);
}

bool IsMerchantFigure(int32_t f) { return Within(f, 11, 18) || Within(f, 138, 145); }

// Leash box half-size around home.
int32_t Leash() { return CurrentSceneKind() == 1 ? 600 : 450; }

// The walk grid of the scene kind: cell size and the local grid used for paths.
struct THuntGrid {
  int32_t Cell = 0, Width = 0, Height = 0, ReachX = 0, ReachY = 0;
};
// The grid covers 816 x 624 pixels in scene kind 0 and 820 x 620 in kind 1. The reach is two cells
// less than each side, so both ends fit when the grid is centred between them: columns 100 and 148
// give origin 99 and local columns 1 and 49. Other scenes return cell size 0, which must be tested
// before dividing by it.
THuntGrid GridShape() {
  if (CurrentSceneKind() == 0) return {16, 51, 39, 49, 37};
  if (CurrentSceneKind() == 1) return {20, 41, 31, 39, 29};
  return {};
}

// Whether the map cell (Column, Row) of the scene's walk grid is closed to the hunter.
bool CellBlocked(int32_t Column, int32_t Row, bool Sea) {
  // Missing ground data counts as closed here, so no path is planned through unknown cells. The
  // sea test takes pixels, the tile ground takes column then row, and the element ground takes row
  // then column.
  if (CurrentSceneKind() == 0) {
    if (!wb_TileGround) return true;
    return Sea ? !wb_TileGround->IsSea(Column * 16, Row * 16) : wb_TileGround->IsBlocked(Column, Row);
  }
  if (CurrentSceneKind() == 1) return !wb_ElementGround || wb_ElementGround->IsBlocked(Row, Column);
  return true;
}

// Unlike CellBlocked, missing ground data counts as open, so it does not stop a step.
bool PointBlocked(int32_t X, int32_t Y, bool Sea) {
  if (CurrentSceneKind() == 0) {
    if (!wb_TileGround) return false;
    return Sea ? !wb_TileGround->IsSea(X, Y) : wb_TileGround->IsBlocked(X / 16, Y / 16);
  }
  if (CurrentSceneKind() == 1) return wb_ElementGround && wb_ElementGround->IsBlocked(Y / 20, X / 20);
  return false;
}

// One path finder for every hunter: the searches run one after another on the main
// thread, and sizing it once keeps them from allocating.
Twb_FindPath& PathFinder(const THuntGrid& g) {
  // The grid, path and turns belong to the latest search, so a caller must read its result before
  // another hunter plans.
  static Twb_FindPath finder;
  if (finder.Width != g.Width || finder.Height != g.Height) {
    finder.SetSize(g.Width, g.Height);
    finder.SetMaxSteps(g.Width * g.Height);
  }
  return finder;
}

// Closed cells get -1 and open ones 0. The grid must be refilled before each search, because the
// finder is shared and the origin moves with the hunter and its goal.
void FillGrid(Twb_FindPath& f, const THuntGrid& g, int32_t OriginColumn, int32_t OriginRow, bool Sea) {
  for (int32_t y = 0; y < g.Height; ++y)
    for (int32_t x = 0; x < g.Width; ++x)
      f.SetCell(x, y, CellBlocked(OriginColumn + x, OriginRow + y, Sea) ? int16_t{-1} : int16_t{0});
}

}  // namespace

Twb_Hunter::Twb_Hunter() : FRestTime(900 + static_cast<uint32_t>(Random(300))) {
  const uint32_t now = wb_NowTime;
  FLegTime = FFrameTime = FStateTime = FIconTime = now;
  // It may notice the player 7,000 ms after it appears; early in the clock's run the
  // start of that wait cannot lie before 0.
  FReengageTime = now >= 3000 ? now - 3000 : 0;
}

// A bad index leaves the earlier record and display figure in place.
bool Twb_Hunter::LoadTableRecord(int32_t Index) {
  if (Index < 0 || Index >= NpcTableSize) return false;
  FRecord = NpcTable[static_cast<size_t>(Index)];
  FDisplayFigure = FRecord.Word25;
  return true;
}

void Twb_Hunter::UpdateActive() {
  const int32_t first = FWindow1[3], last = FWindow2[3];
  const int32_t p = wb_SceneState ? wb_SceneState->FHour : 0;
  bool active = true;
  if (first != 255) {
    // A first period later than the last wraps past the end of the day: 10 to 2 covers 10, 11, 0,
    // 1 and 2. Equal ends mean that single period.
    if (first == last) active = p == first;
    else if (first > last) active = p >= first || p <= last;
    else active = p >= first && p <= last;
  }
  FActive = active ? 1 : 0;
}

bool Twb_Hunter::IsSeaHunter() const { return FCode == 50012 || Within(FCode, 50016, 50020); }

// The id is looked up on each call instead of keeping a pointer, so a character who has left the
// map is noticed.
Twb_Man* Twb_Hunter::ChaseTarget() const {
  if (FChaseId == 0 || !wb_ManManager) return nullptr;
  return wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(FChaseId));
}

// Start and target both become the current point, so Step finds nothing to walk. The state is left
// to the caller.
void Twb_Hunter::Stop() {
  FTargetX = FLegX = FX;
  FTargetY = FLegY = FY;
  FLegTime = wb_NowTime;
}

void Twb_Hunter::GoHome() {
  // The position must change before Stop, which copies it into the leg.
  FX = FHomeX;
  FY = FHomeY;
  Stop();
}

void Twb_Hunter::EndChase() {
  // The id has to be compared before it is cleared. The state does not change here.
  if (FChaseId != 0 && FChaseId == OwnManId()) FReengageTime = wb_NowTime;
  FChaseId = 0;
}

bool Twb_Hunter::StartChase(int32_t CharacterId) {
  if (!wb_ManManager || wb_ManManager->IndexOfId(CharacterId) < 0) return false;
  Stop();
  FState = kChasing;
  FStateTime = wb_NowTime;
  FFrameInterval = 90;
  // PlanChase finds its target through this id, so it must be set first. Stop has already dropped
  // the wander target, so the hunter stands still if no path is found.
  FChaseId = CharacterId;
  PlanChase();
  if (CharacterId == OwnManId()) FReengageTime = wb_NowTime;
  return true;
}

void Twb_Hunter::AskChase() {
  FState = kChaseAsked;
  FStateTime = wb_NowTime;
  const Twb_Man* own = OwnMan();
  // The state is already set, so for a merchant figure nothing is sent and Tick returns the hunter
  // to rest after 4,000 ms.
  if (own && IsMerchantFigure(own->GetFigure())) return;
  const int ids[] = {FId};
  if (wb_MsgSender) SendWordList82(*wb_MsgSender, 1, ids);
}

// Each call restarts the state time, which makes Tick repeat the report every 4,000 ms until
// something else changes the state. The chase id is kept.
void Twb_Hunter::GiveUp() {
  FState = kGaveUp;
  FStateTime = wb_NowTime;
  const int ids[] = {FId};
  if (wb_MsgSender) SendWordList83(*wb_MsgSender, 1, ids);
}

bool Twb_Hunter::CanNoticePlayer() {
  const uint32_t now = wb_NowTime;
  if (now - FReengageTime < (FastHunting() ? kFastReengageMs : kReengageMs)) return false;
  const Twb_Man* own = OwnMan();
  if (!own || !wb_Role1 || wb_Role1->FRidingCart != 0) return false;
  uint16_t looks[3] = {};
  own->FigureLooks(looks);
  if (looks[1] == 27068 && wb_SceneState && wb_SceneState->FHour <= 2) return false;
  const uint8_t kind = CurrentSceneKind();
  if (kind != 0 && kind != 1) return false;
  const int32_t px = own->GetX(), py = own->GetY();
  if (std::abs(px - FX) > 600 || std::abs(py - FY) > 450) return false;
  // The player must also be within the leash box around home, since Tick gives up a chase when the
  // hunter leaves that box.
  if (std::abs(px - FHomeX) > Leash() || std::abs(py - FHomeY) > Leash()) return false;
  if (now - FCheckTime <= kCheckGapMs) return false;
  // The time is taken only after the distance tests pass, and before the event is asked, so a
  // refusal also waits out the 2,000 ms gap.
  FCheckTime = now;
  if (wb_MapEvents && !wb_MapEvents->HunterMayApproach(FEventKey)) return false;
  AskChase();
  return true;
}

bool Twb_Hunter::Step(int32_t Speed, bool TestBlocked) {
  const int32_t dx = FTargetX - FLegX, dy = FTargetY - FLegY;
  if (dx == 0 && dy == 0) return false;
  if (std::abs(dx) > 3000 || std::abs(dy) > 3000) {
    Stop();
    return false;
  }
  const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
  const double elapsed = wb_NowTime - FLegTime;
  // Speed is pixels per 2,000 ms. With speed 200, a leg of 300 by 400 is 500 long, and after 1,000
  // ms the hunter is 60 and 80 along it, 100 pixels in all. Counting from the start of the leg
  // keeps rounding errors from adding up.
  int32_t x = FLegX + static_cast<int32_t>(dx * Speed * elapsed / (2000.0 * distance));
  int32_t y = FLegY + static_cast<int32_t>(dy * Speed * elapsed / (2000.0 * distance));
  if ((x + y) % 2 != 0) ++x;
  // This stops an overshoot at the target, and pins an axis without movement, which the even-sum
  // adjustment above could have shifted by a pixel.
  if ((dx > 0 && x > FTargetX) || (dx < 0 && x < FTargetX) || dx == 0) x = FTargetX;
  if ((dy > 0 && y > FTargetY) || (dy < 0 && y < FTargetY) || dy == 0) y = FTargetY;
  // The test comes before the position is stored, so a blocked hunter stays on its last open
  // point.
  if (TestBlocked && PointBlocked(x, y, IsSeaHunter())) {
    Stop();
    return false;
  }
  FX = x;
  FY = y;
  return !(FX == FTargetX && FY == FTargetY);
}

void Twb_Hunter::ChooseWanderTarget() {
  const uint8_t kind = CurrentSceneKind();
  if (kind != 0 && kind != 1) {
    FTargetX = FX;
    FTargetY = FY;
    return;
  }
  const int32_t r = kind == 1 ? 150 : 110;
  // The offset runs from -r to r - 1, for example -110 to 109 in scene kind 0.
  int32_t x = std::clamp(FHomeX + Random(2 * r) - r, 0, 65535);
  int32_t y = std::clamp(FHomeY + Random(2 * r) - r, 0, 65535);
  if ((x + y) % 2 != 0) ++x;
  if (wb_MapView) wb_MapView->PlaceFollowerNear(x, y, 50);
  if (std::abs(FX - FHomeX) <= r && std::abs(FY - FHomeY) <= r) {
    FTargetX = x;
    FTargetY = y;
    return;
  }
  // Outside its home box it heads back along a straight line, as far as it is open.
  const THuntGrid g = GridShape();
  Twb_FindPath& f = PathFinder(g);
  const int32_t hc = FX / g.Cell, hr = FY / g.Cell, tc = x / g.Cell, tr = y / g.Cell;
  const int32_t oc = (hc + tc) / 2 - g.Width / 2, orow = (hr + tr) / 2 - g.Height / 2;
  // Standing still is the result if any check below fails; Step then ends the walk at once and the
  // hunter rests.
  FTargetX = FX;
  FTargetY = FY;
  const auto inside = [&](int32_t c, int32_t r2) {
    return c - oc >= 0 && c - oc < g.Width && r2 - orow >= 0 && r2 - orow < g.Height;
  };
  if (!inside(hc, hr) || !inside(tc, tr)) return;
  FillGrid(f, g, oc, orow, IsSeaHunter());
  f.FindStraightPath(hc - oc, hr - orow, tc - oc, tr - orow);
  if (f.PathCount < 2) return;
  const TPoint last = f.Path[static_cast<size_t>(f.PathCount - 1)];
  // Adding the origin turns the local cell into a map cell, and half a cell aims at its centre:
  // local column 30 with origin 40 and cell 16 gives 70 * 16 + 8 = 1,128.
  FTargetX = (last.X + oc) * g.Cell + g.Cell / 2;
  FTargetY = (last.Y + orow) * g.Cell + g.Cell / 2;
}

void Twb_Hunter::PlanChase() {
  const Twb_Man* t = ChaseTarget();
  if (!t) return;
  const int32_t tx = t->GetX(), ty = t->GetY();
  // Tick compares the target's later position with this mark to decide when the plan is out of
  // date.
  FMarkX = tx;
  FMarkY = ty;
  FLegX = FX;
  FLegY = FY;
  FLegTime = wb_NowTime;
  const THuntGrid g = GridShape();
  if (g.Cell == 0) return;
  const int32_t hc = FX / g.Cell, hr = FY / g.Cell, tc = tx / g.Cell, tr = ty / g.Cell;
  // Beyond this reach the two ends might not fit in the grid, so the earlier target stays.
  if (std::abs(hc - tc) >= g.ReachX || std::abs(hr - tr) >= g.ReachY) return;
  if (hc == tc && hr == tr) {
    FTargetX = tx;
    FTargetY = ty;
  } else {
    const int32_t oc = (hc + tc) / 2 - g.Width / 2, orow = (hr + tr) / 2 - g.Height / 2;
    Twb_FindPath& f = PathFinder(g);
    FillGrid(f, g, oc, orow, IsSeaHunter());
    if (f.FindPath(hc - oc, hr - orow, tc - oc, tr - orow)) {
      f.BuildTurnList();
      if (f.PathCount <= 1 || f.TurnCount < 2) {
        FTargetX = tx;
        FTargetY = ty;
      } else {
        // Only this one waypoint is used; Tick plans afresh once it is reached, so later turns are
        // never stored.
        const TPoint turn = f.Path[f.Turns[1]];
        FTargetX = (turn.X + oc) * g.Cell + g.Cell / 2;
        FTargetY = (turn.Y + orow) * g.Cell + g.Cell / 2;
      }
    }
  }
  FFacing = Twb_NPC::FacingToward(FX, FY, FTargetX, FTargetY);
}

void Twb_Hunter::StartEncounter() {
  Stop();
  // The state and encounter id are set before the other hunters are released and the event runs,
  // so both calls find this hunter already in its encounter.
  FState = kEncounter;
  FStateTime = wb_NowTime;
  if (SessionSlot(&TWorldState::wb_HunterManager)) {
    SessionSlot(&TWorldState::wb_HunterManager)->FEncounterId = FId;
    SessionSlot(&TWorldState::wb_HunterManager)->ReleaseOthers(FId);
  }
  if (wb_MapEvents) wb_MapEvents->Happen(this, FEventKey);
}

void Twb_Hunter::MeetPlayer() {
  // Permission is asked again on contact because it may have changed since the chase was
  // requested.
  if (wb_MapEvents && !wb_MapEvents->HunterMayApproach(FEventKey)) {
    Stop();
    GiveUp();
    return;
  }
  StartEncounter();
}

void Twb_Hunter::OnClick() {
  if (!wb_Cursor || (wb_Cursor->Kind != 2 && wb_Cursor->Kind != 10)) return;
  // A hunter already in an encounter, fighting or taken away ignores the click, so its event is
  // not started twice.
  if (Within(FState, kEncounter, kTakenAway)) return;
  wb_Cursor->Reset();
  StartEncounter();
}

void Twb_Hunter::Tick() {
  if (!FActive) return;
  const uint32_t now = wb_NowTime;
  if (FFrameInterval != 0 && now - FFrameTime > FFrameInterval) {
    FFrame = static_cast<uint8_t>((FFrame + 1) % 8);
    // The time left over is carried into the next frame: 290 ms at an interval of 120 leaves 50. A
    // long pause still advances only one frame.
    FFrameTime = now - (now - FFrameTime) % FFrameInterval;
  }
  // Fast grounds cut the rest to 300..599 ms. The test against 600 keeps the unsigned subtraction
  // from wrapping.
  const uint32_t restLimit = FastHunting() && FRestTime > 600 ? FRestTime - 600 : FRestTime;
  switch (FState) {
    case kResting:
      if (now - FStateTime <= restLimit) break;
      FState = kWandering;
      ChooseWanderTarget();
      FLegX = FX;
      FLegY = FY;
      FLegTime = FStateTime = now;
      FFacing = Twb_NPC::FacingToward(FX, FY, FTargetX, FTargetY);
      CanNoticePlayer();
      break;
    case kWandering:
      if (!Step(FWanderSpeed, true)) {
        FState = kResting;
        FStateTime = now;
      }
      // This must follow the change to resting, or that change would overwrite the state set by
      // AskChase.
      CanNoticePlayer();
      break;
    case kChasing: {
      const Twb_Man* t = ChaseTarget();
      if (!t) {  // the chased character left the map
        Stop();
        FChaseId = 0;
        FState = kResting;
        FStateTime = now;
        FFrameInterval = 120;
        break;
      }
      const bool player = FChaseId == OwnManId();
      const int32_t dx = t->GetX() - FX, dy = t->GetY() - FY;
      const double distance =
          std::abs(dx) > 3000 || std::abs(dy) > 3000 ? 5000.0 : std::sqrt(double(dx) * dx + double(dy) * dy);
      // Contact and the 800 pixel limit count only for the own player; a hunter chasing someone
      // else just follows.
      if (distance < 60 && player) {
        MeetPlayer();
        break;
      }
      if (distance > 800 && player) {
        GiveUp();
        break;
      }
      const bool far = std::abs(FTargetX - FLegX) > 3000 || std::abs(FTargetY - FLegY) > 3000;
      // An overlong leg is planned again without Step, which would stop the hunter. Chase steps
      // skip the ground test that wandering uses.
      if (far || !Step(FChaseSpeed, false)) PlanChase();
      const int32_t mx = t->GetX() - FMarkX, my = t->GetY() - FMarkY;
      // The limit is a squared distance, about 173 pixels: a move of 150 by 90 gives 30,600 and a
      // new plan.
      if (int64_t{mx} * mx + int64_t{my} * my > 30'000) PlanChase();
      if (player && (std::abs(FX - FHomeX) > Leash() || std::abs(FY - FHomeY) > Leash())) GiveUp();
      break;
    }
    case kGaveUp:
    case kEncounter:
      // An encounter that lasts over 4,000 ms in this state also turns into a give-up report.
      if (now - FStateTime > kRetryMs) GiveUp();
      break;
    case kChaseAsked:
      // Without an answer in time the hunter rests again and may ask later.
      if (now - FStateTime > kRetryMs) {
        Stop();
        FState = kResting;
        FStateTime = now;
      }
      break;
    default:
      break;
  }
}
