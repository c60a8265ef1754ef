/*
 * Lets the player choose a stall's carpet and its keeper, with FFace holding the carpet and FBody
 * the keeper style, both counted from 1. Arrows and thumbs change these two values, Paint previews
 * them, and OK sends them as two bytes. Opening stores the values before it sets the controls,
 * because arrow states and thumb places are worked out from them.
 */
#include "features/boards/Qor_FaceOffForm2.h"

#include <algorithm>
#include <string>

#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "net/requests/StallRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/boards/BoardsState.h"

namespace stallface {

// Maps a style to a merchant figure: 1 to 8 give 11 to 18, and 9 starts the female ones at 138.
// Outside the styles it gives 0, which Paint takes as no figure to draw.
int32_t KeeperFigure(int32_t Style) {
  if (Style >= 1 && Style <= 8) return Style + 10;
  if (Style >= 9 && Style <= kStyles) return Style + 129;
  return 0;
}

}  // namespace stallface

namespace {

constexpr int kStallFaceSetUp = 45;
constexpr uint32_t kStallFaceTickMs = 100;
constexpr uint16_t kStallFaceTitle = 0xFC00;
const faceoff::TSide kStallCarpets{1, stallface::kCarpets};
const faceoff::TSide kStallStyles{1, stallface::kStyles};

// Used for both tracks here because keeper style 5 is a real choice (figure 15), while
// faceoff::BodyOfThumb would turn it into 4.
int32_t StallValueOfThumb(int32_t Place, const faceoff::TSide& S, int32_t A, int32_t B) {
  const int32_t p = std::clamp(Place, A, B);
  return S.Lo + (p - A) * (S.Hi - S.Lo) / (B - A);
}

// The stall's arrows step and only then grey: a press at the end greys itself and
// leaves the value.
void StallStep(uint8_t& Value, int32_t Delta, const faceoff::TSide& S, Twb_Button& Pressed, Twb_Button& Other) {
  // The end is recognised by equality, so Value must already lie within S. A step that lands on
  // the end leaves the pressed arrow enabled; the next press greys it.
  const int32_t end = Delta > 0 ? S.Hi : S.Lo;
  if (Value == end) Pressed.SetEnabled(false);
  else Value = static_cast<uint8_t>(Value + Delta);
  Other.SetEnabled(true);
}

}  // namespace

TQor_FaceOffForm2::TQor_FaceOffForm2() {
  SetBounds(250, 10, Width, Height);
  // Carpet n has its picture at index n - 1, named with n itself.
  for (int32_t i = 0; i < stallface::kCarpets; ++i)
    FCarpetPictures[static_cast<size_t>(i)] = WidgetPaint().PictureNo("Venda" + std::to_string(i + 1));
}

TQor_FaceOffForm2::~TQor_FaceOffForm2() {
  ForgetSessionSlot(&TBoardsState::wb_QorFaceOffForm2, this);
}

void TQor_FaceOffForm2::Open(uint8_t Carpet, uint8_t Style) {
  FFace = Carpet;
  FBody = Style;
  // Each opening restarts the preview at action 2 with a count of 0.
  FMotion = faceoff::TMotion{};
  SetVisible(true);
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  SetFaceControls();
  SetBodyControls();
}

// Greys an arrow as soon as its end is reached, unlike StallStep: opening with carpet 1 disables
// the previous arrow at once.
void TQor_FaceOffForm2::SetFaceControls() {
  const faceoff::TArrows a = faceoff::ArrowStates(FFace, kStallCarpets);
  FFacePrevious->SetEnabled(a.Previous);
  FFaceNext->SetEnabled(a.Next);
  FFaceThumb->SetPos(faceoff::ThumbPlace(FFace, kStallCarpets, faceoff::kFaceTrackA, faceoff::kFaceTrackB));
}

void TQor_FaceOffForm2::SetBodyControls() {
  const faceoff::TArrows a = faceoff::ArrowStates(FBody, kStallStyles);
  FBodyPrevious->SetEnabled(a.Previous);
  FBodyNext->SetEnabled(a.Next);
  FBodyThumb->SetPos(faceoff::ThumbPlace(FBody, kStallStyles, faceoff::kBodyTrackA, faceoff::kBodyTrackB));
}

void TQor_FaceOffForm2::FacePrevious() {
  StallStep(FFace, -1, kStallCarpets, *FFacePrevious, *FFaceNext);
  // The thumb follows the value here, whereas in FaceThumbMoved the value follows the thumb.
  FFaceThumb->SetPos(faceoff::ThumbPlace(FFace, kStallCarpets, faceoff::kFaceTrackA, faceoff::kFaceTrackB));
}

void TQor_FaceOffForm2::FaceNext() {
  StallStep(FFace, 1, kStallCarpets, *FFaceNext, *FFacePrevious);
  FFaceThumb->SetPos(faceoff::ThumbPlace(FFace, kStallCarpets, faceoff::kFaceTrackA, faceoff::kFaceTrackB));
}

void TQor_FaceOffForm2::BodyPrevious() {
  StallStep(FBody, -1, kStallStyles, *FBodyPrevious, *FBodyNext);
  FBodyThumb->SetPos(faceoff::ThumbPlace(FBody, kStallStyles, faceoff::kBodyTrackA, faceoff::kBodyTrackB));
}

void TQor_FaceOffForm2::BodyNext() {
  StallStep(FBody, 1, kStallStyles, *FBodyNext, *FBodyPrevious);
  FBodyThumb->SetPos(faceoff::ThumbPlace(FBody, kStallStyles, faceoff::kBodyTrackA, faceoff::kBodyTrackB));
}

// Both arrows are worked out afresh, since a drag can jump over several carpets or leave an end.
// The thumb itself is not moved to the carpet's exact place.
void TQor_FaceOffForm2::FaceThumbMoved() {
  FFace = static_cast<uint8_t>(
      StallValueOfThumb(FFaceThumb->Pos(), kStallCarpets, faceoff::kFaceTrackA, faceoff::kFaceTrackB));
  const faceoff::TArrows a = faceoff::ArrowStates(FFace, kStallCarpets);
  FFacePrevious->SetEnabled(a.Previous);
  FFaceNext->SetEnabled(a.Next);
}

void TQor_FaceOffForm2::BodyThumbMoved() {
  FBody = static_cast<uint8_t>(
      StallValueOfThumb(FBodyThumb->Pos(), kStallStyles, faceoff::kBodyTrackA, faceoff::kBodyTrackB));
  const faceoff::TArrows a = faceoff::ArrowStates(FBody, kStallStyles);
  FBodyPrevious->SetEnabled(a.Previous);
  FBodyNext->SetEnabled(a.Next);
}

void TQor_FaceOffForm2::OkClick() {
  // The carpet byte comes first, then the style as chosen, not its figure: carpet 2 with style 9
  // sends the bytes 2 and 9. The braces matter, as parentheses around two chars would mean a count
  // and a fill character.
  GameContext().Send(SendStallMsg, kStallFaceSetUp, std::string{static_cast<char>(FFace), static_cast<char>(FBody)});
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
}

void TQor_FaceOffForm2::CancelClick() {
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
}

void TQor_FaceOffForm2::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + 100, Top + 46, 1, "请选择地毯与角色款式", 30, 250, 0, kStallFaceTitle, 1);
  // At most one motion step is taken per paint, and the clock restarts from now, so a long pause
  // is not caught up.
  if (TimePassed(FLastTick, kStallFaceTickMs)) {
    FLastTick = wb_NowTime;
    // No keeper style takes the long motion.
    faceoff::StepMotion(FMotion, 0, 0);
  }
  const int32_t figure = stallface::KeeperFigure(FBody);
  // The keeper is drawn only with a back buffer, the main role that does the drawing, and a valid
  // style; the frame and carpet do not depend on these.
  if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole && figure != 0) {
    const uint16_t looks[3] = {0, 0, 0};
    wb_MainRole->DrawRoleInWindow(Left + 285, Top + 238, nullptr, figure, FMotion.Action, 4, FMotion.Counter, looks,
                                  *back, TRect{}, 0, false);
  }
  // The lower bound also protects the index, because 0 - 1u would wrap to a huge number.
  if (FFace >= 1 && FFace <= stallface::kCarpets)
    p.DrawPicture(FCarpetPictures[FFace - 1u], Left + 65, Top + 142, true);
}

void OpenStallFaceOffForm() {
  if (!wb_GameSession) return;
  // Starts from carpet 1 and style 1 each time, so an earlier choice is not carried over.
  wb_GameSession->Open(&TBoardsState::wb_QorFaceOffForm2).Open(1, 1);
}
