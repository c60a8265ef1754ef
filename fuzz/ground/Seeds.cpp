/*
 * Builds message sequences for the ground-item, relic and hunter handlers. Each message carries an
 * index into the target's code table, not the code itself, so reordering that table changes what
 * these seeds send.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "net/ServerProbes.h"

namespace {

// Packs 9 bytes (2 + 2 + 1 + 2 + 2); the fields have no separators, so their widths and order must
// match what the handlers read.
std::string Entry(uint16_t item, uint16_t value, uint8_t slot, uint16_t x, uint16_t y) {
  return fuzz::U16(item) + fuzz::U16(value) + std::string(1, static_cast<char>(slot)) + fuzz::U16(x) + fuzz::U16(y);
}

}  // namespace

FUZZ_SEEDS(ground) {
  // Indexes: 11 0, 13 1, 16 2, 17 3, 29 4, 36 5, 41 6, 53 7, 61 8, 66 9, 131 10,
  // 132 11, 161 12, 162 13, 168 14.
  const std::string entry = Entry(10001, 2, 3, 1300, 950);
  const std::string relic = fuzz::U32(20001) + fuzz::U16(40937) + fuzz::U16(1) + fuzz::U16(1180) + fuzz::U16(980);
  // Ends with an all-zero item at the probe position, after two ordinary entries.
  seeds.Add("ground_list", fuzz::Message(8, entry + Entry(10002, 0, 1, 1320, 960) +
                                          Entry(0, 0, 0, wb_probe::kGroundProbeX, wb_probe::kGroundProbeY)));
  // Sends the same relic twice in the list (66) and again in 131, so the relic table meets
  // duplicates before 132 and 53 follow with the same item number.
  seeds.Add("relics", fuzz::Message(9, relic + relic) + fuzz::Message(10, relic) + fuzz::Message(11, fuzz::U16(40937) + fuzz::U16(1)) +
                          fuzz::Message(7, Entry(40937, 1, 0, 1180, 980)));
  seeds.Add("drops", fuzz::Message(1, fuzz::U32(10001) + entry + fuzz::U32(20001) + Entry(40937, 1, 0, 5, 5)) + fuzz::Message(2, entry) +
                         fuzz::Message(14, entry) + fuzz::Message(3, fuzz::U32(20001) + entry) + fuzz::Message(7, entry));
  seeds.Add("bag", fuzz::Message(0, fuzz::U16(10001) + fuzz::U16(2) + std::string{3, 2}) +
                       fuzz::Message(5, std::string(9, '\0') + fuzz::U16(10001) + fuzz::U16(2) + std::string(1, 3)));
  // 70'000 does not fit in 16 bits, so a reader that narrowed this field would see 4464.
  seeds.Add("hunters", fuzz::Message(12, fuzz::U16(0) + std::string(1, 1) + fuzz::U32(70'000) + fuzz::U16(1) + std::string(1, 4) + fuzz::U32(0)) +
                           fuzz::Message(13, fuzz::U16(0) + fuzz::U16(1)));
  seeds.Add("death", fuzz::Message(4, fuzz::U32(20002) + fuzz::U16(40937) + fuzz::U16(7) + fuzz::U16(1200) + fuzz::U16(950) + fuzz::U16(0) + std::string(50, 'x')));
  seeds.Add("grant", fuzz::Message(6, fuzz::U32(20001) + std::string(1, 1)));
}
