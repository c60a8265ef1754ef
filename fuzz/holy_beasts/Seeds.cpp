/*
 * Feeds the beast record target whole and cut records, 3 bytes each under sub-code 51 and 5 under
 * 50.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(holy_beasts) {
  // The first byte picks 51 (even) or 50 (odd).
  seeds.Add("records", fuzz::U8(0) + fuzz::U8(2) + fuzz::U8(2) + fuzz::U8(2) + fuzz::U8(7) + fuzz::U8(1) + fuzz::U8(5));
  seeds.Add("records_cut", fuzz::U8(0) + fuzz::U8(2) + fuzz::U8(1) + fuzz::U8(3) + fuzz::U8(4) + fuzz::U8(1));
  // Slot 9 ends the message, so the third triple, 2/5/5, must leave slot 2 unchanged.
  seeds.Add("records_slot_9", fuzz::U8(0) + fuzz::U8(3) + fuzz::U8(1) + fuzz::U8(1) + fuzz::U8(9) + fuzz::U8(1) +
                                  fuzz::U8(1) + fuzz::U8(2) + fuzz::U8(5) + fuzz::U8(5));
  // Slot 2 is named twice, so 0xFFFFFFFF must replace 900.
  seeds.Add("experience", fuzz::U8(1) + fuzz::U8(2) + fuzz::U32(900) + fuzz::U8(2) + fuzz::U32(0xFFFFFFFFu));
  seeds.Add("experience_cut", fuzz::U8(1) + fuzz::U8(3) + fuzz::U32(5) + fuzz::U8(4) + "\x01\x02");
}
