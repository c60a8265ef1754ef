#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string Action(uint8_t step, uint8_t arg) { return fuzz::U8(step) + fuzz::U8(arg); }

// A guardian record: god, level, six effect points, experience, piety, free points,
// flowers, then the enshrinement date and the possession value (zero here).
std::string Record(uint8_t god, uint8_t first, uint8_t free) {
  std::string r{static_cast<char>(god), 3, static_cast<char>(first), 5, 0, 0, 0, 0, 50, 85, static_cast<char>(free), 2};
  r.resize(24, '\0');
  return r;
}

}  // namespace

FUZZ_SEEDS(guardians) {
  // Steps: 169/186 0, 122 1, the guardian window 2, the point window 3, the forget window 4.
  const std::string records = Record(1, 68, 3) + Record(4, 0, 0);
  seeds.Add("records_points", fuzz::Message(0, records) + Action(2, 0) + Action(3, 1) + Action(3, 1) + Action(3, 0x81) +
                                  Action(3, 0x43));
  seeds.Add("records_cut", fuzz::Message(0, records.substr(0, 47)) + Action(2, 1) + Action(3, 2));
  seeds.Add("slot_253", fuzz::Message(0, records) + Action(2, 2) + Action(3, 3));
  seeds.Add("forget_life", Action(4, 4) + fuzz::Message(1, fuzz::U8(3) + fuzz::U16(2) + fuzz::U8(20) + fuzz::U16(11) + fuzz::U8(1)));
  seeds.Add("forget_arts", Action(4, 1) + fuzz::Message(1, fuzz::U8(2) + fuzz::U16(1101) + fuzz::U16(9999)) + fuzz::Message(1, fuzz::U8(2) + fuzz::U8(1)));
  seeds.Add("forget_empty", Action(4, 12) + fuzz::Message(1, std::string()));
}
