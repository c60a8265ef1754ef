// The wedding ring's summons from the bag window: item, value and tag are logged.
#include <stdexcept>
#include <string>

#include "devserver/features/weddings/Weddings.h"

void TDevWeddings::OnRingSummon(const std::string& m) {
  // Code, sub-code, item, value, tag.
  if (m.size() != 7) throw std::runtime_error("a ring summons of " + std::to_string(m.size()) + " bytes, not 7");
  const auto u16 = [&m](size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8);
  };
  Log("   ring " + std::to_string(u16(2)) + " (value " + std::to_string(u16(4)) + ", tag " +
      std::to_string(static_cast<uint8_t>(m[6])) + ") summons its partner");
}
