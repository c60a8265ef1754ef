// The command panel's main button.
#include "hud/CommandForm.h"
#include "hud/DlgButton.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/WugonForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "shell/SysForm.h"
#include "shell/stage/GameSeams.h"
#include "ui/MenuHandler.h"
#include "shell/ShellState.h"
#include "hud/HudState.h"

void OpenCommandPanelFromButton() {
  if (!wb_CommandForm || !wb_MenuHandler) return;
  // Focus shows and raises the panel; a panel that kept the focus while hidden is
  // shown all the same.
  wb_MenuHandler->ShowForm(wb_CommandForm, true);
  wb_MenuHandler->SetFocus(wb_CommandForm);
  Twb_GrBasic* const others[] = {SessionSlot(&THudState::wb_InfoForm), SessionSlot(&THudState::wb_InfoForm2), SessionSlot(&TShellState::wb_SysForm), SessionSlot(&THudState::wb_WugonForm), SessionSlot(&TItemsState::wb_ItemForm)};
  for (Twb_GrBasic* w : others)
    if (w) wb_MenuHandler->HideLater(w);
}
