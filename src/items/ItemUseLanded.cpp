// The restricted items, whose refusals stand before the tools and seeds.
#include "engine/util/GameNotice.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/ItemUseChecks.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "world/FightState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

TFamilyResult CheckPrivilegeItem(const TItemUse& Use) {
  if (!PrivilegeItemLocked(Use.Item)) return TFamilyResult::Next;
  AddNotice("使用条件不符", 0);
  return TFamilyResult::Done;
}

// The wound-limit item and the feeding items wait for the control panel's wound
// limit; no server message fills the panel's wound values, so the limit is 0 and the
// items end here.
TFamilyResult CheckWoundLimitItem(const TItemUse&) { return TFamilyResult::Done; }

TFamilyResult CheckRestrictedItem(const TItemUse& Use) {
  const uint16_t item = Use.Item;
  const bool boatTool = item == 45001 || item == 45002 || item == 45018 || item == 45033 || item == 45037 ||
                        item == 45211 || item == 45405 || item == 45425;
  if (boatTool) {
    // Tools are not used from a ship under way.
    if (TOwnShipAsked ship; RaiseGameEvent(ship) && ship.AtSea && ship.Moving) {
      AddNotice("船必须停泊", 0);
      return TFamilyResult::Done;
    }
    return TFamilyResult::Next;
  }
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && (own->GetMapNo() == 1744 || own->GetMapNo() == 1755)) {
    AddNotice("特殊场景,不能使用此物品", 0);
    return TFamilyResult::Done;
  }
  if (wb_FightState && IsSpecialBattle()) {
    AddNotice("特殊战役不能使用此物品", 0);
    return TFamilyResult::Done;
  }
  return TFamilyResult::Next;
}
