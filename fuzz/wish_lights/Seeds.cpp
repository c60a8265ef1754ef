#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }
std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// Sub-code index (0: 74, 1: 75, 2: 76, 3: 77), payload.
std::string Message(uint8_t sub, const std::string& payload) { return B(sub) + fuzz::Part(payload); }
std::string Wish(uint32_t id, uint8_t lantern, const std::string& text) { return U32(id) + B(lantern) + B(static_cast<uint8_t>(text.size())) + text; }

}  // namespace

FUZZ_SEEDS(wish_lights) {
  seeds.Add("lit", Message(3, B(1)) + Message(1, Wish(20001, 3, "peace") + Wish(20002, 36, "luck")) +
                       Message(0, U32(20001) + B(12) + "joy"));
  seeds.Add("edges", Message(3, B(1)) + Message(1, Wish(20001, 1, "") + Wish(20001, 37, "x") + Wish(7, 2, "y")) +
                         Message(0, U32(5) + B(0) + "zero") + Message(1, U32(9) + B(5) + B(200) + "short"));
  seeds.Add("rebuilt", Message(3, B(1)) + Message(0, U32(1) + B(4) + "a") + Message(2, B(4)) +
                           Message(3, B(0)) + Message(3, B(5)) + Message(3, B(2)));
}
