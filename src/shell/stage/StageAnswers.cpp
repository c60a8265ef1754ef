// The stage's answers to the named events of the layers below it, for what only the
// stage holds: the game's settings and the values its messages keep.
#include "features/mall/shop/PointMallModule.h"
#include "shell/handlers/MountValues.h"
#include "shell/login/DeleteRoleForm.h"
#include "shell/login/GameSet.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"

void RegisterStageAnswers(TGameModule& m) {
  m.On<TItemUnstorableAsked>([](TItemUnstorableAsked& e) {
    e.Unstorable = wb_GameSet && wb_GameSet->IsUnstorableItem(0, e.Item);
  });
  m.On<TRoleDeletionAsked>([](TRoleDeletionAsked&) { OpenDeleteRoleWindow(6); });
  m.On<TPointMallAsked>([](TPointMallAsked&) { OpenPointMall(wb_MountValues.FMallRecommended); });
}
