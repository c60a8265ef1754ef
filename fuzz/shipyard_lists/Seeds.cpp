#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string D(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += B(static_cast<uint8_t>(v >> (8 * i)));
  return s;
}
// A message: its sub-code's place among 14, 15, 44, 47, 49, 83, 104, 105, 106 and its
// payload as a part.
std::string M(uint8_t place, const std::string& payload) { return B(place) + fuzz::Part(payload); }
std::string Ship(uint8_t id, uint8_t cls, uint32_t price) { return B(id) + B(cls) + D(price) + B(4) + "ship"; }
}  // namespace

FUZZ_SEEDS(shipyard_lists) {
  seeds.Add("market", M(6, Ship(5, 1, 30000) + Ship(6, 3, 150000)) + M(7, Ship(7, 2, 1)) + M(8, B(5)) + M(8, B(99)));
  seeds.Add("market cut", M(6, Ship(5, 1, 30000) + B(6) + B(3)) + M(7, B(9) + B(9)));
  seeds.Add("rebuild", M(0, B(2) + B(4) + "ship" + B(0) + B(7) + B(2) + "gh" + B(1)) + M(0, ""));
  seeds.Add("sell", M(3, B(9) + B(3) + B(4) + "ship" + D(80000)) + M(4, B(9) + B(3) + B(4) + "ship" + D(0x80000000)));
  seeds.Add("lists", M(1, B(9) + B(3) + B(4) + "ship") + M(2, B(1) + B(2) + B(9)) + M(5, B(8) + B(0) + B(0)));
}
