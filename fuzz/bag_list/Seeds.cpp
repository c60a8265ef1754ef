/*
 * Builds payloads byte by byte, low byte first, for the bag's two readers: a leading 0 sends the
 * part to the list reader, a 1 to the taken-entry reader.
 */
#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string BagB(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string BagW(uint16_t v) { return BagB(static_cast<uint8_t>(v)) + BagB(static_cast<uint8_t>(v >> 8)); }
std::string BagD(uint32_t v) { return BagW(static_cast<uint16_t>(v)) + BagW(static_cast<uint16_t>(v >> 16)); }
// The length prefix counts the entry alone, four 32-bit values or 16 bytes, not its own two.
std::string BagRecord(uint32_t key, uint32_t item, uint32_t count) {
  const std::string entry = BagD(key) + BagD(0) + BagD(item) + BagD(count);
  return BagW(static_cast<uint16_t>(entry.size())) + entry;
}
// The count is independent of the records, so a seed can announce four entries and carry two.
std::string BagList(uint16_t count, const std::string& records) {
  return BagB(0) + fuzz::Part(BagB(1) + BagW(count) + records);
}
std::string BagTaken(uint32_t key) { return BagB(1) + fuzz::Part(BagD(key) + BagB(0)); }
}  // namespace

FUZZ_SEEDS(bag_list) {
  std::string three;
  for (uint32_t k = 1; k <= 3; ++k) three += BagRecord(k, 21020, 10 + k);
  seeds.Add("list_and_take", BagList(3, three) + BagTaken(2) + BagTaken(9));
  std::string many;
  // Five entries past the bag's 50 places, which FHeld must not exceed.
  for (uint32_t k = 1; k <= 55; ++k) many += BagRecord(k, 21020, k);
  seeds.Add("more_than_fifty", BagList(55, many) + BagTaken(50));
  seeds.Add("short_and_empty", BagList(4, BagW(4) + BagD(9) + BagRecord(0, 21020, 1)) + BagB(0) +
                                   fuzz::Part(BagB(0)) + BagList(0, "") + BagB(1) + fuzz::Part("\x07"));
  seeds.Add("same_key", BagList(2, BagRecord(7, 21020, 3) + BagRecord(7, 21021, 4)) + BagTaken(7));
}
