/*
 * Scripts two sessions at the table as starting inputs. Each seed opens with a byte that the
 * target turns into the own place as 1 + byte % 4, then strings together messages of one index
 * byte and a length-prefixed payload. The target supplies the hall's opening and the seat record
 * without using input, so the scripts begin with table messages.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// One table message: the sub-code's index (sub-code - 186), then the payload.
std::string ChipsMessage(uint8_t sub, const std::string& payload) {
  // The target takes this byte modulo 12 and adds 186 back, so only 186 to 197 survive the trip:
  // 195 is written as 9 and read as 195.
  return fuzz::U8(static_cast<uint8_t>(sub - 186)) + fuzz::Part(payload);
}

std::string ChipsBytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

}  // namespace

FUZZ_SEEDS(chips_table) {
  // Own place 2 (byte 1): a round won on a discard, then a drawn round and the close.
  std::string round = fuzz::U8(1);
  round += ChipsMessage(188, fuzz::U32(20001));
  round += ChipsMessage(189, fuzz::U32(20001) + fuzz::U32(12000) + fuzz::U32(10001) + fuzz::U32(30000));
  round += ChipsMessage(187, "");
  round += ChipsMessage(190, ChipsBytes({12, 3, 1, 2}));
  round += ChipsMessage(191, fuzz::U32(20001));
  round += ChipsMessage(193, fuzz::U32(20001) + fuzz::U8(2));
  round += ChipsMessage(195, fuzz::U32(20001) + fuzz::U8(9));
  round += ChipsMessage(197, fuzz::U32(20004) + fuzz::U8(3));
  round += ChipsMessage(191, fuzz::U32(10001));
  round += ChipsMessage(193, fuzz::U32(10001) + fuzz::U8(2));
  round += ChipsMessage(194, fuzz::U8(11));
  round += ChipsMessage(195, fuzz::U32(10001) + fuzz::U8(12));
  round += ChipsMessage(195, fuzz::U32(20003) + fuzz::U8(11));
  round += ChipsMessage(196, fuzz::U32(10001) + ChipsBytes({1, 2, 3, 11, 11}) + fuzz::U32(20003) + ChipsBytes({4, 5, 6, 7, 0}));
  round += ChipsMessage(192, fuzz::U32(10001) + fuzz::U32(20003) + ChipsBytes({3, 3}));
  round += ChipsMessage(187, "");
  round += ChipsMessage(193, fuzz::U32(20003) + fuzz::U8(1) + fuzz::U32(10001) + fuzz::U8(3));
  round += ChipsMessage(193, fuzz::U32(20003) + fuzz::U8(4));
  seeds.Add("two_rounds", round);
  // Own place 4 (byte 3): more discards than the table holds, cut records.
  std::string full = fuzz::U8(3);
  // k % 14 keeps the kinds in 1 to 14: the eighteen discards run 1 to 14, then 1 to 4.
  for (int k = 0; k < 18; ++k) full += ChipsMessage(195, fuzz::U32(20001) + fuzz::U8(1 + k % 14));
  full += ChipsMessage(196, fuzz::U32(20002) + ChipsBytes({1, 2}));
  full += ChipsMessage(186, fuzz::U32(10001));
  seeds.Add("full_table", full);
}
