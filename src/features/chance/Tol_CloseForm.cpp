#include "features/chance/Tol_CloseForm.h"

#include "engine/util/FrameClock.h"
#include "ui/MenuHandler.h"

void TTol_CloseForm::RequestClose() {
  FCloseTime = wb_NowTime;
  FClosing = true;
}

void TTol_CloseForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
  if (FClosing && wb_NowTime - FCloseTime > kCloseDelayMs) {
    FClosing = false;
    // The close frees this window after the frame (it is drawing now).
    if (OnClose) OnClose();
  }
}
