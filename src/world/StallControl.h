#pragma once
// What the newer portable stall's stocking window reads besides the goods: whether
// the own stall stands, a server value, the two rented durations (seconds) with the
// wb_NowTime they began, and their two states; the prices asked of the server that
// wait for its answer, one list for each stall; and the stall goods last clicked on
// the map.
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
  // Price records sent to the server and not yet answered (item and value name them),
  // of the personal stall and of the portable one, in the order sent.
  std::vector<TRoleStallRecord> PendingPrices;
  std::vector<TRoleStallRecord> PortablePendingPrices;
  // The owner and slot of the stall goods last clicked: the buy request names them.
  uint32_t ClickedOwner = 0;
  uint8_t ClickedSlot = 0;

  std::vector<TRoleStallRecord>& Pending(bool Portable) { return Portable ? PortablePendingPrices : PendingPrices; }
};

// The pending price list's operations: append, the first element of an item and value
// (-1 when none), and that first element removed with the order of the rest kept.
void AddPendingStallPrice(std::vector<TRoleStallRecord>& List, const TRoleStallRecord& Price);
int32_t FindPendingStallPrice(const std::vector<TRoleStallRecord>& List, uint16_t Item, uint16_t Value);
void RemovePendingStallPrice(std::vector<TRoleStallRecord>& List, uint16_t Item, uint16_t Value);
