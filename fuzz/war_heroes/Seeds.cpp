/*
 * Seeds hero tables with exact, short, excess and absent rows, each followed by the same hero
 * numbers to look up.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// Rows types 1..Rows, each choice value its row and place.
std::string HeroRows(int Rows) {
  std::string out;
  for (int h = 0; h < Rows; ++h) {
    out += static_cast<char>(h + 1);
    for (int c = 0; c < 6; ++c) out += fuzz::U16(static_cast<uint16_t>(h * 0x100 + c + 1));
  }
  return out;
}

}  // namespace

FUZZ_SEEDS(war_heroes) {
  // 1, 7 and 14 name rows; 15 and 0 fall just outside on either side.
  const std::string heroes = std::string{1, 7, 14, 15, 0};
  seeds.Add("whole", std::string(1, '\1') + fuzz::Part(HeroRows(14)) + heroes);
  // A row is 1 + 6 * 2 = 13 bytes, so 14 rows take 182 and this file misses by one.
  seeds.Add("short", std::string(1, '\1') + fuzz::Part(HeroRows(14).substr(0, 181)) + heroes);
  seeds.Add("longer", std::string(1, '\1') + fuzz::Part(HeroRows(16)) + heroes);
  seeds.Add("missing", std::string(1, '\0') + fuzz::Part("") + heroes);
}
