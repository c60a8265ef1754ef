#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// One message: the sub-code's index (sub-code - 70, 9 for 198), then the payload.
std::string ChessMessage(uint8_t sub, const std::string& payload) {
  return fuzz::U8(static_cast<uint8_t>(sub == 198 ? 9 : sub - 70)) + fuzz::Part(payload);
}

std::string ChessBytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

}  // namespace

FUZZ_SEEDS(chess_table) {
  // The second side: the walker's first move, the clocks, a draw offer, a capture
  // with check, answers, the defeat, the end, the continue question and a new game,
  // then the walker gone.
  std::string second = fuzz::U8(1);
  second += ChessMessage(76, fuzz::U32(20002) + fuzz::U32(1500) + fuzz::U32(1400));
  second += ChessMessage(70, ChessBytes({11, 71, 68}));
  second += ChessMessage(75, ChessBytes({3, 0, 1, 0, 0, 0}));
  second += ChessMessage(72, "");
  second += ChessMessage(70, ChessBytes({10, 65, 2, 24}));
  second += ChessMessage(78, "");
  second += ChessMessage(73, ChessBytes({2}));
  second += ChessMessage(73, ChessBytes({1}));
  second += ChessMessage(71, "");
  second += ChessMessage(74, fuzz::U32(10001) + ChessBytes({3}));
  second += ChessMessage(77, "");
  second += ChessMessage(76, fuzz::U32(10001) + fuzz::U32(1) + fuzz::U32(2));
  second += ChessMessage(198, ChessBytes({2}) + fuzz::U32(20002) + ChessBytes({2}));
  seeds.Add("second_side", second);
  // The first side: moves off the board and out of range, a time-out's clocks and the
  // walker's refusal to go on.
  std::string first = fuzz::U8(0);
  first += ChessMessage(76, fuzz::U32(10001) + fuzz::U32(1) + fuzz::U32(2));
  first += ChessMessage(70, ChessBytes({33, 1, 2}));
  first += ChessMessage(70, ChessBytes({1, 0, 91, 40}));
  first += ChessMessage(75, ChessBytes({200, 0, 9, 10, 0, 3}));
  first += ChessMessage(74, fuzz::U32(20002) + ChessBytes({2}));
  seeds.Add("first_side", first);
}
