/*
 * Builds picture buttons for the boards' windows and shows a window as the modal focus; without a
 * menu handler the window only becomes visible and gets neither focus nor modal state.
 */
#include "features/boards/BoardWindows.h"

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"

namespace boards {

Twb_Button* AddButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H) {
  auto* b = new Twb_Button(Parent);
  SetButtonPicture(*b, Key);
  b->SetBounds(X, Y, W, H);
  return b;
}

void ShowModal(Twb_GrBasic& Window) {
  Window.SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(&Window);
  wb_MenuHandler->SetModal(1, &Window);
}

}  // namespace boards
