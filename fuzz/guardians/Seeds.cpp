#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string Message(uint8_t step, const std::string& payload) { return U8(step) + fuzz::Part(payload); }
std::string Action(uint8_t step, uint8_t arg) { return U8(step) + U8(arg); }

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
  seeds.Add("records_points", Message(0, records) + Action(2, 0) + Action(3, 1) + Action(3, 1) + Action(3, 0x81) +
                                  Action(3, 0x43));
  seeds.Add("records_cut", Message(0, records.substr(0, 47)) + Action(2, 1) + Action(3, 2));
  seeds.Add("slot_253", Message(0, records) + Action(2, 2) + Action(3, 3));
  seeds.Add("forget_life", Action(4, 4) + Message(1, U8(3) + U16(2) + U8(20) + U16(11) + U8(1)));
  seeds.Add("forget_arts", Action(4, 1) + Message(1, U8(2) + U16(1101) + U16(9999)) + Message(1, U8(2) + U8(1)));
  seeds.Add("forget_empty", Action(4, 12) + Message(1, std::string()));
}
