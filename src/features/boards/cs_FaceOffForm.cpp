/*
 * Runs a chooser whose live state is two numbers, FFace and FBody. OpenWithStyles loads them and
 * fixes the allowed ranges; after that an arrow steps a value or a dragged thumb recomputes it,
 * and the handler brings the arrows back in line. Paint reads the same two values every frame for
 * the portrait and the moving figure, and OkClick sends them. The handlers are virtual, so a
 * derived chooser can replace them behind the same buttons.
 */
#include "features/boards/cs_FaceOffForm.h"

#include "engine/pictures/CachePicDB.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/boards/BoardWindows.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/BoardsRequests.h"
#include "platform/Random.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/boards/BoardsState.h"

namespace {

constexpr uint32_t kFaceOffTickMs = 100;
constexpr int32_t kFaceOffFigureX = 285, kFaceOffFigureY = 238, kFaceOffFigureDirection = 4;
constexpr int32_t kFaceOffPortraitX = 65, kFaceOffPortraitY = 142;

// A and B become the thumb's travel limits. SetFaceControls and SetBodyControls give the same
// track constants to ThumbPlace, so both uses must keep the same pair or a placed thumb could lie
// off its track.
Twb_ScrollButton* FaceOffThumb(Twb_GrBasic* Parent, int32_t Left, int32_t Top, int32_t A, int32_t B) {
  auto* t = new Twb_ScrollButton(Parent);
  t->Picture = WidgetPaint().PictureNo("new009");
  t->SetBounds(Left, Top, 24, 20);
  t->Orientation = 0;
  t->MinPos = A;
  t->MaxPos = B;
  return t;
}

}  // namespace

Tcs_FaceOffForm::Tcs_FaceOffForm() {
  SetBounds(200, 10, 410, 476);
  Picture = WidgetPaint().PictureNo("cfc001");
  FFacePrevious = boards::AddButton(this, "new007", 62, 287, 20, 18);
  // Only a starting state: OpenWithStyles sets all four arrows from the loaded values.
  FFacePrevious->SetEnabled(false);
  FFacePrevious->OnPress = [this](TShiftState, int) { FacePrevious(); };
  FFaceNext = boards::AddButton(this, "new008", 165, 287, 20, 18);
  FFaceNext->OnPress = [this](TShiftState, int) { FaceNext(); };
  FFaceThumb = FaceOffThumb(this, 87, 286, faceoff::kFaceTrackA, faceoff::kFaceTrackB);
  FFaceThumb->OnMove = [this] { FaceThumbMoved(); };
  FFaceThumb->OnRelease = [this](TShiftState, int) { SetFaceControls(); };
  FBodyPrevious = boards::AddButton(this, "new007", 223, 318, 20, 18);
  FBodyPrevious->SetEnabled(false);
  FBodyPrevious->OnPress = [this](TShiftState, int) { BodyPrevious(); };
  FBodyNext = boards::AddButton(this, "new008", 326, 318, 20, 16);
  FBodyNext->OnPress = [this](TShiftState, int) { BodyNext(); };
  FBodyThumb = FaceOffThumb(this, 248, 317, faceoff::kBodyTrackA, faceoff::kBodyTrackB);
  FBodyThumb->OnMove = [this] { BodyThumbMoved(); };
  FBodyThumb->OnRelease = [this](TShiftState, int) { SetBodyControls(); };
  FOkButton = boards::AddButton(this, "Saf001", 100, 376, 56, 30);
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancelButton = boards::AddButton(this, "Saf002", 251, 376, 56, 30);
  FCancelButton->OnPress = [this](TShiftState, int) { CancelClick(); };
}

Tcs_FaceOffForm::~Tcs_FaceOffForm() {
  ForgetSessionSlot(&TBoardsState::wb_FaceOffForm, this);
}

// False without a role. OkClick and Paint read it afresh, while FRanges keeps what it gave at
// opening.
bool Tcs_FaceOffForm::ThirdTurn() const { return GameContext().Role() && GameContext().Role()->FThirdRebirth != 0; }

// The side depends on the current value as well as on the ranges, so it is worked out at each use
// and not kept across a change of FFace.
faceoff::TSide Tcs_FaceOffForm::FaceSideNow() const { return faceoff::FaceSide(FFace, FMerchant, FRanges); }
faceoff::TSide Tcs_FaceOffForm::BodySideNow() const { return faceoff::BodySide(FBody, FMerchant, FRanges); }

void Tcs_FaceOffForm::OpenWithStyles(uint8_t Face, uint8_t Body, uint8_t Mode) {
  FMode = Mode;
  boards::ShowModal(*this);
  // The ranges follow the third-turn flag as it is now: the third turn's option sets it
  // just before it opens a chooser that may have been made earlier.
  FMerchant = faceoff::IsMerchantFigure(Face);
  // Needs FMerchant from the line above, and must itself come before SetFaceControls and
  // SetBodyControls, whose sides are taken from both.
  FRanges = faceoff::RangesFor(FMerchant, ThirdTurn());
  FFace = Face;
  // The figure arrives as a code and is held as a body number; OkClick turns it back with
  // FigureCodeOfBody.
  FBody = static_cast<uint8_t>(faceoff::BodyOfFigure(Body, ThirdTurn()));
  FMotion = faceoff::TMotion{};
  SetFaceControls();
  SetBodyControls();
}

void Tcs_FaceOffForm::SetFaceControls() {
  const faceoff::TSide side = FaceSideNow();
  const faceoff::TArrows a = faceoff::ArrowStates(FFace, side);
  FFacePrevious->SetEnabled(a.Previous);
  FFaceNext->SetEnabled(a.Next);
  FFaceThumb->SetPos(faceoff::ThumbPlace(FFace, side, faceoff::kFaceTrackA, faceoff::kFaceTrackB));
}

void Tcs_FaceOffForm::SetBodyControls() {
  const faceoff::TSide side = BodySideNow();
  const faceoff::TArrows a = faceoff::ArrowStates(FBody, side);
  FBodyPrevious->SetEnabled(a.Previous);
  FBodyNext->SetEnabled(a.Next);
  FBodyThumb->SetPos(faceoff::ThumbPlace(FBody, side, faceoff::kBodyTrackA, faceoff::kBodyTrackB));
}

void Tcs_FaceOffForm::FacePrevious() {
  // FaceSideNow still sees the old FFace here, so the step is bounded by the side the value starts
  // from.
  FFace = static_cast<uint8_t>(faceoff::StepFace(FFace, -1, FaceSideNow()));
  SetFaceControls();
}

void Tcs_FaceOffForm::FaceNext() {
  FFace = static_cast<uint8_t>(faceoff::StepFace(FFace, 1, FaceSideNow()));
  SetFaceControls();
}

void Tcs_FaceOffForm::BodyPrevious() {
  FBody = static_cast<uint8_t>(faceoff::StepBody(FBody, -1, BodySideNow()));
  SetBodyControls();
}

void Tcs_FaceOffForm::BodyNext() {
  FBody = static_cast<uint8_t>(faceoff::StepBody(FBody, 1, BodySideNow()));
  SetBodyControls();
}

// While a thumb is dragged only the value and the arrows follow it; it snaps to the
// value's own place when let go.
void Tcs_FaceOffForm::FaceThumbMoved() {
  FFace = static_cast<uint8_t>(faceoff::FaceOfThumb(FFaceThumb->Pos(), FaceSideNow()));
  const faceoff::TArrows a = faceoff::ArrowStates(FFace, FaceSideNow());
  FFacePrevious->SetEnabled(a.Previous);
  FFaceNext->SetEnabled(a.Next);
}

void Tcs_FaceOffForm::BodyThumbMoved() {
  FBody = static_cast<uint8_t>(faceoff::BodyOfThumb(FBodyThumb->Pos(), BodySideNow()));
  const faceoff::TArrows a = faceoff::ArrowStates(FBody, BodySideNow());
  FBodyPrevious->SetEnabled(a.Previous);
  FBodyNext->SetEnabled(a.Next);
}

void Tcs_FaceOffForm::OkClick() {
  const int32_t figure = faceoff::FigureCodeOfBody(FBody, ThirdTurn());
  // The third turn's mode 3 goes out as 1, other modes as they are. FThirdRebirth stays set here,
  // unlike in CancelClick.
  const int mode = FMode == 3 ? 1 : FMode;
  GameContext().Send(SendFaceChange, figure, FFace, mode);
  Close();
}

void Tcs_FaceOffForm::CancelClick() {
  // Backing out of the third turn clears its flag; FMode then drops to 1, so a repeated cancel
  // leaves the flag alone.
  if (FMode == 3) {
    if (GameContext().Role()) GameContext().Role()->FThirdRebirth = 0;
    FMode = 1;
  }
  Close();
}

void Tcs_FaceOffForm::Close() { DismissSessionWindow(this, &TBoardsState::wb_FaceOffForm); }

void Tcs_FaceOffForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // At most one step per paint, however late the frame: after a tick at 1000, a paint at 1100
  // holds the pose and one at 1101 moves it on.
  if (wb_NowTime - FLastTick > kFaceOffTickMs) {
    FLastTick = wb_NowTime;
    faceoff::StepMotion(FMotion, FBody, Random(3));
  }
  // The main role only does the drawing; the figure code is that of the chosen body. Without a
  // back buffer or a main role the figure is left out and the portrait still paints.
  if (TDirectDrawSurface* back = GameBackBuffer(); back && wb_MainRole) {
    const uint16_t looks[3] = {0, 0, 0};
    wb_MainRole->DrawRoleInWindow(Left + kFaceOffFigureX, Top + kFaceOffFigureY, nullptr,
                                  faceoff::FigureCodeOfBody(FBody, ThirdTurn()), FMotion.Action,
                                  kFaceOffFigureDirection, FMotion.Counter, looks, *back, TRect{}, 0, false);
  }
  if (wb_CachePicDB) {
    // A face outside its side (a figure the server sent) shows its side's nearest.
    const faceoff::TPortrait look =
        faceoff::PortraitOf(faceoff::ClampToSide(FFace, FaceSideNow()), FMerchant);
    const int picture = wb_CachePicDB->GetPortraitPicture(look.Sex, look.Group, look.Look);
    if (picture >= 0) {
      p.DrawPicture(picture, Left + kFaceOffPortraitX, Top + kFaceOffPortraitY, true);
    } else {
      // Static, so shared by all choosers: one line per run of the program instead of one per
      // frame.
      static bool logged = false;
      if (!logged) WriteErrorLog("appearance chooser: no portrait of face " + std::to_string(FFace));
      logged = true;
    }
  }
}

void OpenFaceOffForm(int Mode) {
  if (!wb_GameSession) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // The own man on the map comes first, then the role's copy, then 0 when there is neither.
  const uint8_t base = own ? own->GetBaseFigure() : (GameContext().Role() ? GameContext().Role()->FBaseFigure : 0);
  const uint8_t figure = own ? own->GetFigure() : (GameContext().Role() ? GameContext().Role()->FFigure : 0);
  wb_GameSession->Open(&TBoardsState::wb_FaceOffForm).OpenWithStyles(base, figure, static_cast<uint8_t>(Mode));
}
