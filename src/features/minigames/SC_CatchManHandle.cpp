// The catching game: release, fall, catch and walk-off of the figures, the catcher's
// walk to its target, the counters and the closing text, all in one frame's drawing.
#include "features/minigames/SC_CatchManHandle.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/MrgFile.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Random.h"
#include "scene/B_WeatherManager.h"
#include "scene/SceneCtrl.h"
#include "world/OwnRequests.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/SessionContext.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kCatchTextColour = 0xFFE0;
constexpr int32_t kCatchGround = 450;

struct TCatchVariant {
  const char* Archive;
  const char* Pictures[6];  // falling 0..3, caught, on the ground
  uint8_t AllowedLosses;
};

const TCatchVariant& CatchVariant(uint8_t v) {
  // Sets that name one picture four times look still in the air, although the falling frame runs 0
  // to 3 for them too. A variant out of range gets set 0, as in the constructor.
  static const TCatchVariant kVariants[5] = {
      {"pic\\CatchMp.mrg", {"00", "01", "02", "03", "Safe", "Dead"}, 3},
      {"pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}, 1},
      {"pic\\ItemNpc1.mrg", {"sdown", "sdown", "sdown", "sdown", "sbubble", "sbroken1"}, 3},
      {"pic\\KongFu9.mrg", {"951", "951", "951", "951", "952", "953"}, 3},
      {"pic\\ItemNpc2.mrg", {"sdown2", "sdown2", "sdown2", "sdown2", "sbubble", "kbroken1"}, 3},
  };
  return kVariants[v < 5 ? v : 0];
}

// These variants close with the number caught instead of success or failure, and Draw sends that
// number when the game ends.
bool CatchReportsCount(uint8_t v) { return v == 1 || v == 4; }

}  // namespace

TSC_CatchManHandle::TSC_CatchManHandle(uint8_t Variant) : FVariant(Variant < 5 ? Variant : 0) {
  const TCatchVariant& v = CatchVariant(FVariant);
  FAllowedLosses = v.AllowedLosses;
  Randomize();
  skillgame::LoadJpeg("pic\\CatchMan.mrg", "CatchMan", 640, 480, FBackground);
  Twb_MrgFile catcher("pic\\CatchMp.mrg");
  for (size_t i = 0; i < FCatcherPics.size(); ++i) {
    char name[4] = {'0', static_cast<char>('0' + (i + 1) / 10), static_cast<char>('0' + (i + 1) % 10), 0};
    skillgame::LoadSpriteIfPresent(catcher, name, FCatcherPics[i]);
  }
  Twb_MrgFile figures(v.Archive);
  for (size_t i = 0; i < FFigurePics.size(); ++i) skillgame::LoadSpriteIfPresent(figures, v.Pictures[i], FFigurePics[i]);
  FCatcherW = FCatcherPics[0].Width, FCatcherH = FCatcherPics[0].Height;
  FFigureW = FFigurePics[0].Width, FFigureH = FFigurePics[0].Height;
  FTargetX = FCatcherW + 300;
  if (FVariant == 1) StartWeather().SetWeather(1, 2);
}

// Draw calls this every two seconds while the losses allow it. Once all thirty are out it waits
// for the last figure to settle, moving the finish time on at each call, so the closing pause
// counts from the call that finds it on the ground or gone.
void TSC_CatchManHandle::Spawn() {
  if (FReleased >= kFigures) {
    if (!FFinished) {
      FFinishTime = wb_NowTime;
      const uint8_t last = FFigures[kFigures - 1].State;
      if (last == TCatchFigure::kGround || last == TCatchFigure::kGone) FFinished = true;
    }
    return;
  }
  TCatchFigure& f = FFigures[static_cast<size_t>(FReleased++)];
  f = TCatchFigure{};
  f.Lane = static_cast<uint8_t>(1 + Random(5));
  f.Speed = static_cast<uint8_t>(1 + Random(3));
  f.X = SessionValue(&TWorldState::wb_GMFlag) ? 500 : f.Lane * 100;
  f.Y = 30;
}

bool TSC_CatchManHandle::InCatchBox(const TCatchFigure& F) const {
  const int32_t x = F.X, y = F.Y + FFigureH;
  // Moving both sides left by half a figure's width tests the figure's middle by its left edge.
  // With a catcher 60 wide at X 300 and a figure 40 wide, F.X must be 280 to 339. Below, only the
  // upper two thirds of the catcher's height count.
  const int32_t left = FCatcherX - FFigureW / 2, right = FCatcherX + FCatcherW - FFigureW / 2;
  const int32_t top = FCatcherY, bottom = FCatcherY + (2 * FCatcherH) / 3;
  return x >= left && x < right && y >= top && y < bottom;
}

void TSC_CatchManHandle::ClampTarget() {
  // Keeps the target where the catcher's centre can reach it: a width of 60 gives 110 to 690. The
  // max keeps the upper bound from dropping under the lower one, which std::clamp does not allow.
  FTargetX = std::clamp(FTargetX, kLeft + FCatcherW / 2, std::max(kLeft + FCatcherW / 2, kRight - FCatcherW / 2));
}

void TSC_CatchManHandle::MouseDown(int32_t, int32_t, int32_t X, int32_t Y) {
  if (X < kLeft || X > kRight - 1 || Y < 350 || Y > 479) return;
  FTargetX = X;
  ClampTarget();
}

void TSC_CatchManHandle::KeyDown(uint16_t& Key, int32_t) {
  if (Key == VK_RIGHT) FTargetX += 50;
  else if (Key == VK_LEFT) FTargetX -= 50;
  ClampTarget();
}

std::string TSC_CatchManHandle::LossText() const {
  return std::string(FVariant == 0 ? "已死 " : "漏接 ") + std::to_string(FLost) + " " + "个";
}

std::string TSC_CatchManHandle::FinalText() const {
  if (CatchReportsCount(FVariant)) return "共接到" + std::to_string(FCaught) + "个";
  return FCaught < kToWin ? "闯关失败" : "闯关成功";
}

// Draws at the present position and then moves. The ground is tested before the catch, so a figure
// that has landed can no longer be caught.
void TSC_CatchManHandle::StepFigure(TCatchFigure& F) {
  skillgame::DrawWhole(FFigurePics[static_cast<size_t>(std::clamp(F.Frame, 0, 5))], F.X, F.Y, true);
  if (F.State == TCatchFigure::kFalling) F.Y += 2 * F.Speed;
  F.FrameClock.Start();
  if (F.FrameClock.IsElapsed(100)) {
    if (F.State == TCatchFigure::kFalling) F.Frame = (F.Frame + 1) % 4;
    else F.Frame = F.State == TCatchFigure::kCaught ? 4 : 5;
  }
  if (F.Y > kCatchGround && (F.State == TCatchFigure::kFalling || F.State == TCatchFigure::kCaught)) {
    // Only a falling figure is a loss; a caught one that sinks to the ground on its way out is
    // not. The count stops at 4.
    if (F.State == TCatchFigure::kFalling && FLost <= 3) ++FLost;
    F.Y = kCatchGround + 1;
    F.State = TCatchFigure::kGround;
    F.Frame = 5;
  }
  if (F.State == TCatchFigure::kGround) {
    F.GroundClock.Start();
    if (F.GroundClock.IsElapsed(2'000)) F.State = TCatchFigure::kGone;
    return;
  }
  if (F.State == TCatchFigure::kFalling && InCatchBox(F)) {
    F.State = TCatchFigure::kCaught;
    F.Frame = 4;
    FCatcherState = kCatching;
    FCatcherFrame = 0;
    ++FCaught;
    // Variant 1 also ends when the role can carry no more: with FLoad 95 and a maximum of 100, the
    // fifth catch finishes the game.
    if (FVariant == 1 && GameContext().Role() && GameContext().Role()->FLoad + FCaught >= GameContext().Role()->GetMaxLoad()) {
      FFinishTime = wb_NowTime;
      FFinished = true;
    }
  }
  if (F.State == TCatchFigure::kCaught) {
    // A caught figure drifts 3 pixels a frame sideways while sinking 1. From X 300 it goes left
    // and is gone after 101 frames, at -3, unless it meets the ground first.
    F.X += F.X <= 300 ? -3 : 3;
    F.Y += 1;
    if (F.X < 0 || F.X > 800) F.State = TCatchFigure::kGone;
  }
}

void TSC_CatchManHandle::StepCatcher() {
  FStepClock.Start();
  if (FStepClock.IsElapsed(10) && FCatcherState != kCatching) {
    const int32_t centre = FCatcherX + FCatcherW / 2;
    // The stop zone is 19 pixels wide, 9 to either side, and a step is 16, so the catcher cannot
    // jump over its target and swing to and fro: 25 away becomes 9 and it stands.
    if (std::abs(FTargetX - centre) <= 9) {
      FCatcherState = kStanding;
      FCatcherY = 320;
    } else if (centre < FTargetX) {
      FCatcherState = kMovingRight;
      FCatcherX += 16;
      FCatcherY = 330;
    } else {
      FCatcherState = kMovingLeft;
      FCatcherX -= 16;
      FCatcherY = 330;
    }
  }
  if (FCatcherX < kLeft) FCatcherX = kLeft;
  if (FCatcherX + FCatcherW > kRight) FCatcherX = kRight - FCatcherW;
  FFrameClock.Start();
  if (FFrameClock.IsElapsed(100)) {
    ++FCatcherFrame;
    if (FCatcherFrame > (FCatcherState == kStanding ? 1 : 3)) FCatcherFrame = 0;
  }
}

void TSC_CatchManHandle::Draw() {
  // Releases stop at the loss limit, but figures already in the air go on falling through the
  // closing pause.
  if (FLost < FAllowedLosses) {
    FReleaseClock.Start();
    if (FReleaseClock.IsElapsed(2'000)) Spawn();
  }
  if (FLost >= FAllowedLosses && !FFinished) {
    FFinishTime = wb_NowTime;
    FFinished = true;
  }
  skillgame::DrawWhole(FBackground, 80, 10, false);
  // Pictures 0 and 1 are standing, 2 to 5 walking right, 6 to 9 walking left and 10 the catch. The
  // catch pose holds for 100 ms, during which StepCatcher does not walk.
  int32_t picture = FCatcherFrame;
  if (FCatcherState == kMovingLeft) picture = 6 + FCatcherFrame;
  else if (FCatcherState == kMovingRight) picture = 2 + FCatcherFrame;
  else if (FCatcherState == kCatching) {
    FCatcherFrame = 0;
    picture = 10;
    FCatchClock.Start();
    if (FCatchClock.IsElapsed(100)) FCatcherState = kStanding;
  }
  skillgame::DrawWhole(FCatcherPics[static_cast<size_t>(std::clamp(picture, 0, 10))], FCatcherX, FCatcherY, true);
  for (int i = 0; i < FReleased; ++i)
    if (FFigures[static_cast<size_t>(i)].State != TCatchFigure::kGone) StepFigure(FFigures[static_cast<size_t>(i)]);
  StepCatcher();
  skillgame::DrawLargeText(644, 130, LossText(), 30, 200, kCatchTextColour);
  if (FFinished) {
    skillgame::DrawLargeText(300, 200, FinalText(), 30, 200, kCatchTextColour);
    if (wb_NowTime - FFinishTime > kFinishPause) {
      // Result and score are taken from FCaught before the game ends, since the members are gone
      // afterwards.
      wb_SmallGameResult = FCaught >= kToWin ? 1 : 0;
      if (CatchReportsCount(FVariant)) SendOwnCatchManScore(FCaught);
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
      return;  // the end frees the game
    }
  }
  if (wb_Weather) wb_Weather->Draw();
}
