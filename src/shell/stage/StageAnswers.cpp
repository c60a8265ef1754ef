// The stage's answers to the named events of the layers below it, for what only the
// stage holds: the game's settings and the values its messages keep; and the shell's
// own windows of a stay in the world, the system menu and the guide.
#include "features/mall/shop/PointMallModule.h"
#include "shell/handlers/MountValues.h"
#include "shell/login/DeleteRoleForm.h"
#include "shell/login/GameSet.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "shell/SysForm.h"
#include "shell/NewInfoForm.h"

void RegisterStageAnswers(TGameModule& m) {
  m.Window(wb_SysForm);
  m.Window(wb_NewInfoForm);
  m.On<TItemUnstorableAsked>([](TItemUnstorableAsked& e) {
    e.Unstorable = wb_GameSet && wb_GameSet->IsUnstorableItem(0, e.Item);
  });
  m.On<TRoleDeletionAsked>([](TRoleDeletionAsked&) { OpenDeleteRoleWindow(6); });
  m.On<TPointMallAsked>([](TPointMallAsked&) { OpenPointMall(wb_MountValues.FMallRecommended); });
}
