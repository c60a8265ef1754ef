/*
 * Runs a spot-the-difference game whose level counts down from 4 to 0, with a fresh puzzle loaded
 * whenever the level differs from the loaded one. Clicks change the state, lives, finds and level,
 * while the loading waits for the next Tick, so a finished round stays in place until then.
 * Painting also drives the game: it checks the time limit, ages the wrong marks, sets the result
 * and ends the game after a delay.
 */
#include "features/minigames/FindError.h"

#include "features/minigames/FindErrorTable.h"
#include "features/minigames/SkillGameKit.h"

#include <algorithm>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"

namespace {

constexpr int32_t kSpotOriginX = 74, kSpotOriginY = 4;
// These corners are screen points, while the details' points are relative to the origin above.
// Detail 0 of puzzle 0 at (467, 70) is drawn at (541, 74), measured against the right copy's
// corner (414, 55).
constexpr TPoint kSpotLeft{128, 55}, kSpotRight{414, 55};
constexpr uint32_t kSpotSeconds = 99, kSpotEndDelay = 3'000;

void SpotLoad(Twb_MrgFile& Archive, const std::string& Key, Twb_Mem8bit& Picture, bool Keyed) {
  skillgame::LoadSprite(Archive, Key, Picture);
  Picture.SetKeyFlags(Keyed ? 1 : 0);
}

// The detail number is padded to two digits so that keys stay distinct: puzzle 0, detail 10 gives
// "G111", while puzzle 10, detail 0 gives "G1101" and not a second "G111".
std::string SpotDetailKey(int Puzzle, int Detail) {
  const int d = Detail + 1;
  return "G" + std::to_string(Puzzle + 1) + (d < 10 ? "0" : "") + std::to_string(d);
}

}  // namespace

TPoint TMorvo_FindError::DetailPoint(int P, int D) { return SpotDetailPoint(P, D); }

TMorvo_FindError::TMorvo_FindError(const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime) {
  FNumber = std::make_unique<TOzm_Number>();
  FNumber->X = 86;
  FNumber->Y = 16;
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "GMIST", 640, 480, FBackground);
  Twb_MrgFile archive("pic\\OzmGame4.mrg");
  SpotLoad(archive, "GCH", FLife, false);
  SpotLoad(archive, "GOO", FFoundMark, true);
  SpotLoad(archive, "GXX", FWrongMark, true);
  SpotLoad(archive, "GDO", FToken, false);
  SpotLoad(archive, "GQU", FQuestion, false);
}

void TMorvo_FindError::Tick(int32_t, int32_t) { Update(); }

void TMorvo_FindError::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void TMorvo_FindError::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button == 0) Click(X, Y);
}

void TMorvo_FindError::Update() {
  if (FLevel != FLoadedLevel) LoadRound();
}

// Sets up everything that belongs to one round. Lives, tokens and the start time are left alone,
// because they run over the whole game.
void TMorvo_FindError::LoadRound() {
  // Draws again until an unused puzzle turns up. This ends because only five of the 15 puzzles are
  // needed in a game.
  do FPuzzle = static_cast<uint8_t>(FRandom() % kPuzzles);
  while (FUsed[FPuzzle]);
  FUsed[FPuzzle] = true;
  FChosen.fill(false);
  FWrongAges.fill(0);
  FWrongIndex = -1;
  // Both are last indexes, not counts: level 4 gives 2, so three details, and level 0 gives 10, so
  // eleven. FLeftIndex falls to -1 when nothing is left to find.
  FLastIndex = FLeftIndex = static_cast<int8_t>(10 - 2 * FLevel);
  const size_t n = static_cast<size_t>(FLastIndex + 1);
  FRound.assign(n, 0);
  FNotFound.assign(n, true);
  FFoundOrder.clear();
  Twb_MrgFile archive("pic\\OzmGame4.mrg");
  SpotLoad(archive, "GB" + std::to_string(FPuzzle + 1), FPuzzlePic, false);
  while (FDetailPics.size() < n) FDetailPics.push_back(std::make_unique<Twb_Mem8bit>());
  for (size_t i = 0; i < n; ++i) {
    uint8_t d = 0;
    // The details of a round must differ, so a taken one is drawn again; at most 11 of the 20 are
    // needed, so the loop ends.
    do d = static_cast<uint8_t>(FRandom() % kDetails);
    while (FChosen[d]);
    FChosen[d] = true;
    FRound[i] = d;
    SpotLoad(archive, SpotDetailKey(FPuzzle, d), *FDetailPics[i], false);
  }
  // Set last, this stops Update from loading the same round on every Tick.
  FLoadedLevel = FLevel;
}

TRect TMorvo_FindError::RightBox() const {
  return TRect{kSpotRight.X, kSpotRight.Y, kSpotRight.X + FPuzzlePic.Width, kSpotRight.Y + FPuzzlePic.Height};
}

// The box shrinks with the tokens left: at FTokenIndex -1 its height is zero, which is what keeps
// GiveHint from being reached without a token.
TRect TMorvo_FindError::TokenBox() const {
  return TRect{88, 319, 88 + FToken.Width, 319 + FToken.Height * (FTokenIndex + 1)};
}

TRect TMorvo_FindError::DetailBox(size_t I) const {
  const TPoint p = DetailPoint(FPuzzle, FRound[I]);
  const Twb_Mem8bit& pic = *FDetailPics[I];
  return TRect{p.X + kSpotOriginX, p.Y + kSpotOriginY, p.X + kSpotOriginX + pic.Width, p.Y + kSpotOriginY + pic.Height};
}

// The first click only leaves the rules and starts the clock; it is not judged as a guess.
void TMorvo_FindError::Click(int32_t X, int32_t Y) {
  if (FState == kRules) {
    FState = kPlaying;
    FStartTime = wb_NowTime;
    return;
  }
  if (FState != kPlaying) return;
  if (!RightBox().Contains(X, Y)) {
    if (TokenBox().Contains(X, Y)) GiveHint();
    return;
  }
  bool hit = false;
  for (size_t i = 0; i < FRound.size(); ++i) {
    if (!DetailBox(i).Contains(X, Y)) continue;
    hit = true;
    // A detail already found still counts as a hit, so clicking it again costs no life. The loop
    // goes on after a hit, so one click where boxes overlap can find several details.
    if (!FNotFound[i]) continue;
    FFoundOrder.push_back(FRound[i]);
    FNotFound[i] = false;
    // Lowering the level is enough to ask for the next round. Until Update loads it, FRound and
    // the pictures still belong to the finished one and match each other.
    if (--FLeftIndex == -1) {
      if (FLevel <= 0) FState = kWon;
      else --FLevel;
    }
  }
  if (hit) return;
  // The index starts at 4, so four wrong clicks are survived and the fifth brings it to -1 and
  // loses.
  if (--FLifeIndex == -1) FState = kLostByClicks;
  if (FWrongIndex < 4) ++FWrongIndex;
  // Stored in screen coordinates and centred on the click, so Paint adds no origin, unlike for the
  // hint point.
  FWrongPoints[static_cast<size_t>(FWrongIndex)] = TPoint{X - FWrongMark.Width / 2, Y - FWrongMark.Height / 2};
  FWrongAges[static_cast<size_t>(FWrongIndex)] = 0;
}

void TMorvo_FindError::GiveHint() {
  bool any = false;
  for (bool n : FNotFound) any = any || n;
  // With nothing left to find, the draw below would never end; returning here also keeps the
  // token.
  if (!any) return;
  size_t i = 0;
  do i = FRandom() % static_cast<size_t>(FLastIndex + 1);
  while (!FNotFound[i]);
  const TPoint p = DetailPoint(FPuzzle, FRound[i]);
  const Twb_Mem8bit& pic = *FDetailPics[i];
  FHintPoint = TPoint{p.X + pic.Width / 2 - FFoundMark.Width / 2, p.Y + pic.Height / 2 - FFoundMark.Height / 2};
  FHintTime = wb_NowTime;
  FHinted = true;
  --FTokenIndex;
}

void TMorvo_FindError::Paint(Twb_PlainPic& T) {
  T.Draw(kSpotOriginX, kSpotOriginY, FBackground, 0);
  if (FState == kRules) {
    if (wb_Chinese)
      wb_Chinese->DrawTextToPic(244, 164, 0, T,
                                "游戏说明：请比较左右图片，用滑鼠在右边图片上点选出两图相异之处，亦可使用左下方的令牌来使用提示功能。请点选滑鼠开始游戏……",
                                40, 300, 0xF800, 31, 0);
    return;
  }
  T.Draw(kSpotLeft.X, kSpotLeft.Y, FPuzzlePic, 0);
  T.Draw(kSpotRight.X, kSpotRight.Y, FPuzzlePic, 0);
  for (int i = 0; i <= FLifeIndex; ++i) T.Draw(88, 98 + 38 * i, FLife, 0);
  for (int i = 0; i <= FTokenIndex; ++i) T.Draw(88, 319 + 38 * i, FToken, 0);
  for (int i = 0; i <= FLeftIndex; ++i) T.Draw(180 + 40 * i, 12, FQuestion, 0);
  for (size_t i = 0; i < FRound.size() && i < FDetailPics.size(); ++i) {
    const TPoint p = DetailPoint(FPuzzle, FRound[i]);
    const Twb_Mem8bit& pic = *FDetailPics[i];
    T.Draw(p.X + kSpotOriginX, p.Y + kSpotOriginY, pic, 0);
    if (!FNotFound[i])
      T.Draw(p.X + pic.Width / 2 - FFoundMark.Width / 2 + kSpotOriginX,
             p.Y + pic.Height / 2 - FFoundMark.Height / 2 + kSpotOriginY, FFoundMark, 1);
  }
  for (int i = 0; i <= FWrongIndex; ++i) {
    uint16_t& age = FWrongAges[static_cast<size_t>(i)];
    // Ages count paints, not milliseconds: the mark shows for paints 0 to 5, 10 to 15 and 20 to
    // 25, which makes three blinks.
    if (age <= 5 || (age >= 10 && age <= 15) || (age >= 20 && age <= 25))
      T.Draw(FWrongPoints[static_cast<size_t>(i)].X, FWrongPoints[static_cast<size_t>(i)].Y, FWrongMark, 1);
    ++age;
  }
  const uint32_t sinceHint = wb_NowTime - FHintTime;
  // The hint blinks three times by the clock. FHinted keeps the mark away before the first hint,
  // when FHintTime is still 0.
  if (FHinted && (sinceHint <= 250 || (sinceHint >= 500 && sinceHint <= 750) || (sinceHint >= 1000 && sinceHint <= 1250)))
    T.Draw(FHintPoint.X + kSpotOriginX, FHintPoint.Y + kSpotOriginY, FFoundMark, 1);
  if (FState == kPlaying && !FOver) {
    const uint32_t seconds = (wb_NowTime - FStartTime) / 1000;
    FSecondsLeft = static_cast<int32_t>(kSpotSeconds) - static_cast<int32_t>(seconds);
    if (seconds >= kSpotSeconds) {
      FOver = true;
      FState = kLostByTime;
      FEndTime = wb_NowTime;
    }
  }
  FNumber->DrawOn(T, std::max(FSecondsLeft, 0));
  if (FState != kPlaying) {
    const bool won = FState == kWon;
    wb_SmallGameResult = won ? 1 : 0;
    if (wb_Chinese) wb_Chinese->DrawLargeTextToPic(369, 439, 0, T, won ? "胜利!" : "失败!", 20, 300, 31, 0xF800, 0);
    // A win or a loss by clicks reaches here with FOver unset, so the end time is taken once. A
    // loss by time has set both already.
    if (!FOver) {
      FOver = true;
      FEndTime = wb_NowTime;
    }
  }
  if (FOver && TimePassed(FEndTime, kSpotEndDelay) && wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}
