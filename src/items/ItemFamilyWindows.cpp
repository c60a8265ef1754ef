// The items that open windows, dialogs and prompts; the use, if any, follows from the
// player's answer there.
#include <string>

#include "engine/util/GameNotice.h"
#include "items/ItemUse.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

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
