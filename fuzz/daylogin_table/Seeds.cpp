/*
 * Builds daily-login inputs: a presence flag, the table as a part, then the days to look up.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/EffectTableWriter.h"

FUZZ_SEEDS(daylogin_table) {
  fixtures::TDayLoginSpec a, b, c;
  a.Day = 1;
  b.Day = 3;
  b.Items[0][0] = 100;
  b.Items[0][1] = 2;
  // Shares day 3 with b, so looking up 3 must return b, the first.
  c.Day = 3;
  const std::string days = fuzz::U32(3) + fuzz::U32(0) + fuzz::U32(7);
  seeds.Add("three", std::string(1, '\1') + fuzz::Part(fixtures::BuildDayLoginFile({a, b, c})) + days);
  seeds.Add("short", std::string(1, '\1') + fuzz::Part(fixtures::BuildDayLoginFile({a, b}, 5)) + days);
  seeds.Add("missing", std::string(1, '\0') + fuzz::Part("") + days);
}
