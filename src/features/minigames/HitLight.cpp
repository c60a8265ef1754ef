/*
 * Plays a memory round in which Paint lights the points of FSequence one by one and Run then
 * checks the player's clicks against that order. MouseDown only stores a click; Tick judges it
 * through Run, while Draw both paints and moves the game on, so stages advance only as frames are
 * drawn. FTurn opens judging after the demonstration, and FClosed shuts it after a miss or a
 * finished stage. StageCheck turns a fully struck sequence into the next stage or the win.
 */
#include "features/minigames/HitLight.h"

#include <algorithm>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"

namespace {

constexpr int32_t kLightSide = 22, kNumberSide = 18;
constexpr uint32_t kLightShowStep = 1'000, kLightFrameStep = 40, kLightStruckStep = 35, kLightMissStep = 35,
                   kLightNextText = 2'500, kLightNextPause = 1'000, kLightEnd = 4'000;
constexpr uint16_t kLightBack = 31, kLightRed = 0xF800;

void LightText(Twb_PlainPic& T, int32_t X, int32_t Y, const char* Text, uint16_t Second) {
  if (wb_Chinese) wb_Chinese->DrawTextToPic(X, Y, 0, T, Text, 16, 640, kLightBack, Second, 0);
}

// Frame F (1 to 6) of row Row of the light sheet; frame 0 shows nothing.
void LightFrame(Twb_PlainPic& T, const Twb_Mem8bit& Sheet, int32_t X, int32_t Y, int32_t Row, int32_t F) {
  if (F < 1) return;
  // Columns of the sheet are frames and rows are states: 0 shown, 1 struck, 2 missed. Frame 3 of
  // row 1 is the square from (44, 22) to (66, 44).
  T.DrawRect(X + 74, Y + 4, Sheet, TRect{kLightSide * (F - 1), kLightSide * Row, kLightSide * F, kLightSide * (Row + 1)},
             1);
}

}  // namespace

THitLight::THitLight(uint8_t Stages, int32_t Mode, const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime) {
  if (Stages == 0) {
    FLength = 3;
    FFinal = 11;
  } else {
    FLength = FFinal = Stages;
  }
  // Mode 1 overrides the lengths set from Stages, but FItems still keeps Stages, which decides how
  // the result is reported.
  if (Mode == 1) {
    FLength = 3;
    FFinal = 7;
  }
  FItems = Stages;
  skillgame::LoadJpeg("pic\\OzmGB.mrg", "HitBG", 640, 480, FBackground);
  FBackground.SetKeyFlags(1);
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Hit01", FLightSheet);
  skillgame::LoadSprite(archive, "Hit02", FNumberSheet);
  for (TLight& l : FLights) l.Time = wb_NowTime;
  NewSequence();
  FStepTime = wb_NowTime;
}

// Draws points at random and drops repeats until FLength different ones are found. FLength must
// not exceed kPoints, or the loop could never fill the list.
void THitLight::NewSequence() {
  FSequence.clear();
  while (static_cast<int32_t>(FSequence.size()) < FLength) {
    const int p = static_cast<int>(FRandom() % kPoints);
    if (std::find(FSequence.begin(), FSequence.end(), p) == FSequence.end()) FSequence.push_back(p);
  }
}

// The target is a 24-pixel square starting 3 pixels left of and above the place, with its right
// and bottom edges outside. Point 0 at (307, 43) takes X 304 to 327 and Y 40 to 63.
bool THitLight::OnPoint(int Index, int32_t X, int32_t Y) {
  const TPoint16 p = kPlaces[static_cast<size_t>(Index)];
  return X >= p.X - 3 && X < p.X + 21 && Y >= p.Y - 3 && Y < p.Y + 21;
}

void THitLight::Tick(int32_t, int32_t) { Run(); }

void THitLight::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

// Keeps just the latest click, in playfield pixels. A zero coordinate stands for no click, so Run
// also passes over clicks in column 0 or row 0.
void THitLight::MouseDown(int32_t, int32_t, int32_t X, int32_t Y) {
  FClickX = X - 74;
  FClickY = Y - 4;
}

void THitLight::Run() {
  if ((FMissed || FWon) && TimePassed(FEndTime, kLightEnd)) {
    if (!FEnded && wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    FEnded = true;
    return;
  }
  if (!FTurn || FClosed || FMissed) return;
  // A second click on a point already struck is dropped here; otherwise it would be compared with
  // the next point and lose the game.
  for (int s : FStruck)
    if (OnPoint(s, FClickX, FClickY)) DropClick();
  const int32_t length = static_cast<int32_t>(FSequence.size());
  if (FClickX != 0 && FClickY != 0 && length > 0 && static_cast<int32_t>(FStruck.size()) < length) {
    const int next = FSequence[static_cast<size_t>(FNext)];
    if (OnPoint(next, FClickX, FClickY)) {
      FStruck.push_back(next);
      ++FNext;
      FLights[static_cast<size_t>(next)] = TLight{wb_NowTime, 0};
      DropClick();
      PlaySoundEffect("sg18", false);
      if (static_cast<int32_t>(FStruck.size()) == length) PlaySoundEffect("sg16", true);
    } else {
      // Only a click on some other acupoint is a miss. One that lands between the points matches
      // nothing here and costs nothing.
      for (int i = 0; i < kPoints; ++i) {
        if (!OnPoint(i, FClickX, FClickY)) continue;
        PlaySoundEffect("sg01", true);
        FMissed = true;
        // With FItems 0 the result is the length of the last cleared stage: a miss at 7 points
        // gives 5, and a miss in the opening stage of 3 gives 1.
        wb_SmallGameResult = FItems != 0 ? 0 : FLength - 2;
        FClosed = true;
        FMissX = kPlaces[static_cast<size_t>(i)].X;
        FMissY = kPlaces[static_cast<size_t>(i)].Y;
        FEndTime = FMissTime = wb_NowTime;
        break;
      }
    }
  }
  // StageCheck has set FCompleted by now. Closing makes later calls return early, so FStageTime is
  // stamped once and Paint can measure the pause from it.
  if (FCompleted == FLength) {
    FStageTime = wb_NowTime;
    FClosed = true;
  }
}

// Called from PaintStruck for struck lights. Until the sequence is full it keeps restamping
// FStageTime, so the waiting time counts from about the last strike.
void THitLight::StageCheck(Twb_PlainPic& T) {
  const bool all = FStruck.size() == FSequence.size();
  if (!all) {
    FStageTime = wb_NowTime;
    return;
  }
  // The last stage is won on this branch without waiting for the text time; FWon then keeps
  // control here, so FCompleted is not set for a won game.
  if (!TimePassed(FStageTime, kLightNextText) || FWon) {
    if (FLength == FFinal && !FWon) {
      wb_SmallGameResult = FItems != 0 ? 1 : FLength;
      FWon = true;
      PlaySoundEffect("sg17", true);
      FEndTime = wb_NowTime;
    } else if (FLength != FFinal) {
      LightText(T, 324, 204, "下一穴关，接招...", 0);
    }
    return;
  }
  FCompleted = static_cast<int32_t>(FStruck.size());
  // The pause before the next stage counts from here, not from the last light.
  FStageTime = wb_NowTime;
}

void THitLight::PaintStruck(Twb_PlainPic& T) {
  for (int s : FStruck) {
    TLight& l = FLights[static_cast<size_t>(s)];
    // The strike's moment stays the reference: past it, the frame moves every frame.
    if (TimePassed(l.Time, kLightStruckStep)) {
      // The frame wraps from 6 to 0, and frame 0 draws nothing, so a struck light blinks for as
      // long as it is painted.
      l.Frame = (l.Frame + 1) % 7;
      StageCheck(T);
    }
    const TPoint16 p = kPlaces[static_cast<size_t>(s)];
    LightFrame(T, FLightSheet, p.X, p.Y, 1, l.Frame);
  }
}

void THitLight::Paint(Twb_PlainPic& T) {
  T.Draw(74, 4, FBackground, 1);
  if (FMissed) {
    const char* text = nullptr;
    // FLength is the stage that was lost, so 5 means only the stage of 3 was cleared. A miss in
    // the stage of 3 shows no text.
    if (FItems != 0) text = "闯关失败";
    else if (FLength == 5) text = "只过第一关";
    else if (FLength == 7) text = "只过第二关";
    else if (FLength == 9) text = "只过第三关";
    else if (FLength == 11) text = "只过第四关";
    if (text) LightText(T, 349, 204, text, kLightRed);
  }
  if (FShown == 0) {
    if (FLength == 3) LightText(T, 329, 204, "即将开穴，预备...!", 0);
    else LightText(T, 374, 214, "开始!", 0);
  }
  if (FShown <= FLength) {
    for (int32_t i = 0; i < FShown && i < static_cast<int32_t>(FSequence.size()); ++i) {
      const int s = FSequence[static_cast<size_t>(i)];
      TLight& l = FLights[static_cast<size_t>(s)];
      if (TimePassed(l.Time, kLightFrameStep) && l.Frame < 6) {
        ++l.Frame;
        l.Time = wb_NowTime;
      }
      const TPoint16 p = kPlaces[static_cast<size_t>(s)];
      LightFrame(T, FLightSheet, p.X, p.Y, 0, l.Frame);
    }
    if (TimePassed(FStepTime, kLightShowStep) && !FWon) {
      // FShown runs one past FLength so that the last light also gets its full second before the
      // turn passes to the player.
      ++FShown;
      FStepTime = wb_NowTime;
      if (FShown <= FLength) PlaySoundEffect("sg19", true);
    }
  }
  if (FShown == FLength + 1 && !FTurn) {
    // Clicks during the demonstration are not judged.
    FTurn = true;
    DropClick();
  }
  if (!FClosed) {
    PaintStruck(T);
  } else if (FMissed) {
    for (size_t i = 0; i < FSequence.size(); ++i) {
      const TPoint16 p = kPlaces[static_cast<size_t>(FSequence[i])];
      const int32_t n = static_cast<int32_t>(i) + 1;
      // FNext still points at the place the player should have clicked, so its number comes from
      // the second row: a miss on the third click marks number 3.
      const int32_t row = static_cast<int32_t>(i) == FNext ? 1 : 0;
      T.DrawRect(p.X + 74, p.Y + 4, FNumberSheet,
                 TRect{kNumberSide * (n - 1), kNumberSide * row, kNumberSide * n, kNumberSide * (row + 1)}, 1);
    }
  }
  if (FWon && FItems == 0) LightText(T, 345, 204, "恭喜完全过关", kLightRed);
  if (FWon) return;
  if (FMissed) {
    if (TimePassed(FMissTime, kLightMissStep)) {
      FMissFrame = (FMissFrame + 1) % 7;
      FMissTime = wb_NowTime;
    }
    LightFrame(T, FLightSheet, FMissX, FMissY, 2, FMissFrame);
  }
  // FCompleted is left as it is; raising FLength by 2 makes the two differ again, so this block
  // runs once a stage.
  if (FCompleted == FLength && FLength != FFinal && TimePassed(FStageTime, kLightNextPause)) {
    FTurn = false;
    FShown = FNext = 0;
    FLength += 2;
    FStruck.clear();
    NewSequence();
    DropClick();
    FClosed = false;
    FStepTime = wb_NowTime;
  }
}
