// The top-ten board message (57): a kind byte, then up to ten counted names each with
// an 8-byte value. Whatever it holds, the reading keeps to the payload: every name is
// a piece of it, each place's bytes follow the last, a value cut short has only the
// bytes that are there, and the places past the end stay empty.
//
// Input: the payload as it is.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "common/FuzzTarget.h"
#include "features/boards/BoardRules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  const std::optional<boards::TBoardMessage> m = boards::ReadBoardMessage(payload);
  FUZZ_CHECK(m.has_value() == (size > 0));
  if (!m) return 0;
  FUZZ_CHECK(m->Kind == static_cast<uint8_t>(payload[0]));
  size_t pos = 1;
  for (const boards::TBoardPlace& p : m->Places) {
    if (pos >= size) {
      FUZZ_CHECK(p.Name.empty() && p.Value == 0);
      continue;
    }
    const size_t claimed = static_cast<uint8_t>(payload[pos++]);
    FUZZ_CHECK(p.Name.size() == std::min(claimed, size - pos));
    FUZZ_CHECK(payload.substr(pos, p.Name.size()) == p.Name);
    pos += p.Name.size();
    const size_t valueBytes = std::min<size_t>(8, size - pos);
    if (valueBytes < 8) FUZZ_CHECK((static_cast<uint64_t>(p.Value) >> (8 * valueBytes)) == 0);
    pos += valueBytes;
  }
  (void)boards::BoardTitle(m->Kind);
  return 0;
}
