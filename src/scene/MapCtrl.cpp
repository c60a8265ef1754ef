#include "scene/MapCtrl.h"

#include <algorithm>

namespace {

// a comes before b: smaller foot line, or the same line and smaller x.
bool Before(const Twb_MapCtrl::TDrawEntry& a, const Twb_MapCtrl::TDrawEntry& b) {
  return a.SortY < b.SortY || (a.SortY == b.SortY && a.SortX < b.SortX);
}

}  // namespace

void Twb_MapCtrl::AddDrawOrder(TObject* Object, int32_t Value, int32_t SortX, int32_t SortY) {
  const int32_t n = FDrawCount;
  if (n >= kDrawLimit) return;
  const TDrawEntry e{SortX, SortY, Object, Value};
  auto* entries = FDrawEntries.data();
  int32_t at;
  if (n == 0) {
    at = 0;
  } else if (Before(e, entries[0])) {
    at = 0;
  } else if (Before(entries[n - 1], e)) {
    at = n;
  } else {
    // Equal keys land before the equal entries the bisection meets, but never
    // before entry 0 or after the last entry.
    int32_t lo = 0, hi = n - 1;
    while (lo < hi - 1) {
      const int32_t mid = (lo + hi) / 2;
      if (Before(entries[mid], e))
        lo = mid;
      else
        hi = mid;
    }
    at = lo + 1;
  }
  std::move_backward(entries + at, entries + n, entries + n + 1);
  entries[at] = e;
  FDrawCount = n + 1;
}
