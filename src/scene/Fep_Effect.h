#pragma once
// One queued effect of a map event: its kind, the event it belongs to and the events
// a choice among its options leads to.
#include <cstdint>
#include <vector>

class TFep_Effect {
 public:
  uint8_t FKind = 0;
  int32_t FEvent = -1;  // index of the event in the map's event pack
  std::vector<int32_t> FChoices;
};
