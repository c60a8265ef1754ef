// The move-effect playback: one call a frame draws the current page of an effect at
// its point (or points), plays the page's sounds, steps the page on the frame clock
// and moves the effect along its path from the attacker towards the target.
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/pictures/CachePictures.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "battle/CooperateLight.h"
#include "battle/KFManager.h"
#include "battle/MoveTiming.h"
#include "platform/Random.h"
#include "battle/BattleState.h"

namespace {

// Page stops at this page; an effect whose last page lies beyond 80 is played as if
// it were 80, so that its cycle can end.
constexpr int32_t kTopPage = 79;
constexpr uint8_t kLastPlayablePage = 80;
constexpr int32_t kPlaybackStep = 70;
constexpr int32_t kSpeedStatus = 3004;

// Straight kinds walk directly from the attacker to the target. Mirrored kinds repeat each step in
// the four corners around the attacker. Kind 9 is straight and kinds 5 and 10 are mirrored, and
// all three may also get side points.
bool IsStraight(uint8_t Kind) { return Kind == 1 || Kind == 2 || Kind == 9; }
bool IsMirrored(uint8_t Kind) { return Kind == 3 || Kind == 4 || Kind == 5 || Kind == 10; }
bool HasSidePoints(uint8_t Kind) { return Kind == 5 || Kind == 9 || Kind == 10; }
bool IsSelfMade(uint8_t Kind) { return Kind == 98 || Kind == 99; }


// The walking point of a path: one step of 70 pixels towards (TX, TY).
struct TWalker {
  int32_t X = 0, Y = 0;
  int32_t TX = 0, TY = 0;
  int32_t Phase = 0;
  float D = 0;
  int32_t Steps = 0;
  // D and Steps describe the distance before the step. From (0, 0) to (300, 0) the point moves to
  // (70, 0), D is 300 and Steps is 4 x StepsPer. The step is not shortened near the target, so the
  // walk can pass it.
  void Step(int32_t StepsPer) {
    const float dx = static_cast<float>(TX - X), dy = static_cast<float>(TY - Y);
    float d = std::sqrt(dx * dx + dy * dy);
    // Standing on the target, dx and dy are both 0, so the divisor 1 leaves the point where it is.
    if (d == 0) d = 1.0f;
    X = static_cast<int32_t>(static_cast<float>(X) + kPlaybackStep * dx / d);
    Y = static_cast<int32_t>(static_cast<float>(Y) + kPlaybackStep * dy / d);
    D = d;
    Steps = StepsPer * (static_cast<int32_t>(d) / kPlaybackStep);
  }
  // One call of the straight or the mirrored walk.
  void Call(bool Mirrored) {
    if (!Mirrored) return Step(1);
    // Phase 0 takes a step and the next three calls only flip a sign. Towards (300, 100) the first
    // call turns the target to (300, -100) and gives (66, -22); then follow (66, 22), (-66, 22)
    // and (-66, -22). Phase 0 first flips X back, so the walk goes on from the corner it stepped
    // to.
    switch (Phase) {
      case 0:
        X = -X;
        if (X > TX) TX = -TX;
        if (Y < TY) TY = -TY;
        Step(4);
        // A target nearer than 70 pixels still gets one full ring of four corners.
        if (Steps == 0) Steps = 4;
        break;
      case 1: case 3: Y = -Y; break;
      default: X = -X; break;
    }
    Phase = (Phase + 1) % 4;
  }
};

}  // namespace

bool TSC_KFManager::RunFrameClock(TSC_KFHandle& H) {
  if (!H.PageClockTaken) {
    H.PageClock = wb_NowTime;
    H.PageClockTaken = true;
  }
  // With EffectDelay 10 a short opening holds each page for 30 clock units, and one of 25 frames
  // or more turns a page at every call. After the opening, a FrameTime of 60 gives 40. EffectDelay
  // 0 makes both times 0.
  const uint32_t pageTime = H.Opening ? (H.TotalFrames >= 25 ? 0u : 3u * EffectDelay)
                                      : static_cast<uint32_t>(std::abs(H.FrameTime - 20) * EffectDelay / 10);
  if (pageTime == 0 || wb_NowTime - H.PageClock >= pageTime) {
    ++H.Page;
    H.PageClock = wb_NowTime;
  }
  bool ended = false;
  // This stands outside the time test, so an effect without pages and with LastPage 0 ends at its
  // first call. With LoopStart 3 and LastPage 12, pages 4 to 11 repeat: reaching 12 puts the page
  // back to 4 and reports the end of a cycle.
  if (H.Page >= std::min(H.LastPage, kLastPlayablePage)) {
    H.SoundDone = false;
    H.Page = H.LoopStart + 1;
    ended = true;
  }
  H.Page = std::min(H.Page, kTopPage);
  return ended;
}

bool TSC_KFManager::DrawPage(TSC_KFHandle& H, int32_t X, int32_t Y, int32_t TargetX, int32_t TargetY, bool Keyed) {
  if (TQOR_CooperateLight* light = SessionSlot(&TBattleState::wb_CooperateLight); light && light->Active) {
    light->TargetX = TargetX;
    light->TargetY = TargetY;
  }
  const auto play = [this](const std::string& Name) {
    if (Name.empty()) return;
    if (PlaySound) PlaySound(Name);
    else PlaySoundEffect(Name, true);
  };
  const TPageData* page = H.Page >= 0 && static_cast<size_t>(H.Page) < H.Pages.size() ? &H.Pages[static_cast<size_t>(H.Page)] : nullptr;
  // One picture outside the field is enough to clear this, and it then mutes the additive form's
  // page sounds. Pictures held back by FullEffects do not clear it, so those pages are still
  // heard.
  bool shown = true;
  if (page && (Keyed || FullEffects != 0 || page->FirstPicIs("160"))) {
    Twb_PlainPic* screen = wb_ScreenPic;
    for (const TKFPicElem& e : page->Pics) {
      // Pictures is empty when PreparePictures returned early, so every slot lies outside it. An
      // element that has a picture then ends the page; one without is just passed over.
      if (e.PicSlot >= H.Pictures.size()) {
        if (e.HasPic != 0) break;
        continue;
      }
      if (e.HasPic == 0 && e.PicName.empty()) continue;
      TKFPicRef& ref = H.Pictures[e.PicSlot];
      if (ref.Number == 0 || !ref.Archive) continue;
      // The point is the picture's centre. Src[3] is the last row, so a self-made frame of rows
      // 0..349 counts 349 / 2 = 174: with Y 200 and DY 9 it starts at y 35. Each frame of the
      // strip has the same height and so lands in the same place.
      const int32_t x = X + e.DX - ref.Width / 2;
      const int32_t y = Y + e.DY - (e.Src[3] - e.Src[1]) / 2;
      if (x < -200 || x > 800 || y < -200 || y > 600) {
        shown = false;
        continue;
      }
      if (!screen || !wb_PictureCache) continue;
      PictureRequest request{static_cast<uint32_t>(ref.Number), ref.Archive, ref.Entry, ref.Hint};
      Twb_Mem8bit* picture = wb_PictureCache->GetPicture(request);
      ref.Hint = request.Hint;
      const TRect src{e.Src[0], e.Src[1], e.Src[2], e.Src[3]};
      if (Keyed) screen->DrawRect(x, y, *picture, src, 1);
      else screen->DrawRectAdditive(x, y, *picture, src, 1);
    }
  }
  // Nothing here remembers that a sound was played: a page that stays for several calls, or is
  // drawn at several points, asks for it each time. The sound player drops the quick repeats, but
  // a PlaySound function receives them all.
  const auto atPages = [&] {
    if (H.Page == H.Sound1Page) play(H.Sound1);
    if (H.Page == H.Sound2Page) play(H.Sound2);
  };
  // The first picture's key picks the sound rule for the additive form.
  const std::string first = page && !page->Pics.empty() ? page->Pics.front().PicName : std::string();
  if (Keyed) {
    atPages();
  } else if (first.empty()) {
    if (shown) atPages();
  } else if (PictureKeyNumber(first) >= 1000) {
    // Keys from 1000 up play Sound1 once a cycle; RunFrameClock clears the mark when the cycle
    // ends.
    if (!H.SoundDone) {
      play(H.Sound1);
      H.SoundDone = true;
    }
  } else if (first != "990" && first != "991") {
    // PageSound holds back only the substitutes below, not the sounds at their own pages. A cycle
    // restarts at LoopStart + 1, so the mark normally lasts until the effect is played anew.
    if (H.Page == 0) H.PageSound = false;
    if (shown && !H.SoundDone) {
      if (H.Page == H.Sound1Page) {
        play(H.Sound1);
        H.PageSound = true;
      }
      if (H.Page == H.Sound2Page) {
        play(H.Sound2);
        H.PageSound = true;
      }
      if (!H.PageSound) {
        if (H.Page == H.Sound1Page - 1 && !H.Sound1.empty()) {
          play(H.Sound1);
          H.PageSound = true;
        } else if (H.Page == H.Sound2Page - 1 && !H.Sound2.empty()) {
          play(H.Sound2);
          H.PageSound = true;
        } else if (H.Sound1.empty() && H.Sound2.empty()) {
          play("801201");
          H.PageSound = true;
        }
      }
    }
  } else if (shown && Random(8) == 0) {
    play(H.Sound1);
  }
  // The clock runs once for each point drawn, not once a frame. A page can therefore turn between
  // two points of one call, and with a page time of 0 it turns after every point.
  return RunFrameClock(H);
}

namespace {

// The path of an effect of Kind towards (TX, TY) from the attacker at (0, 0).
void ComputePath(TSC_KFHandle& H, int32_t TX, int32_t TY, bool NoLine) {
  const uint8_t kind = H.Kind;
  H.PathX.clear();
  H.PathY.clear();
  if (!IsStraight(kind) && !IsMirrored(kind)) return;
  TWalker w;
  w.TX = TX;
  w.TY = TY;
  // The first call must come before the loop: it makes the first path point and measures the full
  // distance, which later calls overwrite.
  w.Call(IsMirrored(kind));
  const float firstD = w.D;
  int32_t count = w.Steps;
  if (kind == 1) {
    count = std::max(count, 1);
    // Kind 1 always gets at least two points, because PlayEffect finishes on reaching the last one
    // and a single point would end in its first frame. A distance of 300 gives 4 steps and so 6
    // points.
    count = count < 2 ? count + 1 : count + 2;
  } else if (kind == 2 || kind == 3 || kind == 4) {
    // For the mirrored kinds the steps are a multiple of four, so four more points add one whole
    // ring.
    count = count < 5 ? count : count + 4;
  } else if (NoLine) {
    count = 0;
  }
  for (int32_t i = 0; i < count; ++i) {
    H.PathX.push_back(w.X);
    H.PathY.push_back(w.Y);
    w.Call(IsMirrored(kind));
  }
  // A straight or mirrored walk of no step still stands on the attacker.
  if (H.PathX.empty() && (kind == 2 || kind == 3 || kind == 4)) {
    H.PathX.push_back(0);
    H.PathY.push_back(0);
  }
  H.CursorX = w.X;
  H.CursorY = w.Y;
  H.Phase = w.Phase;
  H.Distance = firstD;
  H.StepCount = w.Steps;
  const int32_t lines = static_cast<int32_t>(H.PathX.size());
  // Fewer than four line points have no side pair: the line stays as it is.
  if (!HasSidePoints(kind) || lines < 4) return;
  // Example for kind 9 at distance 600: 8 line points give b = 750 / 4 = 187, 2 pairs and a size
  // of 9. The path becomes four line points, (0, -187), (0, 187) and three more line points; the
  // size cuts off the rest.
  const int32_t b = (static_cast<int32_t>(firstD) + 150) / (lines / 2);
  const int32_t pairs = lines / 4;
  const size_t size = static_cast<size_t>(lines + pairs / 2);
  std::vector<int32_t> x, y;
  // Groups of six: four line points, then the next pair's upper and lower point.
  for (int32_t g = 0; x.size() < size && (4 * g < lines || g < pairs); ++g) {
    for (int32_t i = 4 * g; i < std::min(4 * g + 4, lines) && x.size() < size; ++i) {
      x.push_back(H.PathX[static_cast<size_t>(i)]);
      y.push_back(H.PathY[static_cast<size_t>(i)]);
    }
    for (int32_t s = -1; s <= 1 && g < pairs && x.size() < size; s += 2) {
      x.push_back(0);
      y.push_back(s * (b + b * g));
    }
  }
  H.PathX = std::move(x);
  H.PathY = std::move(y);
}

}  // namespace

bool TSC_KFManager::PlayEffect(TSC_KFHandle& H, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool Ex) {
  const bool selfMade = IsSelfMade(H.Kind);
  const TPageData* page = H.Page >= 0 && static_cast<size_t>(H.Page) < H.Pages.size() ? &H.Pages[static_cast<size_t>(H.Page)] : nullptr;
  // The opening pages play at one point until the page passes LoopStart. A first picture "160"
  // skips the opening in the additive form.
  if (H.Page <= H.LoopStart && H.Opening && (Ex || !page || !page->FirstPicIs("160"))) {
    const bool atTarget = selfMade && !Ex;
    const bool ended = DrawPage(H, atTarget ? X2 : X1, atTarget ? Y2 : Y1, X2, Y2, Ex);
    // The Ex form does not report an end reached here; the page now lies past LoopStart, so the
    // next call leaves the opening.
    return ended && !Ex;
  }
  H.Opening = false;
  H.OriginX = X1;
  H.OriginY = Y1;
  const uint8_t kind = H.Kind;
  // The path is computed once and kept relative to the attacker. A later change of X1, Y1 moves
  // the whole path along, while a change of X2, Y2 does not bend it.
  if (H.Recompute && kind != 0 && kind != 6 && !(Ex && kind == 8)) {
    const TDZ_Fight* fight = wb_DZ_Fight;
    const int32_t art = fight ? static_cast<int32_t>(fight->FMoveCode / 100) : 0;
    ComputePath(H, X2 - X1, Y2 - Y1, art >= 5523 && art <= 5526);
  }
  const int32_t n = static_cast<int32_t>(H.PathX.size());
  const auto at = [&](int32_t i) {
    return DrawPage(H, X1 + H.PathX[static_cast<size_t>(i)], Y1 + H.PathY[static_cast<size_t>(i)], X2, Y2, Ex);
  };
  bool finished = false;
  switch (kind) {
    case 0: case 8: finished = DrawPage(H, X1, Y1, X2, Y2, Ex); break;
    case 6: case 11: finished = DrawPage(H, X2, Y2, X2, Y2, Ex); break;
    case 1:
      // One point is shown at a time, each for a full page cycle. With 6 points, 0 to 4 are played
      // and reaching 5 finishes the effect.
      if (H.PathIndex < n && at(H.PathIndex)) ++H.PathIndex;
      finished = H.PathIndex >= n - 1;
      break;
    case 2: case 4:
      // All points are drawn in the same frame; the first one whose cycle ends finishes the effect
      // and skips the points after it.
      for (int32_t i = 0; i < n && !finished; ++i) finished = at(i);
      break;
    case 3:
      for (int32_t i = 0; i < 4 && !finished; ++i) {
        const int32_t p = 4 * H.PathIndex + i;
        if (p >= n) break;
        if (at(p)) {
          // PathIndex moves on inside the loop, so the remaining corners of this frame already
          // come from the next ring.
          ++H.PathIndex;
          finished = 4 * H.PathIndex + i >= n - 1;
        }
      }
      break;
    case 5: case 9: case 10: {
      // A path without points (the moves that draw none) ends at once.
      finished = n == 0;
      // Up to six points show at once, and the window moves on by three: with 9 points, 0 to 5
      // come first and then 3 to 8.
      const int32_t last = n < 5 ? 3 : 5;
      for (int32_t i = 0; i <= last && !finished; ++i) {
        const int32_t p = 3 * H.PathIndex + i;
        if (p >= n) break;
        if (at(p)) {
          ++H.PathIndex;
          finished = 6 * H.PathIndex + i >= n - 1;
        }
      }
      break;
    }
    default: break;
  }
  H.Recompute = false;
  return finished;
}

bool TSC_KFManager::DrawMoveEffect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Index) {
  return PlayAndReset(X1, Y1, X2, Y2, Index, false);
}

bool TSC_KFManager::DrawMoveEffectEx(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Index) {
  return PlayAndReset(X1, Y1, X2, Y2, Index, true);
}

bool TSC_KFManager::PlayAndReset(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Index, bool Ex) {
  TSC_KFHandle* h = Handle(Index);
  if (!h || !PlayEffect(*h, X1, Y1, X2, Y2, Ex)) return false;
  // Page, clock and path live in the cached handle, so without this reset the next use would go on
  // from the finished state. Two users of one index share that state.
  h->ResetPlay();
  return true;
}

void TSC_KFManager::SetEffectDelay(int32_t FighterId) {
  // StatusFighter is 0 until it is set, so an id of 0 would match it without the second test.
  if (FighterId != StatusFighter || FighterId <= 0) {
    EffectDelay = 10;
    return;
  }
  const auto s = std::find_if(Statuses.begin(), Statuses.end(), [FighterId](const TKFStatus& t) {
    return t.FighterId == static_cast<uint32_t>(FighterId) && t.Code == kSpeedStatus;
  });
  // The first matching status decides. A value above 600 leaves EffectDelay as it was.
  if (s == Statuses.end()) EffectDelay = 10;
  else if (s->Value <= 600) EffectDelay = static_cast<uint8_t>(GetLightStepFactor(s->Value));
}
