/*
 * Folds aliased state values into 41087 first, then reads large values' marks from the NPC table
 * and renumbers small ones.
 */
#include "world/session/HandlerKit.h"

#include <cstddef>

#include "engine/tables/NpcTable.h"

uint16_t MarkCodeOf(uint32_t Value) {
  switch (Value) {
    case 40022: case 41011: case 41012: case 41028: case 41038: case 41051: Value = 41087; break;
    default: break;
  }
  if (Value > 10000) {
    // Without the 0xFFFF bound the cast would wrap a larger value onto another NPC's number.
    const int i = Value <= 0xFFFF ? FindNpcRecord(static_cast<uint16_t>(Value)) : 0;
    return i > 0 ? NpcTable[static_cast<size_t>(i)].Word25 : 0;
  }
  // Value 5 gives 6 and 8 gives 128; 14 to 10000 pass unchanged.
  static constexpr uint16_t kRenumbered[14] = {0, 1, 2, 3, 4, 6, 7, 8, 128, 129, 130, 132, 133, 134};
  return Value < 14 ? kRenumbered[Value] : static_cast<uint16_t>(Value);
}
