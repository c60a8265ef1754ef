#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "net/ServerProbes.h"

namespace {

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }
std::string Entry(uint16_t item, uint16_t value, uint8_t slot, uint16_t x, uint16_t y) {
  return U16(item) + U16(value) + std::string(1, static_cast<char>(slot)) + U16(x) + U16(y);
}
// A message of the target's code list by its index there.
std::string Message(uint8_t index, const std::string& payload) { return std::string(1, static_cast<char>(index)) + fuzz::Part(payload); }

}  // namespace

FUZZ_SEEDS(ground) {
  // Indexes: 11 0, 13 1, 16 2, 17 3, 29 4, 36 5, 41 6, 53 7, 61 8, 66 9, 131 10,
  // 132 11, 161 12, 162 13, 168 14.
  const std::string entry = Entry(10001, 2, 3, 1300, 950);
  const std::string relic = U32(20001) + U16(40937) + U16(1) + U16(1180) + U16(980);
  seeds.Add("ground_list", Message(8, entry + Entry(10002, 0, 1, 1320, 960) +
                                          Entry(0, 0, 0, wb_probe::kGroundProbeX, wb_probe::kGroundProbeY)));
  seeds.Add("relics", Message(9, relic + relic) + Message(10, relic) + Message(11, U16(40937) + U16(1)) +
                          Message(7, Entry(40937, 1, 0, 1180, 980)));
  seeds.Add("drops", Message(1, U32(10001) + entry + U32(20001) + Entry(40937, 1, 0, 5, 5)) + Message(2, entry) +
                         Message(14, entry) + Message(3, U32(20001) + entry) + Message(7, entry));
  seeds.Add("bag", Message(0, U16(10001) + U16(2) + std::string{3, 2}) +
                       Message(5, std::string(9, '\0') + U16(10001) + U16(2) + std::string(1, 3)));
  seeds.Add("hunters", Message(12, U16(0) + std::string(1, 1) + U32(70'000) + U16(1) + std::string(1, 4) + U32(0)) +
                           Message(13, U16(0) + U16(1)));
  seeds.Add("death", Message(4, U32(20002) + U16(40937) + U16(7) + U16(1200) + U16(950) + U16(0) + std::string(50, 'x')));
  seeds.Add("grant", Message(6, U32(20001) + std::string(1, 1)));
}
