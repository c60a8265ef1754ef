// The hud's windows, made by the game session, and its answers to the named events of
// the layers below it: the item rules reach
// the command panel's dispatcher and its answers, and the control panel's whisper
// target, through them; the fight reaches the message log, the system buttons and the
// art window's hotkey lists.
#include "battle/KFManager.h"
#include "hud/CastrateInfo.h"
#include "hud/ChannelHotKey.h"
#include "hud/CommandForm.h"
#include "hud/InpowerForm.h"
#include "hud/NoteColour.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/ShortCutImage.h"
#include "hud/SysButton.h"
#include "hud/WugonForm.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/TalkForm.h"
#include "hud/SelectTalkerForm.h"
#include "hud/TalkerPop.h"
#include "hud/MapForm.h"
#include "hud/GroupPicForm.h"
#include "hud/HudState.h"
#include "hud/ChannelForm.h"
#include "hud/ChannelPop.h"
#include "hud/Ozm_StopListen.h"

void RegisterHudSceneAnswers(TGameModule& m);

void RegisterHud(TGameModule& m) {
  RegisterHudSceneAnswers(m);
  // The hud of a stay, made at world entry in this order (the window stack's).
  m.Window(wb_NoteForm);
  m.Window(wb_ControlForm);
  m.Window(wb_CommandForm);
  m.Window(&THudState::wb_InfoForm);
  m.Window(&THudState::wb_InfoForm2);
  m.Window(&THudState::wb_WugonForm);
  m.Window(&THudState::wb_TalkForm);
  m.Window(&THudState::wb_ChannelPop);
  m.Window(&THudState::wb_SelectTalkerForm);
  m.Window(&THudState::wb_TalkerPop);
  m.Window(&THudState::wb_MapForm);
  m.Window(&THudState::wb_GroupPicForm);
  m.Window(&THudState::wb_ChannelHotKey);
  m.Window(&THudState::wb_SetNoteColor);
  m.Window(&THudState::wb_SelectColor);
  m.Window(&THudState::wb_InpowerForm);
  m.Window(&THudState::wb_CastrateInfo);
  m.Window(&THudState::wb_ChannelForm);
  m.WindowOpenedWith(&THudState::wb_StopListen);
  // The control panel's part in the world: the camp battles' stations, the event
  // maps' NPC shuffle and the arena's event maps.
  m.On<TCampNpcAttacked>([](TCampNpcAttacked& e) {
    if (wb_ControlForm) wb_ControlForm->AttackCampNpc(e.Npc, e.X, e.Mark, e.Y);
  });
  m.On<TNpcShuffleAsked>([](TNpcShuffleAsked& e) {
    if (wb_ControlForm) wb_ControlForm->ShuffleNpcPositions(e.Group);
  });
  m.On<TArenaEventMapAsked>([](TArenaEventMapAsked& e) { e.In = wb_ControlForm && wb_ControlForm->InArenaEventMap(); });
  // The command panel remembers the costume list's item tag and a spouse's id for the
  // child windows.
  m.On<TItemTagRemembered>([](TItemTagRemembered& e) {
    if (wb_CommandForm) wb_CommandForm->FUseItemTag = e.Tag;
  });
  m.On<TNannyRemembered>([](TNannyRemembered& e) {
    if (wb_CommandForm) wb_CommandForm->FNannyId = e.Id;
  });
  m.On<TItemCommandAsked>([](TItemCommandAsked& e) { Twb_CommandForm::RunCommand(e.Code); });
  m.On<TCastrationAnswered>([](TCastrationAnswered& e) { Twb_CommandForm::ConfirmCastration(e.Ok); });
  m.On<TFireworkTextTyped>([](TFireworkTextTyped& e) { Twb_CommandForm::FireworkTextEntered(e.Ok, e.Text); });
  m.On<TTalkTargetChosen>([](TTalkTargetChosen& e) {
    if (wb_ControlForm) wb_ControlForm->SetTalkTarget(e.Id);
  });
  m.On<TDuelCardClicked>([](TDuelCardClicked&) {
    if (wb_CommandForm) wb_CommandForm->SparClick();
  });
  // What the bag window asks of the control panel and the command panel.
  m.On<TFocusedChatEditorAsked>([](TFocusedChatEditorAsked& e) {
    Twb_Editor* editor = wb_ControlForm ? wb_ControlForm->FChatEditor : nullptr;
    e.Editor = editor && wb_MenuHandler && wb_MenuHandler->Focus == editor ? editor : nullptr;
  });
  m.On<TShortcutSlotAsked>([](TShortcutSlotAsked& e) {
    if (!wb_ControlForm || !e.Widget) return;
    for (size_t i = 0; i < wb_ControlForm->FItemSlots.size(); ++i)
      if (static_cast<const TObject*>(wb_ControlForm->FItemSlots[i]) == e.Widget) e.Slot = static_cast<int32_t>(i);
  });
  m.On<TAbnormalStateAsked>([](TAbnormalStateAsked& e) {
    if (!wb_ControlForm) return;
    e.Active = wb_ControlForm->HasStatusEffect();
    e.Text = wb_ControlForm->GetStatusText();
  });
  m.On<TRingQuestionClicked>([](TRingQuestionClicked&) {
    if (wb_CommandForm) wb_CommandForm->RingQuestionClick();
  });
  // The sect's name prompts the command panel leaves pending for the list that follows.
  m.On<TPendingNameInputAsked>([](TPendingNameInputAsked& e) {
    e.Mode = wb_CommandForm ? wb_CommandForm->FPendingSectAction : 0;
  });
  m.On<TPendingNameInputSet>([](TPendingNameInputSet& e) {
    if (wb_CommandForm) wb_CommandForm->FPendingSectAction = e.Mode;
  });
  m.On<TNameInputAnswered>([](TNameInputAnswered& e) {
    if (const auto answer = Twb_CommandForm::SectNameAnswer(e.Mode)) answer(e.Ok, e.Text);
  });
  m.On<TBattleEntering>([](TBattleEntering&) {
    // The message log stops taking clicks over a fight in its full-size mode.
    if (Twb_NoteForm* log = wb_NoteForm; log && log->FDisplayMode == 2) log->FInteractive = false;
    if (SessionSlot(&THudState::wb_WugonForm)) SessionSlot(&THudState::wb_WugonForm)->RebuildSkillLists();
  });
  m.On<TBattleLeaving>([](TBattleLeaving&) {
    if (Twb_MenuHandler* stack = wb_MenuHandler) {
      for (Twb_SysButton* b : wb_SysButtons)
        if (b) stack->ShowLater(b);
    }
  });
  static_assert(TArtHotkeyAsked::kUniquePage == Twb_WugonForm::kUnique);
  m.On<TArtHotkeyAsked>([](TArtHotkeyAsked& e) {
    const Twb_WugonForm* form = SessionSlot(&THudState::wb_WugonForm);
    if (form && e.Page >= 0 && e.Page < Twb_WugonForm::kCategories && e.Slot >= 0 && e.Slot < Twb_WugonForm::kListCap)
      e.Art = form->FLists[static_cast<size_t>(e.Page)][static_cast<size_t>(e.Slot)];
  });
  m.On<TArtNameAsked>([](TArtNameAsked& e) {
    e.Name = wb_KFManager ? wb_KFManager->GetArtName(static_cast<uint16_t>(e.Art), 0) : std::string();
  });
  m.On<TProposalClicked>([](TProposalClicked&) {
    if (wb_CommandForm) wb_CommandForm->ProposeClick();
  });
  m.On<TMarriagePickClicked>([](TMarriagePickClicked&) {
    if (wb_CommandForm) wb_CommandForm->MarriageStep14Click();
  });
}
