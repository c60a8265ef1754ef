// The families that came with the bag window: the travel items and the work items
// (tools, seeds and craft tools wait for their click on the map); and the restricted
// items, whose refusals stand before the work items.
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_BoatManager.h"
#include "items/ItemUseChecks.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

TFamilyResult CheckRestrictedItem(const TItemUse& Use) {
  const uint16_t item = Use.Item;
  const bool boatTool = item == 45001 || item == 45002 || item == 45018 || item == 45033 || item == 45037 ||
                        item == 45211 || item == 45405 || item == 45425;
  if (boatTool) {
    // Tools are not used from a ship under way.
    if (wb_BoatManager) NotBuilt("features/ships", "the boat's at-sea and moving test");
    return TFamilyResult::Next;
  }
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && (own->GetMapNo() == 1744 || own->GetMapNo() == 1755)) {
    AddNotice("特殊场景,不能使用此物品", 0);
    return TFamilyResult::Done;
  }
  if (wb_DZ_Fight && IsSpecialBattle()) {
    AddNotice("特殊战役不能使用此物品", 0);
    return TFamilyResult::Done;
  }
  return TFamilyResult::Next;
}

TFamilyResult UseWorkItem(const TItemUse& Use) {
  if (!wb_Role1 || !wb_Role1->ChooseWorkItem(Use.Page, Use.Index)) return TFamilyResult::Next;
  if (Use.Form->Grid) Use.Form->Grid->LoadBag();
  if (wb_MenuHandler) wb_MenuHandler->HideLater(Use.Form);
  return TFamilyResult::Done;
}

// The travel items go through the role's refusals; the two that carry the player to a
// named place ask for it, the one that remembers places asks for the confirmation.
TFamilyResult UseTravelItem(const TItemUse& Use) {
  const uint16_t item = Use.Item;
  if (!wb_Role1 || !wb_Role1->CanUseTravelItem()) return TFamilyResult::Done;
  if (item == 58118) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    if (!own || !Twb_Role::CanRememberPlace(static_cast<uint16_t>(own->GetMapNo()))) {
      AddNotice("无法记忆这个地点", 0);
      return TFamilyResult::Done;
    }
    wb_Role1->FTeleportPending = 1;
    if (wb_OKCancelForm)
      wb_OKCancelForm->Confirm(1, "您想记忆这个地点吗？", [](bool ok, int32_t tag) {
        if (wb_Role1) wb_Role1->OnRememberPlaceAnswer(ok, tag);
      });
    return TFamilyResult::Done;
  }
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请选择欲到达之地点", [item](bool ok, const std::string& name) {
      if (!wb_Role1) return;
      if (item == 58117) wb_Role1->OnTeleportPlaceChosen1(ok, name);
      else wb_Role1->OnTeleportPlaceChosen3(ok, name);
    });
  return TFamilyResult::Done;
}
