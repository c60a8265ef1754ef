// The headquarters stock of server message 180/4 of any length and content: as many
// whole u32 amounts as the payload holds, at most four, each the bytes it was read
// from; the figures past them keep their value.
#include <algorithm>
#include <array>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/orgs/ItemFormRules.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string payload(reinterpret_cast<const char*>(data), size);
  std::array<int64_t, itemform::kMaterials> stock;
  stock.fill(-1);
  const int read = itemform::ReadStockAmounts(payload, stock);
  FUZZ_CHECK(read == static_cast<int>(std::min<size_t>(4, size / 4)));
  for (int i = 0; i < itemform::kMaterials; ++i) {
    if (i >= read) {
      FUZZ_CHECK(stock[static_cast<size_t>(i)] == -1);
      continue;
    }
    const int64_t v = stock[static_cast<size_t>(i)];
    FUZZ_CHECK(v >= 0 && v <= 0xFFFFFFFFll);
    FUZZ_CHECK(static_cast<uint8_t>(v) == data[4 * i] && static_cast<uint8_t>(v >> 24) == data[4 * i + 3]);
  }
  return 0;
}
