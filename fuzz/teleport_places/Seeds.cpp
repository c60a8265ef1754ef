/*
 * Seeds of place names with mixed line ends, a 40-byte name against the limit of 32, 80 lines
 * against the 75 kept, and blank lines.
 */
#include <string>

#include "common/Seeds.h"

FUZZ_SEEDS(teleport_places) {
  seeds.Add("names", std::string("\xD1\xEF\xD6\xDD\r\n\xB4\xF3\xC0\xED\r\n\xBE\xA9\xB3\xC7\n"));
  seeds.Add("long_line", std::string(40, 'a') + "\nb\n");
  std::string many;
  for (int i = 0; i < 80; ++i) many += "place" + std::to_string(i) + "\n";
  seeds.Add("too_many", many);
  seeds.Add("empty_lines", std::string("\n\r\n\nx"));
}
