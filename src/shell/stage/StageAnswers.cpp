// The stage's answers to the named events of the layers below it, for what only the
// stage holds: the game's settings and the values its messages keep; and the shell's
// own windows of a stay in the world, the system menu and the guide.
#include "features/contests/ContestsState.h"
#include "features/contests/StitchQA.h"
#include "features/mall/shop/PointMallModule.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "shell/handlers/MountValues.h"
#include "shell/handlers/WeaponRecords.h"
#include "shell/login/DeleteRoleForm.h"
#include "shell/login/GameSet.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "shell/MainForm.h"
#include "shell/SysForm.h"
#include "shell/TuningSettings.h"
#include "shell/handlers/WorldEntry.h"
#include "shell/stage/StageContext.h"
#include "shell/NewInfoForm.h"

namespace {
// The special options' switches "安全交易" (switch 8 of the options window) and the
// master-and-apprentice switch.
constexpr size_t kSafeTradeOption = 67;
constexpr size_t kMasterSwitchOption = 79;
}  // namespace

void RegisterChatAnswers(TGameModule& m);

void RegisterStageAnswers(TGameModule& m) {
  RegisterChatAnswers(m);
  m.Window(wb_SysForm);
  m.Window(wb_NewInfoForm);
  m.On<TItemUnstorableAsked>([](TItemUnstorableAsked& e) {
    e.Unstorable = wb_GameSet && wb_GameSet->IsUnstorableItem(0, e.Item);
  });
  m.On<TRoleDeletionAsked>([](TRoleDeletionAsked&) { OpenDeleteRoleWindow(6); });
  // What the command panel and the items ask of the stage and the game's settings.
  m.On<TQuizRunningAsked>([](TQuizRunningAsked& e) {
    e.Running = SessionSlot(&TContestsState::wb_QorStitchQA) != nullptr || (wb_Role1 && wb_Role1->FQuizFlag == 1);
  });
  m.On<TContestRunningAsked>([](TContestRunningAsked& e) { e.Running = StageContext() && StageContext()->FContestFlag != 0; });
  m.On<TCharacterSwitchesAsked>([](TCharacterSwitchesAsked& e) {
    if (!wb_GameSet) return;
    e.SafeTrade = wb_GameSet->FOptions[kSafeTradeOption] != 0;
    e.PetTrade = wb_GameSet->FOptions[kOptionPetTrade] != 0;
    e.Master = wb_GameSet->FOptions[kMasterSwitchOption] != 0;
  });
  m.On<TDuelPendingMarked>([](TDuelPendingMarked&) {
    if (TStageContext* stage = StageContext()) stage->FDuelPending = 1;
  });
  m.On<TWeaponRecordAsked>([](TWeaponRecordAsked& e) {
    e.Found = e.Strengthened ? AncientWeaponInfo(e.Index, e.Weapon) : NamedWeaponInfo(e.Index, e.Weapon);
  });
  m.On<TServerNumberAsked>([](TServerNumberAsked& e) { e.Number = StageContext() ? StageContext()->FServerNo : 0; });
  m.On<TDirtyWordAsked>([](TDirtyWordAsked& e) { e.Dirty = StageContext() && StageContext()->HasDirtyWord(e.Text); });
  m.On<TNicknameTyped>([](TNicknameTyped& e) {
    if (StageContext()) StageContext()->SendNickname(e.Text);
  });
  m.On<TPasswordConfirmAsked>([](TPasswordConfirmAsked& e) { OpenDeleteRoleWindow(e.Kind); });
  m.On<TNewcomerGuideAsked>([](TNewcomerGuideAsked&) { OpenNewInfoForm(); });
  m.On<TPointMallAsked>([](TPointMallAsked&) { OpenPointMall(wb_MountValues.FMallRecommended); });
  // The scene's frame: the stage's requests, its values and the settings.
  m.On<TEntryConfirmAsked>([](TEntryConfirmAsked&) {
    if (StageContext()) OnWorldLoaded(*StageContext());
  });
  m.On<TFarChangeAsked>([](TFarChangeAsked& e) {
    if (StageContext()) StageContext()->SendChangeScene(e.X, e.Y, e.Dir, e.Map);
  });
  m.On<TAccountNameAsked>([](TAccountNameAsked& e) {
    if (StageContext()) e.Name = StageContext()->FAccount;
  });
  m.On<TGameExitAsked>([](TGameExitAsked&) {
    if (StageContext()) StageContext()->ExitGame();
  });
  m.On<TPracticeSettingsAsked>([](TPracticeSettingsAsked& e) {
    e.FirstServerMode = Form1 && Form1->FEditionA;
    e.WugonOpen = wb_SpWugonOpen != 0;
    e.WugonTime = wb_SpWugonTime;
  });
  m.On<TSiegeEffectsAsked>([](TSiegeEffectsAsked& e) { e.On = wb_GameSet && wb_GameSet->FOptions[91] != 0; });
  m.On<TOnlineUnitsAsked>([](TOnlineUnitsAsked& e) { e.Units = StageContext() ? StageContext()->FOnlineUnits : 0; });
  m.On<TSceneStatesAsked>([](TSceneStatesAsked& e) {
    if (StageContext()) e.States = StageContext()->FSceneStates;
  });
  m.On<TWalkReportCancelled>([](TWalkReportCancelled&) {
    if (StageContext()) StageContext()->CancelWalkReport();
  });
}
