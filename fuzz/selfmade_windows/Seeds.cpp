#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string U32(uint32_t v) {
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
                     static_cast<char>(v >> 24)};
}
std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// A message by the index of its sub-code in the target's list.
std::string Message(uint8_t index, const std::string& payload) { return U8(index) + fuzz::Part(payload); }

}  // namespace

FUZZ_SEEDS(selfmade_windows) {
  // Indexes: 18 0, 7 1, 8 2, 9 3, 10 4, 11 5, 12 6, 14 7.
  const std::string picks = U8(1) + U8(2) + U8(81) + U8(144);
  seeds.Add("offer_then_combo", Message(0, U8(0)) + Message(1, U8(2) + U8(1) + U32(10001) + U32(20002)) +
                                    Message(2, std::string("\x01\x12name", 6)) + Message(5, U8(1)));
  seeds.Add("preview_own_and_partner", Message(3, U32(10001) + U32(20002) + picks + U8(5)) +
                                           Message(3, U32(20002) + U32(10001) + picks + U8(120)) + Message(4, U8(1)));
  seeds.Add("reedit", Message(6, U8(1)) + Message(3, U32(10001) + U32(0) + picks + U8(0)) + Message(4, U8(2)));
  seeds.Add("cut", Message(1, U8(2) + U8(1) + U32(10001)) + Message(2, U8(1)) + Message(3, U32(10001)) +
                       Message(7, U8(5)));
}
