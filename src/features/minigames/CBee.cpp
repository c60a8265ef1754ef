// The bee catching game: bees born once a second dart about the lower field; the
// hand takes one and carries it to the marked spot.
#include "features/minigames/CBee.h"

#include <cstdlib>
#include <string>

#include "engine/MrgFile.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"

namespace {
// Only the background is shifted by this; bees, spots and mouse points are all in screen pixels.
constexpr int32_t kBeeFieldX = 80;
}  // namespace

CBee::CBee() {
  skillgame::LoadJpeg("pic\\hp_jpg.mrg", "bee", 640, 480, FBackground);
  Twb_MrgFile sheets("pic\\hp_bmp.mrg");
  skillgame::LoadSprite(sheets, "bee", FSheet);
  Twb_Cursor::LoadCursorFile(kHandEmpty, "cursor\\Cur82_01.ani");
  Twb_Cursor::LoadCursorFile(kHandMissed, "cursor\\Cur82_02.ani");
  Twb_Cursor::LoadCursorFile(kHandHolding, "cursor\\Cur82_03.ani");
  Twb_Cursor::ApplyScreenCursor(kHandEmpty);
  FMarkedSpot = Random(3);
}

CBee::~CBee() { Twb_Cursor::ApplyScreenCursor(0); }

// The cursor number is also the hand's state, which MouseDown and MouseUp test, so the two must
// change together.
void CBee::SetHand(int32_t Cursor) {
  FHand = Cursor;
  Twb_Cursor::ApplyScreenCursor(Cursor);
}

void CBee::Tick(int32_t, int32_t) {
  // The unsigned difference stays right when the clock wraps. The stamp is set to now, so time
  // beyond the period is dropped, not made up by extra runs.
  const auto due = [](uint32_t& last, uint32_t period) {
    const uint32_t now = skillgame::NowMs();
    if (now - last <= period) return false;
    last = now;
    return true;
  };
  if (due(FSpotClock, kSpotMs)) {
    FSpotFrame ^= 1;
    // The bees step on this clock as well as on their own.
    MoveBees();
  }
  if (due(FMoveClock, kMoveMs)) MoveBees();
  if (due(FSecondClock, kSecondMs)) {
    SpawnBee();
    if (--FSecondsLeft <= 0) {
      // A bee still in the hand is lost.
      wb_SmallGameResult = FScore;
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
      return;  // the end frees the game
    }
  }
}

void CBee::RandomBeeTarget(TBee& Bee) {
  Bee.TargetX = 80 + Random(600);
  Bee.TargetY = 200 + Random(260);
}

void CBee::SpawnBee() {
  for (TBee& b : FBees) {
    // Slots are reused; with none free, no bee is born this time.
    if (b.State != -1) continue;
    b.State = 1;
    b.Live = 1;
    b.Frame = 0;
    if (Random(2) == 1) b.Direction = 1, b.X = 110;
    else b.Direction = -1, b.X = 680;
    b.Y = 200 + Random(260);
    RandomBeeTarget(b);
    return;
  }
}

// A target counts as reached within 14 pixels on both axes, since steps of 8 and 5 seldom hit it
// exactly. Leaving by a side or the bottom frees the slot, while a bee above 200 only gets a new
// target, which turns it back down.
void CBee::CheckBee(int Index) {
  TBee& b = FBees[static_cast<size_t>(Index)];
  if (std::abs(b.X - b.TargetX) < 15 && std::abs(b.Y - b.TargetY) < 15) RandomBeeTarget(b);
  if (b.X < 70 || b.X > 680 || b.Y > 440) b.State = -1;
  if (b.Y < 200) RandomBeeTarget(b);
}

void CBee::MoveBees() {
  for (int i = 0; i < kBees; ++i) {
    TBee& b = FBees[static_cast<size_t>(i)];
    if (b.State != 1) continue;
    // Checked before the step so that a reached target is replaced before the direction is chosen,
    // and again after it so that a bee that has left is freed before it is drawn.
    CheckBee(i);
    const bool right = b.TargetX > b.X;
    b.Direction = right ? 1 : -1;
    b.X += right ? 8 : -8;
    b.Y += b.TargetY > b.Y ? 5 : -5;
    b.Frame ^= 1;
    CheckBee(i);
  }
}

int CBee::HitTest(int32_t X, int32_t Y) const {
  for (int i = 0; i < kBees; ++i) {
    const TBee& b = FBees[static_cast<size_t>(i)];
    // These 12 pixels each way match the 25 x 25 picture that Draw centres on the bee. Where bees
    // overlap, the lowest slot wins.
    if (b.State == 1 && std::abs(X - b.X) < 13 && std::abs(Y - b.Y) < 13) return i;
  }
  return -1;
}

void CBee::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0 || FHand != kHandEmpty) return;
  const int hit = HitTest(X, Y);
  if (hit < 0) {
    SetHand(kHandMissed);
    return;
  }
  // The slot is free for a new bee at once. The carried bee exists only as FHand, so letting go
  // away from the marked spot loses it.
  FBees[static_cast<size_t>(hit)].State = -1;
  SetHand(kHandHolding);
}

void CBee::MouseUp(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  if (FHand == kHandHolding) {
    const TPoint spot = kSpots[FMarkedSpot];
    if (std::abs(X - spot.X) < 30 && std::abs(Y - spot.Y) < 30) {
      ++FScore;
      FMarkedSpot = Random(3);  // it may stay where it was
    }
    SetHand(kHandEmpty);
  } else if (FHand == kHandMissed) {
    SetHand(kHandEmpty);
  }
}

void CBee::Draw() {
  skillgame::DrawWhole(FBackground, kBeeFieldX, 0, false);
  for (int s = 0; s < 3; ++s) {
    const TRect part = s == FMarkedSpot ? TRect{80 * FSpotFrame, 100, 80 * FSpotFrame + 80, 200} : TRect{0, 0, 80, 100};
    skillgame::DrawPart(FSheet, kSpots[s].X - 40, kSpots[s].Y - 50, part, true);
  }
  for (const TBee& b : FBees)
    if (b.State == 1)
      skillgame::DrawPart(FSheet, b.X - 12, b.Y - 12, b.Direction < 0 ? TRect{280, 0, 305, 25} : TRect{280, 25, 305, 50},
                          true);
  skillgame::DrawPart(FSheet, kBeeFieldX, 0, TRect{280, 120, 320, 160}, true);
  skillgame::DrawLargeText(120, 0, std::to_string(FScore), 24, 640, 0xffe0);
  skillgame::DrawLargeText(400, 0, std::to_string(FSecondsLeft), 24, 640, 0xf800);
}
