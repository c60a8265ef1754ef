// The hud's answers to the scene's frame: the strip and the message bar around a small
// game, the chat editor, the notice line's mode, and the command panel's flags and the
// questions it sends the answers of.
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/ForgeChoice.h"
#include "hud/ImportantMes.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "net/requests/SeaRequests.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/SessionContext.h"

namespace {

void FocusChat() {
  if (wb_ControlForm && wb_ControlForm->FChatEditor && wb_MenuHandler)
    wb_MenuHandler->SetFocus(wb_ControlForm->FChatEditor);
}

// While a small game runs the HUD strip's six system buttons leave the screen and the
// important-message bar with them, the notice line shows in mode 1 and the chat editor
// takes the focus.
void ShowSmallGameHud(TSmallGameHudShown& e) {
  const bool shown = e.Shown;
  for (Twb_SysButton* b : wb_SysButtons) {
    if (!b || !wb_MenuHandler) continue;
    if (shown)
      wb_MenuHandler->ShowLater(b);
    else
      wb_MenuHandler->HideLater(b);
  }
  if (Twix_ImportantMes* bar = wb_ImportantMes; bar && wb_MenuHandler) {
    if (shown)
      wb_MenuHandler->ShowLater(bar);
    else
      wb_MenuHandler->HideLater(bar);
  }
  if (wb_NoteForm) {
    wb_NoteForm->FDisplayMode = 1;
    if (!shown) wb_NoteForm->FInteractive = false;
  }
  if (!shown) FocusChat();
}

}  // namespace

void RegisterHudSceneAnswers(TGameModule& m) {
  m.On<TSmallGameHudShown>(ShowSmallGameHud);
  m.On<TChatBarAsked>([](TChatBarAsked& e) {
    const Twb_ControlForm* panel = wb_ControlForm;
    e.Shown = panel && panel->Visible && panel->FChatEditor && panel->FChatEditor->Visible;
  });
  m.On<TChatFocusAsked>([](TChatFocusAsked&) { FocusChat(); });
  m.On<TItemGameFlagTaken>([](TItemGameFlagTaken& e) {
    if (!wb_CommandForm || !wb_CommandForm->FItemGameStarted) return;
    wb_CommandForm->FItemGameStarted = false;
    e.Taken = true;
  });
  m.On<TArtRecordingAnswered>([](TArtRecordingAnswered& e) { Twb_CommandForm::RecordArtConfirmed(e.Ok); });
  m.On<TDivorceAnswered>([](TDivorceAnswered& e) { Twb_CommandForm::PartnerCallAnswered(e.Ok); });
  // The rest the merchant's item asked for is paid: the item's slot goes first.
  m.On<TCampingItemSent>([](TCampingItemSent&) {
    if (!wb_CommandForm || wb_CommandForm->FPendingNpcCode != 58204) return;
    wb_CommandForm->FPendingNpcCode = 0;
    GameContext().Send(SendExtraMsg, 15, std::string{'\x01', static_cast<char>(wb_CommandForm->FMerchantSlot)});
  });
  m.On<TNoticeModeSet>([](TNoticeModeSet& e) {
    if (wb_NoteForm && e.Mode >= 0 && e.Mode <= 255) wb_NoteForm->FDisplayMode = static_cast<uint8_t>(e.Mode);
  });
  m.On<TWarFlagsAsked>([](TWarFlagsAsked& e) {
    e.War = wb_CommandForm && wb_CommandForm->FWarTime != 0;
    e.SeaWar = wb_CommandForm && wb_CommandForm->FSeaBattleFlag != 0;
  });
  m.On<TForgeChoiceAsked>([](TForgeChoiceAsked&) { ::ShowForgeChoice(); });
}
