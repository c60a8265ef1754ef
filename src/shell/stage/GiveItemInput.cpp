// The cursor's give actions: the item taken from the item bar goes to the figure
// clicked, leaves the bar slot and leaves the bag.
#include "engine/tables/ItemTable.h"
#include "shell/input/GameActions.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

bool GameActions::GiveItemTo(TObject* o, int code, uint16_t itemNo, uint8_t shortcutSlot) {
  auto* man = dynamic_cast<Twb_Man*>(o);
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  Twb_Role* role = wb_Role1;
  if (!man || man == own || !role) return false;
  const uint8_t count = GetItemRecordIndex(itemNo) != 0 ? GetItemRecord(itemNo).FullValue : 0;
  man->GiveItem(static_cast<uint8_t>(code), count);
  // The bar slot names the bag entry: its value and uses pick the entry to free once
  // the slot has let it go.
  uint16_t value = 0;
  uint8_t wear = 0;
  if (shortcutSlot < role->FItemBar.size() && role->FItemBar[shortcutSlot].Item == itemNo) {
    value = role->FItemBar[shortcutSlot].Value;
    wear = role->FItemBar[shortcutSlot].Wear;
  }
  role->ClearShortcutItem(shortcutSlot);
  role->RemoveBagItem(itemNo, value, 0, wear);
  return true;
}
