// The falling fruit game: four steps on their own clocks (fall, release, walk and
// catch, the figure's reaction), and the drawing of the field.
#include "features/minigames/CFruit.h"

#include <cstdlib>
#include <string>

#include "engine/MrgFile.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"

namespace {
// Fruit, figure and click positions are screen coordinates that already include this left edge, so
// nothing adds it again when they are drawn.
constexpr int32_t kFruitFieldX = 80;
constexpr int32_t kFruitGround = 460;
constexpr int32_t kBadFruitCost = 5;
}  // namespace

void CFruit::Role::SetState(int32_t State) {
  // Just the two real changes do anything. Asking for the state already held leaves the frame
  // alone, so a walk keeps its cycle from one move to the next.
  if (FState == kStanding && State == kWalking) {
    FState = kWalking;
    FFrame = 0;
  } else if (FState == kWalking && State == kStanding) {
    FState = kStanding;
    FFrame = 0;
    FDirection = 0;
  }
}

void CFruit::Role::Move() {
  FDirection = FTargetX > FX ? 1 : -1;
  // A target nearer than 10 pixels counts as reached. With steps of 15, a distance of 10 to 24
  // ends between 5 past and 9 short, so the figure stops instead of swinging around the target.
  SetState(std::abs(FTargetX - FX) < 10 ? kStanding : kWalking);
  int32_t step = 0;
  if (FState == kStanding) {
    FFrame = 0;
  } else {
    step = 15 * FDirection;
    if (++FFrame > 3) FFrame = 0;
  }
  FX += step;
  if (FX < kMinX) FX = kMinX;
  if (FX > kMaxX) FX = kMaxX;
}

TRect CFruit::Role::GetFrameRect() const {
  if (FState == kStanding) return TRect{0, 300, 120, 410};
  // Walking frames are 120 x 110 cells, the row at 80 facing right and the row at 190 facing left.
  // Frame 2 walking left is (240, 190) to (360, 300).
  const int32_t top = FDirection < 0 ? 190 : 80;
  return TRect{120 * FFrame, top, 120 * FFrame + 120, top + 110};
}

CFruit::CFruit() {
  skillgame::LoadJpeg("pic\\hp_jpg.mrg", "fruit", 640, 480, FBackground);
  Twb_MrgFile sheets("pic\\hp_bmp.mrg");
  skillgame::LoadSprite(sheets, "fruit", FSheet);
}

void CFruit::Tick(int32_t, int32_t) {
  // A step runs once more than its period has passed since it last ran.
  const auto due = [](uint32_t& last, uint32_t period) {
    const uint32_t now = skillgame::NowMs();
    // The unsigned difference stays right when the millisecond count wraps. The clock is set to
    // now, so a long pause yields one step and no burst of missed ones.
    if (now - last <= period) return false;
    last = now;
    return true;
  };
  if (due(FFallClock, kFallMs)) Fall();
  if (due(FReleaseClock, kReleaseMs)) {
    Release();
    if (FReleased == kGoodFruitLimit) {
      // The result is stored before the end is asked for, because no member may be read
      // afterwards.
      wb_SmallGameResult = FScore;
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
      return;  // the end frees the game
    }
  }
  if (due(FMoveClock, kMoveMs)) {
    FRole.Move();
    CatchTest();
  }
  // A catch sets the time to 0, and the third tick after it brings it to 3 and clears the
  // reaction.
  if (due(FReactionClock, kReactionMs) && FRole.FReactionTime != -1 && ++FRole.FReactionTime > 2) {
    FRole.FReactionTime = -1;
    FRole.FReaction = -1;
  }
}

void CFruit::Release() {
  // Takes the first free slot. With all 20 falling nothing is released and the count stays as it
  // is.
  for (TFruitSlot& s : FSlots) {
    if (s.State != -1) continue;
    s.X = 130 + Random(540);
    s.Y = 0;
    s.State = 1;
    s.Kind = Random(6);
    if (!FruitIsBad(s.Kind)) ++FReleased;
    return;
  }
}

void CFruit::Fall() {
  for (TFruitSlot& s : FSlots) {
    if (s.State != 1) continue;
    s.Y += 10;
    // Y moves in tens, so a fruit at 460 still falls and the step to 470, its 47th, lands it.
    if (s.Y <= kFruitGround) continue;
    s.Y = kFruitGround;
    s.State = -1;
    // The splat stays where it is until the next good fruit lands; a bad one leaves none.
    if (!FruitIsBad(s.Kind)) FSplatX = s.X, FSplatY = kFruitGround;
  }
}

void CFruit::CatchTest() {
  for (TFruitSlot& s : FSlots) {
    // The figure's Y stays 405, so a falling fruit can be caught at 390, 400, 410 and 420.
    if (s.State != 1 || std::abs(s.X - FRole.FX) >= 20 || std::abs(s.Y - FRole.FY) >= 20) continue;
    s.State = -1;
    if (FruitIsBad(s.Kind)) {
      FRole.FReaction = 1;
      // A score of 6 drops to 1, and 5 or less becomes 0.
      FScore = FScore > kBadFruitCost ? FScore - kBadFruitCost : 0;
    } else {
      ++FScore;
      FRole.FReaction = 2;
    }
    FRole.FReactionTime = 0;
  }
}

TPoint CFruit::GetFruitDrawPos(int Slot) const {
  const TFruitSlot& s = FSlots[static_cast<size_t>(Slot)];
  return TPoint{s.X - 20, s.Y - 20};
}

std::string CFruit::ScoreText() const {
  return "分数=" + std::to_string(FScore) + "/" + std::to_string(FReleased);
}

void CFruit::Draw() {
  skillgame::DrawWhole(FBackground, kFruitFieldX, 0, false);
  const TPoint at = FRole.GetDrawPos();
  const TRect frame = FRole.GetFrameRect();
  if (FRole.FReaction == 1) skillgame::DrawPartBright(FSheet, at.X, at.Y, frame, 40);
  else if (FRole.FReaction == 2) skillgame::DrawPartBright(FSheet, at.X, at.Y, frame, 128);
  else skillgame::DrawPart(FSheet, at.X, at.Y, frame, true);
  for (int i = 0; i < kSlots; ++i) {
    const TFruitSlot& s = FSlots[static_cast<size_t>(i)];
    if (s.State != 1) continue;
    const TPoint p = GetFruitDrawPos(i);
    skillgame::DrawPart(FSheet, p.X, p.Y, TRect{40 * s.Kind, 0, 40 * s.Kind + 40, 40}, true);
  }
  if (FSplatX != 0 && FSplatY != 0) skillgame::DrawPart(FSheet, FSplatX - 20, FSplatY - 20, TRect{0, 40, 40, 80}, true);
  skillgame::DrawLargeText(kFruitFieldX, 0, ScoreText(), 24, 640, 0xffe0);
}

void CFruit::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  FRole.FTargetX = X <= Role::kMinX ? Role::kMinX : X >= Role::kMaxX ? Role::kMaxX : X;
  FRole.FTargetY = Y;
}
