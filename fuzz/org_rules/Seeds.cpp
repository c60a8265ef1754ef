#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string Rule(int Number, const std::string& Text) {
  return std::string(1, static_cast<char>(Number)) + std::string(1, static_cast<char>(Text.size())) + Text;
}
}  // namespace

FUZZ_SEEDS(org_rules) {
  // Rules 2 and 7, one of 60 bytes of double-byte characters; a number outside 1-15;
  // the same number twice; a record cut inside its text; nothing.
  std::string wide;
  for (int i = 0; i < 30; ++i) wide += "\xB0\xEF";
  seeds.Add("two_rules", Rule(2, wide) + Rule(7, "meet on the first"));
  seeds.Add("outside", Rule(0, "zero") + Rule(16, "sixteen") + Rule(3, "three"));
  seeds.Add("twice", Rule(4, "old") + Rule(4, "new"));
  seeds.Add("cut", (Rule(1, "a rule cut short")).substr(0, 8));
  seeds.Add("long", Rule(15, std::string(255, 'x')));
  seeds.Add("empty", "");
}
