// The stage's answers to the named events of the layers below it, for what only the
// stage holds: the game's settings and the values its messages keep; and the shell's
// own windows of a stay in the world, the system menu and the guide.
#include "features/contests/ContestsState.h"
#include "features/contests/StitchQA.h"
#include "features/mall/shop/PointMallModule.h"
#include "shell/stage/StageContext.h"
#include "world/Editions.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "shell/handlers/MountValues.h"
#include "shell/handlers/WeaponRecords.h"
#include "shell/login/DeleteRoleForm.h"
#include "world/GameSet.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "shell/MainForm.h"
#include "shell/SysForm.h"
#include "shell/TuningSettings.h"
#include "shell/handlers/WorldEntry.h"
#include "shell/stage/StageContext.h"
#include "shell/NewInfoForm.h"
#include "shell/ShellState.h"
#include "shell/SpecialForm.h"
#include "shell/ChgPasswdForm.h"

namespace {
// The special options' switches "安全交易" (switch 8 of the options window) and the
// master-and-apprentice switch.
constexpr size_t kSafeTradeOption = 67;
constexpr size_t kMasterSwitchOption = 79;
}  // namespace

void RegisterChatAnswers(TGameModule& m);

namespace {
// What the item family's lists ask of the stage: the weapon records its messages keep,
// the settings' friends and death notices, the main form's flags and
// the server's name, and its dispatch for a locally built activity message.
void RegisterItemListAnswers(TGameModule& m) {
  m.On<TWeaponListAsked>([](TWeaponListAsked& e) {
    // The second table: the own character's twenty.
    const int count = e.Second ? 20 : static_cast<int>(TWeaponRecords::kNamed);
    for (int i = 1; i <= count; ++i) e.Records.push_back(e.Second ? AncientWeaponListRecord(i) : NamedWeaponListRecord(i));
  });
  m.On<TFriendNamesAsked>([](TFriendNamesAsked& e) {
    if (wb_GameSet) e.Names = wb_GameSet->FFriendNames;
  });
  m.On<TDeathNoticesAsked>([](TDeathNoticesAsked& e) {
    if (!wb_GameSet) return;
    if (e.Kind == 1) e.Lines = wb_GameSet->FDeathNotes;
    else if (e.Kind == 2) e.Lines = wb_GameSet->FKillNotes;
  });
  m.On<TReconnectedAsked>([](TReconnectedAsked& e) { e.Resumed = Form1 && Form1->FReconnected; });
  m.On<TServerNameAsked>([](TServerNameAsked& e) { e.Name = wb_ServerName; });
  // As the server's message 50 would come: the activities' receiver takes it.
  m.On<TLocalActivityMessage>([](TLocalActivityMessage& e) {
    if (TStageContext* stage = StageContext()) stage->DispatchServerMessage(50, e.Payload);
  });
}
}  // namespace

void RegisterStageAnswers(TGameModule& m) {
  RegisterChatAnswers(m);
  RegisterItemListAnswers(m);
  m.State<TShellState>();
  m.Window(&TShellState::wb_SysForm);
  m.Window(&TShellState::wb_NewInfoForm);
  m.Window(&TShellState::wb_SpecialForm);
  m.Window(&TShellState::wb_ChgPasswdForm);
  m.On<TItemUnstorableAsked>([](TItemUnstorableAsked& e) {
    e.Unstorable = wb_GameSet && wb_GameSet->IsUnstorableItem(e.Flag, e.Item);
  });
  m.On<TRoleDeletionAsked>([](TRoleDeletionAsked&) { OpenDeleteRoleWindow(6); });
  // What the command panel and the items ask of the stage and the game's settings.
  m.On<TQuizRunningAsked>([](TQuizRunningAsked& e) {
    e.Running = SessionSlot(&TContestsState::wb_QorStitchQA) != nullptr || (wb_Role1 && wb_Role1->FQuizFlag == 1);
  });
  m.On<TCharacterSwitchesAsked>([](TCharacterSwitchesAsked& e) {
    if (!wb_GameSet) return;
    e.SafeTrade = wb_GameSet->FOptions[kSafeTradeOption] != 0;
    e.PetTrade = wb_GameSet->FOptions[kOptionPetTrade] != 0;
    e.Master = wb_GameSet->FOptions[kMasterSwitchOption] != 0;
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
  m.On<TPointMallAsked>([](TPointMallAsked&) { OpenPointMall(SessionValue(&TShellState::wb_MountValues).FMallRecommended); });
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
    e.FirstServerMode = Editions().A;
    e.WugonOpen = wb_SpWugonOpen != 0;
    e.WugonTime = wb_SpWugonTime;
  });
  m.On<TSiegeEffectsAsked>([](TSiegeEffectsAsked& e) { e.On = wb_GameSet && wb_GameSet->FOptions[91] != 0; });
  m.On<TOnlineUnitsAsked>([](TOnlineUnitsAsked& e) { e.Units = StageContext() ? StageContext()->FServerPlayTime : 0; });
  m.On<TWalkReportCancelled>([](TWalkReportCancelled&) {
    if (StageContext()) StageContext()->CancelWalkReport();
  });
}
