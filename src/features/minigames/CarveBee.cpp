/*
 * Runs a game of dragging a needle along a pattern, split between a judging half and a drawing
 * half that need each other. Tick turns the mouse into a proposed needle position and calls
 * Update, which moves the needle and works out FState afresh. Draw passes the screen to Paint,
 * which shows that state but also takes lives, schedules the end and moves the flyers. The hit
 * boxes Update tests are therefore those the last Paint left, and flight speed and penalties count
 * painted frames, while the time limit and picture animations follow the frame clock.
 */
#include "features/minigames/CarveBee.h"

#include "features/minigames/CarvePattern.h"
#include "features/minigames/OzmGameKit.h"
#include "features/minigames/SkillGameKit.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"
#include "ui/Cursor.h"

namespace {

constexpr uint32_t kCarveTimeLimit = 300'000;  // ms
constexpr uint32_t kCarveEndDelay = 3'000;
constexpr uint16_t kCarveYellow = 0xFFE0, kCarveWhite = 0xFFFF;
constexpr int32_t kCarveClockX = 655, kCarveClockY = 355;
constexpr int32_t kCarveTextX = 684;
// The grab square around the needle's middle, from the picture's top-left.
constexpr int32_t kNeedleMidX = 55, kNeedleMidY = 41;
// The creatures' picture hit test looks this far right of the needle position.
constexpr int32_t kInsectNeedleShift = 87;

// A number below 10 keeps its column with one leading blank.
std::string CarveTwoColumns(uint32_t n) { return (n < 10 ? " " : "") + std::to_string(n); }

// The circling flyer's stage by its phase: the heading turns at each of these phases.
int CarveCircleStage(int32_t Phase) {
  // The turns lie 65 phases apart, an eighth of the 520-phase circle, and begin half an eighth in.
  // Phase 100 has passed 33 and 98 and gives stage 2. There are nine stages because the circle
  // starts and ends in the middle of one heading.
  static constexpr int32_t kTurns[8] = {33, 98, 163, 228, 293, 358, 423, 488};
  int i = 0;
  while (i < 8 && Phase >= kTurns[i]) ++i;
  return i;
}

int32_t CarveSqrt(int32_t v) { return static_cast<int32_t>(std::sqrt(static_cast<double>(v))); }

const char* const kCarveNames[6] = {"委中", "列缺", "合谷", "箕门", "冲门", "血海"};
constexpr TPoint kCarveMarkDrawn[6] = {{146, 136}, {258, 392}, {559, 380}, {314, 52}, {516, 46}, {750, 187}};
// Where the needle returns after a lost life: inside the highest reached mark. The
// last mark restarts inside its own rectangle too, so a needle sent back there can
// still move.
constexpr TPoint kCarveRestart[6] = {{116, 196}, {197, 366}, {447, 404}, {254, 118}, {453, 117}, {647, 205}};

}  // namespace

// ---- the needle ----

Tcs_Needle::Tcs_Needle() {
  Twb_MrgFile archive("Pic\\OzmGame2.mrg");
  skillgame::LoadSprite(archive, "Bee4", FPicture);
  MoveTo(0, 250);
}

void Tcs_Needle::MoveTo(int32_t NewX, int32_t NewY) {
  X = NewX;
  Y = NewY;
  // The grab square follows the picture here, so moving the needle by setting X and Y directly
  // would leave it behind. At (0, 250) it spans 51 to 59 across and 287 to 295 down.
  FGrab = TRect{X + kNeedleMidX - 4, Y + kNeedleMidY - 4, X + kNeedleMidX + 4, Y + kNeedleMidY + 4};
}

void Tcs_Needle::Paint(Twb_PlainPic& Target) const { Target.Draw(X, Y, FPicture, 1); }

// ---- the creatures ----

Tcs_Insect::Tcs_Insect(uint8_t Kind) : FKind(Kind), FBodyShape(Kind == 3 ? 1 : 0) {
  Twb_MrgFile archive("Pic\\OzmGame3.mrg");
  const std::string key = "CB00" + std::to_string(Kind);
  skillgame::LoadSprite(archive, key, *this);
  Reset();
}

void Tcs_Insect::Reset() {
  FAnimTime = wb_NowTime;
  FAnimInterval = 300;
  FFrame = 1;
  FActive = false;
  FX = FY = 0;
  FHeading = 0;
  FSource = TRect{};
  FBoxes.fill(TRect{});
}

void Tcs_Insect::SetPosition(int32_t X, int32_t Y) {
  FX = X;
  FY = Y;
  // The sheet holds 4 x 8 cells, and u and v are a sixteenth of one cell. FHeading must be set
  // before this call, since it picks the line the boxes follow.
  const int32_t w = Width / 4, h = Height / 8, u = w / 16, v = h / 16;
  if (FBodyShape == 1) {
    FBoxes[3] = TRect{X + 60, Y + 60, X + 60 + w / 4, Y + 60 + h / 4};
    return;
  }
  for (int32_t i = 4; i <= 10; ++i) {
    TRect& b = FBoxes[static_cast<size_t>(i)];
    // Opposite headings lie along the same line, so four cases serve eight headings: upright,
    // falling diagonal, level and rising diagonal. With u and v of 10, segment 4 of the upright
    // case covers X + 75 to X + 85 and Y + 30 to Y + 70.
    switch (FHeading % 4) {
      case 0: b = TRect{X + 4 * u + 35, Y + i * v - 10, X + 5 * u + 35, Y + (i + 1) * v + 20}; break;
      case 1: b = TRect{X + i * u + 5, Y + i * v + 10, X + (i + 1) * u + 5, Y + (i + 1) * v + 10}; break;
      case 2: b = TRect{X + i * u, Y + 3 * v, X + (i + 1) * u, Y + 5 * v}; break;
      default: b = TRect{X + i * u + 5, Y + (10 - i) * v + 50, X + (i + 1) * u + 5, Y + (11 - i) * v + 50}; break;
    }
  }
}

void Tcs_Insect::Paint(Twb_PlainPic& Target) {
  if (!FActive) return;
  if (TimePassed(FAnimTime, FAnimInterval)) {
    FAnimTime = wb_NowTime;
    if (++FFrame > 4) FFrame = 1;
  }
  const int32_t w = Width / 4, h = Height / 8;
  // Frames count from 1, so frame 1 is the leftmost cell; the heading picks the row.
  FSource = TRect{w * (FFrame - 1), h * FHeading, w * FFrame, h * (FHeading + 1)};
  Target.DrawRect(FX, FY, *this, FSource, 1);
}

bool Tcs_Insect::HitTest(TPoint P) const {
  // P is the top-left of the needle's picture, the same point the pattern and marks are tested
  // with. For the bees the matching shift is built into BeeHitBox instead.
  const TPoint q{P.X + kInsectNeedleShift, P.Y};
  if (FBodyShape == 1) return FBoxes[3].Contains(q.X, q.Y);
  for (size_t i = 4; i <= 10; ++i)
    if (FBoxes[i].Contains(q.X, q.Y)) return true;
  return false;
}

// ---- the game ----

const std::array<TRect, 69>& Tcs_CarveBee::PatternRects() { return kCarvePattern; }

const std::array<TRect, 6>& Tcs_CarveBee::MarkRects() { return kCarveMarks; }

TPoint Tcs_CarveBee::RestartPoint(int Mark) {
  // LoseLife passes -1 when no mark has been reached, which leads back to the starting place.
  if (Mark < 0 || Mark > 5) return TPoint{0, 250};
  return kCarveRestart[Mark];
}

bool Tcs_CarveBee::OnPattern(TPoint P) const {
  for (const TRect& r : PatternRects())
    if (r.Contains(P.X, P.Y)) return true;
  return false;
}

Tcs_CarveBee::Tcs_CarveBee(uint8_t Variant, const uint32_t* Seed)
    : FCreatures{Tcs_Insect(1), Tcs_Insect(2), Tcs_Insect(3)}, FVariant(Variant) {
  skillgame::LoadJpeg("Pic\\OzmGB2.mrg", "BeeBg", 800, 600, FBackground);
  {
    Twb_MrgFile archive("Pic\\OzmGame2.mrg");
    skillgame::LoadSprite(archive, "Bee1", FClock);
    skillgame::LoadSprite(archive, "Bee2", FBees);
    skillgame::LoadSprite(archive, "Bee3", FFailure);
    skillgame::LoadSprite(archive, "BeeWord", FWord);
  }
  {
    Twb_MrgFile archive("Pic\\CatchPic.mrg");
    skillgame::LoadSprite(archive, "Bee5", FCreatureMark);
    skillgame::LoadSprite(archive, "Bee6", FEdgeMark);
  }
  FLimitEnd = wb_NowTime + kCarveTimeLimit;
  FClockTime = FWingTime = wb_NowTime;
  FSecondsLeft = kCarveTimeLimit / 1000;
  std::minstd_rand random(Seed ? *Seed : wb_NowTime);
  // The braces evaluate left to right, so a given seed always yields the same three offsets, below
  // 200, 200 and 150.
  FOffset = {static_cast<int32_t>(random() % 200), static_cast<int32_t>(random() % 200),
             static_cast<int32_t>(random() % 150)};
  // The creatures' constructor ends in Reset, which leaves them inactive, and an inactive one is
  // neither animated nor drawn.
  for (Tcs_Insect& c : FCreatures) c.FActive = true;
  StopMusic("");
}

Tcs_CarveBee::~Tcs_CarveBee() {
  StopMusic("");
  // Leaving the game brings back the music the scene had: kind 1 gets its own track, and anything
  // else falls back to the other track and is recorded as kind 2.
  if (wb_SceneCtrl && wb_SceneCtrl->FMusicKind == 1) {
    PlayMusic("BAK001");
    wb_SceneCtrl->FMusicKind = 1;
  } else {
    PlayMusic("SCENE1");
    if (wb_SceneCtrl) wb_SceneCtrl->FMusicKind = 2;
  }
  // No later Tick would take the grab cursor away, so it is put back here.
  if (wb_Cursor && wb_Cursor->Kind == 5) wb_Cursor->SetKind(0);
}

void Tcs_CarveBee::Tick(int32_t MouseX, int32_t MouseY) {
  FMouse = TPoint{MouseX, MouseY};
  FProposed = TPoint{MouseX + FGrabOffset.X, MouseY + FGrabOffset.Y};
  Update();
  if (!wb_Cursor) return;
  if (FNeedle.FGrab.Contains(FMouse.X, FMouse.Y)) {
    if (wb_Cursor->Kind != 5) wb_Cursor->SetKind(5);
  } else if (wb_Cursor->Kind == 5) {
    wb_Cursor->SetKind(0);
  }
}

void Tcs_CarveBee::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void Tcs_CarveBee::MouseDown(int32_t Button, int32_t /*Shift*/, int32_t X, int32_t Y) {
  if (Button != 0 || !FNeedle.FGrab.Contains(X, Y)) return;
  FDragging = true;
  // This works out to the needle's position minus the mouse's, so the needle does not jump when
  // grabbed. Pressing at (57, 290) with the needle at (0, 250) gives (-57, -40), and a mouse at
  // (67, 290) then proposes (10, 250).
  FGrabOffset = TPoint{-kNeedleMidX - (X - (FNeedle.X + kNeedleMidX)), -kNeedleMidY - (Y - (FNeedle.Y + kNeedleMidY))};
  FProposed = TPoint{X + FGrabOffset.X, Y + FGrabOffset.Y};
}

void Tcs_CarveBee::MouseUp(int32_t Button, int32_t /*Shift*/, int32_t /*X*/, int32_t /*Y*/) {
  if (Button == 0) FDragging = false;
}

void Tcs_CarveBee::Update() {
  // A needle off the pattern, or after a touch, stays where it is until the life is
  // lost.
  if (FDragging && (FState == kOnPattern || FState == kOnMark)) FNeedle.MoveTo(FProposed.X, FProposed.Y);
  // The comparison keeps the unsigned subtraction from wrapping after the limit. Whole seconds are
  // rounded down, so 0 is reached once less than 1000 ms remain.
  FSecondsLeft = wb_NowTime > FLimitEnd ? 0 : (FLimitEnd - wb_NowTime) / 1000;
  const TPoint p{FNeedle.X, FNeedle.Y};
  FState = kOffPattern;
  if (!FCreatureTouched && OnPattern(p)) FState = kOnPattern;
  if (!FCreatureTouched) {
    if (FVariant == 0) {
      // MoveBees fills these boxes while painting; before the first Paint they are empty.
      for (const TRect& box : FBeeBoxes)
        if (box.Contains(p.X, p.Y)) {
          FState = kTouched;
          FCreatureTouched = true;
          FMessage = "刺到蜜蜂";
          break;
        }
    } else {
      static const char* const kTouch[3] = {"刺到毒蛇", "刺到蜈蚣", "刺到蜘蛛"};
      for (size_t i = 0; i < FCreatures.size(); ++i)
        if (FCreatures[i].HitTest(p)) {
          FState = kTouched;
          FCreatureTouched = true;
          FMessage = kTouch[i];
          break;
        }
    }
  }
  const std::array<TRect, 6>& marks = MarkRects();
  for (size_t i = 0; i < marks.size(); ++i)
    if (marks[i].Contains(p.X, p.Y)) {
      // Marks can be reached in any order, and a reached one stays so after a lost life.
      FReached[i] = true;
      FState = kOnMark;
    }
  if (FSecondsLeft == 0) FState = kTimeOver;
  bool all = true;
  for (bool r : FReached) all = all && r;
  // This comes after the time test, so having all six marks wins even when no seconds are left.
  if (all) FState = kAllMarks;
  if (FEndPending && wb_NowTime > FEndTime && wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}

void Tcs_CarveBee::EndPendingIn3s() {
  // Paint calls this in each frame of an ended game, and without this return the end time would
  // keep moving away.
  if (FEndPending) return;
  FEndPending = true;
  FEndTime = wb_NowTime + kCarveEndDelay;
}

void Tcs_CarveBee::Paint(Twb_PlainPic& T) {
  PlayMusic("sg12");
  T.Draw(10, 0, FBackground, 0);
  if (wb_Chinese)
    wb_Chinese->DrawTextToPic(220, 5, 1, T, "请使用滑鼠按住金针的中间处，拖曳进行游戏", 16, 640, 0, kCarveYellow, 0);
  DrawCheckpointMarks(T);
  switch (FState) {
    case kAllMarks:
      ShowSuccess(T);
      EndPendingIn3s();
      break;
    case kTimeOver:
      ShowTimeOver(T);
      EndPendingIn3s();
      break;
    case kOnPattern:
    case kOnMark: DrawStatus(T, false); break;
    default:
      DrawHitMarks(T);
      // The last life gets no waiting period. Update replaces kFailed in the next frame, so it is
      // set again here, while the test below keeps the unsigned count from dropping under 0 and
      // wrapping.
      if (FLives <= 1) {
        FState = kFailed;
        ShowFailure(T);
        if (FLives > 0) {
          --FLives;
          EndPendingIn3s();
        }
      } else {
        DrawStatus(T, true);
        // Counts painted frames, not time, so the message stays up for a while before the life
        // goes. The increment below follows the reset, so the next count starts from 1.
        if (FOffFrames > 50) {
          --FLives;
          LoseLife(T);
          FOffFrames = 0;
        }
        ++FOffFrames;
      }
      break;
  }
  // Comes after the switch because that may have changed the state to kFailed.
  PlayStateSound();
  DrawLives(T);
  DrawNeedle(T);
  if (FVariant == 0) MoveBees(T);
  else MoveInsects(T);
}

void Tcs_CarveBee::DrawNeedle(Twb_PlainPic& T) { FNeedle.Paint(T); }

void Tcs_CarveBee::DrawClockFrame(Twb_PlainPic& T, int32_t X, int32_t Y) {
  // The frame counter runs freely, and since 256 is a multiple of 4 its wrap causes no jump in the
  // animation.
  const int32_t w = FClock.Width / 4, f = FClockFrame & 3;
  T.DrawRect(X, Y, FClock, TRect{f * w, 0, (f + 1) * w, FClock.Height}, 1);
}

void Tcs_CarveBee::AdvanceClock() {
  if (TimePassed(FClockTime, FClockInterval)) {
    ++FClockFrame;
    FClockTime = wb_NowTime;
  }
}

void Tcs_CarveBee::DrawStatus(Twb_PlainPic& T, bool ShowTouch) {
  DrawClockFrame(T, kCarveClockX, kCarveClockY);
  if (ShowTouch && FState == kOffPattern) {
    ozmgame::DrawLargeText(T, kCarveTextX, 280, "刺到边线", kCarveYellow, 24, 640);
    if (FCreatureTouched) ozmgame::DrawLargeText(T, kCarveTextX, 250, FMessage, kCarveYellow, 24, 640);
  } else if (ShowTouch && FCreatureTouched) {
    ozmgame::DrawLargeText(T, kCarveTextX, 280, FMessage, kCarveYellow, 24, 640);
  }
  ozmgame::DrawLargeText(T, kCarveTextX, 310, "剩余时间", kCarveYellow, 24, 640);
  // With 125 seconds left the two columns show " 2" and " 5".
  ozmgame::DrawLargeText(T, 683, 340, CarveTwoColumns(FSecondsLeft / 60), kCarveYellow, 24, 640);
  ozmgame::DrawLargeText(T, 711, 340, "分", kCarveYellow, 24, 640);
  ozmgame::DrawLargeText(T, 736, 340, CarveTwoColumns(FSecondsLeft % 60), kCarveYellow, 24, 640);
  ozmgame::DrawLargeText(T, 763, 340, "秒", kCarveYellow, 24, 640);
  // The clock picture turns faster as time runs out: 45 seconds left gives a step every 100 ms, 5
  // seconds one every 10 ms.
  FClockInterval = FSecondsLeft < 10 ? 10 : FSecondsLeft < 30 ? 50 : FSecondsLeft < 60 ? 100 : 150;
  AdvanceClock();
}

void Tcs_CarveBee::DrawHitMarks(Twb_PlainPic& T) {
  const int32_t x = FNeedle.X + 85, y = FNeedle.Y - 35;
  if (FState == kOffPattern) T.Draw(x, y, FEdgeMark, 1);
  if (FCreatureTouched) T.Draw(x, y, FCreatureMark, 1);
}

void Tcs_CarveBee::DrawCheckpointMarks(Twb_PlainPic& T) {
  for (int i = 0; i < 6; ++i)
    if (FReached[static_cast<size_t>(i)]) DrawCheckpointMark(T, i, kCarveMarkDrawn[i].X, kCarveMarkDrawn[i].Y);
}

void Tcs_CarveBee::DrawCheckpointMark(Twb_PlainPic& T, int Index, int32_t X, int32_t Y) {
  if (FVariant == 0) {
    const int32_t w = FWord.Width / 6;
    T.DrawRect(X, Y, FWord, TRect{Index * w, 0, (Index + 1) * w, FWord.Height - 2}, 1);
    return;
  }
  const std::string name = kCarveNames[Index];
  ozmgame::DrawLargeText(T, X, Y + 11, name, kCarveWhite, 14, 14 * static_cast<int>(name.size()));
}

void Tcs_CarveBee::ShowSuccess(Twb_PlainPic& T) {
  FDragging = false;
  ozmgame::DrawLargeText(T, kCarveTextX, 310, "刺字成功", kCarveYellow, 24, 640);
  FClockInterval = 50;
  FlyClockAway(T, 1);
}

void Tcs_CarveBee::ShowTimeOver(Twb_PlainPic& T) {
  FDragging = false;
  ozmgame::DrawLargeText(T, kCarveTextX, 310, "时间结束", kCarveYellow, 24, 640);
  ozmgame::DrawLargeText(T, kCarveTextX, 340, "刺字失败", kCarveYellow, 24, 640);
  FClockInterval = 10;
  FlyClockAway(T, 2);
}

void Tcs_CarveBee::ShowFailure(Twb_PlainPic& T) {
  ozmgame::DrawLargeText(T, kCarveTextX, 310, "刺字失败", kCarveYellow, 24, 640);
  T.Draw(kCarveClockX, kCarveClockY, FFailure, 1);
}

void Tcs_CarveBee::FlyClockAway(Twb_PlainPic& T, int32_t Step) {
  FLeavingClock.Y -= Step;
  // The clock starts at (655, 355), and keeping X + Y at 1010 sends it up and to the right at 45
  // degrees. It is no longer drawn from X 770 on, which a step of 1 reaches in 115 frames and a
  // step of 2 in 58.
  FLeavingClock.X = 1010 - FLeavingClock.Y;
  if (FLeavingClock.X >= 770) return;
  DrawClockFrame(T, FLeavingClock.X, FLeavingClock.Y);
  AdvanceClock();
}

void Tcs_CarveBee::LoseLife(Twb_PlainPic& T) {
  // The player has to grab the needle again; a drag still running would pull it from the restart
  // point back to the mouse.
  FDragging = false;
  int mark = -1;
  for (int i = 0; i < 6; ++i)
    if (FReached[static_cast<size_t>(i)]) mark = i;
  const TPoint p = RestartPoint(mark);
  FNeedle.MoveTo(p.X, p.Y);
  DrawNeedle(T);
  FCreatureTouched = false;
}

void Tcs_CarveBee::DrawLives(Twb_PlainPic& T) {
  for (int32_t i = 0; i < FLives; ++i) DrawBee(T, 10 + 45 * i, 418, 1, 1);
}

void Tcs_CarveBee::PlayStateSound() {
  if (FState == kOnPattern) {
    FSoundFrames = 0;
    return;
  }
  // The count is shared by all these states and goes back to 0 on the pattern alone, so sounds are
  // asked for in at most 30 painted frames between two stays there.
  if (FSoundFrames >= 30) return;
  const char* name = nullptr;
  switch (FState) {
    case kOffPattern: name = "102216b"; break;
    case kTouched: name = "100701b"; break;
    case kOnMark: name = "sg16"; break;
    case kFailed: name = "230305b"; break;
    case kAllMarks: name = "sg17"; break;
    case kTimeOver: name = "110507b"; break;
    default: break;
  }
  if (name) PlaySoundEffect(name, true);
  ++FSoundFrames;
}

// ---- the flyers ----

void Tcs_CarveBee::StepFlyer(int Flyer, int32_t& X, int32_t& Y) const {
  switch (Flyer) {
    case 1: {
      // 410 steps down and 410 up bring Y back to its start. X is worked out from Y each time, so
      // rounding never adds up.
      Y += FPhase[0] < 410 ? 1 : -1;
      const int32_t d = Y - 200;
      // A curve with its rightmost point at Y 200, bending harder below it than above. Before the
      // offset, X is 140 at Y -20, 260 at Y 200 and -7 at Y 390.
      X = (d < 0 ? 260 - (102 * d * d) / 40'804 : 260 - (302 * d * d) / 40'804) + FOffset[0];
      break;
    }
    case 2:
      Y += FPhase[1] < 410 ? 1 : -1;
      // A straight slanting line: before the offset, X is 438 at Y 0 and 338 at Y 318.
      X = 438 - (150 * Y) / 477 - FOffset[1];
      break;
    default: {
      const bool down = FPhase[2] < 260;
      Y += down ? 1 : -1;
      // A circle of radius 130 around (550, 200), down the right side and up the left. From the
      // starting Y of 70 the flyer stays within 70 to 330; std::abs keeps the root defined for a Y
      // outside that.
      const int32_t t = std::abs(16'900 - (Y - 200) * (Y - 200));
      X = (down ? 550 + CarveSqrt(t) : 550 - CarveSqrt(t)) - FOffset[2];
      break;
    }
  }
}

void Tcs_CarveBee::AdvancePhases() {
  // The lengths must stay twice the turning phases in StepFlyer, 410 and 260, or the flyers would
  // drift up or down with each round. Call this once a frame, after all three have been stepped.
  FPhase[0] = (FPhase[0] + 1) % 820;
  FPhase[1] = (FPhase[1] + 1) % 820;
  FPhase[2] = (FPhase[2] + 1) % 520;
}

uint8_t Tcs_CarveBee::BeeHeading(int Flyer, int32_t Y, int32_t Phase) {
  switch (Flyer) {
    case 1:
      // The heading changes around the curve's rightmost point. Going down, Y 100 gives 7, 200
      // gives 0 and 300 gives 1; the way back uses the opposite headings, four further on.
      if (Phase < 410) return Y < 195 ? 7 : Y > 215 ? 1 : 0;
      return Y < 195 ? 3 : Y > 225 ? 5 : 4;
    case 2: return Phase < 410 ? 1 : 5;
    default: {
      static constexpr uint8_t kHeadings[9] = {6, 7, 0, 1, 2, 3, 4, 5, 6};
      return kHeadings[CarveCircleStage(Phase)];
    }
  }
}

uint8_t Tcs_CarveBee::CreatureHeading(int Flyer, int32_t Y, int32_t Phase) {
  switch (Flyer) {
    case 1:
      // The creature sheet numbers its headings the other way round from the bees: bee heading h
      // matches (4 - h) modulo 8 here, so 7 becomes 5. The Y limits on the way down also differ a
      // little.
      if (Phase < 410) return Y < 185 ? 5 : Y > 215 ? 3 : 4;
      return Y < 195 ? 1 : Y > 225 ? 7 : 0;
    case 2: return Phase < 410 ? 3 : 7;
    default: {
      static constexpr uint8_t kHeadings[9] = {6, 5, 4, 3, 2, 1, 0, 7, 6};
      return kHeadings[CarveCircleStage(Phase)];
    }
  }
}

TRect Tcs_CarveBee::BeeHitBox(int32_t X, int32_t Y, int32_t W, int32_t H) {
  // The box is smaller than the picture and moved left to suit the needle's top-left. A bee of 80
  // x 70 at (200, 100) gets (128, 118) to (178, 154).
  return TRect{X - 72, Y + 18, X - 72 + W - 30, Y + 18 + H - 34};
}

void Tcs_CarveBee::DrawBee(Twb_PlainPic& T, int32_t X, int32_t Y, uint8_t Heading, uint8_t WingFrame) {
  // Two wing pictures stand side by side for each heading, four headings to a row. Heading 5 with
  // wing frame 1 is column 3 of the lower row.
  const int32_t w = FBees.Width / 8, h = FBees.Height / 2, f = WingFrame & 1;
  if (Heading < 4) {
    const int32_t col = 2 * Heading + f;
    T.DrawRect(X, Y, FBees, TRect{col * w, 0, (col + 1) * w, h}, 1);
  } else {
    // The lower row without its first and last pixel rows.
    const int32_t col = 2 * (Heading - 4) + f;
    T.DrawRect(X, Y, FBees, TRect{col * w, h + 1, (col + 1) * w, FBees.Height - 1}, 1);
  }
}

void Tcs_CarveBee::MoveBees(Twb_PlainPic& T) {
  FWing &= 7;
  const int32_t w = FBees.Width / 8, h = FBees.Height / 2;
  for (int i = 0; i < 3; ++i) {
    TPoint& p = FBeePos[static_cast<size_t>(i)];
    StepFlyer(i + 1, p.X, p.Y);
    // Adding the index puts neighbouring bees on opposite wing frames, as DrawBee uses just the
    // lowest bit.
    DrawBee(T, p.X, p.Y, BeeHeading(i + 1, p.Y, FPhase[static_cast<size_t>(i)]), static_cast<uint8_t>(FWing + i));
    // Taken from the position just drawn, so the next Update tests the bee where the player sees
    // it.
    FBeeBoxes[static_cast<size_t>(i)] = BeeHitBox(p.X, p.Y, w, h);
  }
  if (TimePassed(FWingTime, FWingInterval)) {
    ++FWing;
    FWingTime = wb_NowTime;
  }
  AdvancePhases();
}

void Tcs_CarveBee::MoveInsects(Twb_PlainPic& T) {
  for (int i = 0; i < 3; ++i) {
    TPoint& p = FCreaturePos[static_cast<size_t>(i)];
    Tcs_Insect& c = FCreatures[static_cast<size_t>(i)];
    StepFlyer(i + 1, p.X, p.Y);
    // Must come before SetPosition, which lays the segment boxes out by this heading.
    c.FHeading = CreatureHeading(i + 1, p.Y, FPhase[static_cast<size_t>(i)]);
    c.SetPosition(p.X, p.Y);
  }
  AdvancePhases();
  for (Tcs_Insect& c : FCreatures) c.Paint(T);
}
