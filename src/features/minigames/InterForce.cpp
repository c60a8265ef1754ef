/*
 * Runs a sixty-second defence in which Drain empties random people's circles and Click refills
 * them. Everything timed happens in Paint, called from Draw: it shows the rules until the first
 * click, then draws the people, tests for an empty circle, drains and checks the clock. FFailed
 * and FWon pick the closing picture, and End leaves the table once that has been shown long
 * enough.
 */
#include "features/minigames/InterForce.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"

namespace {

constexpr int32_t kForceCircle = 35;

}  // namespace

Twix_InterForce::Twix_InterForce(const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime) {
  for (size_t i = 0; i < FPeople.size(); ++i) {
    Twix_ForcePerson& p = FPeople[i];
    p.X = 250 + 70 * static_cast<int32_t>(i);
    p.Y = 255;
    // People stand 70 pixels apart and the boxes are 64 wide, so neighbours do not overlap: 272 to
    // 336, then 342 to 406.
    p.Hit = TRect{p.X + 22, p.Y, p.X + 86, p.Y + 150};
  }
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "IFBG", 800, 600, FBackground);
  Twb_MrgFile archive("pic\\OzmGame4.mrg");
  for (size_t i = 0; i < FPeople.size(); ++i) {
    skillgame::LoadSprite(archive, "IFMana" + std::to_string(i + 1), FStanding[i]);
    skillgame::LoadSprite(archive, "IFManb" + std::to_string(i + 1), FFalling[i]);
  }
  skillgame::LoadSprite(archive, "IFLife", FCircle);
  skillgame::LoadSprite(archive, "IFMan", FMan);
  skillgame::LoadSprite(archive, "IFRound", FRound);
}

void Twix_InterForce::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void Twix_InterForce::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button == 0) Click(X, Y);
}

void Twix_InterForce::Click(int32_t X, int32_t Y) {
  if (!FStarted) {
    // The click that closes the rules starts the clock and counts as a game click.
    FLastDrain = wb_NowTime;
    FStarted = true;
  }
  if (FWon) return;
  // Drain is an unsigned byte, so a full circle must not be lowered further or it would wrap to
  // 255 and fail at once.
  for (Twix_ForcePerson& p : FPeople)
    if (p.Hit.Contains(X, Y) && p.Drain > 0) --p.Drain;
}

void Twix_InterForce::DrainOne(size_t Person) {
  uint8_t& d = FPeople[Person].Drain;
  if (d < kEmpty) ++d;
}

void Twix_InterForce::Drain() {
  // This draw is taken even when too little time has passed, so with a fixed seed the outcome also
  // depends on how many frames run.
  const size_t r = FRandom() % kPeople;
  const uint32_t d = wb_NowTime - FLastDrain;
  if (d < 61) return;
  if (d / 60 < 3) {
    DrainOne(r);
  } else {
    // A stall drains several steps at once.
    for (uint32_t i = 0; i < d / 60 + 1; ++i) DrainOne(FRandom() % kPeople);
  }
  FLastDrain = wb_NowTime;
}

void Twix_InterForce::End() {
  FEnded = true;
  rulesgame::LeaveTable();
}

void Twix_InterForce::Paint(Twb_PlainPic& T) {
  if (FEnded) return;
  T.Draw(80, 0, FBackground, 0);
  if (!FStarted) {
    rulesgame::RulesScreen(T,
                           "在每个人头上都会有一个内力圆圈，内力圆圈会随着时间渐渐减少，用滑鼠左键点击可以补充内力，在时间内没被"
                           "打倒者算赢。");
    FStartTime = wb_NowTime;
    return;
  }
  T.Draw(90, 255, FMan, 1);
  if (FFailed) {
    for (size_t i = 0; i < FPeople.size(); ++i) {
      T.Draw(FPeople[i].X + FFallX, FPeople[i].Y + FFallY, FFalling[i], 1);
      // The offset is shared and moves within the loop, so the first person is drawn at (265, 265)
      // and the second at (336, 257). The fall's speed follows the frame rate.
      FFallX += 1;
      FFallY -= 8;
    }
    rulesgame::Text24(T, 325, 250, "闯关失败");
    if (wb_NowTime - FFailTime > kEndShown) End();
    return;
  }
  if (!FWon) rulesgame::SecondsLeft(T, FStartTime, kPlay / 1000);
  const bool odd = (wb_NowTime & 1) != 0;
  T.DrawRect(192, 259, FRound, odd ? TRect{63, 0, 126, 63} : TRect{0, 0, 63, 63}, 1);
  for (size_t i = 0; i < FPeople.size(); ++i) {
    Twix_ForcePerson& p = FPeople[i];
    const int32_t shift = odd ? 0 : 3;
    T.Draw(p.X + shift, p.Y, FStanding[i], 1);
    // The box's left edge follows the 3-pixel shake, while its right edge stays put.
    p.Hit = TRect{p.X + 22 + shift, p.Y, p.X + 86, p.Y + 150};
    T.DrawRect(p.X + 42 + shift, p.Y - 45, FCircle, TRect{kForceCircle * p.Drain, 0, kForceCircle * (p.Drain + 1), kForceCircle}, 1);
    // Drain runs after this loop, so an emptied circle fails only on the next frame, and a click
    // in between can still save it.
    if (p.Drain > 15) {
      FFailed = true;
      FFailTime = wb_NowTime;
      wb_SmallGameResult = 0;
      return;
    }
  }
  if (!FWon) Drain();
  if (wb_NowTime - FStartTime > kPlay) {
    FWon = true;
    wb_SmallGameResult = 1;
    rulesgame::Text24(T, 325, 250, "闯关成功");
    FSuccess.Start();
    if (FSuccess.Passed(kEndShown)) End();
  }
}
