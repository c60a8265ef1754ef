#pragma once
// The bounty hunter's counter, which lives with the contests above the scene: service
// 15 posts a bounty, 16 buys the hunter's permit. The contests' module answers the
// session's event; outside the world the service names itself as not built.
#include <cstdint>

void RunPrizeHunterCounter(int32_t Service);
