/*
 * Makes a window visible even without a menu handler; with one, also stacks it once and makes it
 * modal.
 */
#include "ui/ModalShow.h"

#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"

void ShowAsModalFocus(Twb_GrBasic& Window) {
  Window.SetVisible(true);
  Twb_MenuHandler* h = wb_MenuHandler;
  if (!h) return;
  if (!h->OnStack(&Window)) h->AddForm(&Window);
  h->CancelHide(&Window);
  h->ShowForm(&Window, true);
  h->SetFocus(&Window);
  h->SetModal(1, &Window);
}
