#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(sect_features) {
  // Five points over ten values with raises, lowers and a reset; a payload of three
  // bytes; values at the top of their range with raises; nothing.
  std::string values = std::string(1, '\x05') + std::string(20, '\xE2');
  seeds.Add("spent", std::string(1, 21) + values + "\x01\x01\x02\x11\x21\x05\x15");
  seeds.Add("short", std::string("\x03\x02\xFF\x7F\x02\x02\x02", 7));
  std::string top(1, 21);
  top += '\xFF';
  for (int i = 0; i < 10; ++i) top += "\xFF\x7F";
  seeds.Add("top", top + "\x01\x01\x01");
  seeds.Add("empty", "");
}
