#include <cstring>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string Le(uint64_t v, int n) {
  std::string b;
  for (int i = 0; i < n; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  return b;
}
std::string Time(double Days) {
  std::string b(8, '\0');
  std::memcpy(b.data(), &Days, 8);
  return b;
}
}  // namespace

FUZZ_SEEDS(hq_lists) {
  // The schedule: two times and six empty; a value that is no number; a cut record.
  std::string schedule;
  for (int hq = 1; hq <= 8; ++hq) schedule += std::string(1, static_cast<char>(hq)) + Time(hq == 1 ? 46376.8333 : hq == 3 ? 46377.75 : 0);
  seeds.Add("schedule", std::string(1, '\0') + schedule);
  seeds.Add("schedule_nan", std::string(1, '\0') + std::string(1, '\1') + std::string(8, '\xFF'));
  seeds.Add("schedule_cut", std::string(1, '\0') + schedule.substr(0, 13));
  // The booking: a day and three pairs; a day alone; an odd tail.
  seeds.Add("booking", std::string(1, '\1') + Le(46377, 2) + "\x03\x02\x05\x06\x04\x01");
  seeds.Add("booking_day", std::string(1, '\1') + Le(46377, 2));
  seeds.Add("booking_odd", std::string(1, '\1') + Le(65535, 2) + "\x01\x02\x03");
  // The ranking: three ranks, the second empty; an id of 2^31; a cut entry.
  seeds.Add("ranking", std::string(1, '\2') + Le(40, 4) + Le(9800, 4) + Le(0, 8) + Le(777, 4) + Le(5000, 4));
  seeds.Add("ranking_high", std::string(1, '\2') + Le(40, 4) + Le(1, 4) + Le(0x80000000u, 4) + Le(2, 4));
  seeds.Add("ranking_cut", std::string(1, '\2') + Le(40, 4) + Le(9800, 2));
}
