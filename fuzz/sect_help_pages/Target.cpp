// The sect help pages file of any length and content: no more pages than whole
// records after the count, every text inside its field, the answers placed below the
// page text in order, and an example split into four parts whose rows only grow.
//
// Input: the file whole.
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/sects/SimulatePages.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const std::string bytes = in.Rest();
  std::string problem;
  const std::vector<TSimulatePage> pages = ReadSimulatePages(bytes, problem);
  FUZZ_CHECK(bytes.size() < 4 ? pages.empty() : pages.size() <= (bytes.size() - 4) / TSimulatePage::kSize);
  for (const TSimulatePage& p : pages) {
    FUZZ_CHECK(p.Text.size() <= 255 && p.Example.size() <= 255);
    const auto places = LayoutSimulatePage(p);
    uint16_t last = 50;
    for (size_t i = 0; i < places.size(); ++i) {
      FUZZ_CHECK(p.Options[i].size() <= 255);
      FUZZ_CHECK(places[i].Present == !p.Options[i].empty());
      if (!places[i].Present) continue;
      FUZZ_CHECK(places[i].Top >= last);
      last = places[i].Top;
    }
    const TSimulateExample e = SplitSimulateExample(p.Example);
    for (size_t i = 1; i < e.Rows.size(); ++i) FUZZ_CHECK(e.Rows[i] >= e.Rows[i - 1]);
    size_t total = 0;
    for (size_t i = 0; i < 4; ++i) total += e.Labels[i].size() + e.Texts[i].size();
    FUZZ_CHECK(total <= p.Example.size());
  }
  return 0;
}
