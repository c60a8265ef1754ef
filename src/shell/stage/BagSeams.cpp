// The bag button's press, which the stage refuses at some moments of the own figure.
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
#include "items/ItemsState.h"
#include "items/ItemUseChecks.h"
#include "ui/MenuHandler.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "shell/ShellState.h"
#include "hud/HudState.h"

void OpenBagFromButton() {
  if (!SessionSlot(&TItemsState::wb_ItemForm)) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && own->FTeleport.Active != 0) return;
  // The house editor keeps its own item lists.
  if (wb_SceneCtrl && wb_SceneCtrl->FSceneKind == 9) return;
  // A practice of the advanced skills keeps the bag shut until it ends.
  if (SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FPracticeTime != 0) return;
  // Open compacts the bag, counts the pages and chooses the layout and pouch flag.
  SessionSlot(&TItemsState::wb_ItemForm)->Open();
  if (wb_MenuHandler) {
    Twb_GrBasic* const others[] = {wb_CommandForm, SessionSlot(&THudState::wb_InfoForm), SessionSlot(&THudState::wb_InfoForm2), SessionSlot(&TShellState::wb_SysForm), SessionSlot(&THudState::wb_WugonForm)};
    for (Twb_GrBasic* w : others)
      if (w) wb_MenuHandler->HideLater(w);
  }
  RecomputeEquipSums();
}
