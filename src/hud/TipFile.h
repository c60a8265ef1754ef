#pragma once
// The players' tips file "dat\tip.dat" of the program folder: a 2-byte field the
// client does not use, the record count N (u16, low byte first), then N records of
// 559 bytes. A record holds three short texts, each a length byte and its bytes padded
// to the field: the number (5 bytes), the title (40) and the tip text (255); its last
// 256 bytes are not read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TTipRecord {
  std::string Number;
  std::string Title;
  std::string Text;
};

namespace tipfile {

constexpr size_t kHeaderSize = 4;
constexpr size_t kRecordSize = 559;
constexpr size_t kNumberAt = 0, kNumberLimit = 5;
constexpr size_t kTitleAt = 6, kTitleLimit = 40;
constexpr size_t kTextAt = 47, kTextLimit = 255;

// The whole records the bytes hold, at most the announced N; a length byte larger
// than its field counts as the field's size. Problem (when given) tells of a file
// shorter than its header or than its announced records, empty otherwise.
std::vector<TTipRecord> Parse(std::string_view data, std::string* problem = nullptr);

}  // namespace tipfile
