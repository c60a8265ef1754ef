// The collection bag's readers of the held-entry list (93/1/1) and of a taken entry
// (93/1/3) with any payload, one after another on the stage's bag: the bag never
// counts more than its 50 places, every counted place holds an entry, and the entries
// fill the first places.
//
// Input: messages, each a byte (even: a list, odd: a taken entry) and the payload as a
// part.
#include <cstdlib>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/trade/BackHandle.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  TSC_BackHandle bag;
  while (!in.Empty()) {
    const bool list = (in.Byte() & 1) == 0;
    const std::string payload = in.Part();
    if (list) bag.OnList(payload);
    else bag.OnTaken(payload);
    if (bag.FHeld < 0 || bag.FHeld > TSC_BackHandle::kPlaces) std::abort();
    for (int i = 0; i < TSC_BackHandle::kPlaces; ++i)
      if ((i < bag.FHeld) != bag.FPlaces[static_cast<size_t>(i)].Held()) std::abort();
  }
  return 0;
}
