// The hud's answers to the named events of the layers below it: the item rules reach
// the command panel's dispatcher and its answers, and the control panel's whisper
// target, through them.
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

void RegisterHud(TGameModule& m) {
  m.On<TItemCommandAsked>([](TItemCommandAsked& e) { Twb_CommandForm::RunCommand(e.Code); });
  m.On<TCastrationAnswered>([](TCastrationAnswered& e) { Twb_CommandForm::ConfirmCastration(e.Ok); });
  m.On<TFireworkTextTyped>([](TFireworkTextTyped& e) { Twb_CommandForm::FireworkTextEntered(e.Ok, e.Text); });
  m.On<TTalkTargetChosen>([](TTalkTargetChosen& e) {
    if (wb_ControlForm) wb_ControlForm->SetTalkTarget(e.Id);
  });
  m.On<TDuelCardClicked>([](TDuelCardClicked&) {
    if (wb_CommandForm) wb_CommandForm->SparClick();
  });
  m.On<TProposalClicked>([](TProposalClicked&) {
    if (wb_CommandForm) wb_CommandForm->ProposeClick();
  });
}
