/*
 * Shows and closes the children's windows through the menu handler, and still works when there is
 * none: showing then skips focus and modality.
 */
#include "features/children/ChildWindowFrame.h"

#include <utility>

#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

Twb_CloseButton* AddChildCloseButton(Twb_GrBasic& Window, int X, int Y, std::function<void()> OnClose) {
  auto* b = AddCloseButton(&Window, X, Y);
  b->OnPress = [close = std::move(OnClose)](TShiftState, int) { close(); };
  return b;
}

void ShowChildWindow(Twb_GrBasic& Window) {
  Window.SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(&Window);
  wb_MenuHandler->SetModal(1, &Window);
}

void CloseChildWindow(Twb_GrBasic& Window) {
  Window.SetVisible(false);
  if (!wb_MenuHandler) {
    delete &Window;
    return;
  }
  // Another window may hold the modal state by now; clearing it unconditionally would take it
  // away.
  if (wb_MenuHandler->ModalOwner == &Window) wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->FreeLater(&Window);
}
