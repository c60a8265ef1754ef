/*
 * Runs a jumping game on three eagle slots, low, middle and high, with a fourth record as a spare
 * for rotating them. Run steps flight, jumps, landings, falls and the countdown, while Paint
 * drives the wing beat, the scroll, the figure's pose and the final flight, so the game needs both
 * to be called. Landing on slot 2 raises FLevel by 2 and starts a transition, after which the high
 * eagle becomes the low one. A win or loss stamps FEndTime, and Run reports the result after a
 * delay.
 */
#include "features/minigames/BigEagle.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/OzmGameKit.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"

namespace {

constexpr uint32_t kEagleStep = 30, kEagleWing = 50, kEagleSecond = 1'000, kEagleEnd = 3'000, kEagleFall = 150,
                   kEagleStunned = 1'000, kEagleRecover = 1'500;
constexpr int32_t kEagleCell = 160, kManCell = 62;

struct TEaglePattern {
  int32_t Speed, Left, Right;
};
// Pattern 0 leaves the slot as it is.
constexpr TEaglePattern kEaglePatterns[10] = {{0, 0, 0},     {0, -10, 480},  {5, -10, 480},  {10, -10, 480},
                                              {15, -10, 480}, {20, -10, 480}, {25, -10, 480}, {15, 350, 480},
                                              {25, 150, 400}, {15, -10, 250}};

// The result is cut to whole pixels: 50 ms at speed 18 is 6.3 and moves 6, while at speed 2 the
// first pixel takes 72 ms.
int32_t EagleMoved(uint32_t Ms, int32_t Speed) { return static_cast<int32_t>(static_cast<double>(Ms) * Speed * 0.007); }


}  // namespace

// Run subtracts this from FFigureY once per step, however long the step took. It peaks at 630 ms
// with about 11.9, cut to 11 by Run, and is negative after 1,260 ms.
double TBigEagle::Rise(uint32_t T) {
  const double t = T;
  return t * 5.4 * 0.007 - t * t * 0.006 * 0.005;
}

// With an eagle at (250, 170) the box covers X 310 to 344 and Y 230 to 249, so a figure at (295,
// 190), whose foot is at (325, 232), lands.
bool TBigEagle::OnLandingBox(int32_t FigureX, int32_t FigureY, int32_t X, int32_t Y) {
  const int32_t fx = FigureX + 30, fy = FigureY + 42;
  return fx >= X + 60 && fx < X + 95 && fy >= Y + 60 && fy < Y + 80;
}

TBigEagle::TBigEagle() {
  static constexpr const char* kBackdrops[3] = {"m1", "m2", "m3"};
  for (int i = 0; i < 3; ++i) {
    skillgame::LoadJpeg("pic\\OzmGB2.mrg", kBackdrops[i], 640, 480, FBackdrop[i]);
    FBackdrop[i].SetKeyFlags(1);
  }
  Twb_MrgFile sprites("pic\\OzmGame2.mrg");
  skillgame::LoadSprite(sprites, "Eagle", FEaglePic);
  skillgame::LoadSprite(sprites, "EagleMan", FManPic);
  Twb_MrgFile frames("pic\\OzmGame.mrg");
  skillgame::LoadSprite(frames, "UDframe", FUDFrame);
  skillgame::LoadSprite(frames, "LRframe", FLRFrame);
  static constexpr int32_t kStartY[3] = {340, 170, 0};
  for (int i = 0; i < 3; ++i) {
    TEagleRecord& e = FEagles[static_cast<size_t>(i)];
    e.X = 250;
    e.Y = kStartY[i];
    e.DrawTime = e.StepTime = wb_NowTime;
  }
  FEagles[0].Carries = true;
  FFigureX = FEagles[0].X + 45;
  FFigureY = FEagles[0].Y + 10;
  TakePatterns();
  FWingTime = FEndTime = FFallTime = FTransitionTime = FSecondTime = FJumpTime = wb_NowTime;
}

// A pattern belongs to a slot, and CopyEagle does not move it. Level 1 reads digits 1, 4, 6 and
// level 3 reads 6, 7, 5. An index outside the 21 digits gives 0, which keeps the slot's speed and
// bounds.
void TBigEagle::TakePatterns() {
  for (int i = 0; i < 3; ++i) {
    const int at = FLevel - 1 + i;
    FEagles[static_cast<size_t>(i)].Pattern = at >= 0 && at < 21 ? static_cast<uint8_t>(kPatternText[at] - '0') : 0;
  }
}

void TBigEagle::Land(int Slot) {
  TEagleRecord& e = FEagles[static_cast<size_t>(Slot)];
  // Whichever eagle carried the figure lets it go (a high jump may pass the middle
  // eagle's box).
  for (TEagleRecord& other : FEagles) other.Carries = false;
  e.Carries = true;
  FFigureX = e.X + 45;
  FFigureY = e.Y + 10;
  FJumping = FFalling = false;
  PlaySoundEffect("sg17", true);
  if (Slot == 2) {
    FLevel += 2;
    TakePatterns();
    FTransitioning = true;
  }
}

void TBigEagle::Run() {
  // This must stand before the last-level return below, or a win, which comes at that level, would
  // never be reported.
  if (FLost || FWon || FCountdown <= 0) {
    if (!FEnded && TimePassed(FEndTime, kEagleEnd)) {
      FEnded = true;
      wb_SmallGameResult = Stages();
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    }
    return;
  }
  if (FLevel >= kLastLevel) return;
  for (int i = 0; i < 3; ++i) {
    TEagleRecord& e = FEagles[static_cast<size_t>(i)];
    if (e.Pattern >= 1 && e.Pattern <= 9) {
      const TEaglePattern& p = kEaglePatterns[e.Pattern];
      e.Speed = p.Speed, e.LeftBound = p.Left, e.RightBound = p.Right;
    }
    const bool inAir = FJumping || FFalling;
    if (TimePassed(e.StepTime, kEagleStep)) {
      // PaintEagle renews DrawTime, so the distance covers the time since the eagle was last
      // painted, not since its last step.
      const auto u = static_cast<int32_t>(static_cast<double>(wb_NowTime - e.DrawTime) * e.Speed * 0.007);
      // Only the carrying eagle's step moves the figure, and FFigureX stays as it is in the air:
      // the jump goes straight up while the eagles fly on.
      if (inAir && e.Carries) {
        const double r = Rise(wb_NowTime - FJumpTime);
        FFigureY -= static_cast<int32_t>(r);
        if (!FFalling && r < 0) FFalling = true, FJumping = false;
      }
      // Testing the direction as well keeps an eagle outside its range from flipping at each step.
      // With pattern 7 (350 to 480), one at X 100 flying left turns once and flies right until it
      // passes 480.
      if (e.FliesRight && e.X > e.RightBound) e.FliesRight = false, e.FliesLeft = true;
      else if (e.FliesLeft && e.X < e.LeftBound) e.FliesLeft = false, e.FliesRight = true;
      e.X += e.FliesLeft ? -u : u;
      if (e.Carries && !FJumping && !FFalling) {
        FFigureX = e.X + 45;
        FFacesLeft = e.FliesLeft;
        FFacesRight = e.FliesRight;
      }
      e.StepTime = wb_NowTime;
    }
    if (i >= 1 && !e.Carries && (FJumping || FFalling) && OnLandingBox(FFigureX, FFigureY, e.X, e.Y)) {
      Land(i);
      if (FTransitioning) break;
      continue;
    }
    if (e.Carries && FFalling) {
      if (FFigureY > 240) PlaySoundEffect("sg09", true);
      if (FFigureY + 20 > 480) {
        FFigureY = e.Y + 10;
        FJumping = FFalling = false;
        FFigureState = 0;
        // Tested before the decrement: nine falls leave 1 life, and the tenth sets FLost and
        // leaves 0.
        if (FLives <= 1) {
          FLost = true;
          FEndTime = wb_NowTime;
        }
        --FLives;
        // FJumpTime now times the stun and the recovery. MouseDown refuses clicks in states 0 and
        // 4, so no jump can overwrite it meanwhile.
        FJumpTime = wb_NowTime;
      }
    }
  }
  if (FFigureState == 0 && TimePassed(FJumpTime, kEagleStunned)) FFigureState = 4;
  else if (FFigureState == 4 && TimePassed(FJumpTime, kEagleRecover)) FFigureState = 1;
  if (TimePassed(FSecondTime, kEagleSecond) && !FLost) {
    if (--FCountdown <= 0) {
      FEndTime = wb_NowTime;
      FLost = true;
    }
    FSecondTime = wb_NowTime;
  }
}

// Returns true while the scroll goes on and false when it is done. The count n is made afresh on
// each call and serves as the phase. While it is 0, the high eagle sinks to 340 and the other two
// sink and wrap from 480 to -160. After that the low one must pass 170 and the middle one 0, and n
// reaches 3 when both have.
bool TBigEagle::Transition() {
  if (!TimePassed(FTransitionTime, kEagleStep)) return true;
  int n = 0;
  TEagleRecord &low = FEagles[0], &middle = FEagles[1], &high = FEagles[2];
  if (high.Y < 340) high.Y += EagleMoved(wb_NowTime - high.DrawTime, FScrollSpeed);
  else ++n;
  if (n == 0 && low.Y < 480) low.Y += EagleMoved(wb_NowTime - low.DrawTime, 26);
  else if (n == 1 && low.Y <= 170) low.Y += EagleMoved(wb_NowTime - low.DrawTime, 26);
  else if (n == 1) ++n;
  else low.Y = -160;
  if (n == 0 && middle.Y < 480) middle.Y += EagleMoved(wb_NowTime - middle.DrawTime, 26);
  else if ((n == 1 || n == 2) && middle.Y <= 0) middle.Y += EagleMoved(wb_NowTime - middle.DrawTime, 26);
  else if (n == 1 || n == 2) ++n;
  else middle.Y = -160;
  FFigureY = high.Y + 10;
  FTransitionTime = wb_NowTime;
  return n != 3;
}

void TBigEagle::CopyEagle(int To, int From) {
  TEagleRecord& t = FEagles[static_cast<size_t>(To)];
  const TEagleRecord& f = FEagles[static_cast<size_t>(From)];
  t.X = f.X, t.Y = f.Y;
  t.FliesLeft = f.FliesLeft, t.FliesRight = f.FliesRight;
  t.Speed = f.Speed;
  t.DrawTime = f.DrawTime, t.StepTime = f.StepTime;
}

// DrawTime is not renewed during this flight, so the step grows and the eagle speeds up: 2 pixels
// per paint after 200 ms, 15 after 1,100 ms.
void TBigEagle::FlyAway() {
  TEagleRecord& e = FEagles[0];
  const int32_t d = EagleMoved(wb_NowTime - e.DrawTime, 2);
  e.Y -= d;
  e.X += e.FliesLeft ? -d : d;
  FFacesLeft = e.FliesLeft;
  FFacesRight = !e.FliesLeft;
  if ((e.FliesRight && e.X > 640) || (e.FliesLeft && e.X < -160)) {
    FWon = true;
    FEndTime = wb_NowTime;
  }
  FFigureX = e.X + 45;
  FFigureY = e.Y + 10;
}

void TBigEagle::PaintEagle(Twb_PlainPic& T, TEagleRecord& E, bool Renew) {
  const int32_t row = E.FliesLeft ? kEagleCell : 0;
  ozmgame::DrawClipped(T, FEaglePic, E.X + 74, E.Y + 4,
               TRect{kEagleCell * (FWingFrame - 1), row, kEagleCell * FWingFrame, row + kEagleCell});
  // The pose is settled here, so PaintFigure must come after PaintEagles. States 0 and 4 are kept,
  // as Run ends them by time.
  if (E.Carries) {
    if (FJumping) FFigureState = 2;
    else if (FFalling) FFigureState = 3;
    else if (FFigureState != 0 && FFigureState != 4) FFigureState = 1;
  }
  if (Renew) E.DrawTime = wb_NowTime;
}

void TBigEagle::PaintEagles(Twb_PlainPic& T) {
  // Another FlyAway after the win would renew FEndTime on each paint and hold back the result.
  if (FWon) return;
  if (FTransitioning && !Transition()) {
    FTransitioning = false;
    // Slot 3 saves the high eagle before its slot is overwritten; the old middle and low eagles
    // become the new high and middle ones.
    CopyEagle(3, 2);
    CopyEagle(2, 1);
    CopyEagle(1, 0);
    CopyEagle(0, 3);
    FEagles[2].Carries = FEagles[1].Carries = false;
    FEagles[0].Carries = true;
    FFigureY = FEagles[0].Y + 10;
    FFacesLeft = FEagles[0].FliesLeft;
    FFacesRight = FEagles[0].FliesRight;
  }
  if (!FTransitioning && FLevel >= kLastLevel) {
    FlyAway();
    if (!FWon) PaintEagle(T, FEagles[0], false);
    return;
  }
  for (int i = 0; i < 3; ++i)
    if (FLevel < kLastLevel || i == 2) PaintEagle(T, FEagles[static_cast<size_t>(i)], true);
}

void TBigEagle::PaintFigure(Twb_PlainPic& T) {
  const int32_t x = FFigureX + 74, y = FFigureY + 4, side = FFacesLeft ? kManCell : 0;
  switch (FFigureState) {
    case 1: T.DrawRect(x, y, FManPic, TRect{side, 0, side + kManCell, kManCell}, 1); break;
    case 2: ozmgame::DrawClipped(T, FManPic, x, y, TRect{side, kManCell, side + kManCell, 2 * kManCell}); break;
    case 3:
      if (TimePassed(FFallTime, kEagleFall)) {
        FFallFrame = FFallFrame % 4 + 1;
        FFallTime = wb_NowTime;
      }
      ozmgame::DrawClipped(T, FManPic, x, y, TRect{kManCell * (FFallFrame - 1), 2 * kManCell, kManCell * FFallFrame, 3 * kManCell});
      break;
    case 4: T.DrawRect(x, y, FManPic, TRect{2 * kManCell + side, 0, 3 * kManCell + side, kManCell}, 1); break;
    default: break;  // stunned: the figure is not seen
  }
}

void TBigEagle::Paint(Twb_PlainPic& T) {
  const Twb_PlainPic& first = FBackdrop[FBackdropPair ? 0 : 1];
  const Twb_PlainPic& second = FBackdrop[FBackdropPair ? 1 : FLevel >= 17 ? 2 : 0];
  // The pictures meet at FScrollLine. With the line at 300 and the offset at 180, the upper 300
  // rows of first are drawn 180 lower, and rows 300 to 479 of second fill the space above them.
  if (FScrollLine > 0) T.DrawRect(74, FScrollOffset + 4, first, TRect{0, 0, 640, FScrollLine}, 0);
  if (FScrollLine < 480) T.DrawRect(74, 4, second, TRect{0, FScrollLine, 640, 480}, 0);
  ozmgame::DrawLargeText(T, 646, 434, std::to_string(FCountdown), 0x07FF, 24, 100);
  ozmgame::DrawLargeText(T, 646, 34, std::to_string(FLevel / 2) + "/9", 0x07FF, 24, 100);
  // Lives 6 to 10 form a second row under the first: lives 1 and 6 both come out at X 90.
  for (int32_t n = 1; n <= FLives; ++n)
    T.DrawRect(n <= 5 ? 16 * n + 74 : 16 * n - 6, n <= 5 ? 14 : 36, FManPic, TRect{138, 98, 155, 120}, 1);
  if (TimePassed(FWingTime, kEagleWing)) {
    FWingFrame = FWingFrame % 8 + 1;
    if (FTransitioning) {
      const int32_t d = EagleMoved(wb_NowTime - FWingTime, FScrollSpeed);
      FScrollLine -= d;
      FScrollOffset += d;
      if (FScrollLine <= 0) FScrollLine = FLevel >= kLastLevel ? 0 : 480;
      if (FScrollOffset >= 480) {
        FScrollOffset = 0;
        FBackdropPair = FLevel >= 17 ? false : !FBackdropPair;
      }
    }
    FWingTime = wb_NowTime;
  }
  PaintEagles(T);
  if (FLost) ozmgame::DrawLargeText(T, 294, 224, "飞出山谷，指日可待", 0x07FF, 24, 400);
  else PaintFigure(T);
  if (FWon) ozmgame::DrawLargeText(T, 350, 224, "恭喜过关", 0x07FF, 24, 400);
  ozmgame::DrawFramePictures(T, FUDFrame, FLRFrame);
}

void TBigEagle::Tick(int32_t, int32_t) { Run(); }

void TBigEagle::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void TBigEagle::MouseDown(int32_t Button, int32_t, int32_t, int32_t) {
  if (Button != 0 || FJumping || FFalling || FFigureState == 0 || FFigureState == 4 || FTransitioning) return;
  FJumpTime = wb_NowTime;
  FJumping = true;
}
