#pragma once
// Values the estate messages keep for windows elsewhere in the game.
#include <cstdint>

// The number lottery's current period, as the estate messages last gave it; the
// lottery's own window compares its period with it.
inline uint16_t wb_LotteryPeriod = 0;
