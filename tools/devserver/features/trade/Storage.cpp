// The stores of the demo: an account with "stores = yes" finds three strong-box
// records after the world (the second without pieces, so it gets no line), a large
// storage box of four kinds, and a pass-code challenge. A storage withdrawal (0x31 0x78:
// box size, item, value, tag, then one piece as 0x01 or a quantity as a u16) is
// answered with the pieces (169/178); the typed pass code (0x31 0xAB 0x02 + four bytes)
// is checked against the shared table and answered (189/64/2).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/trade/Trade.h"
#include "engine/tables/ConstTexts.h"

namespace {

constexpr uint16_t kChallenge = 0x0305;  // row 3, column 5

std::string Entry(uint16_t item, uint16_t value, uint8_t tag, uint16_t count) {
  return WordToBytes(item) + WordToBytes(value) + static_cast<char>(tag) + WordToBytes(count);
}

uint16_t Word(const std::string& m, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8);
}

}  // namespace

void TDevTrade::SendStores(const TScenarioAccount& a) {
  if (!a.Stores) return;
  Send(185, std::string(1, 36) + Entry(28202, 0, 1, 12) + Entry(28250, 0, 1, 0) + Entry(28216, 0, 1, 3));
  Send(169, std::string{static_cast<char>(177), 1} + Entry(44201, 0, 1, 5) + Entry(28202, 0, 1, 2) +
                Entry(37268, 0, 1, 1) + Entry(28202, 0, 1, 4));
  Send(189, std::string{64, 1} + WordToBytes(kChallenge));
  Log("   the strong box (3 records), the storage box (4 kinds) and a pass-code challenge");
}

bool TDevTrade::OnStoreCommand(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x78 && m.size() >= 9) {
    const uint16_t count = m.size() >= 10 ? Word(m, 8) : 1;
    Send(169, std::string{static_cast<char>(178), m[2]} + m.substr(3, 5) + WordToBytes(count));
    Log("   storage withdrawal of " + std::to_string(count) + " pieces");
    return true;
  }
  if (sub == 0xAB && m.size() >= 3 && m[2] == 0x02) {
    const bool passed = m.substr(3) == PassCodeAt(kChallenge >> 8, kChallenge & 0xFF);
    Send(189, std::string{64, 2, static_cast<char>(passed ? 1 : 2)});
    Log(std::string("   pass code ") + (passed ? "passed" : "failed"));
    return true;
  }
  return false;
}
