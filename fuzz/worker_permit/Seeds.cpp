/*
 * Seeds payloads of an area number and worker ids: whole, too many, cut, none and for another
 * area.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(worker_permit) {
  // Ids 1 and 0x01010101 are known players and 2 is not; the fourth slot becomes 0.
  seeds.Add("three", fuzz::U16(12) + fuzz::U32(1) + fuzz::U32(2) + fuzz::U32(0x01010101));
  seeds.Add("five", fuzz::U16(12) + fuzz::U32(1) + fuzz::U32(2) + fuzz::U32(3) + fuzz::U32(4) + fuzz::U32(5));
  seeds.Add("cut", fuzz::U16(12) + fuzz::U32(1) + "\x02\x00");
  seeds.Add("none", fuzz::U16(12));
  seeds.Add("other_area", fuzz::U16(13) + fuzz::U32(1));
  seeds.Add("short", "\x0C");
}
