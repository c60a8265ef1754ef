// The waterfall fishing game: everything happens in the frame's drawing, which steps
// the sprites, lets fish fall, draws and counts the minute down; the mouse charges the
// gauge and throws the net.
#include "features/minigames/SC_CatchFishHandle.h"

#include <string>

#include "engine/MrgFile.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"

namespace {

constexpr uint16_t kFishTextColour = 0xffe0;

// A fish's hit box in its own coordinates; the sideways boxes of the two kinds differ
// by one column.
TRect FishHitBox(const TCatchSprite& f, bool big) {
  // Smaller than the 119 x 65 picture cell, so a click on its margin misses. A small fish at (300,
  // 400) swimming right has its box from (330, 420) to (391, 440); swimming down, from (340, 412)
  // to (370, 445).
  if (f.Direction == 0 || f.Direction == 2) return TRect{f.X + 30, f.Y + 20, f.X + (big ? 90 : 91), f.Y + 40};
  return TRect{f.X + 40, f.Y + 12, f.X + 70, f.Y + 45};
}

// A step of a sprite that cycles Frames frames on its own clock.
void FishCycleFrames(TCatchSprite& s, int32_t frames) {
  if (s.StepDue()) s.Frame = (s.Frame + 1) % frames;
}

// A splash steps until it has shown its six frames.
void FishStepSplash(TCatchSprite& s) {
  if (!s.Visible || !s.StepDue()) return;
  if (++s.Frame > 5) {
    s.Frame = 0;
    s.Visible = false;
  }
}

}  // namespace

TSC_CatchFishHandle::TSC_CatchFishHandle() {
  skillgame::LoadJpeg("pic\\CatchBG.mrg", "FishBG", 800, 600, FBackground);
  FArchive = std::make_unique<Twb_MrgFile>("pic\\CatchPic.mrg");
  const struct {
    const char* Name;
    Twb_Mem8bit* Pic;
  } pictures[] = {{"WaterFall", &FWaterFallPic}, {"FishFar", &FFarPic},     {"FishNear", &FNearPic},
                  {"NearFish2", &FBigPic},       {"FishHand", &FHandPic},   {"FishKF", &FNetPic},
                  {"FishCol", &FCatchPic},       {"EmptyCol", &FMissPic},   {"snow", &FSnowPic},
                  {"Cursor", &FCursorPic},       {"Cursor2", &FCursor2Pic}, {"TableBG", &FTableBGPic},
                  {"Table", &FTablePic},         {"FishLeft", &FLeftPic},   {"FishLeft2", &FLeft2Pic},
                  {"FishRed", &FRedPic},         {"Yellow", &FYellowPic},   {"green", &FGreenPic}};
  for (const auto& p : pictures) skillgame::LoadSprite(*FArchive, p.Name, *p.Pic);
  // The game draws its own pointer.
  Twb_Cursor::ApplyScreenCursor(-1);
  FWaterFall.Interval = 200;
  FWaterFall.Visible = true;
  FHand.X = 100, FHand.Y = 300;
  FCatchSplash.Interval = FMissSplash.Interval = 100;
  FSnow.Interval = 150;
  FSnow.Visible = true;
  FCursor.Interval = 200;
  // Taken last, so that loading the pictures uses up none of the minute.
  FStartTime = skillgame::NowMs();
}

TSC_CatchFishHandle::~TSC_CatchFishHandle() {
  // The arrow again.
  Twb_Cursor::ApplyScreenCursor(-2);
}

void TSC_CatchFishHandle::Tick(int32_t MouseX, int32_t MouseY) {
  FMouseX = MouseX;
  FMouseY = MouseY;
}

// Sprites step and a fish may be born before the scene is painted, and the clock text goes on top.
// After the minute the scene keeps moving for kEndMs, without new falls or throws, before the game
// ends.
void TSC_CatchFishHandle::Draw() {
  Advance();
  FSpawnClock.Start();
  if (FSpawnClock.IsElapsed(kSpawnMs)) TrySpawnFish();
  Paint();
  const uint32_t elapsed = skillgame::NowMs() - FStartTime;
  if (elapsed >= static_cast<uint32_t>(kTimeLimit) * 1'000) {
    FTimeOver = true;
    FEndClock.Start();
    if (FEndClock.IsElapsed(kEndMs)) {
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
      return;  // the end frees the game
    }
  }
  skillgame::DrawLargeText(591, 70, ClockText(), 30, 200, kFishTextColour);
}

// The first second reads 60 and the last reads 1: 59'999 ms give 60 - 59. FTimeOver is asked
// first, so the text stays at 0 through the closing seconds instead of going negative.
std::string TSC_CatchFishHandle::ClockText() const {
  if (FTimeOver) return "剩余时间:0";
  const uint32_t elapsed = skillgame::NowMs() - FStartTime;
  return "剩余时间:" + std::to_string(kTimeLimit - static_cast<int32_t>(elapsed / 1'000));
}

const Twb_Mem8bit& TSC_CatchFishHandle::GaugePic(int32_t Slot) const {
  if (Slot <= 9) return FRedPic;
  if (Slot <= 18) return FYellowPic;
  return FGreenPic;
}

// Paints from back to front, so a later picture covers an earlier one; the snow lies over the
// whole scene and only the texts come after it.
void TSC_CatchFishHandle::Paint() {
  using skillgame::DrawPart;
  using skillgame::DrawWhole;
  DrawWhole(FBackground, 0, 0, false);
  const int32_t w = FWaterFall.Frame;
  DrawPart(FWaterFallPic, 220, -70, TRect{0, 410 * w, 238, 410 * w + 410}, false);
  DrawWhole(FTableBGPic, 567, 10, true);
  DrawWhole(FTablePic, 564, 2, true);
  for (int32_t i = 0; i < FGauge; ++i) DrawWhole(GaugePic(i), 572 + 10 * i, 10, true);
  // The fall exists only in the drawing: Y stays 280 and each step adds 4. The last frame shows at
  // step 9, at 280 + 36 = 316, close to the Y of 320 where the pool fish is born.
  for (const TCatchSprite& f : FFalling)
    if (f.Visible) DrawPart(FFarPic, f.X, f.Y + 4 * f.Step, TRect{0, 66 * f.Frame, 44, 66 * f.Frame + 66}, true);
  const auto pool = [](const Twb_Mem8bit& pic, const std::vector<TCatchSprite>& fish) {
    for (const TCatchSprite& f : fish)
      if (f.Visible)
        DrawPart(pic, f.X, f.Y, TRect{119 * f.Frame, 65 * f.Direction, 119 * f.Frame + 119, 65 * f.Direction + 65},
                 true);
  };
  pool(FNearPic, FNear);
  pool(FBigPic, FBig);
  const int32_t c = FCursor.Frame;
  DrawPart(FGauge < kThrowGauge ? FCursorPic : FCursor2Pic, FMouseX - 16, FMouseY - 16, TRect{0, 32 * c, 32, 32 * c + 32},
           true);
  for (const TCatchSprite* s : {&FMissSplash, &FCatchSplash})
    if (s->Visible) DrawPart(s == &FMissSplash ? FMissPic : FCatchPic, s->X, s->Y,
                             TRect{0, 302 * s->Frame, 200, 302 * s->Frame + 302}, true);
  if (FHand.Visible) DrawPart(FHandPic, 100, 300, TRect{0, 200 * FHand.Frame, 620, 200 * FHand.Frame + 200}, true);
  if (FNet.Visible) DrawPart(FNetPic, FNet.X, FNet.Y, TRect{0, 171 * FNet.Frame, 306, 171 * FNet.Frame + 169}, true);
  DrawWhole(FLeftPic, 605, 117, true);
  DrawWhole(FLeft2Pic, 605, 173, true);
  DrawPart(FSnowPic, 0, 0, TRect{0, 525 * FSnow.Frame, 800, 525 * FSnow.Frame + 525}, true);
  skillgame::DrawLargeText(644, 130, "X " + std::to_string(FSmallCaught), 30, 200, kFishTextColour);
  skillgame::DrawLargeText(644, 185, "X " + std::to_string(FBigCaught), 30, 200, kFishTextColour);
}

// Runs once per drawn frame. Gauge, hand and net move by frame count, the other sprites by their
// own clocks, so a throw needs 19 frames of holding however long they take.
void TSC_CatchFishHandle::Advance() {
  if (FHolding && FGauge < kGaugeMax) ++FGauge;
  if (FHand.Visible && ++FHand.Frame > 5) {
    FHand.Frame = 0;
    FHand.Visible = false;
  }
  // The catch was settled when the button was released; its splash waits until the net has shown
  // its seven frames. The next throw needs at least 19 frames of charging, so FCaught and the
  // throw point still belong to this net.
  if (FNet.Visible && ++FNet.Frame > 6) {
    FNet.Frame = 0;
    FNet.Visible = false;
    if (FCaught) ShowCatchSplash(FThrowX, FThrowY);
    else ShowMissSplash(FThrowX, FThrowY);
  }
  FishCycleFrames(FCursor, 5);
  FishStepSplash(FMissSplash);
  FishStepSplash(FCatchSplash);
  FishCycleFrames(FWaterFall, 4);
  // Fish born below are appended; the loop looks at the ones there were.
  for (size_t i = 0; i < FFalling.size(); ++i) {
    TCatchSprite& f = FFalling[i];
    if (!f.Visible || !f.StepDue()) continue;
    ++f.Step;
    // After ten frames the fish reaches the pool, where about four in five become small fish and
    // the rest big ones. The hidden entry stays in FFalling, and the new fish takes its lane and
    // interval from it.
    if (++f.Frame <= 9) continue;
    f.Frame = 0;
    f.Visible = false;
    if (Random(5) != 0) SpawnNearFish(i);
    else SpawnBigFish(i);
    --FFallingAlive;
  }
  StepPoolFish(FNear, 25, 8, false);
  StepPoolFish(FBig, 35, 12, true);
  FishCycleFrames(FSnow, 3);
}

// Moves each visible fish whose clock is due by one step. Big must match the list passed in,
// because a turn goes by index into FNear or FBig and not through the reference.
void TSC_CatchFishHandle::StepPoolFish(std::vector<TCatchSprite>& Fish, int32_t Across, int32_t Down, bool Big) {
  for (size_t i = 0; i < Fish.size(); ++i) {
    TCatchSprite& f = Fish[i];
    if (!f.Visible || !f.StepDue()) continue;
    const auto turn = [&] {
      if (Big) NewBigFishDirection(i);
      else NewNearFishDirection(i);
    };
    if (++f.Frame > 10) {
      f.Frame = 0;
      turn();
    }
    switch (f.Direction) {
      case 0: f.X += Across; break;
      case 1: f.Y += Down; break;
      case 2: f.X -= Across; break;
      default: f.Y -= Down; break;
    }
    // Past an edge the fish is set back 20 pixels and turned: a small one at X 690 swimming right
    // goes to 715, then back to 695. A fish born at Y 320 is just above the top limit, so its
    // first step, unless downward, pushes it down and turns it. In a corner it can turn twice.
    if (f.X > 699) f.X -= 20, turn();
    if (f.X < 41) f.X += 20, turn();
    if (f.Y > 449) f.Y -= 20, turn();
    if (f.Y < 321) f.Y += 20, turn();
  }
}

void TSC_CatchFishHandle::TrySpawnFish() {
  // Big fish do not count towards the limit of ten. A falling fish that becomes small moves from
  // one count to the other, and a netted small fish frees a place.
  if (FTimeOver || FNearAlive + FFallingAlive >= 10) return;
  SpawnFallingFish(Random(4));
}

void TSC_CatchFishHandle::SpawnFallingFish(int32_t Lane) {
  TCatchSprite f;
  f.X = 234 + 100 * Lane;
  f.Y = 280;
  f.Lane = Lane;
  f.Visible = true;
  // Gives 5 to 104 ms per step. The fish keeps this pace in the pool, so a quick faller is also a
  // quick swimmer.
  f.Interval = 5 + Random(100);
  FFalling.push_back(f);
  ++FFallingAlive;
}

namespace {
TCatchSprite FishPoolFishFrom(const TCatchSprite& falling) {
  TCatchSprite f;
  f.X = 234 + 100 * falling.Lane;
  f.Y = 320;
  f.Visible = true;
  f.Interval = falling.Interval;
  f.Lane = falling.Lane;
  f.Direction = Random(4);
  return f;
}
}  // namespace

void TSC_CatchFishHandle::SpawnNearFish(size_t Falling) {
  FNear.push_back(FishPoolFishFrom(FFalling[Falling]));
  ++FNearAlive;
}

void TSC_CatchFishHandle::SpawnBigFish(size_t Falling) {
  FBig.push_back(FishPoolFishFrom(FFalling[Falling]));
  ++FBigAlive;
}

// Draws until the direction differs from the present one, so each call changes the course.
void TSC_CatchFishHandle::NewNearFishDirection(size_t Index) {
  TCatchSprite& f = FNear[Index];
  int32_t d = Random(4);
  while (d == f.Direction) d = Random(4);
  f.Direction = d;
}

void TSC_CatchFishHandle::NewBigFishDirection(size_t Index) {
  TCatchSprite& f = FBig[Index];
  int32_t d = Random(4);
  while (d == f.Direction) d = Random(4);
  f.Direction = d;
}

void TSC_CatchFishHandle::StartThrow(int32_t X, int32_t Y) {
  FHand.Visible = true;
  FHand.Frame = 0;
  FNet.Visible = true;
  FNet.Frame = 0;
  FNet.X = X;
  FNet.Y = Y - 20;
}

// The splash cell is 200 x 302; these offsets put the thrown-at point 90 from its left and 260
// from its top.
void TSC_CatchFishHandle::ShowCatchSplash(int32_t X, int32_t Y) {
  FCatchSplash.X = X - 90;
  FCatchSplash.Y = Y - 260;
  FCatchSplash.Frame = 0;
  FCatchSplash.Visible = true;
}

void TSC_CatchFishHandle::ShowMissSplash(int32_t X, int32_t Y) {
  FMissSplash.X = X - 90;
  FMissSplash.Y = Y - 260;
  FMissSplash.Frame = 0;
  FMissSplash.Visible = true;
}

void TSC_CatchFishHandle::MouseDown(int32_t Button, int32_t, int32_t, int32_t) {
  if (Button == 0) FHolding = true;
}

void TSC_CatchFishHandle::MouseUp(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0 || FTimeOver) return;
  FHolding = false;
  // The gauge is read before it is emptied. A release that is too weak or outside the areas still
  // costs the whole charge.
  const bool thrown = FGauge >= kThrowGauge && InThrowArea(X, Y);
  FGauge = 0;
  if (!thrown) return;
  StartThrow(X, Y);
  FThrowX = X;
  FThrowY = Y;
  FCaught = false;
  // Near fish are netted only once a fish of each kind has been born.
  if (!FNear.empty() && !FBig.empty())
    for (TCatchSprite& f : FNear)
      if (f.Visible && FishHitBox(f, false).Contains(X, Y)) {
        // One throw nets at most one fish: the first hit in birth order, small fish before big
        // ones. The entry is only hidden, and the lower count lets another fish fall.
        f.Visible = false;
        --FNearAlive;
        ++FSmallCaught;
        FCaught = true;
        return;
      }
  for (TCatchSprite& f : FBig)
    if (f.Visible && FishHitBox(f, true).Contains(X, Y)) {
      f.Visible = false;
      --FBigAlive;
      ++FBigCaught;
      FCaught = true;
      return;
    }
}
