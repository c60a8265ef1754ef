// What the bag's drop reads of the stage controller and changes in the bag window.
#include <utility>

#include "items/ItemForm.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageCtrl.h"
#include "world/RoleBagLink.h"

void InstallBagSeams() {
  TRoleBagLink link;
  link.NoDrop = [] { return wb_StageCtrl && wb_StageCtrl->FNoDrop != 0; };
  link.InContest = [] { return wb_StageCtrl && wb_StageCtrl->FContestFlag != 0; };
  link.ArrangeBagWindow = [](int layout) {
    if (wb_ItemForm) wb_ItemForm->ArrangeSlots(layout);
  };
  SetRoleBagLink(std::move(link));
}
