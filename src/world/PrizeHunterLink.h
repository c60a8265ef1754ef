#pragma once
// The bounty hunter's counter, which lives with the contests above the scene: service
// 15 posts a bounty, 16 buys the hunter's permit. The client shell fills the opener at
// start-up; without it the service names itself as not built.
#include <cstdint>
#include <functional>

void SetPrizeHunterOpener(std::function<void(int32_t Service)> Opener);
void RunPrizeHunterCounter(int32_t Service);
