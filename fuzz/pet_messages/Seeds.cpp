/*
 * Builds the boarded pets' list and whole pet trades byte by byte, low byte first. The builders
 * return bare payloads, M turns them into messages, and one session handles a seed's messages in
 * order, so the trade seeds start with the opening message.
 */
#include <cstdint>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string W(uint16_t v) { return B(static_cast<uint8_t>(v)) + B(static_cast<uint8_t>(v >> 8)); }
std::string D(uint32_t v) { return W(static_cast<uint16_t>(v)) + W(static_cast<uint16_t>(v >> 16)); }
// A message: its sub-code's place in 12, 27..31 and its payload as a part.
std::string M(uint8_t place, const std::string& payload) { return B(place) + fuzz::Part(payload); }
// The target's player has id 5000, so passing it as owner or as buyer chooses the player's side of
// the trade. The payload is 24 bytes.
std::string Open(uint32_t owner, uint32_t buyer) {
  return D(owner) + D(buyer) + B(40) + D(6000) + B(1) + B(2) + B(3) + B(4) + B(5) + B(6) + B(80) + B(0) + B(9) +
         W(52003);
}
std::string Entry(uint16_t item) { return W(item) + W(3) + B(1) + B(1); }
std::string Boarded(uint16_t kind) {
  std::string v = B(0) + W(kind) + B(4) + "Baby" + B(30) + D(5000) + B(70) + B(20) + B(11) + B(12) + B(13) + B(14) +
                  B(60) + B(0) + B(4) + D(9) + D(150);
  for (uint32_t k = 1; k <= 6; ++k) v += D(k);
  return v;
}
}  // namespace

FUZZ_SEEDS(pet_messages) {
  seeds.Add("boarded", M(0, B(2) + Boarded(52001) + Boarded(52002)));
  // The count still says two, but the second record keeps only 9 of its 54 bytes and ends just
  // before its first four-byte number.
  seeds.Add("boarded_cut", M(0, B(2) + Boarded(52001) + Boarded(52002).substr(0, 9)));
  // The byte before the entries is not their count: 1 stands before two entries here, and 2 before
  // one.
  const std::string buyer = M(1, Open(20001, 5000)) + M(2, D(1) + B(1) + Entry(10004) + Entry(52003)) +
                            M(3, D(1) + D(500)) + M(5, B(1) + D(20001)) + M(2, D(1) + B(2) + Entry(10004)) +
                            M(5, B(3) + D(20001)) + M(4, "");
  seeds.Add("trade_buyer", buyer);
  seeds.Add("trade_owner", M(1, Open(5000, 20001)) + M(2, D(1) + B(1) + Entry(10005)) + M(5, B(0) + D(1)));
  // 15 bytes end the opening after two of its six single bytes in a row; the entry behind it keeps
  // 2 of its 6 bytes.
  seeds.Add("trade_cut", M(1, Open(20001, 5000).substr(0, 15)) + M(2, D(1) + B(1) + W(10004)));
  seeds.Add("trade_server_cancel", M(1, Open(20001, 5000)) + M(2, D(1) + B(1) + Entry(10004)) + M(5, B(2)));
}
