/*
 * Builds inputs for the ship construction's readers from single bytes, four-byte numbers and
 * parts. Every seed opens with the same stage message, since the target makes a new session for
 * each input.
 */
#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// Lowest byte first: 6000 (0x1770) becomes 70 17 00 00.
std::string D(uint32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += B(static_cast<uint8_t>(v >> (8 * i)));
  return s;
}
// A message: its sub-code's place in 2..13, 40 and its payload as a part.
std::string M(uint8_t place, const std::string& payload) { return B(place) + fuzz::Part(payload); }
}  // namespace

FUZZ_SEEDS(ship_build) {
  const std::string stage = M(2, B(7) + B(3) + B(4) + "ship" + B(1) + B(10) + B(60) + B(14) + B(60) + B(40));
  const std::string store = M(4, B(21) + B(75) + B(200) + B(1) + B(20) + B(5) + B(61) + B(50));
  seeds.Add("stage", stage + M(3, B(1) + D(6000) + B(21)) + store);
  seeds.Add("build", stage + M(5, D(6000) + B(2) + B(22)) + M(7, D(6000) + B(2) + B(70)) + M(9, B(4) + B(22) + B(70)));
  // Place 12 is sub-code 40; a lower place is its sub-code less 2.
  seeds.Add("install", stage + store + M(9, B(4) + B(21) + B(75)) + M(12, B(14) + B(2)) + M(12, B(14) + B(1)) +
                           M(8, D(500) + B(0) + B(30) + B(80)));
  // The second message keeps one byte of the store payload, and the last lacks the two bytes that
  // follow 6000 in the build seed.
  seeds.Add("cut", stage + M(4, B(21)) + M(9, B(43) + B(1) + B(1)) + M(5, D(6000)));
  seeds.Add("end", stage + M(10, "") + M(11, B(1)));
}
