// What the bag's drop reads of the stage controller and changes in the bag window.
#include <utility>

#include "features/contests/ShowMap.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/ShortCutImage.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "hud/WugonForm.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/SysForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "items/BagWindowGame.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUseChecks.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "shell/stage/GameSeams.h"
#include "shell/stage/StageContext.h"
#include "world/Role.h"
#include "features/contests/GiftOpeners.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/contests/ContestsState.h"

namespace {
// What the bag window reaches of the other families; the rest is not built yet.
class TBagWindowGame : public IBagWindowGame {
 public:
  Twb_Editor* FocusedChatEditor() override {
    Twb_Editor* editor = wb_ControlForm ? wb_ControlForm->FChatEditor : nullptr;
    return editor && wb_MenuHandler && wb_MenuHandler->Focus == editor ? editor : nullptr;
  }
  int ShortcutSlotOf(const TObject* widget) override {
    if (!wb_ControlForm || !widget) return -1;
    for (size_t i = 0; i < wb_ControlForm->FItemSlots.size(); ++i)
      if (static_cast<const TObject*>(wb_ControlForm->FItemSlots[i]) == widget) return static_cast<int>(i);
    return -1;
  }
  void RingQuestionClick(TMouseButton, TShiftState) override {
    if (wb_CommandForm) wb_CommandForm->RingQuestionClick();
  }
  void OpenBonusForm(int Mode, const std::string& Text) override {
    OpenBonusWindow(static_cast<uint8_t>(Mode), Text);
  }
  void OpenMazeMap() override {
    // The cross-server area has no overlay.
    if (!wb_MenuHandler || !SessionSlot(&TContestsState::wb_ShowMap)) return;
    wb_MenuHandler->ShowMapOpen = 1;
    wb_MenuHandler->SetFocus(SessionSlot(&TContestsState::wb_ShowMap));
  }
};
TBagWindowGame gBagWindowGame;
}  // namespace

void InstallBagSeams() {
  SetBagWindowGame(&gBagWindowGame);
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
