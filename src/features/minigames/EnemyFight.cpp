/*
 * Runs a dodging game: archers walk between fixed places and shoot arrows down to the right, and
 * the player's figure follows the mouse until an arrow hits it or the countdown runs out. A tick
 * moves the player, then the archers and, through them, the arrows. Drawing does more than paint:
 * the archers' pass counts the seconds down, and the player's pass after it tests for a hit and
 * settles the result. The archers' array is shared, since it also holds each archer's arrow, and
 * TEnemyFight ends the game three seconds after the player's EndTime.
 */
#include "features/minigames/EnemyFight.h"

#include <algorithm>
#include <cmath>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"

namespace {

struct TArcherPlace {
  int32_t X, Y;
};
// Places are in playfield coordinates, to which painting adds 74 and 4. Some are negative, so an
// archer can stand partly outside and has to be clipped.
constexpr TArcherPlace kArcherPlaces[55] = {
    {316, 90},  {374, 66},  {429, 31},  {480, 1},   {503, -38}, {589, -68}, {481, -90}, {293, 27},  {455, -46},
    {187, 92},  {380, -53}, {350, -86}, {358, -2},  {291, -44}, {205, 47},  {163, 65},  {229, -19}, {171, 38},
    {217, 24},  {179, 143}, {285, 112}, {117, 68},  {61, 34},   {25, 65},   {99, 25},   {144, 24},  {120, 45},
    {100, 112}, {49, 1},    {133, 97},  {65, 64},   {26, 29},   {29, 156},  {72, 159},  {25, 122},  {102, 137},
    {191, 73},  {68, 95},   {148, 113}, {228, 105}, {-72, 360}, {49, 143},  {31, 171},  {77, 145},  {-30, 190},
    {-39, 188}, {38, 184},  {-65, 240}, {52, 170},  {29, 146},  {-72, 300}, {-54, 280}, {53, 117},  {78, 123},
    {127, 137}};
// The entries each archer walks between.
constexpr int kArcherFirst[kFightEnemies] = {0, 0, 0, 20, 20, 20, 41};
// Both ends belong to the range, hence the + 1 wherever a span is worked out. The archers of a
// group share a range and may pick the same place.
constexpr int kArcherLast[kFightEnemies] = {19, 19, 19, 40, 40, 40, 54};

constexpr uint32_t kDodgeFrameStep = 40, kDodgeDyingStep = 100, kDodgeArcherStep = 50, kDodgeShotStep = 60,
                   kDodgeSecond = 1'000, kDodgeHold = 2'000, kDodgeEnd = 3'000;
constexpr TRect kDodgeArrow{295, 140, 383, 185};

// The dodge's steps round to the nearest pixel, halves to even (2.5 is 2, 3.5 is 4).
int32_t DodgeRound(double V) { return static_cast<int32_t>(std::nearbyint(V)); }

// One step of Length pixels from Start along (DX, DY), per axis (an axis without a
// component stays).
int32_t DodgeAlong(int32_t Start, int32_t D, double Length, double Distance) {
  // Without this test a zero distance would be divided by. As an example, Start 100, D 30, Length
  // 14 and Distance 50 give a step of 420 / 50 = 8.4, rounded to 8, and so 108.
  if (D == 0 || Distance <= 0) return Start;
  const int32_t step = DodgeRound(std::abs(D * Length) / Distance);
  return D > 0 ? Start + step : Start - step;
}

void DodgeClipped(Twb_PlainPic& T, const Twb_Mem8bit& Sheet, int32_t X, int32_t Y, const TRect& Part) {
  const TRect c = ozmgame::ClipToPlayfield(X, Y, Part);
  // No width left after clipping means the part lies wholly outside, and nothing is drawn.
  if (c.Width() > 0) T.DrawRect(X, Y, Sheet, c, 1);
}

}  // namespace

// ---- the player's figure ----

TPlayer::TPlayer(std::minstd_rand& Random) {
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Dodge02", Sheet);
  // Both coordinates are drawn again: a left X has no Y in range to wait for.
  do {
    // The start must lie below a slanting line. At X 400 that asks for a Y above 260 in value; at
    // X 200 it asks for more than 410, which a draw up to 399 never gives.
    X = 1 + static_cast<int32_t>(Random() % 639);
    Y = 1 + static_cast<int32_t>(Random() % 399);
  } while (Y <= 560 - (3 * X) / 4);
  PrevX = X;
  PrevY = Y;
  LastPaint = FrameTime = DyingTime = EndTime = wb_NowTime;
}

void TPlayer::Run(int32_t MouseX, int32_t MouseY, int32_t Countdown) {
  if (Countdown <= 0 || Struck) return;
  MouseX = std::clamp(MouseX, 135, 600);
  // The slanting upper bound is applied first and the cap of 435 last, so the cap wins: at X 135
  // the line gives 469, and the result is 435.
  MouseY = std::min(std::max(MouseY, 570 - (3 * MouseX) / 4), 435);
  PrevX = X;
  PrevY = Y;
  // The speed is 0.35 pixels per millisecond, so 40 ms allow 14 pixels. Time counts from the last
  // Paint, so a second Run without a Paint between them would count the same time again.
  const double length = 50.0 * static_cast<double>(wb_NowTime - LastPaint) * 0.007;
  // The figure's corner aims 54 left of and 72 above the mouse, which keeps the pointer inside the
  // 108-pixel figure.
  const int32_t aimX = MouseX - 54, aimY = MouseY - 72;
  const int32_t dx = aimX - PrevX, dy = aimY - PrevY;
  const double distance = std::sqrt(double(dx) * dx + double(dy) * dy);
  X = DodgeAlong(PrevX, dx, length, distance);
  Y = DodgeAlong(PrevY, dy, length, distance);
  // A step longer than the way left would carry the figure past its aim and make it swing back and
  // forth, so each axis stops at the aim.
  if ((dx > 0 && X > aimX) || (dx < 0 && X < aimX)) X = aimX;
  if ((dy > 0 && Y > aimY) || (dy < 0 && Y < aimY)) Y = aimY;
}

void TPlayer::CheckHit(const TFightEnemies& Enemies) {
  if (Struck) return;
  const TRect body = Body();
  for (const TFightEnemy& e : Enemies) {
    // Only one point of the arrow counts, near the lower right corner of its 88 x 45 picture, the
    // end that leads in its flight.
    if (!body.Contains(e.ArrowX + 86, e.ArrowY + 44)) continue;
    Struck = true;
    wb_SmallGameResult = 0;
    PlaySoundEffect("sg11", true);
    EndTime = wb_NowTime;
    return;
  }
}

void TPlayer::Paint(Twb_PlainPic& T, int32_t Countdown, const TFightEnemies& Enemies, const Twb_PlainPic& Border) {
  if (TimePassed(FrameTime, kDodgeFrameStep)) {
    Frame = Frame % 6 + 1;
    FrameTime = wb_NowTime;
  }
  // The fall advances to frame 3 and stays there. Pending is shared with the winning branch below,
  // so just one closing sound is played.
  if (Struck && TimePassed(DyingTime, kDodgeDyingStep) && DyingFrame < 3) {
    ++DyingFrame;
    DyingTime = wb_NowTime;
    if (DyingFrame == 3 && Pending) {
      PlaySoundEffect("sg01", true);
      Pending = false;
    }
  }
  if (Struck) {
    // The sheet has no frame 0: the first moment of the fall shows frame 1.
    const int32_t f = std::max(DyingFrame, 1);
    DodgeClipped(T, Sheet, X + 74, Y + 4, TRect{144 * (f - 1), 216, 144 * f, 360});
  } else {
    DodgeClipped(T, Sheet, X + 74, Y + 4, TRect{108 * (Frame - 1), 0, 108 * Frame, 108});
    // The hit is tested after the figure is drawn, so the frame of the hit still shows it
    // standing, though already with the losing word.
    CheckHit(Enemies);
  }
  const char* word = Struck ? "Loser!" : Countdown <= 0 ? "Winner!" : nullptr;
  if (word && wb_Chinese) wb_Chinese->DrawLargeTextToPic(364, 404, 0, T, word, 20, 300, 0xFFE0, 0xF800, 0);
  // This comes after CheckHit, so an arrow that hits in the frame the countdown reaches 0 still
  // makes it a loss. EndTime starts the wait that TEnemyFight::Run watches.
  if (Countdown <= 0 && !Struck && Pending) {
    PlaySoundEffect("sg17", true);
    wb_SmallGameResult = 1;
    Pending = false;
    EndTime = wb_NowTime;
  }
  ozmgame::DrawBorderStrips(T, Border);
  LastPaint = wb_NowTime;
}

// ---- the arrows ----

TArrow::TArrow(TFightEnemies& E) : Enemies(E) {
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Dodge01", Sheet);
  for (TFightEnemy& e : Enemies) {
    e.ArrowX = e.X + 20;
    e.ArrowY = e.Y + 15;
    e.ArrowGone = false;
  }
  Created = wb_NowTime;
}

void TArrow::Run(int32_t Countdown) {
  if (Countdown <= 0) return;
  // The first volley waits for two seconds or for the countdown to reach 60, whichever comes
  // first.
  if (!TimePassed(Created, kDodgeHold) && Countdown > 60) return;
  // The start point is fixed when the arrow leaves, so the archer's later steps do not bend its
  // flight.
  auto loose = [](TFightEnemy& e) {
    e.ArrowStartX = e.ArrowX = e.X + 20;
    e.ArrowStartY = e.ArrowY = e.Y + 15;
    e.Shooting = true;
    e.ArrowTime = wb_NowTime;
  };
  if (!Volley) {
    for (TFightEnemy& e : Enemies) {
      loose(e);
      e.ShotTime = wb_NowTime;
    }
    Volley = true;
  }
  for (TFightEnemy& e : Enemies) {
    // An arrow that left the field in the last Run is shot again from where its archer stands now.
    if (e.ArrowGone) {
      e.ArrowGone = false;
      loose(e);
      continue;
    }
    // Both axes move 0.28 pixels per millisecond, 280 after a second. Working from the start point
    // each time keeps rounding errors from adding up.
    const int32_t flown = DodgeRound(static_cast<double>(wb_NowTime - e.ArrowTime) * 40 * 0.007);
    e.ArrowX = e.ArrowStartX + flown;
    e.ArrowY = e.ArrowStartY + flown;
    if (e.ArrowX > 710 || e.ArrowY > 480) e.ArrowGone = true;
  }
}

void TArrow::Paint(Twb_PlainPic& T) const {
  if (!Volley) return;
  for (const TFightEnemy& e : Enemies)
    if (!e.ArrowGone) DodgeClipped(T, Sheet, e.ArrowX + 74, e.ArrowY + 4, kDodgeArrow);
}

// ---- the archers ----

TEnemyFight::TEnemyFight(std::minstd_rand& Random) : FRandom(Random) {
  skillgame::LoadJpeg("pic\\OzmGB.mrg", "Dodge", 640, 480, Background);
  Background.SetKeyFlags(1);
  Number.X = 86;
  Number.Y = 16;
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Dodge01", Sheet);
  for (int i = 0; i < kFightEnemies; ++i) {
    TFightEnemy& e = Enemies[static_cast<size_t>(i)];
    const int span = kArcherLast[i] - kArcherFirst[i] + 1;
    const TArcherPlace start = kArcherPlaces[kArcherFirst[i] + static_cast<int>(FRandom() % span)];
    // The target starts as the place itself, so that NewTarget has a current place to avoid.
    e.X = e.StartX = e.TargetX = start.X;
    e.Y = e.StartY = e.TargetY = start.Y;
    NewTarget(e, i);
  }
  // Built after the archers are placed, because the constructor puts each arrow at its archer's
  // position.
  Arrows = std::make_unique<TArrow>(Enemies);
  AnimationTime = CountdownTime = wb_NowTime;
}

void TEnemyFight::NewTarget(TFightEnemy& E, int Archer) {
  const int first = kArcherFirst[Archer], span = kArcherLast[Archer] - first + 1;
  TArcherPlace next{};
  do {
    // A place sharing either coordinate with the current target is drawn again, so each range
    // needs places that differ in both.
    next = kArcherPlaces[first + static_cast<int>(FRandom() % span)];
  } while (next.X == E.TargetX || next.Y == E.TargetY);
  E.TargetX = next.X;
  E.TargetY = next.Y;
  E.DeltaX = next.X - E.X - 54;
  E.DeltaY = next.Y - E.Y - 54;
  E.StartX = E.X;
  E.StartY = E.Y;
  // Start point and time belong together: Run works out the position from both, and renewing only
  // one would make the archer jump.
  E.SegmentTime = wb_NowTime;
}

void TEnemyFight::Run(const TPlayer& Player) {
  if (Countdown <= 0 || Player.Struck) {
    // Countdown reaches 0 in Paint, and the player's painting right after it stamps EndTime, so a
    // win also gets its full three seconds.
    if (!Ended && TimePassed(Player.EndTime, kDodgeEnd)) {
      Ended = true;
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    }
    return;
  }
  for (int i = 0; i < kFightEnemies; ++i) {
    TFightEnemy& e = Enemies[static_cast<size_t>(i)];
    // Reaching the target on one axis is enough to turn to the next place.
    const bool reached = (e.DeltaX > 0 && e.X >= e.TargetX) || (e.DeltaX < 0 && e.X <= e.TargetX) ||
                         (e.DeltaY > 0 && e.Y >= e.TargetY) || (e.DeltaY < 0 && e.Y <= e.TargetY);
    if (reached) NewTarget(e, i);
    // Archers walk at 0.14 pixels per millisecond, half the speed an arrow has on each axis.
    const double walked = static_cast<double>(wb_NowTime - e.SegmentTime) * 20 * 0.007;
    const double distance = std::sqrt(double(e.DeltaX) * e.DeltaX + double(e.DeltaY) * e.DeltaY);
    e.X = DodgeAlong(e.StartX, e.DeltaX, walked, distance);
    e.Y = DodgeAlong(e.StartY, e.DeltaY, walked, distance);
  }
  Arrows->Run(Countdown);
}

void TEnemyFight::Paint(Twb_PlainPic& T, const TPlayer& Player) {
  T.Draw(74, 4, Background, 0);
  if (Countdown < 61) Number.DrawOn(T, Countdown);
  if (TimePassed(AnimationTime, kDodgeArcherStep)) {
    Frame = Frame % 6 + 1;
    AnimationTime = wb_NowTime;
  }
  const TRect walk{108 * (Frame - 1), 0, 108 * Frame, 108};
  if (!Player.Struck && Countdown >= 0) {
    for (TFightEnemy& e : Enemies) {
      if (e.Shooting && TimePassed(e.ShotTime, kDodgeShotStep)) {
        e.ShotTime = wb_NowTime;
        PlaySoundEffect("sg05", true);
        // Each shot step plays the sound and counts on. The step that takes the counter from 3 to
        // 4 ends the shot, and the archer shows its walking frames again.
        if (++e.ShotCounter > 3) {
          e.ShotCounter = 0;
          e.Shooting = false;
        }
      }
      // The sheet has no shot frame 0: the shot's first moment shows frame 1.
      const int32_t f = std::max(std::min(e.ShotCounter, 2), 1);
      DodgeClipped(T, Sheet, e.X + 74, e.Y + 4, e.Shooting ? TRect{144 * (f - 1), 108, 144 * f, 216} : walk);
    }
  } else if (Player.Struck) {
    // The order is sorted once: after a hit Run no longer moves the archers, so it stays right.
    // Smaller Y comes first, and archers lower on the screen cover those behind.
    if (DepthOrder.empty()) {
      for (int i = 0; i < kFightEnemies; ++i) DepthOrder.push_back(i);
      std::stable_sort(DepthOrder.begin(), DepthOrder.end(), [&](int a, int b) {
        return Enemies[static_cast<size_t>(a)].Y < Enemies[static_cast<size_t>(b)].Y;
      });
    }
    for (int i : DepthOrder) {
      const TFightEnemy& e = Enemies[static_cast<size_t>(i)];
      DodgeClipped(T, Sheet, e.X + 74, e.Y + 4, walk);
    }
  }
  // One count at most is taken per call, and the next second runs from now, so a long pause costs
  // a single count.
  if (Countdown > 0 && !Player.Struck && TimePassed(CountdownTime, kDodgeSecond)) {
    --Countdown;
    CountdownTime = wb_NowTime;
  }
  if (!Player.Struck && Countdown > 0) Arrows->Paint(T);
}

// ---- the game ----

TDodgeArrows::TDodgeArrows(const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime), FEnemy(FRandom), FPlayer(FRandom) {}

void TDodgeArrows::Tick(int32_t MouseX, int32_t MouseY) {
  // Takes off the 74 and 4 that painting adds, which turns the screen's mouse position into
  // playfield coordinates.
  FPlayer.Run(MouseX - 74, MouseY - 4, FEnemy.Countdown);
  FEnemy.Run(FPlayer);
}

void TDodgeArrows::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void TDodgeArrows::Paint(Twb_PlainPic& T) {
  // The archers' pass must come first: it lays the background over the whole field and brings the
  // countdown up to date for the player's pass.
  FEnemy.Paint(T, FPlayer);
  FPlayer.Paint(T, FEnemy.Countdown, FEnemy.Enemies, FEnemy.Background);
}
