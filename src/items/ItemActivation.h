#pragma once
// Items that must be in their resting state before they may be stored or handed on:
// the activated weapons and necklaces (11178, 12179, 13103, 14093, 15117, 18118,
// 23053, 24045, 24086) keep their state in the value's low two bits and the tag
// ((value mod 4) x 256 + tag), the two seals 26098 and 26099 in the value itself; the
// resting state is 1000.
#include <cstdint>

// True, after the notice "该物品已启用，无法执行此动作", for such an item that is
// not at rest; false for every other item.
bool CheckItemActivated(uint16_t Item, uint16_t Value, uint8_t Tag);
