#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// One message: the sub-code's index (sub-code - 100), then the payload.
std::string StoneMessage(uint8_t sub, const std::string& payload) {
  return fuzz::U8(static_cast<uint8_t>(sub == 198 ? 7 : sub - 100)) + fuzz::Part(payload);
}

std::string StoneBytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

}  // namespace

FUZZ_SEEDS(stone_games) {
  // Go in seat 0: the walker's stone, a capture and its ko point, a pass, a draw
  // proposal, the game over, a second game and the opponent gone.
  std::string go = fuzz::U8(0);
  go += StoneMessage(100, StoneBytes({2}) + fuzz::U32(1200) + fuzz::U32(1150));
  go += StoneMessage(101, StoneBytes({2, 1, 3, 3, 4, 0}));
  go += StoneMessage(101, StoneBytes({1, 2, 5, 5, 6, 0}));
  go += StoneMessage(101, StoneBytes({2, 1, 6, 5, 7, 0}));
  go += StoneMessage(102, StoneBytes({5, 5}));
  go += StoneMessage(106, StoneBytes({5, 5}));
  go += StoneMessage(103, StoneBytes({2}));
  go += StoneMessage(104, StoneBytes({2, 2}));
  go += StoneMessage(104, StoneBytes({2, 6}));
  go += StoneMessage(105, "");
  go += StoneMessage(100, StoneBytes({1}) + fuzz::U32(1) + fuzz::U32(2));
  go += StoneMessage(102, StoneBytes({3, 3, 19}));
  go += StoneMessage(198, StoneBytes({1}) + fuzz::U32(20002) + StoneBytes({2}));
  seeds.Add("go", go);
  // Five-in-a-row in seat 1: the start, moves, a draw offer, a five of the walker's,
  // the game over, the result and the player gone.
  std::string five = fuzz::U8(3);
  five += StoneMessage(110, StoneBytes({2}) + fuzz::U32(1000) + fuzz::U32(900));
  for (int x = 0; x < 5; ++x) five += StoneMessage(111, StoneBytes({1, 1, x, 18 - x, 3, 0}));
  five += StoneMessage(113, StoneBytes({1, 2, 0}));
  five += StoneMessage(113, StoneBytes({2, 2, 2}));
  five += StoneMessage(112, StoneBytes({1}));
  five += StoneMessage(114, "");
  five += StoneMessage(113, StoneBytes({1, 5}));
  five += StoneMessage(198, StoneBytes({4}) + fuzz::U32(10001) + StoneBytes({1}));
  seeds.Add("five_in_a_row", five);
}
