/*
 * Seeds for the ranking board: a leading byte, then places built by one helper, with full, short,
 * cut and overlong lists.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string Place(const std::string& name, uint32_t value) {
  // The length byte must match the name, so names stay within 255 bytes; a zero 32-bit number
  // follows the value.
  return fuzz::U8(static_cast<uint8_t>(name.size())) + name + fuzz::U32(value) + fuzz::U32(0);
}

}  // namespace

FUZZ_SEEDS(top_ten_board) {
  std::string ten = fuzz::U8(8);
  for (int i = 0; i < 10; ++i) ten += Place("name" + std::to_string(i), static_cast<uint32_t>(1000 - i));
  seeds.Add("ten", ten);
  seeds.Add("three", fuzz::U8(40) + Place("a", 5) + Place("bb", 0) + Place("ccc", 7));
  // The value has three of its four bytes.
  seeds.Add("short_value", fuzz::U8(1) + fuzz::U8(2) + "ab" + "\x01\x02\x03");
  // The length byte says 200, but three bytes follow.
  seeds.Add("long_name", fuzz::U8(21) + fuzz::U8(200) + "abc");
  seeds.Add("kind_38", fuzz::U8(38) + Place("x", 1));
  seeds.Add("eleven", ten + Place("extra", 1));
}
