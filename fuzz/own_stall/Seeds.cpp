#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }
std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// A message by the index of its sub-code in the target's list.
std::string Message(uint8_t index, const std::string& payload) { return U8(index) + fuzz::Part(payload); }
std::string Full(uint16_t item, uint16_t value, uint8_t wear, uint16_t count) {
  return U16(item) + U16(value) + U8(wear) + U16(count);
}

}  // namespace

FUZZ_SEEDS(own_stall) {
  // Indexes: 21 0, 22 1, 23 2, 32 3, 41 4, 42 5, 43 6, 52 7.
  const std::string list = U16(10001) + U16(2) + U16(30) + U8(0) + U16(10002) + U16(0) + U16(999) + U8(0);
  seeds.Add("older", Message(0, list) + Message(1, Full(10001, 2, 10, 5)) + Message(2, Full(10002, 0, 10, 3)) +
                         Message(3, U16(10001) + U16(2) + U16(10002) + U16(2) + U32(500)));
  seeds.Add("newer", Message(4, list) + Message(5, Full(10001, 2, 10, 995)) + Message(6, Full(10001, 2, 10, 1000)) +
                         Message(7, U16(10003) + U16(0) + U16(0) + U16(0) + U32(9)));
  std::string many;
  for (uint16_t k = 0; k < 60; ++k) many += U16(static_cast<uint16_t>(10001 + k)) + U16(0) + U16(1000) + U8(0);
  seeds.Add("full", Message(4, many));
  // Indexes 8 on: 24, 25, 28, 29, 30, 31, 33, 44, 45, 48, 49, 50, 51, 53, 54 ... 58.
  seeds.Add("sales", Message(4, list) + Message(7, U16(10001) + U16(2) + U16(10009) + U16(2) + U32(0)) +
                         Message(18, U8(1) + U16(10001) + U16(2) + U16(3)) + Message(18, U8(2) + U16(10001) + U16(0) + U16(2)) +
                         Message(20, U8(1) + U8(3) + "abc" + U8(5) + U8(1) + "d") + Message(16, U8(2) + U8(1)) +
                         Message(22, std::string("\0\0\0\0\0\0\xF8\x3F", 8)) + Message(25, U8(2)));
}
