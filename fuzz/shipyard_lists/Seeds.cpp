/*
 * Builds inputs for the shipyard's list and market readers, some whole, some cut or out of range.
 * A message opens with a place from 0 to 8 that the target maps to a sub-code, so 6, 7 and 8 are
 * the market's 104, 105 and 106.
 */
#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string YardB(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string YardD(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += YardB(static_cast<uint8_t>(v >> (8 * i)));
  return s;
}
// A message: its sub-code's place among 14, 15, 44, 47, 49, 83, 104, 105, 106 and its
// payload as a part.
std::string YardM(uint8_t place, const std::string& payload) { return YardB(place) + fuzz::Part(payload); }
std::string YardShip(uint8_t id, uint8_t cls, uint32_t price) {
  return YardB(id) + YardB(cls) + YardD(price) + YardB(4) + "ship";
}
}  // namespace

FUZZ_SEEDS(shipyard_lists) {
  const std::string ship = YardB(4) + "ship";
  // The last message names id 99, which no ship here has.
  seeds.Add("market", YardM(6, YardShip(5, 1, 30000) + YardShip(6, 3, 150000)) + YardM(7, YardShip(7, 2, 1)) +
                          YardM(8, YardB(5)) + YardM(8, YardB(99)));
  // The second record ends after its class, before the price; the last message has class 9, above
  // the highest a kept row may have, 8.
  seeds.Add("market cut", YardM(6, YardShip(5, 1, 30000) + YardB(6) + YardB(3)) + YardM(7, YardB(9) + YardB(9)));
  seeds.Add("rebuild", YardM(0, YardB(2) + ship + YardB(0) + YardB(7) + YardB(2) + "gh" + YardB(1)) + YardM(0, ""));
  // As a signed 32-bit number 0x80000000 is -2147483648, and the target accepts no kept row with a
  // negative value.
  seeds.Add("sell", YardM(3, YardB(9) + YardB(3) + ship + YardD(80000)) +
                        YardM(4, YardB(9) + YardB(3) + ship + YardD(0x80000000)));
  seeds.Add("lists", YardM(1, YardB(9) + YardB(3) + ship) + YardM(2, YardB(1) + YardB(2) + YardB(9)) +
                         YardM(5, YardB(8) + YardB(0) + YardB(0)));
}
