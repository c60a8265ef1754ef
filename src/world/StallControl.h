#pragma once
// What the newer portable stall's stocking window reads besides the goods: whether
// the own stall stands, a server value, the two rented durations (seconds) with the
// wb_NowTime they began, and their two states; and the prices asked of the server
// that wait for its answer.
#include <cstdint>
#include <vector>

#include "world/Role.h"

struct TStallControl {
  uint8_t OwnStall = 0;
  uint32_t Value = 0;
  uint32_t DurationA = 0;
  uint32_t StartA = 0;
  uint8_t StateA = 0;
  uint32_t DurationB = 0;
  uint32_t StartB = 0;
  uint8_t StateB = 0;
  // Price records sent to the server and not yet answered (item and value name them).
  std::vector<TRoleStallRecord> PendingPrices;
};

inline TStallControl wb_StallControl;
