/*
 * Runs a timed grab-and-drop game in which the mouse handlers only record points and change the
 * cursor, and Run acts on the points. Run moves the active birds, keeps a held one at the mouse
 * and counts those dropped in the lit basket. Paint draws, but it also advances the wing frame and
 * the countdown and decides when the game is over. It then clears FRunning and stamps FEndTime,
 * which Run waits for before ending the game, so both must keep being called.
 */
#include "features/minigames/Bird.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"

namespace {

constexpr uint32_t kBirdWing = 50, kBirdSecond = 1'000, kBirdBlink = 350, kBirdEnd = 3'000;
constexpr int32_t kBirdCell = 60, kBirdRow = 58, kBirdBasketRow = 116;
// The screen cursors of the hand: open, grasping, holding a bird.
constexpr int32_t kBirdOpenHand = 16, kBirdGrasp = 17, kBirdHolding = 18;



// Whether a leg's coordinate has reached its target in the direction it moves; an
// axis that does not move never ends the leg.
bool BirdReached(int32_t V, int32_t Target, int32_t D) { return (D > 0 && V >= Target) || (D < 0 && V <= Target); }

}  // namespace

int32_t TBird::BirdsOf(int32_t Kind) { return kKinds[Kind >= 1 && Kind <= 5 ? Kind : 5].Birds; }

TRect TBird::GrabBox(int32_t WingFrame) {
  if (WingFrame <= 2) return TRect{14, 2, 43, 54};
  if (WingFrame <= 4) return TRect{14, 17, 44, 62};
  if (WingFrame <= 6) return TRect{14, 23, 42, 61};
  return TRect{15, 19, 43, 50};
}

TRect TBird::BasketBox(int32_t Basket) {
  switch (Basket) {
    case 1: return TRect{35, 35, 145, 151};
    case 2: return TRect{490, 35, 600, 151};
    case 3: return TRect{35, 345, 145, 461};
    default: return TRect{490, 345, 600, 461};
  }
}

TBird::TBird(int32_t Kind, uint32_t Game, const uint32_t* Seed) : FGame(Game), FRandom(Seed ? *Seed : wb_NowTime) {
  if (Kind < 1 || Kind > 5) Kind = 5;
  skillgame::LoadJpeg("pic\\OzmGB.mrg", "GrabBird", 640, 480, FBackground);
  FBackground.SetKeyFlags(1);
  FNumber.X = 364;
  FNumber.Y = 24;
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Bird01", FBirdPic);
  skillgame::LoadSprite(archive, "Bird02", FBasketPic);
  const TKind& k = kKinds[Kind];
  FSpeed = k.Speed;
  FBeep = k.Beep;
  const int32_t n = k.Birds, c = n / 3;
  FBirds.resize(static_cast<size_t>(n));
  // For 9 birds c is 3: numbers 0 to 3 start above the field, 4 to 6 to its right, 7 and 8 to its
  // left. The first wave, numbers 0 to 2, thus comes from above.
  for (int32_t i = 0; i < n; ++i) {
    TBirdRecord& b = FBirds[static_cast<size_t>(i)];
    if (i <= c) {
      EnterAbove(b);
    } else if (i <= 2 * c) {
      do b.X = Random(800);
      while (b.X <= 640);
      b.Y = Random(480);
    } else {
      b.X = Random(100) - 200;
      b.Y = Random(480);
    }
    NewLeg(b);
  }
  FActive = c;
  FBasket = 1 + Random(4);
  FBirdsLeft = n;
  // The result is set to a full catch in advance: a win leaves it as it is, and Paint sets it to 0
  // on a loss.
  wb_SmallGameResult = n;
  FWingTime = FSecondTime = FBlinkTime = wb_NowTime;
}

void TBird::EnterAbove(TBirdRecord& B) {
  B.X = Random(640);
  B.Y = Random(50) - 150;
}

// DX and DY give the leg only its signs, since Run moves both axes by the same distance. The leg
// ends when the first axis arrives: from (300, 200) towards (500, 250) the bird turns at (350,
// 250).
void TBird::NewLeg(TBirdRecord& B) {
  B.TargetX = Random(1000) - 200;
  B.TargetY = Random(700) - 150;
  B.DX = B.TargetX - B.X;
  B.DY = B.TargetY - B.Y;
  B.StartX = B.X;
  B.StartY = B.Y;
  B.StartTime = wb_NowTime;
  B.Direction = B.DX > 0 ? 1 : B.DX < 0 ? 2 : 3;
}

bool TBird::HitBird(int32_t X, int32_t Y) {
  const TRect box = GrabBox(FWingFrame);
  // The grab box is relative to the bird's cell and follows the wing frame that Paint last set.
  if (!TRect{X + box.Left, Y + box.Top, X + box.Right, Y + box.Bottom}.Contains(FPressX, FPressY)) return false;
  FGrabbed = true;
  Twb_Cursor::ApplyScreenCursor(kBirdHolding);
  PlaySoundEffect("sg07", true);
  return true;
}

bool TBird::DropInBasket() {
  if (!BasketBox(FBasket).Contains(FReleaseX, FReleaseY)) return false;
  --FBirdsLeft;
  int32_t next = 0;
  // Draws 0 to 4 and rejects 0 and the basket just used, so the lit basket changes after each
  // catch.
  do next = Random(5);
  while (next < 1 || next == FBasket);
  FBasket = next;
  PlaySoundEffect("sg02", true);
  return true;
}

void TBird::Run(int32_t MouseX, int32_t MouseY) {
  const int32_t n = static_cast<int32_t>(FBirds.size());
  if (FBirdsLeft == 0 || FCountdown <= 0) {
    // FRunning is cleared by Paint, so the end delay starts only once the outcome has been settled
    // there.
    if (!FRunning && !FEnded && TimePassed(FEndTime, kBirdEnd)) {
      FEnded = true;
      if (FGame == 64) ozmgame::SendContestResult(wb_SmallGameResult == 15);
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
      return;
    }
  }
  if (FBirdsLeft > 0 && FCountdown >= 0 && FCountdown <= 60) {
    const int32_t caught = n - FBirdsLeft;
    // With 9 birds the active count goes 3, 6, 9, each time when all active birds are caught.
    // After the doubling caught no longer equals FActive, so the next line cannot skip a wave.
    if (caught == FActive && FActive < 2 * (n / 3)) FActive *= 2;
    if (caught == FActive && FActive != n) FActive = n;
    // The point (0, 0) stands for no event, which is why the points are cleared at the end of each
    // Run.
    const bool pressed = FPressX != 0 || FPressY != 0, released = FReleaseX != 0 || FReleaseY != 0;
    for (int32_t i = 0; i < FActive && i < n; ++i) {
      TBirdRecord& b = FBirds[static_cast<size_t>(i)];
      if (b.Caught) continue;
      // The press is handled before the release, so a click whose two halves arrive between two
      // Runs still grabs and drops. FGrabbed limits a press to one bird.
      if (pressed && !b.Held && !FGrabbed) b.Held = HitBird(b.X, b.Y);
      if (released && b.Held) {
        if (DropInBasket()) {
          b.Caught = true;
          b.Held = false;
          continue;
        }
        b.Held = false;
        // StartX and StartY were kept at the hand, so with a fresh StartTime the bird resumes its
        // old leg from where it was let go.
        b.StartTime = wb_NowTime;
      }
      if (b.Held) {
        b.X = b.StartX = MouseX - 23;
        b.Y = b.StartY = MouseY - 23;
        b.StartTime = wb_NowTime;
        continue;
      }
      // At speed 10 this is 200 pixels per second on each axis, counted from the start of the leg,
      // so rounding does not add up.
      const int32_t d = static_cast<int32_t>(static_cast<double>(wb_NowTime - b.StartTime) * FSpeed * 0.02);
      if (b.DX != 0) b.X = b.StartX + (b.DX > 0 ? d : -d);
      if (b.DY != 0) b.Y = b.StartY + (b.DY > 0 ? d : -d);
      // BirdReached is false for an axis that does not move, so a leg with no movement at all
      // needs its own test or it would never end.
      if (BirdReached(b.X, b.TargetX, b.DX) || BirdReached(b.Y, b.TargetY, b.DY) || (b.DX == 0 && b.DY == 0)) {
        if (b.X < -60 || b.X > 640 || b.Y < -60 || b.Y > 530) EnterAbove(b);
        NewLeg(b);
      }
    }
  }
  FPressX = FPressY = FReleaseX = FReleaseY = 0;
  FGrabbed = false;
}

void TBird::Paint(Twb_PlainPic& T) {
  T.DrawRect(74, 4, FBackground, TRect{0, 0, 640, 480}, 0);
  if (FCountdown <= 60) FNumber.DrawOn(T, FCountdown);
  if (TimePassed(FBlinkTime, kBirdBlink)) {
    FBlinkFrame = FBlinkFrame == 1 ? 2 : 1;
    FBlinkTime = wb_NowTime;
  }
  static constexpr TPoint kBasketAt[4] = {{109, 39}, {574, 39}, {109, 349}, {574, 349}};
  for (int32_t i = 1; i <= 4; ++i) {
    const int32_t left = i == FBasket && FBlinkFrame == 2 ? 110 : 0;
    T.DrawRect(kBasketAt[i - 1].X, kBasketAt[i - 1].Y, FBasketPic,
               TRect{left, kBirdBasketRow * (i - 1), left + 110, kBirdBasketRow * i}, 1);
  }
  // The countdown starts at 63, so its first three seconds show only the target; Run leaves the
  // birds alone until it reaches 60.
  if (FCountdown > 60) {
    ozmgame::DrawLargeText(T, 299, 204, "目标 " + std::to_string(FBirdsLeft) + " 只，预备...", 0x07FF, 24, 400);
    if (TimePassed(FSecondTime, kBirdSecond)) {
      --FCountdown;
      FSecondTime = wb_NowTime;
    }
    return;
  }
  if (FCountdown < 0 && FBirdsLeft > 0) ozmgame::DrawLargeText(T, 365, 378, "Loser!", 0xFFE0, 24, 200);
  ozmgame::DrawLargeText(T, 350, 418, "剩 " + std::to_string(FBirdsLeft) + " 只", 0xFFE0, 24, 200);
  if (FCountdown > 0 && FBirdsLeft == 0) ozmgame::DrawLargeText(T, 358, 378, "Winner!", 0xFFE0, 24, 200);
  if (FCountdown <= 0 && FBirdsLeft > 0 && FRunning) {
    FRunning = false;
    PlaySoundEffect("sg01", true);
    wb_SmallGameResult = 0;
    FEndTime = wb_NowTime;
  } else if (FCountdown >= 0 && FBirdsLeft == 0 && FRunning) {
    FRunning = false;
    PlaySoundEffect("sg17", true);
    FEndTime = wb_NowTime;
  }
  // At 0 the drawing goes on, so the countdown still reaches -1. There, or with no bird left, this
  // return stops it.
  if (FBirdsLeft == 0 || FCountdown < 0) return;
  if (TimePassed(FWingTime, kBirdWing)) {
    FWingFrame = FWingFrame % 8 + 1;
    FWingTime = wb_NowTime;
  }
  for (int32_t i = 0; i < FActive && i < static_cast<int32_t>(FBirds.size()); ++i) {
    const TBirdRecord& b = FBirds[static_cast<size_t>(i)];
    if (b.Caught || b.Held) continue;  // the holding cursor shows a held bird
    const int32_t row = b.Direction == 1 ? 2 * kBirdRow : b.Direction == 2 ? kBirdRow : 0;
    ozmgame::DrawClipped(T, FBirdPic, b.X + 74, b.Y + 4,
                TRect{kBirdCell * (FWingFrame - 1), row, kBirdCell * FWingFrame, row + kBirdRow});
  }
  if (TimePassed(FSecondTime, kBirdSecond)) {
    --FCountdown;
    FSecondTime = wb_NowTime;
    if (FCountdown > 2 && FCountdown % FBeep == 0) PlaySoundEffect("sg12", true);
  }
  if (FCountdown == 60) PlaySoundEffect("sg12", true);
  ozmgame::DrawBorderStrips(T, FBackground);
}

void TBird::Tick(int32_t MouseX, int32_t MouseY) { Run(MouseX - 74, MouseY - 4); }

void TBird::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void TBird::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  FPressX = X - 74;
  FPressY = Y - 4;
  Twb_Cursor::ApplyScreenCursor(kBirdGrasp);
}

void TBird::MouseUp(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  FReleaseX = X - 74;
  FReleaseY = Y - 4;
  Twb_Cursor::ApplyScreenCursor(kBirdOpenHand);
}
