/*
 * Scripts wedding sessions as runs of steps: messages open windows, and the actions between them
 * click, answer or scroll those windows. An action whose window is not open does nothing, so the
 * order of the steps matters.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// Step 0: a 174 message by the index of its sub-code (1, 2, 4, 5, 9, 10, 16).
std::string Wedding(uint8_t index, const std::string& payload) { return fuzz::U8(0) + fuzz::U8(index) + fuzz::Part(payload); }
std::string Action(uint8_t step, uint8_t arg) { return fuzz::U8(step) + fuzz::U8(arg); }

std::string Record(uint32_t time, const std::string& host, uint16_t gift) {
  std::string r = fuzz::U32(time) + fuzz::U8(static_cast<uint8_t>(host.size())) + host;
  // Time, length and 16 name bytes make 21. A 20-byte host is cut to 16 here while its length byte
  // still says 20.
  r.resize(21, '\0');
  r += fuzz::U16(gift) + fuzz::U16(0) + fuzz::U8(1);
  r.resize(36, '\0');
  return r;
}

}  // namespace

FUZZ_SEEDS(weddings) {
  const std::string grid = fuzz::U32(96 * 40) + fuzz::U8(6) + Record(96 * 41, "walker", 10004) + fuzz::U8(32) +
                           Record(0, std::string(20, 'n'), 0);
  // 0x82 is cell 130 % 32 = 2 with the OK bit. Placing a gift reads one more byte, hence the lone
  // zeros.
  seeds.Add("book_and_pay", Wedding(0, grid) + Action(1, 2) + Action(5, 1) + Action(1, 0x82) + Wedding(1, fuzz::U16(1)) +
                                Action(2, 0x08) + fuzz::U8(0) + Action(2, 0xA0) + fuzz::U8(0));
  // Cell 40 lies past the grid's 32.
  seeds.Add("bad_cell", Wedding(0, fuzz::U32(5) + fuzz::U8(40) + Record(1, "x", 0)) + Action(1, 5));
  seeds.Add("view", Wedding(6, grid) + Action(1, 0x83));
  // Two whole gifts of five bytes, then two bytes of a third.
  seeds.Add("gifts_before", Wedding(4, fuzz::U16(10004) + fuzz::U16(0) + fuzz::U8(1) + fuzz::U16(40386) + fuzz::U16(0) +
                                           fuzz::U8(1) + fuzz::U16(7)) +
                                Action(2, 0x40) + Action(2, 0x80) + Action(5, 1));
  seeds.Add("proposal_timeout", Wedding(3, fuzz::U32(20001)) + Action(3, 0) + Action(3, 2) + Action(5, 1));
  seeds.Add("proposal_refused", Wedding(3, fuzz::U32(1)) + Action(3, 1));
  // The second name claims 16 bytes but has 7.
  seeds.Add("results", Wedding(2, fuzz::U8(1) + std::string("\x02" "ab" "\x10" "toolong", 11)) +
                           Wedding(2, fuzz::U8(0) + fuzz::U8(3) + "xyz") + Action(4, 1) + Action(4, 0));
  seeds.Add("card", Wedding(5, Record(30, "host", 10004)) + Action(4, 2) + Wedding(5, fuzz::U32(0)) + Wedding(5, "\x01"));
}
