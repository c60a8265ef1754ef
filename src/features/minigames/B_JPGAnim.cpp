/*
 * Plays one of two short films, frame by frame from JPEG pictures, in a modal window. Open has the
 * session make the window, and Start loads the background and the list of frame entries. Paint
 * then drives playback by calling Tick, which decodes the next frame into one reused picture once
 * the current delay has passed. After the last frame's delay the end callback runs and the window
 * closes, with FClosing stopping further ticks and painting.
 */
#include "features/minigames/B_JPGAnim.h"

#include <algorithm>
#include <span>

#include "engine/MrgFile.h"
#include "engine/pictures/BackBufferView.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "engine/util/FileLog.h"
#include "features/minigames/SkillGameKit.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "features/minigames/MinigamesState.h"

namespace {

// Names count frames from 1 but positions count from 0, so the last positions are 156 and 238.
constexpr int kFilmFrames[2] = {157, 239};

struct TFilmDelay {
  int Position;
  int32_t Delay;
};
// A delay in milliseconds holds from its position until the next entry. In film 0, positions 0 to
// 127 take 130, 128 to 132 take 60, 133 to 155 take 130 again, and the last frame stays for 1000.
constexpr TFilmDelay kFilm0Delays[] = {{0, 130}, {128, 60}, {133, 130}, {156, 1000}};
constexpr TFilmDelay kFilm1Delays[] = {{0, 115}, {171, 60}, {203, 115}, {234, 1500}, {235, 115}, {238, 1000}};

// "T10" or "T20" and the frame number in three digits ("G" for a variant).
std::string FilmFrameName(char Prefix, uint8_t Film, int Frame) {
  std::string digits = std::to_string(Frame);
  // Frame 7 of film 0 with prefix T becomes "T10007". The min keeps the unsigned subtraction from
  // wrapping if a number had more than three digits.
  digits.insert(0, 3 - std::min<size_t>(3, digits.size()), '0');
  return std::string(1, Prefix) + (Film == 1 ? "20" : "10") + digits;
}

}  // namespace

// The names come in playing order, so an index in the result is a film position. Any film other
// than 1 counts as film 0.
std::vector<std::string> TB_JPGAnim::FrameNames(uint8_t Film, bool Simplified) {
  const uint8_t film = Film == 1 ? 1 : 0;
  std::vector<std::string> names;
  for (int f = 1; f <= kFilmFrames[film]; ++f) {
    // A few frames carry words and come in a simplified-character variant.
    const bool variant = Simplified && (film == 0 ? f >= 40 && f <= 48 : f == 235);
    // In the simplified display frame 40 of film 0 is "G10040" and frame 235 of film 1 is
    // "G20235".
    names.push_back(FilmFrameName(variant ? 'G' : 'T', film, f));
  }
  return names;
}

// Returns -1 where the delay stays as it is. Both tables have an entry for position 0, so
// PrepareFilm gets a real delay to start with.
int32_t TB_JPGAnim::DelayChangeAt(uint8_t Film, int Position) {
  const std::span<const TFilmDelay> table = Film == 1 ? std::span<const TFilmDelay>(kFilm1Delays)
                                                      : std::span<const TFilmDelay>(kFilm0Delays);
  for (const TFilmDelay& d : table)
    if (d.Position == Position) return d.Delay;
  return -1;
}

bool TB_JPGAnim::DecodeFrame(TIJL_JpgToBmp& Decoder, Twb_PlainPic& Frame) {
  // The span below assumes a full frame's worth of pixels, so a picture of another size or without
  // pixels is refused.
  if (Frame.Width != kFrameWidth || Frame.Height != kFrameHeight || !Frame.Pixels) return false;
  const std::span<uint16_t> pixels(Frame.Pixels, static_cast<size_t>(kFrameWidth) * kFrameHeight);
  return Decoder.DecodeToRGB565(TRect{0, 0, kFrameWidth, kFrameHeight}, pixels, kFrameWidth);
}

TB_JPGAnim::TB_JPGAnim() {
  SetLeft(273);
  SetTop(130);
  SetWidth(254);
  SetHeight(194);
}

void TB_JPGAnim::Start(uint8_t Film) {
  FFilm = Film == 1 ? 1 : 0;
  Twb_MrgFile pictures("pic\\OzmGame4.mrg");
  skillgame::LoadSprite(pictures, "antibg", FBackground);
  PrepareFilm();
}

TB_JPGAnim::~TB_JPGAnim() {
  ForgetSessionWindow(this, &TMinigamesState::wb_JPGAnim);
}

void TB_JPGAnim::PrepareFilm() {
  // Kept as a member because ShowFrame reads from it throughout the film.
  FArchive = std::make_unique<Twb_MrgFile>("pic\\smlanti.mrg");
  FFrames.clear();
  for (const std::string& name : FrameNames(FFilm, IsSimplifiedChinese(false))) {
    const int entry = FArchive->IndexOf(name);
    // A missing frame keeps the one before on screen.
    if (entry < 0) WriteErrorLog("film window: frame " + name + " is missing from pic\\smlanti.mrg");
    // A missing frame is stored too, as a negative entry, so that later frames keep the positions
    // the delay tables refer to.
    FFrames.push_back(entry);
  }
  FFramePic.SetSize(kFrameWidth, kFrameHeight);
  FPosition = 0;
  FFrameTime = wb_NowTime;
  FFrameDelay = static_cast<uint32_t>(DelayChangeAt(FFilm, 0));
  ShowFrame();
}

void TB_JPGAnim::ShowFrame() {
  const int entry = FFrames[static_cast<size_t>(FPosition)];
  if (entry < 0) return;
  // FShownEntry changes only after a successful decode; Paint draws no frame while it is negative.
  if (FDecoder.Open(entry, *FArchive) && DecodeFrame(FDecoder, FFramePic)) FShownEntry = entry;
  else WriteErrorLog("film window: frame entry " + std::to_string(entry) + " does not decode");
}

// If the window already exists, its film goes on from where it is and the window just gets focus
// and modality again.
void TB_JPGAnim::Open(uint8_t Film) {
  if (!SessionSlot(&TMinigamesState::wb_JPGAnim)) {
    if (!wb_GameSession) return;
    // The session makes it and puts it on the window stack.
    wb_GameSession->Open(&TMinigamesState::wb_JPGAnim).Start(Film);
    if (wb_MenuHandler) wb_MenuHandler->ShowForm(SessionSlot(&TMinigamesState::wb_JPGAnim), true);
    else SessionSlot(&TMinigamesState::wb_JPGAnim)->SetVisible(true);
  }
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(SessionSlot(&TMinigamesState::wb_JPGAnim));
  wb_MenuHandler->SetModal(1, SessionSlot(&TMinigamesState::wb_JPGAnim));
}

void TB_JPGAnim::Close() {
  TB_JPGAnim* window = SessionSlot(&TMinigamesState::wb_JPGAnim);
  if (!window) return;
  // The slot is emptied and FClosing set before the dismissal, so code running during it finds no
  // open film window and Tick does nothing.
  if (TMinigamesState* state = SessionState<TMinigamesState>()) state->wb_JPGAnim = nullptr;
  window->FClosing = true;
  DismissSessionWindow(window);
}

void TB_JPGAnim::Tick() {
  if (FClosing || FFrames.empty()) return;
  if (wb_NowTime - FFrameTime <= FFrameDelay) return;
  // Reached only after the last frame has had its own delay, such as 1000 ms at position 156 of
  // film 0.
  if (FPosition + 1 >= static_cast<int>(FFrames.size())) {
    // Once: the callback is taken before it runs, and the window is gone after.
    std::function<void()> end = std::move(FOnEnd);
    FOnEnd = nullptr;
    if (end) end();
    // The callback may already have closed this window or opened another, so Close runs only if
    // the slot still holds this one.
    if (SessionSlot(&TMinigamesState::wb_JPGAnim) == this) Close();
    return;
  }
  ++FPosition;
  // The delay is updated before the frame time restarts, so it applies to the frame now shown. One
  // tick advances one frame at most; a late paint slows the film rather than skipping frames.
  if (const int32_t delay = DelayChangeAt(FFilm, FPosition); delay >= 0) FFrameDelay = static_cast<uint32_t>(delay);
  ShowFrame();
  FFrameTime = wb_NowTime;
}

// Drawn over the presented scene, on the back buffer as the other windows are.
void TB_JPGAnim::Paint() {
  Tick();
  TDirectDrawSurface* back = GameBackBuffer();
  // Tested after Tick, which may have closed the window in this very call.
  if (FClosing || !back) return;
  const TLockedRect l = back->Lock();
  TBackBufferView view(l);
  // Only the drawing depends on the pixels; the unlock below runs either way to match the lock.
  if (view.Pixels) {
    if (FBackground.Pixels) view.DrawRect(Left, Top, FBackground, TRect{0, 0, Width, Height}, 1);
    if (FShownEntry >= 0) view.Draw(Left + 7, Top + 7, FFramePic, 0);
  }
  back->Unlock();
}

void TB_JPGAnim::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  HoverIfInside(handler);
  Twb_Form::Draw(handler);
}
