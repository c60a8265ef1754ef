/*
 * Folds an item's value and tag into one state number and reports the item as activated unless
 * that is 1000.
 */
#include "items/ItemActivation.h"

#include <algorithm>
#include <array>

#include "engine/util/GameNotice.h"

bool CheckItemActivated(uint16_t Item, uint16_t Value, uint8_t Tag) {
  static constexpr std::array<uint16_t, 9> kTagged = {11178, 12179, 13103, 14093, 15117, 18118, 23053, 24045, 24086};
  int32_t state = 0;
  if (std::find(kTagged.begin(), kTagged.end(), Item) != kTagged.end())
    state = (Value % 4) * 256 + Tag;
  else if (Item == 26098 || Item == 26099)
    state = Value;
  else
    return false;
  // For a tagged item, value mod 4 = 3 with tag 232 gives 1000.
  if (state == 1000) return false;
  AddNotice("该物品已启用，无法执行此动作");
  return true;
}
