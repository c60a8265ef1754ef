// The bidding list (server message 180 sub-code 1, after its headquarters byte) of any
// length and content: every bid read takes its whole record, the records read add up
// to the input (less a cut tail), and the names are no longer than a length byte says.
//
// Input: the payload after the headquarters byte.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/orgs/HeadquartersLists.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string payload = in.Rest();
  const TBids bids = ReadBids(payload);
  size_t used = 0;
  for (const TBids::TBid& b : bids.Rows) {
    FUZZ_CHECK(b.Name.size() <= 255);
    used += 1 + b.Name.size() + 8;
  }
  FUZZ_CHECK(used <= payload.size());
  FUZZ_CHECK(bids.Cut == (used < payload.size()));
  return 0;
}
