// The stage's answers to the named events through which the layers below it and the
// feature windows reach what only the stage holds: the login's flags, the stage's
// values and requests, and the character's settings.
#include <algorithm>
#include <vector>

#include "battle/DZ.h"
#include "hud/CommandForm.h"
#include "scene/Ozm_CartManager.h"
#include "shell/MainForm.h"
#include "shell/SysForm.h"
#include "world/GameSet.h"
#include "shell/stage/StageContext.h"
#include "shell/stage/StageCtrl.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "shell/ShellState.h"

void RegisterHookAnswers(TGameModule& m) {
  // The command panel's groups past its general refusals: group 2 holds the fight
  // commands (2000-2016) and the companion ones (2017-2037); a code outside them is
  // not run.
  m.On<TCommandGroupRun>([](TCommandGroupRun& e) {
    const int32_t code = e.Code;
    e.Ran = true;
    switch (code / 1000) {
      case 2:
        if (code >= 2000 && code <= 2016)
          Twb_CommandForm::RunFightCommand(code);
        else if (code >= 2017 && code <= 2037)
          Twb_CommandForm::RunCompanionCommand(code);
        else
          e.Ran = false;
        break;
      case 3: Twb_CommandForm::RunMartialCommand(code); break;
      case 5: Twb_CommandForm::RunOrgCommand(code); break;
      case 8: Twb_CommandForm::RunOtherCommand(code); break;
      default: e.Ran = false; break;
    }
  });
  // The learning and practice windows: server kind 1 is the restricted one; the
  // online-hours switch stays off (the answer leaves it so); a quit-after-practice
  // session's practice leaves the game.
  m.On<TRestrictedServerAsked>([](TRestrictedServerAsked& e) { e.Restricted = Form1 && Form1->FServerKindFlags[0]; });
  m.On<TOnlineHoursSwitchAsked>([](TOnlineHoursSwitchAsked&) {});
  m.On<TQuitAfterPracticeSent>([](TQuitAfterPracticeSent&) {
    if (TStageContext* stage = StageContext()) stage->FLeaving = true;
  });
  // The fight: the id viewers and the settings' id display; the special options'
  // "损血显示" (option 88) and "损益效果 图/字" (option 90).
  m.On<TIdViewerAsked>([](TIdViewerAsked& e) {
    e.Viewer = Twb_StageCtrl::IsIdViewer(0);
    e.Display = SessionValue(&TShellState::wb_IdDisplay) != 0;
  });
  // An event's battle is refused while the battle's memory runs short, with its notice.
  m.On<TBattleMemoryLowAsked>([](TBattleMemoryLowAsked& e) {
    TDZ* battle = wb_DZ;
    e.Low = battle && battle->IsMemoryLow(1);
  });
  m.On<TBattleNumberSettingsAsked>([](TBattleNumberSettingsAsked& e) {
    if (!wb_GameSet) return;
    e.HitNumbers = wb_GameSet->FOptions[88];
    e.PictureDigits = wb_GameSet->FOptions[90];
  });
  // The friend and refuse-to-listen lists the settings keep, and their files.
  m.On<TCharacterListsAsked>([](TCharacterListsAsked& e) {
    if (!wb_GameSet) return;
    TCharacterListSettings& lists = e.Lists;
    lists.RefuseListenIds = &wb_GameSet->FIgnoreIds;
    lists.FriendNames = &wb_GameSet->FFriendNames;
    lists.FriendMarks = &wb_GameSet->FFriendTags;
    lists.FriendIds = &wb_GameSet->FFriendIds;
    lists.RefuseListenFile = wb_GameSet->IgnoreFileName();
    lists.FriendFile = wb_GameSet->FriendFileName();
  });
  // The command tag pages the settings keep.
  m.On<TTagPagesAsked>([](TTagPagesAsked& e) {
    if (!wb_GameSet) return;
    e.Codes = &wb_GameSet->FShortcuts;
    e.Page = &wb_GameSet->FShortcutPage;
  });
  // The item-bar pages, the page on show and the option bytes the settings keep (the
  // friend list is answered with the other reads of the settings' lists).
  m.On<TItemBarPagesAsked>([](TItemBarPagesAsked& e) {
    if (!wb_GameSet) return;
    e.Pages = &wb_GameSet->FItemBarPages;
    e.Shown = static_cast<int>(wb_GameSet->FItemBarPage);
  });
  m.On<TShownItemBarPageSet>([](TShownItemBarPageSet& e) {
    if (wb_GameSet) wb_GameSet->FItemBarPage = static_cast<uint16_t>(e.Page);
  });
  m.On<TRoleOptionAsked>([](TRoleOptionAsked& e) {
    if (!wb_GameSet || e.Index < 0 || e.Index >= Twb_GameSet::kOptionCount) return;
    e.Value = wb_GameSet->FOptions[static_cast<size_t>(e.Index)];
  });
  // The sect tables: the listed ids hold no honour title.
  m.On<TListedIdAsked>([](TListedIdAsked& e) { e.Listed = StageContext() && StageContext()->IsListedId(e.Id); });
  // The game master's attribute command starts the main form's monitor.
  m.On<TGMMonitorStarted>([](TGMMonitorStarted&) {
    if (Form1) Form1->FGMRepeat = true;
  });
  // The hud's panels: the main form's input method and the shell's system menu.
  m.On<TInputMethodNameAsked>([](TInputMethodNameAsked& e) {
    if (Form1) e.Name = Form1->FImeName;
  });
  m.On<TSysMenuAsked>([](TSysMenuAsked& e) { e.Window = SessionSlot(&TShellState::wb_SysForm); });
  // The own character's walk reports and its stop.
  m.On<TWalkReported>([](TWalkReported& e) {
    if (StageContext()) StageContext()->ReportWalk(e.X, e.Y);
  });
  m.On<TWalkStopped>([](TWalkStopped& e) {
    if (StageContext()) StageContext()->SendWalk(e.X, e.Y, e.Dir);
  });
  m.On<TCartRideViewAsked>([](TCartRideViewAsked& e) { e.Open = wb_CartManager && wb_CartManager->FInteriorView; });
  // The item rules: the server's clock is a day count with the time of day as its
  // fraction; option 86 sends the gathered resources that are not kept to the cart.
  m.On<TServerSecondAsked>([](TServerSecondAsked& e) {
    const TStageContext* stage = StageContext();
    if (!stage || stage->wb_ServerClock <= 0) return;
    const double clock = stage->wb_ServerClock;
    const double day = clock - static_cast<double>(static_cast<int64_t>(clock));
    e.Second = static_cast<int32_t>(day * 86'400.0 + 0.5) % 86'400;
  });
  m.On<TSendsToCartAsked>([](TSendsToCartAsked& e) {
    if (!wb_GameSet || wb_GameSet->FOptions[86] == 0) return;
    const std::vector<uint16_t>& list = wb_GameSet->FDiscardList;
    e.Sends = std::find(list.begin(), list.end(), e.Item) != list.end();
  });
  // The child windows: the stage's name rules and the settings' resource flags with
  // their discard list.
  m.On<TValidNameAsked>([](TValidNameAsked& e) { e.Valid = StageContext() && StageContext()->IsValidName(e.Name); });
  m.On<TKeepFlagsAsked>([](TKeepFlagsAsked& e) {
    if (wb_GameSet) e.Flags = e.Second ? wb_GameSet->FKeepFlagsB.data() : wb_GameSet->FKeepFlagsA.data();
  });
  m.On<TDiscardListChanged>([](TDiscardListChanged&) {
    if (wb_GameSet) wb_GameSet->BuildDiscardList();
  });
}
