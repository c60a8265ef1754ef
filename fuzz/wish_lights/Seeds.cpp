/*
 * Strings lantern messages together; the number opening each one is an index into sub-codes 74 to
 * 77, so 3 is 77 and 1 is 75.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string Wish(uint32_t id, uint8_t lantern, const std::string& text) { return fuzz::U32(id) + fuzz::U8(lantern) + fuzz::U8(static_cast<uint8_t>(text.size())) + text; }

}  // namespace

FUZZ_SEEDS(wish_lights) {
  seeds.Add("lit", fuzz::Message(3, fuzz::U8(1)) + fuzz::Message(1, Wish(20001, 3, "peace") + Wish(20002, 36, "luck")) +
                       fuzz::Message(0, fuzz::U32(20001) + fuzz::U8(12) + "joy"));
  // Lanterns run from 1 to 36, so 37 and 0 miss on either side. One id comes twice, and the last
  // text claims 200 bytes with 5 present.
  seeds.Add("edges", fuzz::Message(3, fuzz::U8(1)) + fuzz::Message(1, Wish(20001, 1, "") + Wish(20001, 37, "x") + Wish(7, 2, "y")) +
                         fuzz::Message(0, fuzz::U32(5) + fuzz::U8(0) + "zero") + fuzz::Message(1, fuzz::U32(9) + fuzz::U8(5) + fuzz::U8(200) + "short"));
  seeds.Add("rebuilt", fuzz::Message(3, fuzz::U8(1)) + fuzz::Message(0, fuzz::U32(1) + fuzz::U8(4) + "a") + fuzz::Message(2, fuzz::U8(4)) +
                           fuzz::Message(3, fuzz::U8(0)) + fuzz::Message(3, fuzz::U8(5)) + fuzz::Message(3, fuzz::U8(2)));
}
