/*
 * Runs the child's appearance chooser on top of the own chooser's controls. Opening narrows the
 * choice to the plain ranges, and OK sends the chosen styles with the child's mode. Both buttons
 * only hide the window, so a later opening has to set every value anew.
 */
#include "features/boards/Qor_FaceOffForm.h"

#include "net/requests/BoardsRequests.h"
#include "net/requests/GuardedRequests.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/boards/BoardsState.h"

namespace {

// The child's appearance goes out with its own mode byte.
constexpr int kChildFaceOffMode = 2;

}  // namespace

TQor_FaceOffForm::TQor_FaceOffForm() = default;

TQor_FaceOffForm::~TQor_FaceOffForm() {
  ForgetSessionSlot(&TBoardsState::wb_QorFaceOffForm, this);
}

void TQor_FaceOffForm::Open(uint8_t Face, uint8_t Figure) {
  OpenWithStyles(Face, Figure, kChildFaceOffMode);
  // A child has neither the merchant figures nor the third turn's.
  FMerchant = false;
  FRanges = faceoff::RangesFor(false, false);
  // Repeated after the ranges are replaced, so that arrows and thumbs follow the plain ones.
  SetFaceControls();
  SetBodyControls();
}

void TQor_FaceOffForm::OkClick() {
  // The body goes before the face. It needs no figure code translation, since the plain ranges end
  // at 8 and 134.
  GameContext().Send(SendFaceChange, FBody, FFace, kChildFaceOffMode);
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
}

void TQor_FaceOffForm::CancelClick() {
  if (wb_MenuHandler) wb_MenuHandler->HideLater(this);
}

void OpenChildFaceOffForm(uint8_t Face, uint8_t Figure) {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TBoardsState::wb_QorFaceOffForm).Open(Face, Figure);
}
