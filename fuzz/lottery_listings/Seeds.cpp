/*
 * Builds replies as a three-byte head and a body. The target runs each body through the pick,
 * winner, win-count and pool readers whatever its kind, so every seed also tests the readers it
 * was not shaped for.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {
std::string Head(int kind, uint16_t count) {
  return std::string{static_cast<char>(kind), static_cast<char>(count), static_cast<char>(count >> 8)};
}
// Zeros fill the field up to its width; numbers beyond the width would be cut off.
std::string Field(std::initializer_list<int> numbers, size_t width) {
  std::string f;
  for (int n : numbers) f += static_cast<char>(n);
  f.resize(width, '\0');
  return f;
}
std::string WinCounts() {
  std::string r;
  for (uint32_t v : {0u, 0u, 0u, 3u, 2u, 1u, 1u, 0u}) r += fuzz::U32(v);
  return r;
}
}  // namespace

FUZZ_SEEDS(lottery_listings) {
  // A reply of each kind as the local server sends them, a cut one, the winners and
  // the pools.
  seeds.Add("own", Head(1, 2) + Field({3, 15, 22, 31, 40, 45}, 6) + Field({1, 8, 15, 23, 30, 49}, 6) + WinCounts());
  seeds.Add("linked", Head(3, 1) + Field({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 49) + WinCounts());
  seeds.Add("smart", Head(4, 1) + Field({4, 30}, 5) + Field({1, 2, 3, 5, 6, 7, 8, 10, 11, 12}, 48) + WinCounts());
  seeds.Add("group", Head(5, 1) + Field({2, 0}, 2) + Field({12, 3, 40}, 48) + Field({7, 1, 22, 9, 15}, 48) + WinCounts());
  // The head announces three records but only 8 bytes follow, so the winnings must stay zero.
  seeds.Add("cut", Head(2, 3) + Field({1, 2, 3, 4, 5, 6}, 6) + "\x07\x08");
  // The second name fills all 16 bytes with no zero to end it.
  seeds.Add("winners", Head(6, 0) + std::string(1, 4) + Field({'L', 'i', 'n', 'g'}, 16) + fuzz::U16(1) +
                           std::string(1, 40) + std::string(16, 'x') + fuzz::U16(2));
  std::string pools = std::string(8, '\0');
  for (int t = 0; t < 4; ++t) pools += fuzz::U32(1'000'001) + fuzz::U32(0) + fuzz::U32(3);
  // The pools take 8 + 4 x 12 = 56 bytes; the odd count 11 makes the target pass true to the
  // summary.
  seeds.Add("pools", Head(0, 11) + pools);
}
