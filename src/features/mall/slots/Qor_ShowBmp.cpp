/*
 * Plays a timed scene that is driven by drawing alone. Opening stores the mode and takes the
 * input; each Draw then compares the frame clock with FOpened, and either paints the closed or
 * open box or sends the request and ends the window.
 */
#include "features/mall/slots/Qor_ShowBmp.h"

#include "engine/util/FrameClock.h"
#include "features/mall/slots/BoxRules.h"
#include "features/mall/slots/BoxWindowKit.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "features/mall/MallState.h"

TQor_ShowBmp::TQor_ShowBmp() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(120, 10, 680, 520);
  SetBorderWidth(8);
  // The clock starts at construction, not in Open.
  FOpened = wb_NowTime;
  FClosedBox = p.PictureNo("trbox01");
  FOpenBox = p.PictureNo("trbox02");
  FKeyBoxes = p.PictureNo("m10_016");
}

TQor_ShowBmp::~TQor_ShowBmp() {
  ForgetSessionSlot(&TMallState::wb_ShowBmp, this);
}

void TQor_ShowBmp::Open(int32_t Mode) {
  FMode = Mode;
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TQor_ShowBmp::Finish() {
  boxes::SendBoxRequest(boxes::BoxOpenedRequest(FMode));
  ForgetSessionSlot(&TMallState::wb_ShowBmp, this);
  boxes::EndWindow(this);
}

void TQor_ShowBmp::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const bool open = boxes::BoxShowsOpen(wb_NowTime - FOpened);
  const int32_t x = Left + 220, y = Top + 200;
  // Modes 1 and 3 share one sheet of two 166-pixel halves, closed on the left and open on the
  // right; the other modes use two separate pictures.
  if (FMode == 1 || FMode == 3)
    p.DrawPictureRect(FKeyBoxes, x, y, open ? TRect{166, 0, 332, 139} : TRect{0, 0, 166, 139}, true);
  else
    p.DrawPicture(open ? FOpenBox : FClosedBox, x, y, true);
}

void TQor_ShowBmp::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Returns without the base drawing, because Finish has already queued the window to be freed.
  if (boxes::BoxPictureDone(wb_NowTime - FOpened)) return Finish();
  Twb_Form::Draw(Handler);
}
