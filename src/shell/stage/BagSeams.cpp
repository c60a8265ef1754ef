// What the bag's drop reads of the stage controller and changes in the bag window.
#include <utility>

#include "items/ItemForm.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "world/RoleBagLink.h"

void InstallBagSeams() {
  TRoleBagLink link;
  link.NoDrop = [] { return StageContext() && StageContext()->FNoDrop != 0; };
  link.InContest = [] { return StageContext() && StageContext()->FContestFlag != 0; };
  link.ArrangeBagWindow = [](int layout) {
    if (wb_ItemForm) wb_ItemForm->ArrangeSlots(layout);
  };
  SetRoleBagLink(std::move(link));
}
