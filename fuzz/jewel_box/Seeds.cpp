/*
 * Joins three-byte records into jewel-box payloads, from none to 31, one more than the thirty rows
 * allowed.
 */
#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
// The item number goes low byte first, so 59201 (0xE741) becomes 41 E7; "short_tail" ends with
// just these two bytes, lacking a count.
std::string JewelRecord(uint16_t item, uint8_t count) {
  return std::string{static_cast<char>(item & 0xFF), static_cast<char>(item >> 8), static_cast<char>(count)};
}
}  // namespace

FUZZ_SEEDS(jewel_box) {
  seeds.Add("empty", "");
  seeds.Add("three", JewelRecord(59201, 5) + JewelRecord(59202, 3) + JewelRecord(61766, 1));
  std::string full;
  for (uint16_t k = 0; k < 31; ++k) full += JewelRecord(static_cast<uint16_t>(59201 + k), 1);
  seeds.Add("thirty_one", full);
  seeds.Add("short_tail", JewelRecord(59201, 2) + "\x41\xE7");
}
