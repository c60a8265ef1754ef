// The fire-toad game: the maze's fixed layout, the figure's walk and poses, the bats'
// random courses, and the outcome with its closing pause, all in one frame's drawing.
#include "features/minigames/SC_FireToadHandle.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/SkillGameKit.h"
#include "features/minigames/ToadMaze.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"

namespace {

constexpr uint16_t kToadTextColour = 0xFFE0;

// The walking and crouching sheets: four 45-pixel columns, a 45-pixel row by direction.
TRect ToadFigurePart(int32_t Column, uint8_t Direction) {
  const int32_t row = Direction == TSC_FireToadHandle::kLeft   ? 1
                      : Direction == TSC_FireToadHandle::kDown  ? 2
                      : Direction == TSC_FireToadHandle::kRight ? 3
                                                                : 0;
  return TRect{Column * 45, row * 45, Column * 45 + 45, row * 45 + 45};
}

}  // namespace

bool TSC_FireToadHandle::Burns(int C, int R) { return toadmaze::Burns(C, R); }

// Columns and rows count from 1. Each burning cell is shrunk by one pixel on every side, so a foot
// on the line between two cells is not burnt.
bool TSC_FireToadHandle::InFire(int32_t X, int32_t Y) {
  for (int r = 1; r <= kRows; ++r)
    for (int c = 1; c <= kColumns; ++c) {
      if (!Burns(c, r)) continue;
      const TRect cell = CellRect(c, r);
      if (TRect{cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1}.Contains(X, Y)) return true;
    }
  return false;
}

TSC_FireToadHandle::TSC_FireToadHandle() {
  Randomize();
  static const char* const kBackgrounds[3] = {"BG01", "BG02", "BG03"};
  for (size_t i = 0; i < FBackgrounds.size(); ++i)
    skillgame::LoadJpeg("pic\\ToadBG.mrg", kBackgrounds[i], 640, 480, FBackgrounds[i]);
  Twb_MrgFile pics("pic\\ToadPic.mrg");
  for (size_t i = 0; i < FToadPics.size(); ++i)
    skillgame::LoadSpriteIfPresent(pics, "Toad0" + std::to_string(i), FToadPics[i]);
  skillgame::LoadSpriteIfPresent(pics, "ManWalk", FWalkPic);
  skillgame::LoadSpriteIfPresent(pics, "ManSquat", FSquatPic);
  skillgame::LoadSpriteIfPresent(pics, "Fall", FFallPic);
  skillgame::LoadSpriteIfPresent(pics, "bat", FBatPic);
  for (size_t i = 0; i < FBats.size(); ++i) {
    TToadBat& b = FBats[i];
    // X can start as far out as 1019 and Y at 579; the first MoveBat brings the bat back to at
    // most 720 and 450 before it is drawn.
    b.X = 300 + Random(720);
    b.Y = 100 + Random(480);
    // The bats set out on courses 1 and 2, right and down, until their course clocks bring a
    // random one.
    b.Course = static_cast<int32_t>(i) + 1;
    b.Hit = TRect{b.X + 8, b.Y + 4, b.X + 45, b.Y + 17};
  }
  FStartTick = GetTickCount();
}

TSC_FireToadHandle::~TSC_FireToadHandle() { Twb_Cursor::ApplyScreenCursor(0); }

void TSC_FireToadHandle::MouseDown(int32_t, int32_t, int32_t, int32_t) { FPose = kCrouching; }

void TSC_FireToadHandle::MouseUp(int32_t, int32_t, int32_t, int32_t) { FPose = kWalking; }

// An arrow only sets the direction; DrawFigure then keeps the figure walking without further keys
// until a crouch or the outcome. Space returns early, so crouching alone does not start the walk.
void TSC_FireToadHandle::KeyDown(uint16_t& Key, int32_t) {
  if (FPlayState == kOver) return;
  switch (Key) {
    case VK_SPACE: FPose = kCrouching; return;
    case VK_LEFT: FDirection = kLeft; break;
    case VK_UP: FDirection = kUp; break;
    case VK_RIGHT: FDirection = kRight; break;
    case VK_DOWN: FDirection = kDown; break;
    default: return;
  }
  FPlayState = kMoving;
}

void TSC_FireToadHandle::KeyUp(uint16_t Key, int32_t) {
  if (FPlayState != kOver && Key == VK_SPACE) FPose = kWalking;
}

void TSC_FireToadHandle::Lose() {
  // The first outcome stands. Draw calls this on every frame past the time limit, and a win must
  // not turn into a loss.
  if (FPlayState == kOver) return;
  FPlayState = kOver;
  FWon = false;
}

// Flies 4 pixels a frame along each axis of its course and draws a new course about every half
// second. The hit box is set after the limits so that it matches the drawn place: from X 718,
// course 1 gives 722, held at 720, and a box from 728 to 765.
void TSC_FireToadHandle::MoveBat(TToadBat& B) {
  static constexpr int32_t kStep[8][2] = {{-4, -4}, {4, 0}, {0, 4}, {-4, 0}, {0, -4}, {4, 4}, {-4, 4}, {4, -4}};
  B.CourseClock.Start();
  if (B.CourseClock.IsElapsed(500)) B.Course = Random(8);
  B.X += kStep[B.Course & 7][0];
  B.Y += kStep[B.Course & 7][1];
  if (B.X >= 720) B.X = 720;
  if (B.X <= 80) B.X = 80;
  if (B.Y >= 450) B.Y = 450;
  if (B.Y <= 30) B.Y = 30;
  B.Hit = TRect{B.X + 8, B.Y + 4, B.X + 45, B.Y + 17};
}

// Draws at the old position and then steps 2 pixels, so the fire, goal and bat tests in Draw see
// the new one. Only the walking pose moves; a crouch halts the figure but keeps its direction.
// While not moving, the walking figure marks time facing up.
void TSC_FireToadHandle::DrawFigure() {
  if (FPose == kWalking) {
    FWalkClock.Start();
    if (FWalkClock.IsElapsed(200)) FWalkFrame = (FWalkFrame + 1) % 4;
    const bool moving = FPlayState == kMoving;
    skillgame::DrawPart(FWalkPic, FFigureX, FFigureY, ToadFigurePart(FWalkFrame, moving ? FDirection : kUp), true);
    if (moving) {
      if (FDirection == kUp) FFigureY -= 2;
      else if (FDirection == kLeft) FFigureX -= 2;
      else if (FDirection == kDown) FFigureY += 2;
      else FFigureX += 2;
    }
  } else if (FPose == kCrouching) {
    skillgame::DrawPart(FSquatPic, FFigureX, FFigureY, ToadFigurePart(0, FDirection), true);
  } else if (!FFallClock.IsElapsed(2'000)) {
    skillgame::DrawWhole(FFallPic, FFigureX + 5, FFigureY + 5, true);
  }
}

void TSC_FireToadHandle::Draw() {
  FBackgroundClock.Start();
  if (FBackgroundClock.IsElapsed(300)) FBackground = FBackground % 3 + 1;
  skillgame::DrawWhole(FBackgrounds[static_cast<size_t>(FBackground - 1)], 80, 10, false);
  FToadClock.Start();
  if (FToadClock.IsElapsed(200)) FToadFrame = FToadFrame % 4 + 1;
  DrawFigure();
  skillgame::DrawWhole(FToadPics[static_cast<size_t>(FToadFrame - 1)], kGoal.Left, kGoal.Top, true);
  const TPoint foot = Foot();
  const TRect body = Body();
  // Counts frames spent in fire and is not reset on leaving it: three in the whole game lose, even
  // in separate places. Crouching gives no shelter here, though it does from the bats.
  if (InFire(foot.X, foot.Y)) ++FFireCount;
  for (TToadBat& b : FBats) {
    MoveBat(b);
    b.FrameClock.Start();
    if (b.FrameClock.IsElapsed(80)) b.Frame = (b.Frame + 1) % 4;
  }
  for (int i = 1; i >= 0; --i) {
    const TToadBat& b = FBats[static_cast<size_t>(i)];
    skillgame::DrawPart(FBatPic, b.X, b.Y, TRect{b.Frame * 60, 0, b.Frame * 60 + 60, 35}, true);
  }
  // Tested before bats, fire and time, so reaching the toad in the same frame as a hit still wins;
  // the checks below leave a win alone.
  if (FPlayState != kOver && kGoal.Contains(foot.X, foot.Y)) {
    FPlayState = kOver;
    FWon = true;
  }
  for (const TToadBat& b : FBats)
    if (FPose != kCrouching && !IntersectRect(b.Hit, body).IsEmpty() && (FPlayState != kOver || !FWon)) {
      Lose();
      FPose = kFallen;
      FFallClock.Start();
    }
  if (FFireCount >= 3 && (FPlayState != kOver || !FWon)) {
    Lose();
    FPose = kFallen;
    FFallClock.Start();
  }
  skillgame::DrawLargeText(130, 8, "以方向键控制主角寻找火蟾蜍", 30, 350, kToadTextColour);
  skillgame::DrawLargeText(130, 37, "按空白键躲避蝙蝠的攻击", 30, 300, kToadTextColour);
  const uint32_t elapsed = (GetTickCount() - FStartTick) / 1'000;
  // Running out of time loses without a fall. Asking the limit first keeps the unsigned
  // subtraction below from wrapping, and the counter freezes once there is an outcome.
  if (elapsed >= kTimeLimitS) Lose();
  if (FPlayState != kOver) FRemaining = static_cast<int32_t>(kTimeLimitS - elapsed);
  skillgame::DrawLargeText(550, 8, "剩余时间:", 30, 200, kToadTextColour);
  skillgame::DrawLargeText(680, 8, std::to_string(FRemaining), 30, 200, kToadTextColour);
  if (FPlayState != kOver) return;
  skillgame::DrawLargeText(300, 250, FWon ? "闯 关 成 功" : "闯 关 失 败", 30, 300, kToadTextColour);
  // Stamped on the first frame after the outcome only; a new stamp each frame would keep the
  // closing pause from ever running out.
  if (!FOverStamped) {
    FOverStamped = true;
    FOverTime = wb_NowTime;
  }
  if (wb_NowTime - FOverTime <= kClosingPause) return;
  // The result is stored before the game is ended, and only a loss brings the notice.
  wb_SmallGameResult = FWon ? 1 : 0;
  if (!FWon) AddNotice("被火烧伤...路人救至破庙...", 0);
  if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}
