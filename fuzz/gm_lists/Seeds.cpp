/*
 * Builds inputs whose first byte picks the reader and whose remaining bytes are that reader's
 * payload, whole, cut short or past a limit.
 */
#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// Low byte first: 300 becomes 2C 01.
std::string W(uint16_t v) { return B(static_cast<uint8_t>(v)) + B(static_cast<uint8_t>(v >> 8)); }
std::string D(uint32_t v) { return W(static_cast<uint16_t>(v)) + W(static_cast<uint16_t>(v >> 16)); }
}  // namespace

FUZZ_SEEDS(gm_lists) {
  const std::string locked = D(1001) + B(6) + W(30) + D(1002) + B(8) + W(5);
  seeds.Add("locked", B(0) + locked);
  // Entries are 7 bytes (4 + 1 + 2), so 10 bytes hold one whole entry and the target expects 10 /
  // 7 = 1 row.
  seeds.Add("locked_cut", B(0) + locked.substr(0, 10));
  const std::string reasons = B(2) + B(4) + "\xCD\xE2\xB9\xD2" + B(4) + "\xD5\xA9\xC6\xAD";
  // The second entry names reason 7 though only two texts precede it, which tests the lookup past
  // the table's end.
  const std::string jailed = reasons + D(2001) + B(1) + D(3) + D(2002) + B(7) + D(0x10007);
  seeds.Add("jailed", B(1) + jailed);
  seeds.Add("jailed_cut", B(1) + jailed.substr(0, jailed.size() - 2));
  // 45 texts overrun the 41 the reason table keeps, and the entry after them refers to number 44.
  std::string many = B(45);
  for (int i = 0; i < 45; ++i) many += B(1) + "x";
  seeds.Add("many_reasons", B(1) + many + D(5) + B(44) + D(1));
  std::string experience;
  for (uint16_t k = 1; k <= 6; ++k) experience += W(static_cast<uint16_t>(10 * k)) + B(static_cast<uint8_t>(k));
  seeds.Add("experience", B(2) + experience);
  seeds.Add("experience_seven", B(2) + experience + W(1) + B(1));
  seeds.Add("experience_big", B(2) + W(300) + B(1));
}
