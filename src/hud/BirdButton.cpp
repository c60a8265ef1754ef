/*
 * Animates the messenger bird and turns a click on it into a mail request. Draw calls Paint, which
 * advances the frame by the clock, and then claims the mouse only on the settled frame, so
 * MouseDown depends on how far the animation has come. SetMailWaiting and CycleMode choose the
 * picture strip and restart the frames, while FBirdState, also set from outside, decides whether
 * clicks count.
 */
#include "hud/BirdButton.h"

#include "engine/util/FrameClock.h"
#include "hud/ControlForm.h"
#include "items/CommandAsks.h"
#include "hud/NoteForm.h"
#include "hud/NoteForm2.h"
#include "net/requests/BankRequests.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "hud/HudState.h"

namespace {
// The bird sits above the second log while that is shown, else at a fixed height.
bool LogShown(const Twb_GrBasic* parent) {
  const auto* panel = dynamic_cast<const Twb_ControlForm*>(parent);
  return panel && panel->FLogStep == 0;
}
int32_t LogTop() { return wb_NoteForm2 ? wb_NoteForm2->Top : 0; }
}  // namespace

Twb_BirdButton::Twb_BirdButton(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Width = kFrameWidth;
  Height = kFrameHeight;
  Visible = true;
  Enabled = true;
  IWidgetPaint& p = WidgetPaint();
  FPicBird = p.PictureNo("yu029");
  FPicAway = p.PictureNo("yu030");
  FPicLetter = p.PictureNo("yu058");
  Picture = FPicBird;
}

void Twb_BirdButton::SetMailWaiting(bool waiting) {
  FMailWaiting = waiting ? 1 : 0;
  if (waiting) {
    FArrivalTime = wb_NowTime;
    Picture = FPicBird;
    FAnimMode = 1;
    // Starting again at frame 0 replays the whole flight even if the bird had already settled.
    FFrame = 0;
  } else {
    Picture = FPicAway;
  }
}

void Twb_BirdButton::CycleMode() {
  if (FAnimMode == 1) {
    Picture = FPicAway;
    FAnimMode = 2;
  } else if (FAnimMode == 0 || FAnimMode == 2) {
    Picture = FPicBird;
    FAnimMode = 1;
  } else {
    return;
  }
  FFrame = 0;
}

// The hot spot lies 117 pixels below the drawing's top in both placements (192 - 75, 525 - 408);
// change the two functions together.
int32_t Twb_BirdButton::DrawTop() const { return LogShown(Parent) ? LogTop() - 192 : 408; }
int32_t Twb_BirdButton::HotSpotTop() const { return LogShown(Parent) ? LogTop() - 75 : 525; }

void Twb_BirdButton::Paint() {
  if (FAnimMode == 0) return;
  const uint32_t now = wb_NowTime;
  // The unsigned difference stays right when the clock wraps around. One step is taken per paint
  // at most, so a long pause does not skip frames.
  if (now - FFrameTime > kFrameMs) {
    FFrameTime = now;
    ++FFrame;
    // Circling comes first because it loops 6 to 9 in either mode and must not be held by the rest
    // frames.
    if (FBirdState == 1 && FFrame >= 10)
      FFrame = 6;  // circling
    else if (FAnimMode == 1 && FFrame > kSettledFrame)
      FFrame = kSettledFrame;
    else if (FAnimMode == 2 && FFrame > kShortRestFrame)
      FFrame = kShortRestFrame;
  }
  // The strip holds its frames side by side: frame 6 covers x 792 to 924.
  TRect src{kFrameWidth * FFrame, 0, kFrameWidth * FFrame + kFrameWidth, kFrameHeight};
  if (FFrame == kSettledFrame) {
    if (FNoLetter == 0) {
      // The letter picture holds one cell.
      Picture = FPicLetter;
      src = TRect{0, 0, kFrameWidth, kFrameHeight};
    } else {
      Picture = FPicBird;
    }
  }
  WidgetPaint().DrawPictureRect(Picture, 668, DrawTop(), src, true);
}

void Twb_BirdButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Only the settled bird can be clicked; during the flight the clicks fall through.
  if (FFrame != kSettledFrame) return;
  const int32_t y0 = HotSpotTop();
  if (handler.MouseX >= 680 && handler.MouseX <= 722 && handler.MouseY >= y0 && handler.MouseY <= y0 + 23)
    handler.Hover = this;
}

void Twb_BirdButton::MouseDown(TShiftState, int, int) {
  // Both talk permissions are tested before anything else, so a muted player gets the notice even
  // while the bird is busy.
  if (SessionValue(&THudState::wb_MayTalk) == 0 || SessionValue(&THudState::wb_MayTalkPublicly) == 0) {
    if (wb_NoteForm) wb_NoteForm->AddMessage("您已经被禁言了", 0);
    return;
  }
  if (FBirdState != 0) return;
  if (FMailWaiting) {
    if (wb_MsgSender) SendBirdCall(*wb_MsgSender);
    return;
  }
  command_asks::Ask(TPlayerMailAsked{}, "features/trade", "the mail editor");
  // Further clicks do nothing until other code sets the state back to 0. Fetching waiting mail
  // above leaves the state alone.
  FBirdState = 3;
}
