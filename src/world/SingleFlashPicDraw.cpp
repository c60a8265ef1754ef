/*
 * Plays one looping overlay strip and runs its clock from inside the drawing. Start binds the
 * place to a manager slot, Draw paints the current frame and then uses the time since FLastStep
 * for both the frame step and the countdown, and Clear unbinds it. The strip is looked up again
 * through FSlot at each use, so no pointer to it is kept between calls.
 */
#include "world/SingleFlashPicDraw.h"

#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "net/requests/MallRequests.h"
#include "world/FlashPicManager.h"
#include "world/SceneState.h"

namespace {

constexpr uint8_t kTileMap = 0;

// The loop frame, or 0 when it lies past the strip's frames.
int32_t LoopFrame(const TSingleFlashPicMem& Strip) {
  const int32_t loop = Strip.FRecord.LoopFrame;
  return loop < Strip.FFrameCount ? loop : 0;
}

// Mode 1 shifts the anchored position; mode 2 discards it and centres the frame on the reference
// point (Ax, Ay). Other modes leave X and Y as they are.
void Adjust(uint8_t Mode, int32_t OffsetX, int32_t OffsetY, const TSingleFlashPicMem& S, int32_t Ax, int32_t Ay,
            int32_t& X, int32_t& Y) {
  if (Mode == 1) {
    X += OffsetX;
    Y += OffsetY;
  } else if (Mode == 2) {
    X = Ax - S.FFrameW / 2 + OffsetX;
    Y = Ay - S.FFrameH / 2 + OffsetY;
  }
}

}  // namespace

// Only the low 16 bits of the key are sent; without a sender the request is dropped silently.
void SendOverlayExpired(int32_t Key) {
  if (wb_MsgSender)
    SendMallMsg(*wb_MsgSender, std::string{'\x3A', '\x03'} + WordToBytes(static_cast<uint16_t>(Key)));
}

const TSingleFlashPicMem* TSingleFlashPicDraw::Strip() const {
  return SessionSlot(&TWorldState::wb_FlashPicManager) ? SessionSlot(&TWorldState::wb_FlashPicManager)->Strip(FSlot) : nullptr;
}

bool TSingleFlashPicDraw::Start(int32_t Key, uint32_t Seconds) {
  const TSingleFlashPicMem* strip = Strip();
  // The same key may start again, which rewinds the frame and replaces the remaining time; another
  // key needs Clear first.
  if (strip && strip->FRecord.Key != Key) return false;
  if (!strip) {
    FSlot = SessionSlot(&TWorldState::wb_FlashPicManager) ? SessionSlot(&TWorldState::wb_FlashPicManager)->GetOverlay(Key) : -1;
    strip = Strip();
    if (!strip) {
      FSlot = -1;
      return false;
    }
  }
  FFrame = LoopFrame(*strip);
  FLastStep = wb_NowTime;
  FRemaining = Seconds;
  FActive = true;
  return true;
}

void TSingleFlashPicDraw::Clear() {
  FSlot = -1;
  FFrame = 0;
  FLastStep = 0;
  FRemaining = 0;
  FActive = false;
}

// Start checks neither Enabled nor the pixels, so a started place can still be undrawable; Draw
// then returns before its countdown.
bool TSingleFlashPicDraw::CanDraw() const {
  const TSingleFlashPicMem* s = Strip();
  return FActive && s && s->FRecord.Enabled != 0 && s->FPicture.Pixels;
}

int32_t TSingleFlashPicDraw::Key() const {
  const TSingleFlashPicMem* s = Strip();
  return s ? s->FRecord.Key : 0;
}

void TSingleFlashPicDraw::Draw(int32_t CharX, int32_t CharY, int32_t Ax, int32_t Ay) {
  if (!CanDraw()) return;
  const TSingleFlashPicMem& s = *Strip();
  const TFlashPicRecord& r = s.FRecord;
  // Kind 1 lays the frames side by side, other kinds stack them: with kind 1 and a width of 64,
  // frame 2 covers x 128 to 192.
  const TRect src = s.FStripKind == 1 ? TRect{s.FFrameW * FFrame, 0, s.FFrameW * (FFrame + 1), s.FFrameH}
                                      : TRect{0, s.FFrameH * FFrame, s.FFrameW, s.FFrameH * (FFrame + 1)};
  int32_t x = 0, y = 0;
  if (r.AnchorMode == 1) {
    x = CharX - Ax + r.AnchorX;
    y = CharY - Ay + r.AnchorY;
  } else if (r.AnchorMode == 2) {
    x = CharX - Ax - s.FFrameW / 2 + r.AnchorX;
    y = CharY - Ay - s.FFrameH / 2 + r.AnchorY;
  }
  const uint8_t scene = wb_SceneState ? wb_SceneState->FSceneKind : kTileMap;
  if (scene == kBattleScene) Adjust(r.BattleMode, r.BattleX, r.BattleY, s, Ax, Ay, x, y);
  if (scene == kTileMap) Adjust(r.TileMode, r.TileX, r.TileY, s, Ax, Ay, x, y);
  if (wb_ScreenPic) wb_ScreenPic->DrawRectAdditive(x, y, s.FPicture, src, 1);

  const uint32_t elapsed = wb_NowTime - FLastStep;
  // FLastStep stays untouched here, so elapsed keeps growing over the draws until it exceeds the
  // delay.
  if (elapsed <= r.FrameDelay) return;
  if (FRemaining > 0) {
    FAccumulator += elapsed;
    // At most one second is taken per frame step. After a 5000 ms gap one goes now and about 4000
    // ms stay in the accumulator for later steps.
    if (FAccumulator > 1000) {
      --FRemaining;
      FAccumulator -= 1000;
    }
    // Zero means permanent, so a timed overlay ends at 1: started with 5, it expires after four
    // decrements. FActive goes off first, which stops later draws at CanDraw and keeps the request
    // from repeating.
    if (FRemaining <= 1) {
      FActive = false;
      SendOverlayExpired(r.Key);
      return;
    }
  }
  FLastStep = wb_NowTime;
  NextFrame();
}

void TSingleFlashPicDraw::NextFrame() {
  const TSingleFlashPicMem* s = Strip();
  if (!s) return;
  ++FFrame;
  if (FFrame >= s->FFrameCount) FFrame = LoopFrame(*s);
}

std::string TSingleFlashPicDraw::RemainingText() const {
  if (!Strip()) return "失效";
  std::string text;
  if (FRemaining == 0) {
    text = "永久";
  } else {
    const uint32_t d = FRemaining / 86400, rest = FRemaining % 86400;
    // m still contains the hours, but it is read only when h is 0 and so stays below 60. 90061
    // seconds give "(1天1时)", the rest dropped; 61 give "(1分1秒)".
    const uint32_t h = rest / 3600, m = rest / 60, s = rest % 60;
    if (d > 0) text = std::to_string(d) + "天";
    if (h > 0) text += std::to_string(h) + "时";
    if (d == 0 && h == 0) {
      if (m > 0) text = std::to_string(m) + "分";
      if (s > 0) text += std::to_string(s) + "秒";
    }
  }
  return text.empty() ? text : "(" + text + ")";
}
