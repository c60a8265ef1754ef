// The sea headquarters' layout list (server message 194/1, read by the editor) of any
// length and content, and the same bytes as the depot's stock records (194/2): the
// whole records up to the count and to 1,000 are taken, each saved back as it came;
// the stock takes only the five facilities' counts.
#include <algorithm>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/ships/SeaZoneEdit.h"
#include "features/ships/Sea_Build.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TKRS_SeaZoneEdit zone;
  zone.LoadLayout(bytes);
  const size_t count = size >= 2 ? static_cast<size_t>(data[0] | data[1] << 8) : 0;
  const size_t taken = std::min({count, size >= 2 ? (size - 2) / 9 : 0, size_t{1000}});
  FUZZ_CHECK(zone.FElements.size() == taken);
  const std::string saved = zone.LayoutBytes();
  FUZZ_CHECK(saved.size() == 2 + 9 * taken);
  FUZZ_CHECK(saved.substr(2) == (size >= 2 ? bytes.substr(2, 9 * taken) : std::string()));
  for (int32_t gate = 0; gate < 2; ++gate) {
    const int32_t at = zone.FindGate(gate);
    FUZZ_CHECK(at >= -1 && at < static_cast<int32_t>(taken));
  }

  TSea_Build form;
  form.ReadStock(bytes);
  for (int32_t line = TSea_Build::kFacilities; line < TSea_Build::kNames; ++line)
    FUZZ_CHECK(form.FStock[static_cast<size_t>(line)] == 0);
  return 0;
}
