/*
 * Feeds the ID check, card routing and bit writer different typed texts with one shared date and
 * bit write.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(id_number) {
  const std::string today = fuzz::U16(2026) + std::string("\x0C\x0F", 2);
  // Three 0xFF bytes, mask 1, bit 9, value 0: only bit 1 of the second byte may change.
  const std::string write = std::string("\x03\xFF\xFF\xFF\x01", 5) + fuzz::U16(9) + std::string(1, '\0');
  seeds.Add("adult", today + fuzz::Part("11010519491231002X") + fuzz::Part("GH426200") + fuzz::Part("pw") + write);
  // The year 1900 had no 29 February.
  seeds.Add("leap", today + fuzz::Part("110105190002291239") + fuzz::Part("TE7") + fuzz::Part("pw") + write);
  // This holder turns 18 on the very date in today, 2026-12-15.
  seeds.Add("minor", today + fuzz::Part("110105200812151231") + fuzz::Part("12345678901") + fuzz::Part("") + write);
  seeds.Add("letters", today + fuzz::Part("1101051949123100AX") + fuzz::Part("GF-5") + fuzz::Part("x") + write);
}
