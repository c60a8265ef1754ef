#pragma once
// Whether an item may be placed on the item bar.
#include <cstdint>

// False for type 44, for the special handling 1 with argument 3 or 4 and for a list of
// items that are used in place (with the notice "此物品不能放置快捷列上"), and for the two
// summoning rings (silently).
bool CanPutOnItemBar(uint16_t Item);
