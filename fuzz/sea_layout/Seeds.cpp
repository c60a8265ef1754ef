#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string SeaRecord(uint8_t code, uint16_t x, uint16_t y, uint32_t durability) {
  return std::string(1, static_cast<char>(code)) + fuzz::U16(x) + fuzz::U16(y) + fuzz::U32(durability);
}
}  // namespace

FUZZ_SEEDS(sea_layout) {
  // The demo's base; a gate listed after a mine; a count past the records; a cut
  // record; nothing; a record far off the grid.
  seeds.Add("demo", fuzz::U16(3) + SeaRecord(10, 7300, 3900, 50000) + SeaRecord(20, 5344, 5584, 10000) +
                        SeaRecord(40, 7800, 4600, 2000));
  seeds.Add("unsorted", fuzz::U16(2) + SeaRecord(60, 4200, 3300, 100) + SeaRecord(20, 4816, 5966, 9999));
  seeds.Add("count_past", fuzz::U16(40) + SeaRecord(30, 6600, 4000, 5000));
  seeds.Add("cut", fuzz::U16(2) + SeaRecord(50, 1, 2, 3) + "\x32\x01");
  seeds.Add("empty", std::string());
  seeds.Add("off_grid", fuzz::U16(1) + SeaRecord(20, 65535, 65535, 0x80000000u));
}
