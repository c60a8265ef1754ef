/*
 * Sends one assassin at a time at a running swordsman, who must cut him in the moment between
 * arrival and attack, or jump over the attack. Click takes the player's one action for each
 * assassin, and Paint does the rest from Draw: road, assassin, flying weapon, swordsman, then the
 * injury, kill and time checks. FKind selects the matching entry in the tables for places, hit
 * boxes, blood and swings. Finish records the outcome at once, and End leaves after the closing
 * text has been shown.
 */
#include "features/minigames/KillAssassin.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/OzmGameKit.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"

namespace {

// The first index is the kind and the second the frame less one. The fifth place is also the base
// for HitBox and for both halves of the fifth picture.
constexpr TPoint kAssassinFrames[3][5] = {{{280, 80}, {380, 110}, {280, 140}, {340, 160}, {170, 160}},
                                          {{380, 80}, {300, 110}, {380, 140}, {360, 170}, {290, 225}},
                                          {{340, 80}, {420, 110}, {340, 140}, {410, 170}, {425, 175}}};
// Each half of the fifth frame (the approach left, the attack right).
constexpr TPoint kAssassinHalves[3] = {{421, 215}, {404, 266}, {323, 264}};
// The cut's rectangle relative to the fifth frame's place.
constexpr TRect kAssassinHits[3] = {{245, 40, 376, 155}, {245, 80, 359, 206}, {60, 80, 263, 204}};
// Where the blood shows relative to the assassin's frame.
constexpr TPoint kAssassinBlood[3] = {{300, 0}, {250, 25}, {200, 25}};
// The swing against each kind: the picture, the right half used and its height.
struct TAssassinSwing {
  int Picture;
  TRect Half;
  int32_t Dy;
};
constexpr TAssassinSwing kAssassinSwings[3] = {{2, {488, 0, 976, 478}, -250}, {4, {618, 0, 1236, 228}, 45},
                                               {3, {588, 0, 1176, 350}, -80}};
constexpr int32_t kRunFrame = 264, kRunHeight = 265;
constexpr int32_t kWeaponFrame = 66, kWeaponHeight = 32, kBloodFrame = 144, kBloodHeight = 94;

}  // namespace

// F counts from 1. FFrame is 0 for a new assassin, so callers turn 0 into 1 before asking.
TPoint Twix_KillAssassin::FramePoint(int K, int F) { return kAssassinFrames[K][F - 1]; }

// For kind 0 the fifth place (170, 160) plus the offsets gives a box from (415, 200) to (546,
// 315).
TRect Twix_KillAssassin::HitBox(int K) {
  const TPoint p = kAssassinFrames[K][4];
  const TRect& r = kAssassinHits[K];
  return TRect{p.X + r.Left, p.Y + r.Top, p.X + r.Right, p.Y + r.Bottom};
}

Twix_KillAssassin::Twix_KillAssassin(uint32_t Game, const uint32_t* Seed)
    : FGame(Game), FRandom(Seed ? *Seed : wb_NowTime) {
  FKind = static_cast<int>(FRandom() % 3);
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "KABG", 800, 600, FBackground);
  for (size_t i = 0; i < FRoads.size(); ++i)
    skillgame::LoadJpeg("pic\\OzmGB3.mrg", "BGMove" + std::to_string(i + 1), 800, 600, FRoads[i]);
  Twb_MrgFile archive("pic\\OzmGame4.mrg");
  static const char* const kKinds[3] = {"Assa", "Assb", "Assc"};
  for (size_t k = 0; k < 3; ++k)
    for (size_t f = 0; f < 5; ++f) skillgame::LoadSprite(archive, kKinds[k] + std::to_string(f + 1), FAssassins[k][f]);
  for (size_t i = 0; i < FKiller.size(); ++i) skillgame::LoadSprite(archive, "Killer" + std::to_string(i + 1), FKiller[i]);
  skillgame::LoadSprite(archive, "HideW", FHidden);
  skillgame::LoadSprite(archive, "Blooding", FBloodPic);
}

void Twix_KillAssassin::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void Twix_KillAssassin::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button == 0) Click(X, Y);
}

void Twix_KillAssassin::Click(int32_t X, int32_t Y) {
  // One click an assassin: a missed cut is not repeated.
  if (FStarted && ++FClicks > 1) return;
  FStarted = true;
  if (FOver) return;
  // The attack sets FHurt, so neither a swing nor a jump can begin once it has landed; a jump has
  // to start before it.
  if (!FHurt) {
    FSwinging = true;
    FSwingStart = wb_NowTime;
    if (kJumpBox.Contains(X, Y)) {
      FJumping = true;
      FJumpStep.Start();
    }
  }
  // Kinds 0 and 1 can be cut only in their fifth frame and before the attack. Kind 2 cannot be cut
  // at all and has to be jumped.
  if (FFrame == 5 && !FAttacking && FKind < 2 && HitBox(FKind).Contains(X, Y)) {
    ++FKills;
    FDone = FDoneTimeSet = true;
    FDoneTime = wb_NowTime;
    FBlood = true;
    FBloodStep.Start();
  }
}

void Twix_KillAssassin::PaintAssassin(Twb_PlainPic& T) {
  if (!FArrived) {
    // Restamped until the fifth frame is reached, so the cut window and the passing time both
    // count from the arrival.
    FArrivalTime = wb_NowTime;
    FAssassinStep.Start();
    // Frame 0 is drawn as frame 1, so the first step goes straight to 2.
    if (FAssassinStep.Passed(kFrameMs)) FFrame = (FFrame == 0 ? 1 : FFrame) + 1;
  }
  const int frame = FFrame == 0 ? 1 : FFrame;
  const TPoint at = FramePoint(FKind, frame);
  Twb_Mem8bit& pic = FAssassins[static_cast<size_t>(FKind)][static_cast<size_t>(frame - 1)];
  if (frame < 5) {
    T.Draw(at.X, at.Y, pic, 1);
    return;
  }
  FArrived = true;
  const uint32_t since = wb_NowTime - FArrivalTime;
  if (since > kPassAfter) {
    FDone = FDoneTimeSet = true;
    FDoneTime = wb_NowTime;
  }
  const TPoint half = kAssassinHalves[FKind];
  if (since <= kCutWindow) {
    T.DrawRect(at.X, at.Y, pic, TRect{0, 0, half.X, half.Y}, 1);
    return;
  }
  FAttacking = true;
  FHurt = true;
  FHurtStep.Start();
  // The picture holds two halves of equal width: for kind 0 the approach takes columns 0 to 421
  // and the attack 421 to 842.
  T.DrawRect(at.X, at.Y, pic, TRect{half.X, 0, 2 * half.X, half.Y}, 1);
  if (FKind == 2) {
    FWeaponStep.Start();
    FWeaponFlying = true;
  }
}

void Twix_KillAssassin::PaintSwordsman(Twb_PlainPic& T) {
  // A jump takes precedence over the swing that the same click started, so the swing is not drawn
  // while he is in the air.
  if (FJumping) {
    T.Draw(80, FY, FKiller[1], 1);
    FJumpStep.Start();
    if (!FFalling) {
      if (FJumpStep.Passed(20)) {
        FY -= 200;
        // Both turning points are tested for equality. The distance from kRunY up to -2783 must
        // therefore be a multiple of 1000, which suits the rise of 200 and the fall of 1000; any
        // other value would let the jump run on without end.
        if (FY == -2783) FFalling = true;
      }
    } else if (FJumpStep.Passed(260)) {
      FY += 1000;
      if (FY == kRunY) {
        FJumping = FFalling = false;
        // Landing forgives an attack that came during the jump. PaintAssassin sets FHurt again
        // while the attack goes on, so the jump has to outlast it.
        FHurt = false;
      }
    }
  } else if (FSwinging) {
    const TAssassinSwing& s = kAssassinSwings[FKind];
    T.DrawRect(80, FY + s.Dy, FKiller[static_cast<size_t>(s.Picture)], s.Half, 1);
    if (wb_NowTime - FSwingStart > 500) FSwinging = false;
  } else {
    FRunStep.Start();
    const bool first = FRunStep.Passed(130);
    T.DrawRect(80, FY, FKiller[0], first ? TRect{0, 0, kRunFrame, kRunHeight} : TRect{kRunFrame, 0, 2 * kRunFrame, kRunHeight},
               1);
  }
}

// Callers test FOver first, so the first outcome stands and a later kill or timeout cannot change
// the result.
void Twix_KillAssassin::Finish(bool Failed) {
  FOver = true;
  FEndTime = wb_NowTime;
  FFailed = Failed;
  wb_SmallGameResult = Failed ? 0 : 1;
}

void Twix_KillAssassin::End() {
  // When SendContestResult returns false, game 61 also leaves the table like the others.
  FEnded = true;
  // The contest round answers the challenge instead of leaving a table.
  if (FGame == 61 && ozmgame::SendContestResult(!FFailed)) {
    if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    return;
  }
  rulesgame::LeaveTable();
}

void Twix_KillAssassin::Paint(Twb_PlainPic& T) {
  if (FEnded) return;
  T.Draw(80, 0, FBackground, 0);
  if (!FStarted) {
    rulesgame::RulesScreen(T,
                           "奔跑的路上会有数量众多的刺客过来袭击，要看准时机挥剑攻击才可以打倒刺客，遇到射暗器的刺客，点选自己则"
                           "可以跳跃闪开");
    FStartTime = wb_NowTime;
    // Keeps the count at zero until play begins.
    FClicks = 0;
    return;
  }
  FRoadStep.Start();
  if (FRoadStep.Passed(60)) FRoad = (FRoad + 1) % 3;
  T.Draw(80, 259, FRoads[static_cast<size_t>(FRoad)], 0);
  if (FBloodStep.Passed(200)) FBlood = false;
  if (FBlood) {
    const TPoint at = FramePoint(FKind, FFrame == 0 ? 1 : FFrame), off = kAssassinBlood[FKind];
    T.DrawRect(at.X + off.X, at.Y + off.Y, FBloodPic, TRect{0, 0, kBloodFrame, kBloodHeight}, 1);
  }
  if (!FOver && !FDone) PaintAssassin(T);
  // Readies the next assassin but leaves FHurt alone, so an injury already taken still runs on to
  // the failure.
  if (FDoneTimeSet && wb_NowTime - FDoneTime > kNextAfter) {
    FClicks = 0;
    FDone = FArrived = FAttacking = FDoneTimeSet = false;
    FFrame = 0;
    FKind = static_cast<int>(FRandom() % 3);
  }
  if (FWeaponFlying) {
    // The weapon flies left and down: from (292, 255) one step brings it to (240, 275).
    if (FWeaponStep.Passed(100)) FWeapon = TPoint{FWeapon.X - 52, FWeapon.Y + 20};
    const bool odd = (wb_NowTime & 1) != 0;
    T.DrawRect(FWeapon.X, FWeapon.Y, FHidden,
               odd ? TRect{kWeaponFrame, 0, 2 * kWeaponFrame, kWeaponHeight} : TRect{0, 0, kWeaponFrame, kWeaponHeight}, 1);
    if (FWeaponStep.Passed(500)) {
      FWeapon = TPoint{292, 255};
      FWeaponFlying = false;
    }
  }
  PaintSwordsman(T);
  // FHurt is ignored in the air, which is how a jump avoids the attack. On the ground the blood
  // shows first and the game is then lost.
  if (FHurt && !FJumping) {
    const bool left = FHurtStep.Passed(20);
    T.DrawRect(280, FY + 25, FBloodPic, left ? TRect{0, 0, kBloodFrame, kBloodHeight} : TRect{kBloodFrame, 0, 2 * kBloodFrame, kBloodHeight},
               1);
    if (FHurtStep.Passed(300)) {
      FHurt = false;
      if (!FOver) Finish(true);
    }
  }
  // Tested before the clock, so reaching the needed kills on the very frame the time runs out
  // still wins, though an injury that has just ended the game comes first.
  if (FKills >= kKillsToWin && !FOver) Finish(false);
  rulesgame::Text16(T, 100, 15, "砍杀人数: " + std::to_string(FKills));
  if (!FOver && wb_NowTime - FStartTime > kPlay && FKills < kKillsToWin) Finish(true);
  rulesgame::SecondsLeft(T, FStartTime, kPlay / 1000);
  if (!FOver) return;
  rulesgame::Text24(T, 325, 250, FFailed ? "闯关失败" : "闯关成功");
  if (wb_NowTime - FEndTime > kEndShown) End();
}
