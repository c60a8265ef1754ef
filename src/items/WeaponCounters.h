#pragma once
// The smith's and the shrine keeper's counters, over the weapon records and the
// guardian slots the items keep: raising a weapon (142), the attribute weapon's two
// upgrades (143, 144), the ancient weapon's (183) and recalling an enshrined guardian
// (202).
#include <cstdint>

void RunItemCounter(int32_t Service);
