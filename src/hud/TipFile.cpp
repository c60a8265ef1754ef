/*
 * Cuts the bytes of a tips file into records by fixed offsets, reading no further than the data
 * reaches. A damaged length or count shortens the result instead of failing.
 */
#include "hud/TipFile.h"

#include <algorithm>

namespace tipfile {

namespace {

std::string ShortText(std::string_view record, size_t at, size_t limit) {
  // The cast keeps a length byte above 127 from turning negative. A length of 200 in the number
  // field is cut to 5, so the text cannot run into the next field.
  const size_t length = std::min<size_t>(static_cast<uint8_t>(record[at]), limit);
  return std::string(record.substr(at + 1, length));
}

}  // namespace

std::vector<TTipRecord> Parse(std::string_view data, std::string* problem) {
  std::vector<TTipRecord> tips;
  if (problem) problem->clear();
  if (data.size() < kHeaderSize) {
    if (problem) *problem = "shorter than its header (" + std::to_string(data.size()) + " bytes)";
    return tips;
  }
  const size_t announced = static_cast<uint8_t>(data[2]) | static_cast<size_t>(static_cast<uint8_t>(data[3])) << 8;
  // The division drops an incomplete last record: 4 + 2 * 559 + 100 bytes hold 2. If 3 are
  // announced, those 2 are returned and the problem text names both numbers.
  const size_t held = (data.size() - kHeaderSize) / kRecordSize;
  const size_t count = std::min(announced, held);
  if (held < announced && problem)
    *problem = std::to_string(announced) + " tips announced, " + std::to_string(held) + " held";
  tips.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string_view record = data.substr(kHeaderSize + i * kRecordSize, kRecordSize);
    tips.push_back({ShortText(record, kNumberAt, kNumberLimit), ShortText(record, kTitleAt, kTitleLimit),
                    ShortText(record, kTextAt, kTextLimit)});
  }
  return tips;
}

}  // namespace tipfile
