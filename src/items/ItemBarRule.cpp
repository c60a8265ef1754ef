/*
 * Tests the item's table record first, then fixed item numbers; the first match refuses it.
 */
#include "items/ItemBarRule.h"

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"

bool CanPutOnItemBar(uint16_t Item) {
  static const char* const kRefused = "此物品不能放置快捷列上";
  // An item without a record skips this test but still faces the number lists below, and passes if
  // it is in neither.
  if (GetItemRecordIndex(Item) != 0) {
    const ItemRecord& r = GetItemRecord(Item);
    if (r.Kind == 44 || (r.UseEffectKind == 1 && (r.UseEffectId == 3 || r.UseEffectId == 4))) {
      AddNotice(kRefused, 0);
      return false;
    }
  }
  if (Item == 23045 || Item == 23046) return false;
  const bool inPlace = Item == 28263 || (Item >= 28285 && Item <= 28305) || Item == 28309 || Item == 28310 ||
                       Item == 28344 || Item == 37284 || Item == 37300 || Item == 37338 || Item == 37368;
  if (inPlace) {
    AddNotice(kRefused, 0);
    return false;
  }
  return true;
}
