// The stage's answers to the named events of the layers below it, for what only the
// stage holds: the game's settings and the values its messages keep; and the shell's
// own windows of a stay in the world, the system menu and the guide.
#include "features/mall/shop/PointMallModule.h"
#include "shell/handlers/MountValues.h"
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

void RegisterStageAnswers(TGameModule& m) {
  m.Window(wb_SysForm);
  m.Window(wb_NewInfoForm);
  m.On<TItemUnstorableAsked>([](TItemUnstorableAsked& e) {
    e.Unstorable = wb_GameSet && wb_GameSet->IsUnstorableItem(0, e.Item);
  });
  m.On<TRoleDeletionAsked>([](TRoleDeletionAsked&) { OpenDeleteRoleWindow(6); });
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
