#include "features/chance/Tol_CloseForm.h"

#include "engine/util/FrameClock.h"
#include "ui/MenuHandler.h"

void TTol_CloseForm::RequestClose() {
  FCloseTime = wb_NowTime;
  FClosing = true;
}

void TTol_CloseForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  HoverIfInside(handler);
  DrawChildren(handler);
  if (FClosing && wb_NowTime - FCloseTime > kCloseDelayMs) {
    FClosing = false;
    // The close frees this window after the frame (it is drawing now).
    if (OnClose) OnClose();
  }
}
