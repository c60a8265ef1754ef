// The organisation rank list (server message 88) of any length and content: nothing
// under its 12-byte header, at most fifteen entries, each caption centred by whole
// blanks only, and every entry on a label of its own rank group or on none.
//
// Input: the message's payload whole.
#include <array>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/orgs/OrgRuleLines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string payload = in.Rest();
  const std::optional<TRankList> list = ReadRankList(payload);
  FUZZ_CHECK(list.has_value() == (payload.size() >= 12));
  if (!list) return 0;
  FUZZ_CHECK(list->Entries.size() <= kOrgSlots);
  const std::vector<int32_t> labels = PlaceRankEntries(list->Entries);
  FUZZ_CHECK(labels.size() == list->Entries.size());
  std::array<bool, kOrgSlots> used{};
  for (size_t i = 0; i < labels.size(); ++i) {
    const TRankEntry& e = list->Entries[i];
    FUZZ_CHECK(e.Caption.size() <= 255 + 8);
    if (labels[i] < 0) continue;
    FUZZ_CHECK(labels[i] < static_cast<int32_t>(kOrgSlots) && !used[static_cast<size_t>(labels[i])]);
    used[static_cast<size_t>(labels[i])] = true;
    const int32_t first = e.Rank == 1 ? 0 : e.Rank == 2 ? 1 : e.Rank == 3 ? 3 : 7;
    const int32_t count = e.Rank == 1 ? 1 : e.Rank == 2 ? 2 : e.Rank == 3 ? 4 : 8;
    FUZZ_CHECK(e.Rank >= 1 && e.Rank <= 4 && labels[i] >= first && labels[i] < first + count);
  }
  return 0;
}
