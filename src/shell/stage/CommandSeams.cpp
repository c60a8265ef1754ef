// The command panel's main button and the command dispatcher's link to the game.
#include "hud/CommandForm.h"
#include "hud/DlgButton.h"
#include "items/CommandLink.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/WugonForm.h"
#include "items/ItemForm.h"
#include "shell/SysForm.h"
#include "shell/stage/GameSeams.h"
#include "ui/MenuHandler.h"

void OpenCommandPanelFromButton() {
  if (!wb_CommandForm || !wb_MenuHandler) return;
  // Focus shows and raises the panel; a panel that kept the focus while hidden is
  // shown all the same.
  wb_MenuHandler->ShowForm(wb_CommandForm, true);
  wb_MenuHandler->SetFocus(wb_CommandForm);
  Twb_GrBasic* const others[] = {wb_InfoForm, wb_InfoForm2, wb_SysForm, wb_WugonForm, wb_ItemForm};
  for (Twb_GrBasic* w : others)
    if (w) wb_MenuHandler->HideLater(w);
}

namespace {

// The dispatcher's link: the command groups past the general refusals.
class TClientCommandLink final : public ICommandLink {
 public:
  void RunActionCommand(int32_t Code) override {
    if (Code >= 2000 && Code <= 2016)
      Twb_CommandForm::RunFightCommand(Code);
    else if (Code >= 2017 && Code <= 2037)
      Twb_CommandForm::RunCompanionCommand(Code);
    else
      ICommandLink::RunActionCommand(Code);
  }
  void RunMartialCommand(int32_t Code) override { Twb_CommandForm::RunMartialCommand(Code); }
  void RunOrgCommand(int32_t Code) override { Twb_CommandForm::RunOrgCommand(Code); }
  void RunOtherCommand(int32_t Code) override { Twb_CommandForm::RunOtherCommand(Code); }
};
TClientCommandLink gCommandLink;

}  // namespace

void InstallCommandLink() { SetCommandLink(&gCommandLink); }
