// What the bag's drop reads of the stage controller and changes in the bag window.
#include <utility>

#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/WugonForm.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/SysForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUseChecks.h"
#include "ui/MenuHandler.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"
#include "world/RoleBagLink.h"
#include "world/Wix_HighLevelSkill.h"

void InstallBagSeams() {
  TRoleBagLink link;
  link.NoDrop = [] { return StageContext() && StageContext()->FNoDrop != 0; };
  link.InContest = [] { return StageContext() && StageContext()->FContestFlag != 0; };
  link.ArrangeBagWindow = [](int layout) {
    if (wb_ItemForm) wb_ItemForm->ArrangeSlots(layout);
  };
  SetRoleBagLink(std::move(link));
  // The item rules count online time in 75-second steps; the stage counts 5-second ones.
  SetItemUseOnlineTime([] { return StageContext() ? StageContext()->FOnlineUnits / 15 : 0u; });
  itemkit::SetJadeEffectSource([] { return StageContext() && StageContext()->FJadeEffect != 0; });
  // The server's clock is a day count with the time of day as its fraction.
  itemkit::SetServerSecondOfDay([]() -> int32_t {
    if (wb_ServerClock <= 0) return -1;
    const double day = wb_ServerClock - static_cast<double>(static_cast<int64_t>(wb_ServerClock));
    return static_cast<int32_t>(day * 86'400.0 + 0.5) % 86'400;
  });
}

void OpenBagFromButton() {
  if (!wb_ItemForm) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && own->FTeleport.Active != 0) return;
  // The house editor keeps its own item lists.
  if (wb_SceneCtrl && wb_SceneCtrl->FSceneKind == 9) return;
  // A practice of the advanced skills keeps the bag shut until it ends.
  if (wb_HighLevelSkill && wb_HighLevelSkill->FPracticeTime != 0) return;
  // Open compacts the bag, counts the pages and chooses the layout and pouch flag.
  wb_ItemForm->Open();
  if (wb_MenuHandler) {
    Twb_GrBasic* const others[] = {wb_CommandForm, wb_InfoForm, wb_InfoForm2, wb_SysForm, wb_WugonForm};
    for (Twb_GrBasic* w : others)
      if (w) wb_MenuHandler->HideLater(w);
  }
  RecomputeEquipSums();
}
