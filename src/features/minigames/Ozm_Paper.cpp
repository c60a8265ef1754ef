/*
 * Plays the cutting game as a small state machine that Run advances on each Tick, while Paint
 * draws it and steps the picture animations. The mouse handlers only set FPressed and the sweep's
 * start time; Run moves the blade while the press lasts and calls Judge on the first tick after
 * the release. FCutLine carries that handover: 0 means a release is still to be judged. The tenth
 * good cut or Fail stamps FEndTime, and about three seconds later Run calls Report once and closes
 * the game.
 */
#include "features/minigames/Ozm_Paper.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/SkillGameKit.h"
#include "net/Commute.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {

constexpr uint32_t kPaperSecond = 1'000, kPaperEnd = 3'000, kPaperWait = 220, kPaperCut = 100, kPaperChip = 125;
constexpr int32_t kPaperTop = 118, kPaperBottom = 339;


}  // namespace

// At 17 the zone is 20 pixels high and its step 0; 18 would give height 10 and step -1, so the
// zone would grow with each cut.
int32_t TOzm_Paper::ClampDifficulty(int32_t D) { return D < 1 ? 1 : D > 17 ? 17 : D; }

TOzm_Paper::TOzm_Paper(int32_t Difficulty, uint32_t Game) : FGame(Game) {
  FDifficulty = ClampDifficulty(Difficulty);
  if (FDifficulty != Difficulty)
    WriteLog("paper cutting: difficulty " + std::to_string(Difficulty) + " played as " + std::to_string(FDifficulty));
  skillgame::LoadJpeg("pic\\OzmGB.mrg", "CutPaper", 640, 480, FBackground);
  FNumber.X = 364;
  FNumber.Y = 24;
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "UDframe", FUDFrame);
  skillgame::LoadSprite(archive, "LRframe", FLRFrame);
  skillgame::LoadSprite(archive, "Cut03", FGauge);
  skillgame::LoadSprite(archive, "Cut06", FBlade);
  skillgame::LoadSprite(archive, "WaitCut", FWaitPic);
  skillgame::LoadSprite(archive, "BigCut", FBigCut);
  skillgame::LoadSprite(archive, "Cut05", FChips);
  skillgame::LoadSprite(archive, IsSimplifiedChinese(false) ? "Cut01" : "Cut02", FFailPic);
  skillgame::LoadSprite(archive, "Cut04", FWinPic);
  FShadow.Set(0);
  // The height is 180 at difficulty 1 and 20 at 17. For 1 the step is (180 - 20) / 10 = 16 and the
  // zone runs from 147 to 327; this step leaves at least 20 pixels even after ten cuts.
  const int32_t h = 190 - 10 * FDifficulty;
  FZoneRect = TRect{43, 7, 70, 197 - 10 * FDifficulty};
  FStep = (h - 20) / 10;
  FZoneTop = (221 - h) / 2 + 127;
  FZoneBottom = FZoneTop + h;
  FSecondTime = FWaitTime = FSweepTime = wb_NowTime;
}

void TOzm_Paper::Fail() {
  FFailed = true;
  PlaySoundEffect("sg01", true);
  wb_SmallGameResult = 10 - FSheetsLeft;
  FEndTime = wb_NowTime;
}

void TOzm_Paper::Judge() {
  const int32_t line = FBladeY + 7;
  if (line < FZoneTop || line > FZoneBottom) {
    Fail();
  } else {
    FCutLine = line;
    FCutting = true;
    FCutTime = FChipTime = wb_NowTime;
    FCutFrame = FChipFrame = 1;
    FZoneTop += FStep;
    FZoneRect.Bottom -= FStep;
    if (line < FZoneTop) FBladeY = FZoneTop;
    --FSheetsLeft;
    FShadow.Set(10 - FSheetsLeft);
    if (FSheetsLeft == 0) {
      PlaySoundEffect("sg17", true);
      wb_SmallGameResult = 10;
      FEndTime = wb_NowTime;
    }
  }
  FSweepY = FBladeY;
  FSweepTime = wb_NowTime;
}

// Game 51 uses up the first matching item on a loss as well as a win; its message ends in 2 for a
// loss and 1 for a win.
void TOzm_Paper::Report() {
  if (FGame == 51) {
    if (GameContext().Role()) {
      const TRoleBagSection& bag = GameContext().Role()->Bag(3);
      for (int32_t i = 0; i < UsedOf(bag); ++i)
        if (bag.Entries[static_cast<size_t>(i)].Item == kRaceItem) {
          GameContext().Role()->UseBagItem(3, i, 0);
          break;
        }
    }
    if (wb_Commute) wb_Commute->SendMsg(std::string{'\x9B', '\x37', static_cast<char>(FFailed ? 2 : 1)});
  } else if (FGame == 63) {
    ozmgame::SendContestResult(!FFailed);
  }
}

void TOzm_Paper::Run() {
  if (FFailed || FSheetsLeft == 0) {
    if (!FEnded && TimePassed(FEndTime, kPaperEnd)) {
      FEnded = true;
      Report();
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    }
    return;
  }
  // The count starts at 62, so play opens two counts later at 60, and the game is lost when it
  // passes 0 and reaches -1.
  if (TimePassed(FSecondTime, kPaperSecond) && FCountdown >= 0) {
    --FCountdown;
    FSecondTime = wb_NowTime;
  }
  if (FCountdown < 61 && !FPlaying) {
    FPlaying = true;
    FCutLine = 1;  // no release is judged before the first press
  }
  if (FCountdown < 0) {
    Fail();
    return;
  }
  if (!FPlaying) return;
  if (FPressed) {
    // The position comes from the time since the sweep began, not from a count of frames: 0.56
    // pixels a millisecond at speed 8, so 100 ms give 56. A turn must therefore renew FSweepY and
    // FSweepTime together.
    const int32_t d = static_cast<int32_t>(static_cast<double>(wb_NowTime - FSweepTime) * FBladeSpeed * 0.07);
    if (FDirection == 1) {
      FBladeY = FSweepY - d;
      if (FBladeY < kPaperTop) {
        FBladeY = FSweepY = kPaperTop;
        FDirection = 0;
        FSweepTime = wb_NowTime;
      }
    } else {
      FBladeY = FSweepY + d;
      if (FBladeY > kPaperBottom) {
        FBladeY = FSweepY = kPaperBottom;
        FDirection = 1;
        FSweepTime = wb_NowTime;
      }
    }
    // Arms the judging. A press and release that both fall between two ticks never get here and
    // cut nothing.
    FCutLine = 0;
  } else if (FCutLine == 0) {
    Judge();
  }
}

void TOzm_Paper::Paint(Twb_PlainPic& T) {
  T.DrawRect(74, 4, FBackground, TRect{0, 0, 640, 480}, 0);
  T.DrawRect(109, 124, FGauge, TRect{2, 0, 42, 236}, 1);
  if (FCountdown <= 60) FNumber.DrawOn(T, FCountdown);
  if (FZoneRect.Bottom > FZoneRect.Top) T.DrawRect(115, FZoneTop + 4, FGauge, FZoneRect, 1);
  T.DrawRect(FBladeX + 74, FBladeY + 4, FBlade, TRect{0, 0, 37, 13}, 1);
  if (FFailed || (FCountdown < 0 && FSheetsLeft > 0)) T.Draw(254, 112, FFailPic, 1);
  if (FSheetsLeft == 0) T.Draw(254, 112, FWinPic, 1);
  if (!FPlaying) ozmgame::DrawText(T, 324, 224, "狂削十片纸张，预备...", 0xFFFF);
  else ozmgame::DrawText(T, 99, 364, "第 " + std::to_string(FSheetsLeft) + " 片", 0xFFFF);
  if (!FCutting) {
    if (TimePassed(FWaitTime, kPaperWait)) {
      FWaitFrame = FWaitFrame % 4 + 1;
      FWaitTime = wb_NowTime;
    }
    T.DrawRect(313, 213, FWaitPic, TRect{390 * (FWaitFrame - 1), 0, 390 * FWaitFrame, 260}, 1);
  } else {
    if (TimePassed(FCutTime, kPaperCut)) {
      if (FCutFrame == 1) PlaySoundEffect("sg03", true);
      if (FCutFrame < 3) ++FCutFrame;
      FCutTime = wb_NowTime;
    }
    const TRect cell{360 * (FCutFrame - 1), 0, 360 * FCutFrame, 300};
    if (FCutFrame == 1) T.DrawRect(85, 173, FBigCut, cell, 1);
    else if (FCutFrame == 2) T.DrawRect(221, 173, FBigCut, cell, 1);
    else ozmgame::DrawClipped(T, FBigCut, 365, 173, cell);
    if (FCutFrame > 1) {
      if (TimePassed(FChipTime, kPaperChip)) {
        ++FChipFrame;
        FChipTime = wb_NowTime;
        // Going past the fourth chip picture ends the cut; the frame returns to 4 so that the
        // kChipX lookup below stays in range for this last drawing.
        if (FChipFrame > 4) {
          FCutting = false;
          FChipFrame = 4;
        }
      }
      static constexpr int32_t kChipX[4] = {313, 419, 493, 511};
      T.DrawRect(kChipX[FChipFrame - 1], 63, FChips, TRect{192 * (FChipFrame - 1), 0, 192 * FChipFrame, 212}, 1);
    }
  }
  ozmgame::DrawFramePictures(T, FUDFrame, FLRFrame);
}

void TOzm_Paper::Tick(int32_t, int32_t) { Run(); }

void TOzm_Paper::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void TOzm_Paper::MouseDown(int32_t Button, int32_t, int32_t, int32_t) {
  if (Button != 0) return;
  if (FPlaying) FPressed = true;
  // Restarted at the press, so that the time the blade rested is not counted as travel.
  FSweepTime = wb_NowTime;
}

void TOzm_Paper::MouseUp(int32_t Button, int32_t, int32_t, int32_t) {
  if (Button == 0) FPressed = false;
}
