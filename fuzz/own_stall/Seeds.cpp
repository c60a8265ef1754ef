/*
 * Builds message sequences for the player's own stall, each message being an index into the
 * target's sub-code table and a payload. Every seed opens with a list message, and all but the
 * full one go on to name items from that list, so the order of messages matters.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// The count comes last here, after the single byte, while the list records below end in their
// single byte. Both are 7 bytes long, so a mix-up would not show in the length.
std::string Full(uint16_t item, uint16_t value, uint8_t wear, uint16_t count) {
  return fuzz::U16(item) + fuzz::U16(value) + fuzz::U8(wear) + fuzz::U16(count);
}

}  // namespace

FUZZ_SEEDS(own_stall) {
  // Indexes: 21 0, 22 1, 23 2, 32 3, 41 4, 42 5, 43 6, 52 7.
  const std::string list = fuzz::U16(10001) + fuzz::U16(2) + fuzz::U16(30) + fuzz::U8(0) + fuzz::U16(10002) + fuzz::U16(0) + fuzz::U16(999) + fuzz::U8(0);
  seeds.Add("older", fuzz::Message(0, list) + fuzz::Message(1, Full(10001, 2, 10, 5)) + fuzz::Message(2, Full(10002, 0, 10, 3)) +
                         fuzz::Message(3, fuzz::U16(10001) + fuzz::U16(2) + fuzz::U16(10002) + fuzz::U16(2) + fuzz::U32(500)));
  // 995 pieces beside the list's 30 make 1025, past the thousand the target allows for a kind; the
  // next message's 1000 is exactly that limit.
  seeds.Add("newer", fuzz::Message(4, list) + fuzz::Message(5, Full(10001, 2, 10, 995)) + fuzz::Message(6, Full(10001, 2, 10, 1000)) +
                         fuzz::Message(7, fuzz::U16(10003) + fuzz::U16(0) + fuzz::U16(0) + fuzz::U16(0) + fuzz::U32(9)));
  std::string many;
  // The ids run from 10001 to 10060 without a repeat, so the list names ten kinds more than the
  // fifty the target allows.
  for (uint16_t k = 0; k < 60; ++k) many += fuzz::U16(static_cast<uint16_t>(10001 + k)) + fuzz::U16(0) + fuzz::U16(1000) + fuzz::U8(0);
  seeds.Add("full", fuzz::Message(4, many));
  // Indexes 8 on: 24, 25, 28, 29, 30, 31, 33, 44, 45, 48, 49, 50, 51, 53, 54 ... 58.
  seeds.Add("sales", fuzz::Message(4, list) + fuzz::Message(7, fuzz::U16(10001) + fuzz::U16(2) + fuzz::U16(10009) + fuzz::U16(2) + fuzz::U32(0)) +
                         fuzz::Message(18, fuzz::U8(1) + fuzz::U16(10001) + fuzz::U16(2) + fuzz::U16(3)) + fuzz::Message(18, fuzz::U8(2) + fuzz::U16(10001) + fuzz::U16(0) + fuzz::U16(2)) +
                         fuzz::Message(20, fuzz::U8(1) + fuzz::U8(3) + "abc" + fuzz::U8(5) + fuzz::U8(1) + "d") + fuzz::Message(16, fuzz::U8(2) + fuzz::U8(1)) +
                         fuzz::Message(22, std::string("\0\0\0\0\0\0\xF8\x3F", 8)) + fuzz::Message(25, fuzz::U8(2)));
}
