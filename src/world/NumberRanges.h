#pragma once
// Whether an item or map number falls in one of a list of closed ranges, as the item and
// map rules list them.
#include <algorithm>
#include <cstdint>
#include <initializer_list>

struct TNumberRange {
  uint16_t Lo, Hi;
};

inline bool InRanges(uint16_t V, std::initializer_list<TNumberRange> Ranges) {
  return std::any_of(Ranges.begin(), Ranges.end(), [V](const TNumberRange& r) { return V >= r.Lo && V <= r.Hi; });
}
