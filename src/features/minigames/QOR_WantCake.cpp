/*
 * Runs a timed click game from Paint, which draws the board, lays the intro, status or closing
 * text over it, and moves the state on by the clock. MouseDown ignores clicks until DrawIntro ends
 * the countdown and sets FClicksEnabled, and it leaves its outcome in flags that the next Paint
 * shows. Once FState is kOver, Paint waits out the ending timer and has the scene controller end
 * the game.
 */
#include "features/minigames/QOR_WantCake.h"

#include <algorithm>
#include <string>

#include "engine/MrgFile.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"

namespace {

constexpr uint32_t kCakeOpenedMs = 400, kCakeCountdownMs = 5'000, kCakeHintMs = 3'000, kCakeEndingMs = 3'000;
constexpr uint16_t kCakeRed = 0xF800, kCakeBlue = 31, kCakeYellow = 0xFFE0, kCakeGreen = 2016;
constexpr int kCakeLine = 24;

}  // namespace

TQOR_WantCake::TQOR_WantCake(const uint32_t* Seed)
    : FStart(skillgame::NowMs()), FRandom(Seed ? *Seed : skillgame::NowMs()) {
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "cakebg", 640, 480, FBackground);
  Twb_MrgFile archive("pic\\OzmGame4.mrg");
  for (int i = 0; i < 6; ++i) skillgame::LoadSprite(archive, "cake" + std::to_string(i + 1), FCakes[i]);
  skillgame::LoadSprite(archive, "cakeopen", FOpenedCake);
  skillgame::LoadSprite(archive, "未命中", FMiss);
  skillgame::LoadSprite(archive, "start", FStartSign);
  skillgame::LoadSprite(archive, IsSimplifiedChinese(false) ? "tokenGB" : "token", FToken);
}

TRect TQOR_WantCake::SpotRect(int Spot) {
  // Spots count from 1 down each column first: spot 6 gives c = 1, r = 1 and the rectangle 235,
  // 185, 300, 230.
  const int c = (Spot - 1) / kRows, r = (Spot - 1) % kRows;
  return TRect{135 + 100 * c, 85 + 100 * r, 200 + 100 * c, 130 + 100 * r};
}

int TQOR_WantCake::SpotAt(int32_t X, int32_t Y) {
  // The rectangles are 65 by 45 on a 100-pixel pitch, so they never overlap and a click in a gap
  // gives 0.
  for (int s = 1; s <= kSpots; ++s)
    if (SpotRect(s).Contains(X, Y)) return s;
  return 0;
}

uint32_t TQOR_WantCake::ElapsedMs() const { return skillgame::NowMs() - FStart; }

void TQOR_WantCake::Draw() { Paint(); }

void TQOR_WantCake::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0 || !FClicksEnabled || FState == kOver) return;
  const int spot = SpotAt(X, Y);
  if (spot == 0) return;
  FOpened = FOpenedShown = true;
  // Testing for zero first keeps the unsigned count from wrapping to 255.
  if (FTriesLeft > 0 && --FTriesLeft == 0) {
    wb_SmallGameResult = 0;
    FState = kOver;
  }
  // The last try may still find it: the find decides over the tries.
  if (TokenUnder(spot, [this] { return DrawQ(); })) {
    FFound = true;
    wb_SmallGameResult = 1;
    FState = kOver;
  }
}

void TQOR_WantCake::Paint() {
  if (FState == kOver) {
    FEnding = true;
    FEndingTimer.StartInterval();
    if (FEndingTimer.IntervalPassed(kCakeEndingMs)) {
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
      return;
    }
  }
  DrawCakes();
  if (FEnding) skillgame::DrawLargeText(351, 25, "游戏即将结束", kCakeLine, 200, kCakeYellow);
  if (FIntro) {
    DrawIntro();
  } else if (FState == kPlaying) {
    // ElapsedMs counts from construction, so the limit includes the intro: at 7 seconds the player
    // reads 25 - 7 = 18.
    const uint32_t seconds = ElapsedMs() / 1000;
    if (seconds >= kTimeLimitSeconds) {
      FState = kOver;
      FEnding = true;
      skillgame::DrawLargeText(351, 25, "游戏即将结束", kCakeLine, 200, kCakeYellow);
      FEndingTimer.StartInterval();
    } else {
      skillgame::DrawLargeText(591, 25, "剩余时间:" + std::to_string(kTimeLimitSeconds - seconds), kCakeLine, 200,
                               kCakeYellow);
      skillgame::DrawLargeText(351, 25, "剩余次数:" + std::to_string(FTriesLeft), kCakeLine, 200, kCakeGreen);
    }
  }
  if (FOpened) DrawOpened();
  if (FFound) DrawFound();
}

void TQOR_WantCake::DrawCakes() {
  skillgame::DrawWhole(FBackground, 100, 0, false);
  FCakeCycle = FCakeCycle % 6 + 1;
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) {
      // The cycle bounds the draw: at 6 the remainder is 0..5 and 0 is raised to 1, so the index
      // stays within 0..4. FRandom also feeds DrawQ, so even with a fixed seed a click's outcome
      // depends on how many frames were painted before it.
      const int kind = std::max(1, static_cast<int>(FRandom() % static_cast<uint32_t>(FCakeCycle)));
      skillgame::DrawWhole(FCakes[kind - 1], 10 + 100 * c, -50 + 100 * r, true);
    }
}

void TQOR_WantCake::DrawIntro() {
  FCountdownTimer.StartInterval();
  skillgame::DrawWhole(FOpenedCake, 300, 160, true);
  skillgame::DrawLargeText(361, 20, "找烧饼:", kCakeLine, 200, kCakeRed);
  skillgame::DrawLargeText(271, 50, "玩家需于 20 秒内找到", kCakeLine, 260, kCakeBlue);
  // The hint timer is never started: it counts from the game's creation.
  if (FTokenHint && FHintTimer.IntervalPassed(kCakeHintMs)) FTokenHint = false;
  if (FTokenHint) skillgame::DrawWhole(FToken, 380, 100, true);
  else skillgame::DrawWhole(FStartSign, 280, 220, true);
  // This figure counts from construction, but the timer that ends the intro is started in this
  // method, so the display can rest at 0 briefly; max keeps it from going negative.
  const int seconds = static_cast<int>(ElapsedMs() / 1000);
  skillgame::DrawLargeText(591, 25, "倒数开始:" + std::to_string(std::max(0, 5 - seconds)), kCakeLine, 200,
                           kCakeYellow);
  if (FCountdownTimer.IntervalPassed(kCakeCountdownMs)) {
    FIntro = false;
    FClicksEnabled = true;
  }
}

// Runs after any counted click, hit or miss. Paint calls DrawFound afterwards, so on a find the
// opened cake is drawn again over the miss sign.
void TQOR_WantCake::DrawOpened() {
  FOpenedTimer.StartInterval();
  if (FOpenedShown) {
    skillgame::DrawWhole(FOpenedCake, 300, 160, true);
    skillgame::DrawWhole(FMiss, 300, 200, true);
  }
  if (FOpenedTimer.IntervalPassed(kCakeOpenedMs)) FOpenedShown = FOpened = false;
}

void TQOR_WantCake::DrawFound() {
  skillgame::DrawWhole(FOpenedCake, 300, 160, true);
  skillgame::DrawWhole(FToken, 380, 100, true);
  skillgame::DrawLargeText(351, 55, "恭喜你找到了!", kCakeLine, 200, kCakeYellow);
}
