#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(hq_stock) {
  // The demo's stock; two figures and a cut third; nothing; more than four.
  seeds.Add("four", fuzz::U32(1200) + fuzz::U32(300) + fuzz::U32(80) + fuzz::U32(40));
  seeds.Add("two_and_cut", fuzz::U32(7) + fuzz::U32(0xFFFFFFFFu) + "\x01\x02");
  seeds.Add("empty", std::string());
  seeds.Add("five", fuzz::U32(1) + fuzz::U32(2) + fuzz::U32(3) + fuzz::U32(4) + fuzz::U32(5));
}
