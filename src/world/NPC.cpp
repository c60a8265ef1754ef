/*
 * Moves, animates and shows or hides the NPCs of the current map. Each tick either counts down a
 * standing NPC's rest and then picks a target and starts a leg, or carries the current leg on;
 * arriving or meeting a blocked cell begins the next rest. The same tick ends speech bubbles and
 * changes chatter lines. Visibility is worked out separately from the code, key, map and time, and
 * a hidden NPC's tick does nothing, so its timers wait until it is shown.
 */
#include "world/NPC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "engine/tables/NpcTable.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "platform/Random.h"
#include "text/Chinese.h"
#include "world/MainRole.h"
#include "world/MapEvents.h"
#include "world/MapView.h"
#include "world/NPCManager.h"
#include "world/PlayerManager.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"
#include "world/session/GameEvents.h"
#include "world/WorldState.h"

namespace {

// Without a scene state the hour counts as 0, so the rules for period 0 apply.
int32_t Period() { return wb_SceneState ? wb_SceneState->FHour : 0; }
int32_t Step() { return wb_SceneState ? wb_SceneState->FQuarter : 0; }

// The walk test of a map point in the current scene.
bool PointBlocked(int32_t x, int32_t y) {
  switch (CurrentSceneKind()) {
    case 0: return wb_TileGround && wb_TileGround->IsBlocked(x / 16, y / 16);
    // The element ground takes its row first, the tile ground its column first.
    case 1: return wb_ElementGround && wb_ElementGround->IsBlocked(y / 20, x / 20);
    default: return false;  // the layouts' cell masks come with their views
  }
}

// Radius of a wandering kind (2..5); the larger values in element scenes and layouts.
int32_t WanderRadius(uint8_t kind) {
  static constexpr int32_t kTile[4] = {75, 110, 150, 190}, kOther[4] = {100, 150, 200, 250};
  const bool other = CurrentSceneKind() == 1 || CurrentSceneKind() == 6 || CurrentSceneKind() == 8;
  // Kinds outside 2-5 take the nearest end of the table. Kind 4 has index 2: 150 on a tile map,
  // 200 elsewhere.
  const int index = kind < 2 ? 0 : kind > 5 ? 3 : kind - 2;
  return (other ? kOther : kTile)[index];
}

}  // namespace

// The random part gives NPCs different rests, so they do not all set off together.
Twb_NPC::Twb_NPC() : FRestTime(2600 + static_cast<uint32_t>(Random(600))) {}

bool Twb_NPC::LoadTableRecord(int32_t Index) {
  if (Index < 0 || Index >= NpcTableSize) return false;
  FRecord = NpcTable[static_cast<size_t>(Index)];
  FDisplayFigure = FRecord.Word25;
  return true;
}

// 0.41421 is the tangent of 22.5 degrees, which splits the circle into eight equal sectors. For
// (100, 30), 30 is within 41.4, so the facing is 6; for (100, 60) neither axis wins and it is 5.
// Two equal points give 4.
uint8_t Twb_NPC::FacingToward(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY) {
  constexpr double kTan = 0.41421;
  const double dx = ToX - FromX, dy = ToY - FromY;
  if (dx == 0 && dy == 0) return 4;
  const double ax = std::abs(dx), ay = std::abs(dy);
  if (ay <= ax * kTan) return dx > 0 ? 6 : 2;
  if (ax <= ay * kTan) return dy > 0 ? 4 : 0;
  if (dx > 0) return dy > 0 ? 5 : 7;
  return dy > 0 ? 3 : 1;
}

// A window whose last hour is not after its first runs past midnight: 10 to 2 takes 11 and 1 but
// not 5. Equal ends let every hour through.
bool Twb_NPC::InTimeWindow(int32_t P) const {
  const int32_t first = FWindow1[3], last = FWindow2[3];
  if (last > first) return P >= first && P <= last;
  return P >= first || P <= last;
}

// Target and leg start both fall on the current point, so no distance is left to walk.
void Twb_NPC::StopHere() {
  FTargetX = FLegX = FX;
  FTargetY = FLegY = FY;
  FLegTime = wb_NowTime;
  FMotion = 0;
}

void Twb_NPC::Say(const std::string& Text) {
  const int32_t viewX = wb_MapView ? wb_MapView->FViewX : 0;
  // The bubble leans towards the middle of the 800-pixel screen. The side is chosen once, when the
  // line is spoken.
  FBubbleDX = FX - viewX > 400 ? -40 : 40;
  FBubbleDY = -200;
  FBubbleText = Text;
  FBubbleShown = 1;
  FBubbleTime = wb_NowTime;
}

void Twb_NPC::ChooseTarget() {
  if (FMoveKind == 1) {
    // An NPC that was stopped between its two points is not on A, so it heads for A first.
    const bool onA = FX == FAX && FY == FAY;
    FTargetX = onA ? FBX : FAX;
    FTargetY = onA ? FBY : FAY;
    return;
  }
  const int32_t r = WanderRadius(FMoveKind);
  // The offset is taken from the anchor, not from where the NPC stands, so repeated wandering
  // cannot drift away.
  int32_t x = std::clamp(FAX + Random(2 * r) - r, 0, 65535);
  int32_t y = std::clamp(FAY + Random(2 * r) - r, 0, 65535);
  if ((x + y) % 2 != 0) ++x;
  const uint8_t kind = CurrentSceneKind();
  if ((kind == 0 || kind == 1) && wb_MapView) {
    wb_MapView->PlaceFollowerNear(x, y, 50);
  } else if ((kind == 6 || kind == 8) && wb_MapView && !wb_MapView->KeepNearInLayout(x, y, FX, FY)) {
    // The layout has no short way to the point, so the NPC heads for its anchor instead.
    x = FAX;
    y = FAY;
  }
  FTargetX = x;
  FTargetY = y;
}

void Twb_NPC::WalkStep() {
  const int32_t dx = FTargetX - FLegX, dy = FTargetY - FLegY;
  if (dx == 0 && dy == 0) {
    FRestStart = wb_NowTime;
    FMotion = 0;
    return;
  }
  if (std::abs(dx) > 3000 || std::abs(dy) > 3000) {
    StopHere();
    return;
  }
  // Never 0, as the empty leg has returned above. The place is worked out from the leg's start and
  // the time passed, so uneven frames do not change the speed: on a leg of (60, 80), speed 100
  // covers 50 pixels in 1000 ms, which is (30, 40).
  const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
  const double elapsed = wb_NowTime - FLegTime;
  int32_t x = FLegX + static_cast<int32_t>(dx * FSpeed * elapsed / (2000.0 * distance));
  int32_t y = FLegY + static_cast<int32_t>(dy * FSpeed * elapsed / (2000.0 * distance));
  if ((x + y) % 2 != 0) ++x;
  // Must follow the even-sum step, which can push x past the target or off a vertical leg.
  if ((dx > 0 && x > FTargetX) || (dx < 0 && x < FTargetX) || dx == 0) x = FTargetX;
  if ((dy > 0 && y > FTargetY) || (dy < 0 && y < FTargetY) || dy == 0) y = FTargetY;
  // Tested before the point is taken over, so the NPC stays on its last free one.
  if (PointBlocked(x, y)) {
    StopHere();
    FRestStart = wb_NowTime;
    return;
  }
  FX = x;
  FY = y;
  if (FX == FTargetX && FY == FTargetY) {
    FRestStart = wb_NowTime;
    FMotion = 0;
  }
  // Walking frames need their own timer, because FLegTime holds the leg's start until the leg
  // ends.
  if (wb_NowTime - FWalkFrameTime > FFrameInterval) {
    FFrame = static_cast<uint8_t>((FFrame + 1) % 8);
    FWalkFrameTime = wb_NowTime;
  }
}

// The holy beast grows with its level; past the last figure it keeps the one it has.
void Twb_NPC::WearSeaBeastFigure() {
  static constexpr uint16_t kFigures[6] = {44091, 44086, 44082, 44088, 44079, 44090};
  if (SessionValue(&TWorldState::wb_SeaBeastLevel) >= std::size(kFigures)) return;
  FRecord.Word25 = FDisplayFigure = kFigures[SessionValue(&TWorldState::wb_SeaBeastLevel)];
}

void Twb_NPC::Tick() {
  if (!FShown) return;
  if (CurrentMapNo() == 2885 && FCode == kSeaBeastCode) WearSeaBeastFigure();
  if (FMotion == 0) {
    // While standing, FLegTime serves as the frame timer; setting off gives it back its meaning as
    // the leg's start.
    if (wb_NowTime - FLegTime > FFrameInterval) {
      FFrame = static_cast<uint8_t>((FFrame + 1) % 8);
      FLegTime = wb_NowTime;
    }
    if (FMoveKind != 0 && wb_NowTime - FRestStart > FRestTime) {
      ChooseTarget();
      FLegX = FX;
      FLegY = FY;
      FLegTime = FRestStart = wb_NowTime;
      FMotion = 1;
      FFacing = FacingToward(FX, FY, FTargetX, FTargetY);
    }
  } else {
    WalkStep();
  }
  if (FBubbleShown && wb_NowTime - FBubbleTime > kBubbleMs) {
    FBubbleShown = 0;
    FBubbleText.clear();
  }
  if (FChatterId != 0 && wb_NowTime - FChatterTime > kChatterMs && wb_NPCManager) {
    int32_t& index = wb_NPCManager->FChatterIndex;
    if (index > 9 || index < 0) index = 0;
    FChatterText = FChatterLines[static_cast<size_t>(index)];
    FChatterTime = wb_NowTime;
    ++index;
  }
}

// Starts from shown and lets the rules run in order. Later rules overwrite earlier ones, so moving
// a block can change who is seen.
void Twb_NPC::UpdateShown() {
  const int32_t map = CurrentMapNo(), period = Period(), step = Step();
  const int32_t c = FCode, k = FKey;
  FShown = FCode / 1000 == 41 && SessionValue(&TWorldState::wb_HideNpc41) == 1 ? 0 : 1;
  auto hide = [&] { FShown = 0; };

  // Code rules.
  if (c == 38708 && map == 2807) hide();
  if (Within(c, 55001, 55004) || Within(c, 60028, 60063)) hide();
  if ((Within(c, 59000, 59004) || Within(c, 59011, 59024) || c == 60234 || c == 60235)) {
    static constexpr int32_t kMaps[] = {1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 9151, 9350, 9351, 9352};
    const auto* place = wb_PlayerManager ? wb_PlayerManager->PlacementOf(c) : nullptr;
    if (std::find(std::begin(kMaps), std::end(kMaps), map) != std::end(kMaps) && place && place->Code == c &&
        place->Map == map) {
      // The anchor moves along with the position, so wandering centres on the new place.
      FX = FAX = place->X;
      FY = FAY = place->Y;
    } else {
      hide();
    }
  }
  if (Within(c, 59005, 59010)) FShown = wb_PlayerManager ? wb_PlayerManager->FNpcShowFlags[static_cast<size_t>(c - 59005)] : 0;
  // The panels' NPC flags and the wandering NPC's map: no event kept (or none
  // answering) hides them.
  if (c == 38414 || c == 60375 || c == 60913 || c == 60916 || c == 60935 || c == 60967 || c == 60983) {
    TEventNpcShownAsked ask{c, k, map};
    // Both are needed: a handler that took the question and an answer of 1.
    FShown = RaiseGameEvent(ask) && ask.Shown == 1 ? 1 : 0;
    if (FShown && ask.Placed) {
      FX = FAX = ask.X;
      FY = FAY = ask.Y;
    }
  }

  // The maze's room markers show while the room they stand in has a state.
  if (map == 2885 && Within(c, 56660, 56665)) {
    TEventNpcShownAsked ask{c, k, map};
    ask.AtX = FX;
    ask.AtY = FY;
    FShown = RaiseGameEvent(ask) && ask.Shown == 1 ? 1 : 0;
  }

  // Time and map rules: the first that applies.
  const bool windowed = (map == 2402 && (k == 16 || k == 17 || k == 21)) || (map == 4000 && k == 124) ||
                        c == 13009 || c == 15013 || c == 22026 || c == 30024;
  if ((map == 3000 || map == 5000 || map == 6000 || map == 8000) && c == 56483) {
    FShown = period <= 1 ? 1 : 0;
    return;
  }
  if (map == 8000 && (c == 39003 || c == 39007)) hide();
  // From here one chain runs to the end, and only its first matching branch acts. Branches that
  // assign FShown can bring back an NPC hidden above; those that call hide can only take one away.
  if ((map == 1304 || map == 3301 || map == 8101 || map == 10702) && c == 39035) hide();
  else if (map == 2801 && c == 39003) hide();
  else if (map == 2806 && Within(c, 41269, 41275)) {
    // Shown only for its stage of the event, by code and variant.
    TEventNpcShownAsked ask{c, k, map};
    FShown = RaiseGameEvent(ask) && ask.Shown == 1 ? 1 : 0;
  } else if (map == 3313 && c == 38536) FShown = period == 0 && Within(step, 1, 3);
  else if (map == 9113 && c == 22085) FShown = period == 0 && step == 0;
  else if (map == 3324 && c == 23005) FShown = period == 8 && step == 3;
  else if (map == 2822 && (k == 5 || k == 6)) FShown = period >= 10;
  else if (map == 5000 && Within(k, 141, 144)) FShown = period == 0;
  else if ((map == 5000 && k == 145) || (map == 6000 && k == 144) || (map == 3000 && k == 115))
    FShown = period < 2 || period > 9;
  else if (map == 15 && c == 26049) FShown = period == 8;
  else if (windowed) FShown = InTimeWindow(period) ? 1 : 0;
  else if ((Within(c, 39001, 39008) || Within(c, 39010, 39019) || c == 39029 || c == 39030) && period == 0) hide();
}
