// The saved headquarters layout schemes ("prlfile\Altar.dat") of any length and
// content: the file keeps its 812,970 bytes, what the input holds is read as far as it
// goes, every name is at most 32 bytes, every entry handed out is an object on the
// grid in increasing places, and a scheme written back reads the same.
//
// Input: the file whole.
#include <algorithm>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/orgs/ZoneSchemes.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string file = in.Rest();
  TZoneSchemes s;
  s.Parse(file);
  FUZZ_CHECK(s.Bytes().size() == TZoneSchemes::kFileBytes);
  const size_t kept = std::min(file.size(), TZoneSchemes::kFileBytes);
  FUZZ_CHECK(s.Bytes().compare(0, kept, file, 0, kept) == 0);
  for (int32_t m = 0; m < TZoneSchemes::kRows; ++m)
    for (int32_t k = 0; k < TZoneSchemes::kSchemes; ++k) {
      const std::string name = s.Name(m, k);
      FUZZ_CHECK(name.size() <= TZoneSchemes::kMaxName);
      const std::vector<TZoneSchemes::TEntry> entries = s.Entries(m, k);
      int32_t last = -1;
      for (const TZoneSchemes::TEntry& e : entries) {
        FUZZ_CHECK(e.Model >= 1 && e.Model <= 162 && e.Column >= 0 && e.Column <= 299 && e.Row >= 0 && e.Row <= 299);
        FUZZ_CHECK(e.Index > last && e.Index < TZoneSchemes::kEntries);
        last = e.Index;
      }
      // Written back from the front, the same objects read again.
      TZoneSchemes t;
      t.SetEntries(m, k, entries);
      t.SetName(m, k, name);
      const std::vector<TZoneSchemes::TEntry> again = t.Entries(m, k);
      FUZZ_CHECK(again.size() == entries.size());
      for (size_t i = 0; i < again.size(); ++i)
        FUZZ_CHECK(again[i].Model == entries[i].Model && again[i].Column == entries[i].Column &&
                   again[i].Row == entries[i].Row && again[i].Index == static_cast<int32_t>(i));
      FUZZ_CHECK(t.Name(m, k) == name);
    }
  return 0;
}
