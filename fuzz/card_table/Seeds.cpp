/*
 * Builds two message scripts for the card-table target, each an own-place byte followed by framed
 * messages. The messages of a script run against one table, so each meets the state the earlier
 * ones left, and their order matters. One script plays a round through; the other sends codes and
 * lengths beyond what the table may hold.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// One table message: the sub-code's index (sub-code - 198), then the payload.
std::string CardMessage(uint8_t sub, const std::string& payload) {
  // Sub-code 201 is stored as 3, which the target turns back into 198 + 3. A sub-code of 197 would
  // wrap to 255 and select 201 instead.
  return fuzz::U8(static_cast<uint8_t>(sub - 198)) + fuzz::Part(payload);
}

std::string CardBytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// Eight fixed bytes come before the codes, so an empty list, as in the play of 20004, still gives
// a payload of 8 bytes.
std::string CardPlay(uint32_t id, int kind, int selector, int value, int suit, std::initializer_list<int> codes) {
  return fuzz::U32(id) + CardBytes({kind, selector, value, suit}) + CardBytes(codes);
}

}  // namespace

FUZZ_SEEDS(card_table) {
  // Own place 2 (byte 1): a round to its result, the next wash and the close.
  std::string round = fuzz::U8(1);
  round += CardMessage(201, fuzz::U32(20001) + fuzz::U32(12000) + fuzz::U32(10001) + fuzz::U32(30000));
  round += CardMessage(200, CardBytes({1}));
  round += CardMessage(202, CardBytes({7, 47, 1, 3, 5, 18, 20, 9, 24, 38, 52, 15, 43, 32}));
  round += CardMessage(200, CardBytes({2}));
  round += CardMessage(203, fuzz::U32(10001));
  round += CardMessage(205, CardPlay(10001, 1, 0, 1, 1, {3}));
  round += CardMessage(205, CardPlay(20003, 1, 0, 2, 2, {17}));
  round += CardMessage(205, CardPlay(20004, 7, 0, 0, 0, {}));
  round += CardMessage(206, fuzz::U32(20004) + fuzz::U8(5));
  // Four codes 13 apart and one more fill the five-card limit of a played set.
  round += CardMessage(205, CardPlay(20001, 5, 1, 8, 4, {10, 23, 36, 49, 6}));
  round += CardMessage(205, CardPlay(20001, 6, 0, 7, 4, {44, 45, 46, 47, 48}));
  round += CardMessage(203, fuzz::U32(10001));
  round += CardMessage(204, fuzz::U32(20001) + fuzz::U32(3900) + fuzz::U32(10001) + CardBytes({12, 2}) +
                                fuzz::U32(2400) + fuzz::U32(20003) + CardBytes({12, 0}) + fuzz::U32(1200));
  round += CardMessage(200, CardBytes({1}));
  round += CardMessage(198, CardBytes({6}) + fuzz::U32(20003) + CardBytes({1}));
  round += CardMessage(200, CardBytes({3}));
  seeds.Add("round", round);
  // Own place 4 (byte 3): codes off the deck, a cut card of 0, long records.
  std::string odd = fuzz::U8(3);
  // 53 and 255 lie above 52, the highest code the target accepts in a hand.
  odd += CardMessage(202, CardBytes({0, 0, 53, 255, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
  // Seven codes, two more than a seat may keep as played.
  odd += CardMessage(205, CardPlay(10001, 5, 0, 1, 1, {1, 14, 27, 40, 2, 3, 4}));
  odd += CardMessage(204, fuzz::U32(20002) + fuzz::U32(1) + CardBytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                                                       17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}));
  odd += CardMessage(199, fuzz::U32(10001));
  seeds.Add("odd_codes", odd);
}
