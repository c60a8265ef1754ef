/*
 * Scripts two table sessions as a seat byte followed by messages, each an index byte and a
 * length-carrying part. Message order matters, since a deal starts the hand that later messages
 * continue. The first session uses every sub-code from 51 to 65, giving indexes 0 to 14; a
 * sub-code below 51 would wrap round in the byte.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// One table message: the sub-code's index (sub-code - 51), then the payload.
std::string MjMessage(uint8_t sub, const std::string& payload) { return fuzz::U8(static_cast<uint8_t>(sub - 51)) + fuzz::Part(payload); }

std::string MjBytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

// 25 bytes come before the tiles, so a deal of 13 tiles makes a 38-byte payload.
std::string MjDeal(uint32_t dealer, std::initializer_list<int> tiles) {
  return fuzz::U32(dealer) + fuzz::U8(1) + fuzz::U32(0) + fuzz::U32(61000) + fuzz::U32(60000) + fuzz::U32(59000) +
         fuzz::U32(60000) + MjBytes(tiles);
}

}  // namespace

FUZZ_SEEDS(mahjong_table) {
  // Own seat 2 (byte 1): a hand with every kind of message, then the next after continue.
  std::string hand = fuzz::U8(1);
  hand += MjMessage(51, MjBytes({3, 4, 5}));
  hand += MjMessage(52, MjDeal(20001, {11, 11, 12, 13, 15, 17, 22, 23, 24, 29, 33, 35, 43}));
  hand += MjMessage(53, MjBytes({2, 1, 19, 43}));
  hand += MjMessage(58, MjBytes({1, 1, 0}));
  hand += MjMessage(59, MjBytes({1, 1, 11}));
  hand += MjMessage(57, MjBytes({1, 2, 11}));
  hand += MjMessage(59, MjBytes({1, 2, 29}));
  hand += MjMessage(60, MjBytes({1, 3, 29, 27, 28}));
  hand += MjMessage(61, MjBytes({2, 40}));
  hand += MjMessage(58, MjBytes({1, 2, 11}));
  hand += MjMessage(63, MjBytes({2, 11, 44}));
  hand += MjMessage(56, MjBytes({1, 4, 27, 0}));
  hand += MjMessage(59, MjBytes({1, 3, 22}));
  hand += MjMessage(55, MjBytes({1, 4, 22, 0}));
  hand += MjMessage(65, "");
  hand += MjMessage(54, MjBytes({1, 3, 3, 0, 4, 38, 0, 2, 31, 31, 0, 1, 12, 1, 27, 0, 0, 1, 5}));
  // The four amounts add up to 240,000, the same total as in the deal.
  hand += MjMessage(64, fuzz::U32(63000) + fuzz::U32(59000) + fuzz::U32(59000) + fuzz::U32(59000));
  hand += MjMessage(62, MjBytes({1}));
  // This second deal carries three tiles instead of thirteen, a short hand for the reader to cope
  // with.
  hand += MjMessage(52, MjDeal(20003, {1, 2, 3}));
  hand += MjMessage(54, MjBytes({0}));
  hand += MjMessage(62, MjBytes({2}));
  seeds.Add("two_hands", hand);
  // Own seat 1 (byte 0): the dealer's complete hand offers the win; a cut message.
  std::string win = fuzz::U8(0);
  win += MjMessage(51, MjBytes({1, 1, 1}));
  // Fourteen tiles: the runs 2-4, 5-7, 13-15 and 22-24, and a pair of 9s.
  win += MjMessage(52, MjDeal(10001, {2, 3, 4, 5, 6, 7, 13, 14, 15, 22, 23, 24, 9, 9}));
  // Two bytes, where this sub-code has three in the other session.
  win += MjMessage(59, MjBytes({1, 2}));
  win += MjMessage(54, MjBytes({1, 5, 2}));
  seeds.Add("dealer_win", win);
}
