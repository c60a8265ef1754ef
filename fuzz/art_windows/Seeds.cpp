#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// A message by the index of its code in the target's list.
std::string Message(uint8_t index, const std::string& payload) { return U8(index) + fuzz::Part(payload); }

}  // namespace

FUZZ_SEEDS(art_windows) {
  // Indexes: 184/5 0, 176 1, 50/43 2, 50/44 3, 169/110 4, 169/111 5.
  const std::string attrs{20, 18, 25, 15, 16, 22, 24};
  std::string record;
  for (uint16_t i = 0; i < 12; ++i) record += U16(static_cast<uint16_t>(1101 + i)) + U16(i);
  seeds.Add("record", Message(0, record) + Message(0, U16(1201) + U16(3)));
  seeds.Add("record_ragged", Message(0, record.substr(0, 7)));
  seeds.Add("record_empty", Message(0, std::string()));
  seeds.Add("pill_open_close", Message(1, U8(5) + attrs) + Message(1, U8(13) + attrs) + Message(1, U8(2) + U8(3)));
  seeds.Add("pill_cut", Message(1, U8(1) + attrs.substr(0, 4)) + Message(1, U8(25) + U8(4)) + Message(1, U8(26)));
  seeds.Add("unique_points", Message(2, std::string{1, 2, 3, 4, 80}) + Message(3, U16(209)) + Message(2, U8(1)));
  seeds.Add("switches", Message(4, std::string(12, '\x07') + std::string{5, 1, 2}) + Message(5, std::string{1, 1}) +
                            Message(5, U8(1)));
}
