// The jewel box's reader of its content (188/79) with any payload: never more than
// thirty rows, each row one whole record of the payload in order.
//
// Input: the payload as it is.
#include <cstdlib>
#include <string_view>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "features/houses/JewelBox.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  const auto rows = jewel_box::ParseStoredList(payload);
  if (rows.size() > jewel_box::kRows || rows.size() > size / 3) std::abort();
  for (size_t r = 0; r < rows.size(); ++r) {
    const auto b = [&](size_t i) { return static_cast<uint8_t>(payload[3 * r + i]); };
    if (rows[r].Item != (b(0) | b(1) << 8) || rows[r].Count != b(2)) std::abort();
  }
  return 0;
}
