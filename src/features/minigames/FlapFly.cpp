/*
 * Runs a timed game in which flies wander and the arrow keys kill those inside one of three zones.
 * Update changes the flies' headings by the clock, whereas Paint moves them, drops the dead ones,
 * shows the time left and sets the result, so their speed depends on how often it is painted.
 * KeyDown and KeyUp together allow one stab per key press, and the time of the last stab also
 * times the pose and the spark.
 */
#include "features/minigames/FlapFly.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/OzmGameKit.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"

namespace {

constexpr int32_t kFlyOriginX = 74, kFlyOriginY = 4;
constexpr uint32_t kFlyTurn = 1'200, kFlyStabGap = 500, kFlyLimitSeconds = 50, kFlyWonShow = 5;
constexpr uint16_t kFlyYellow = 0xFFE0, kFlyRed = 0xF800, kFlyWhite = 0xFFFF;
// The four frames of "FlyLR": two facing left, two facing right.
constexpr TRect kFlyFrames[4] = {{0, 0, 44, 45}, {45, 0, 90, 45}, {91, 0, 134, 45}, {135, 0, 180, 45}};
// Steps per axis of the eight headings (0 none, +1 grows, -1 shrinks; y grows down).
constexpr int kFlyDx[9] = {0, 0, 1, 1, 1, 0, -1, -1, -1};
constexpr int kFlyDy[9] = {0, 1, 1, 0, -1, -1, -1, 0, 1};

// Turns a fly three headings on, or 135 degrees, and stays within 1 to 8: 1 (down) becomes 4 (up
// and right), and 6 wraps to 1.
int32_t FlyTurned(int32_t D) { return (D + 2) % 8 + 1; }

}  // namespace

Tdg_FlapFly::Tdg_FlapFly(const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime) {
  skillgame::LoadJpeg("Pic\\OzmGB3.mrg", "FlyBG", 800, 600, FBackground);
  Twb_MrgFile archive("Pic\\OzmGame4.mrg");
  const std::pair<const char*, Twb_Mem8bit*> pictures[] = {{"FlyMan", &FMan},     {"FlyManL", &FManLeft},
                                                           {"FlyManU", &FManUp},  {"FlyManR", &FManRight},
                                                           {"FlyHit", &FSparkPic}, {"FlyShow", &FPanel},
                                                           {"FlyLR", &FFlyPic}};
  for (const auto& [key, picture] : pictures) skillgame::LoadSprite(archive, key, *picture);
  Reset();
}

// Starting places may lie outside the flying bounds, from -11 on both axes; MoveFly then pushes
// such flies in by 8 pixels per paint. Setting FLastStab to now also blocks stabs for the first
// half second.
void Tdg_FlapFly::Reset() {
  FStartTime = FLastStab = wb_NowTime;
  FPose = 0;
  FArmed = true;
  for (Tdg_Fly& f : FFlies) {
    f.Dead = false;
    f.X = static_cast<int32_t>(FRandom() % 600) - 11;
    f.Y = static_cast<int32_t>(FRandom() % 150) - 11;
    f.Direction = static_cast<int32_t>(FRandom() % 8) + 1;
    f.TurnTime = wb_NowTime;
  }
  FAlive = kFlies;
}

uint32_t Tdg_FlapFly::Elapsed(uint32_t Since) const { return wb_NowTime - Since; }

void Tdg_FlapFly::Tick(int32_t, int32_t) { Update(); }

void Tdg_FlapFly::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void Tdg_FlapFly::Update() {
  for (Tdg_Fly& f : FFlies) {
    if (!TimePassed(f.TurnTime, kFlyTurn)) continue;
    // Four equally likely outcomes: fly on, turn one heading either way with wrapping between 8
    // and 1, or hover until the next choice.
    switch (FRandom() % 4) {
      case 0: f.Hovering = false; break;
      case 1:
        f.Hovering = false;
        f.Direction = f.Direction == 8 ? 1 : f.Direction + 1;
        break;
      case 2:
        f.Hovering = false;
        f.Direction = f.Direction == 1 ? 8 : f.Direction - 1;
        break;
      default: f.Hovering = true; break;
    }
    f.TurnTime = wb_NowTime;
  }
}

// The push is applied to hovering flies too. It is 8 pixels against a step of at most 7, so a fly
// that steps over an edge ends up further in than it was before the step.
void Tdg_FlapFly::MoveFly(Tdg_Fly& F, bool Moving) {
  if (Moving) {
    if (kFlyDx[F.Direction]) F.X += kFlyDx[F.Direction] * static_cast<int32_t>(FRandom() % 8);
    if (kFlyDy[F.Direction]) F.Y += kFlyDy[F.Direction] * static_cast<int32_t>(FRandom() % 8);
  }
  // Each edge is tested by itself, so a fly in a corner is pushed on both axes and turned twice.
  if (F.X <= 10) F.X += 8, F.Direction = FlyTurned(F.Direction);
  if (F.Y <= 10) F.Y += 8, F.Direction = FlyTurned(F.Direction);
  if (F.X >= 600) F.X -= 8, F.Direction = FlyTurned(F.Direction);
  if (F.Y >= 150) F.Y -= 8, F.Direction = FlyTurned(F.Direction);
}

void Tdg_FlapFly::DrawFly(Twb_PlainPic& T, const Tdg_Fly& F, int Frame) {
  T.DrawRect(F.X + kFlyOriginX, F.Y + kFlyOriginY, FFlyPic, kFlyFrames[Frame], 1);
}

void Tdg_FlapFly::KeyDown(uint16_t& Key, int32_t /*Shift*/) {
  // This test comes before the key is looked at, so Escape is ignored as well during the gap after
  // a stab, while the stab key is held, and once the game is decided.
  if (FAlive <= 0 || Elapsed(FStartTime) / 1000 >= kFlyLimitSeconds || Elapsed(FLastStab) <= kFlyStabGap || !FArmed)
    return;
  if (Key == VK_ESCAPE) {
    // Leaving in the middle is a failure.
    wb_SmallGameResult = 0;
    if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    return;
  }
  const int pose = Key == VK_LEFT ? 1 : Key == VK_UP ? 2 : Key == VK_RIGHT ? 3 : 0;
  if (pose == 0) return;
  FPose = pose;
  // Key repeat sends more KeyDown calls while a key is held; disarming makes them do nothing until
  // KeyUp.
  FArmed = false;
  FLastStab = wb_NowTime;
  for (Tdg_Fly& f : FFlies) {
    // Only the fly's own point (X, Y) is tested, not its whole picture. Zones are indexed from 0
    // and poses from 1, hence the subtraction.
    if (f.Dead || !HitBy(FZones[static_cast<size_t>(pose - 1)], f)) continue;
    FSpark = pose;
    f.Dead = true;
    if (--FAlive == 0) FSuccessTime = wb_NowTime;
  }
}

void Tdg_FlapFly::KeyUp(uint16_t Key, int32_t /*Shift*/) {
  // Only releasing the key of the last stab arms again, so letting go of another arrow has no
  // effect.
  if ((Key == VK_LEFT && FPose == 1) || (Key == VK_UP && FPose == 2) || (Key == VK_RIGHT && FPose == 3)) FArmed = true;
}

void Tdg_FlapFly::Paint(Twb_PlainPic& T) {
  T.Draw(kFlyOriginX, kFlyOriginY, FBackground, 0);
  const bool stabbing = FPose != 0 && Elapsed(FLastStab) <= 200;
  const Twb_Mem8bit* man[4] = {&FMan, &FManLeft, &FManUp, &FManRight};
  T.Draw(179, 29, stabbing ? *man[FPose] : FMan, 1);
  if (FSpark != 0) {
    static constexpr TPoint kAt[3] = {{164, 59}, {339, 19}, {564, 64}};
    // The spark is timed from the stab, with one frame up to 100 ms and the second until 200 ms.
    // The 500 ms stab gap lets it run out before another stab can restart the time.
    const uint32_t since = Elapsed(FLastStab);
    const TPoint at = kAt[FSpark - 1];
    if (since <= 100) T.DrawRect(at.X, at.Y, FSparkPic, TRect{0, 0, 37, 36}, 1);
    else if (since < 200) T.DrawRect(at.X, at.Y, FSparkPic, TRect{38, 0, 76, 36}, 1);
    else FSpark = 0;
  }
  for (Tdg_Fly& f : FFlies) {
    if (f.Dead) {
      // A dead fly drops with its first frame, turned the other way.
      f.Y += 3;
      if (f.Y <= 699) DrawFly(T, f, f.Direction <= 4 ? 0 : 2);
      continue;
    }
    MoveFly(f, !f.Hovering);
    if (f.Hovering) {
      DrawFly(T, f, f.Direction <= 4 ? 2 : 0);
      continue;
    }
    const uint32_t beat = Elapsed(f.FlapTime);
    if (beat <= 50) DrawFly(T, f, (f.Direction <= 4 ? 2 : 0));
    else if (beat < 100) DrawFly(T, f, (f.Direction <= 4 ? 3 : 1));
    else f.FlapTime = wb_NowTime;
  }
  // Drawn after the flies, so that dead ones drop behind the panel.
  T.Draw(74, 379, FPanel, 1);
  ozmgame::DrawLargeText(T, 149, 404, "* " + std::to_string(kFlies - FAlive), kFlyYellow, 16, 640);
  if (wb_Chinese)
    wb_Chinese->DrawTextToPic(494, 434, 1, T, "游戏说明：用←键、↑键、→键将头上乱飞的苍蝇全部刺死。。", 16, 220, 0, kFlyYellow, 0);
  // Signed, because the value must go below zero after the limit: at 53 seconds it is -3, and the
  // failure text shows from 0 down to -4 before the game ends at -5.
  const int64_t left = static_cast<int64_t>(kFlyLimitSeconds) - Elapsed(FStartTime) / 1000;
  if (FAlive > 0) {
    if (left > 0) {
      ozmgame::DrawLargeText(T, 79, 444, "剩余时间 : " + std::to_string(left), kFlyYellow, 16, 640);
    } else if (left > -5) {
      ozmgame::DrawLargeText(T, 79, 444, "时间到，苍蝇功修练失败!", kFlyRed, 16, 640);
      wb_SmallGameResult = 0;
    } else if (wb_SceneCtrl) {
      wb_SceneCtrl->EndSmallGame();
    }
    return;
  }
  ozmgame::DrawLargeText(T, 79, 444, "苍蝇功修练成功!!", kFlyWhite, 16, 640);
  wb_SmallGameResult = 1;
  // Whole seconds are compared with "greater than", so the success text stays for six seconds
  // after the last kill.
  if (Elapsed(FSuccessTime) / 1000 > kFlyWonShow && wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}
