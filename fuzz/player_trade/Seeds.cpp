/*
 * Builds inputs for a trade between players as a run of steps: step 0 carries a message, the
 * others a step number and an argument byte. Steps lie end to end with no separator, so a byte
 * added or dropped shifts the reading of all that follows. Both trade seeds start from the same
 * opening message, then mix further messages with steps.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// Step 0: a message by its kind (0-4: 31-35; 5, 6: 183/50, 51; 7: 188/93; 8, 9: 172/51, 50).
std::string TradeSeedMessage(uint8_t kind, const std::string& payload) {
  return fuzz::U8(0) + fuzz::U8(kind) + fuzz::Part(payload);
}
std::string TradeSeedStep(uint8_t step, uint8_t arg) { return fuzz::U8(step) + fuzz::U8(arg); }
// A whole item payload is 1 + 1 + 4 + 1 + 2 + 2 + 2 + 1 + 1 = 15 bytes.
std::string TradeSeedItem(uint32_t id, uint8_t op, uint16_t item, uint16_t value, uint8_t tag) {
  return fuzz::U8(1) + fuzz::U8(1) + fuzz::U32(id) + fuzz::U8(op) + fuzz::U16(4) + fuzz::U16(item) + fuzz::U16(value) +
         fuzz::U8(tag) + fuzz::U8(0);
}

}  // namespace

FUZZ_SEEDS(player_trade) {
  const std::string open = TradeSeedMessage(0, fuzz::U32(20001) + fuzz::U32(10001));
  seeds.Add("trade_and_cancel", open + TradeSeedMessage(1, TradeSeedItem(20001, 1, 20101, 0, 1)) +
                                    TradeSeedMessage(2, fuzz::U32(20001) + fuzz::U32(200)) +
                                    TradeSeedMessage(7, fuzz::U32(20001) + fuzz::U16(5)) + TradeSeedStep(1, 5) +
                                    TradeSeedStep(3, 1) + TradeSeedMessage(4, fuzz::U8(4)) +
                                    TradeSeedMessage(4, fuzz::U8(0) + fuzz::U32(20001)) + TradeSeedStep(3, 2));
  // After the empty message 34 the opening is sent twice in a row, so the second one follows
  // another opening directly.
  seeds.Add("trade_done", open + TradeSeedMessage(1, TradeSeedItem(20001, 1, 20101, 0, 1)) + TradeSeedStep(1, 2) +
                              TradeSeedMessage(4, fuzz::U8(4)) + TradeSeedStep(3, 2) + TradeSeedMessage(3, "") +
                              TradeSeedMessage(0, fuzz::U32(20001) + fuzz::U32(10001)) + open);
  // The lone 3 after step 2 with argument 1 is not a pair of its own, so how many bytes that step
  // takes decides how the rest is read.
  seeds.Add("ghost", TradeSeedMessage(6, "Gui") + TradeSeedMessage(5, fuzz::U8(1) + fuzz::U16(432)) +
                         TradeSeedMessage(5, fuzz::U8(3) + fuzz::U8(200)) + TradeSeedStep(2, 0) + TradeSeedStep(2, 1) +
                         fuzz::U8(3) + TradeSeedStep(2, 2) + TradeSeedStep(3, 1) +
                         TradeSeedMessage(5, fuzz::U8(3) + fuzz::U8(0)));
  // The item message keeps 3 of its 15 bytes, ending inside the id, and the next message 1 of 8.
  seeds.Add("cut", TradeSeedMessage(1, "\x01\x01\x05") + TradeSeedMessage(2, "\x01") + TradeSeedMessage(4, "\x01") +
                       TradeSeedMessage(5, "\x02"));
}
