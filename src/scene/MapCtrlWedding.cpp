// The wedding flight: five pairs of figures rise from the bottom corners, a centre
// pair crosses the screen with its trail and sets off the congratulation text in
// character fireworks, then a fountain of three pairs climbs out of the top. All of
// it in screen pixels, independent of the view origin.
#include <array>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_LetCharFire.h"
#include "scene/ParticleSystem.h"
#include "scene/SceneStayState.h"

namespace {

constexpr int32_t W = Twb_MapCtrl::kScreenWidth;
constexpr int32_t H = Twb_MapCtrl::kScreenHeight;
constexpr int32_t kSize = TWeddingFlight::kFrameSize;

struct TStep {
  int32_t DX, DY;
};
constexpr std::array<TStep, TWeddingFlight::kRising> kRisingSteps{{{2, 10}, {4, 8}, {6, 6}, {8, 4}, {10, 2}}};
constexpr std::array<TStep, TWeddingFlight::kFountain> kFountainSteps{{{7, 11}, {4, 9}, {1, 7}}};
// The fountain's displaced copies, drawn while pair 3 is above the screen: for each
// pair the offsets of B's and A's second copy (x, y); the third copy doubles them.
struct TCopy {
  int32_t BX, AX, Y;
};
constexpr std::array<TCopy, TWeddingFlight::kFountain> kFountainCopies{{{-500, 506, 792}, {-286, 290, 648}, {-70, 84, 504}}};

constexpr char kWeddingText[] = "荣谐伉俪百年好合";

// The centre pair's climb and descent around the middle of the screen.
int32_t CentreLift(int32_t X) {
  constexpr int32_t c = W / 2;
  if (c - 150 < X && X < c) return 2;
  if (c < X && X < c + 150) return -2;
  return 0;
}

}  // namespace

void Twb_MapCtrl::ResetWeddingFlight() {
  TWeddingFlight& w = FWedding;
  for (TFlightPair& p : w.Rising) p = {W - 50, H, 0, H};
  w.Centre = {W - 50, 100, 0, 100};
  for (TFlightPair& p : w.Fountain) p = {W / 2 - 18, H - 100, W / 2 - 18, H - 100};
}

void Twb_MapCtrl::RunWeddingFlight() {
  TWeddingFlight& w = FWedding;
  if (!w.On) {
    w.CentreStarted = 0;
    w.FountainStarted = 0;
    ResetWeddingFlight();
    return;
  }
  DrawWeddingFlight();
}

void Twb_MapCtrl::DrawWeddingFlight() {
  TWeddingFlight& w = FWedding;
  const int a = wb_CachePicDB ? wb_CachePicDB->GetPictureNo("wbbd001") : -1;
  const int b = wb_CachePicDB ? wb_CachePicDB->GetPictureNo("wbbd002") : -1;
  w.AnyShown = false;
  const auto draw = [&](int Picture, int32_t X, int32_t Y) {
    if (X < W && Y < H && X + kSize > 0 && Y + kSize > 0) w.AnyShown = true;
    if (!wb_CachePicDB || !wb_ScreenPic || Picture < 0) return;
    const TRect src{w.Frame * kSize, 0, w.Frame * kSize + kSize, kSize};
    wb_CachePicDB->DrawToPlainPicRect(Picture, *wb_ScreenPic, X, Y, src, true);
  };
  // Every step routine first paces the animation frame.
  const auto pace = [&w] {
    w.FrameClock.Start();
    if (w.FrameClock.IsElapsed(TWeddingFlight::kFrameInterval)) w.Frame = (w.Frame + 1) % TWeddingFlight::kFrames;
  };

  for (size_t i = 0; i < w.Rising.size(); ++i) {
    TFlightPair& p = w.Rising[i];
    draw(b, p.BX, p.BY);
    draw(a, p.AX, p.AY);
    pace();
    p.BX += kRisingSteps[i].DX;
    p.BY -= kRisingSteps[i].DY;
    p.AX -= kRisingSteps[i].DX;
    p.AY -= kRisingSteps[i].DY;
  }
  const TFlightPair& last = w.Rising.back();
  if (last.BX > W || last.BY < 0) w.CentreStarted = 1;

  if (w.CentreStarted) {
    TFlightPair& p = w.Centre;
    draw(b, p.BX, p.BY);
    if (p.BX > 60) draw(b, p.BX - 60, p.BY);
    if (p.BX > 120) draw(b, p.BX - 120, p.BY);
    draw(a, p.AX, p.AY);
    if (p.AX < W - 60) draw(a, p.AX + 60, p.AY);
    if (p.AX < W - 120) draw(a, p.AX + 120, p.AY);
    pace();
    p.BY += CentreLift(p.BX);
    p.BX += 7;
    p.AY += CentreLift(p.AX);
    p.AX -= 7;
    if (120 < p.BX && p.BX < 127) LaunchWeddingText();
    if (p.BX > 600) w.FountainStarted = 1;
  }

  if (w.FountainStarted) {
    const int32_t top = w.Fountain.back().BY;
    for (size_t i = 0; i < w.Fountain.size(); ++i) {
      const TFlightPair& p = w.Fountain[i];
      const TCopy& c = kFountainCopies[i];
      draw(b, p.BX, p.BY);
      draw(a, p.AX, p.AY);
      if (top < 0) {
        draw(b, p.BX + c.BX, p.BY + c.Y);
        draw(a, p.AX + c.AX, p.AY + c.Y);
      }
      if (top < -500) {
        draw(b, p.BX + 2 * c.BX, p.BY + 2 * c.Y);
        draw(a, p.AX + 2 * c.AX, p.AY + 2 * c.Y);
      }
    }
    for (size_t i = 0; i < w.Fountain.size(); ++i) {
      TFlightPair& p = w.Fountain[i];
      pace();
      p.BX += kFountainSteps[i].DX;
      p.BY -= kFountainSteps[i].DY;
      p.AX -= kFountainSteps[i].DX;
      p.AY -= kFountainSteps[i].DY;
    }
    // Nothing left to see: the flight is over, and the next wedding plays anew.
    if (!w.AnyShown) w.On = 0;
  }
}

void Twb_MapCtrl::LaunchWeddingText() {
  TTextFireShow& show = SessionValue(&TSceneStayState::wb_TextFireShow);
  if (show.FreeSlot() < 0) return;
  if (wb_ParticleSystem) wb_ParticleSystem->Burst(FViewX + 450, FViewY + 450, 0, 7);
  const auto variant = static_cast<uint8_t>(1 + Random(6));
  show.Start(1, FViewX + 400, FViewY + 400, variant, kWeddingText, 0);
}
