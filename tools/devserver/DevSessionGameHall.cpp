// The game hall of the demo: a while after the entry the server seats the player at a
// mahjong table with three scripted players and plays one hand (the hall's table
// list, the table opened and joined, the seat list, the deal, rounds of draws and
// discards, a flower replaced at the player's report, a pong and the win), then
// leaves the table; later a short Chinese chess game (start, moves, clocks, result)
// ends when the opponent leaves.
#include <string>
#include <vector>

#include "devserver/DevSession.h"
#include "devserver/RequestNames.h"

namespace {

std::string B(int v) { return std::string(1, static_cast<char>(v)); }
std::string Bytes(std::initializer_list<int> v) {
  std::string s;
  for (int b : v) s += B(b);
  return s;
}
std::string Le16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(static_cast<uint16_t>(v)) + Le16(static_cast<uint16_t>(v >> 16)); }

constexpr uint16_t kMahjongTable = 7, kChessTable = 3;
constexpr uint8_t kMahjong = 38, kChess = 37;
constexpr uint64_t kStepMs = 2000;
// The player sits at server seat 2; the flower it draws comes back replaced.
constexpr uint8_t kOwnSeat = 2, kFlower = 43, kFlowerReplacement = 19;
constexpr uint32_t kScripted[3] = {30001, 30003, 30004};

}  // namespace

// The first scripted player is the first walker when there is one, so the winner's
// name can be shown.
uint32_t TDevSession::HallPlayer(size_t i) const {
  return i == 0 && !FScenario.Walkers.empty() ? FScenario.Walkers[0].Id : kScripted[i];
}

namespace {

}  // namespace

std::vector<std::string> TDevSession::MahjongHand() const {
  const uint32_t own = FOwnId;
  const std::string seats = Le32(HallPlayer(0)) + Le32(own) + Le32(HallPlayer(1)) + Le32(HallPlayer(2));
  const std::string scores = Le32(60000) + Le32(60000) + Le32(60000) + Le32(60000);
  return {
      B(32) + Le16(kMahjongTable),                                 // the hall's table list
      B(35) + B(1) + Le16(kMahjongTable),                          // the table is opened
      B(36) + B(kOwnSeat),                                         // and joined
      B(41) + Le16(kMahjongTable) + B(kMahjong) + seats,           // the seat list opens the game
      B(52) + Le32(HallPlayer(0)) + B(1) + Le32(0) + scores +       // the deal: seat 1 starts
          Bytes({11, 11, 12, 13, 15, 17, 22, 23, 24, 29, 33, 35, 36}),
      B(58) + Bytes({1, 1}),                                       // seat 1 draws
      B(59) + Bytes({1, 1, 18}),                                   // and discards 18: the player passes
      B(58) + Bytes({1, kOwnSeat, kFlower}),                       // the player draws a flower
      B(59) + Bytes({1, kOwnSeat, 29}),                            // and lets 29 go
      B(58) + Bytes({1, 3}),                                       // seat 3 draws
      B(59) + Bytes({1, 3, 11}),                                   // and discards 11
      B(57) + Bytes({1, kOwnSeat, 11}),                            // the player pongs it
      B(59) + Bytes({1, kOwnSeat, 12}),                            // and discards 12
      B(60) + Bytes({1, 3, 12, 13, 14}),                           // seat 3 chows it
      B(59) + Bytes({1, 3, 35}),                                   // and discards 35
      B(54) + Bytes({1, 3, 1, 35, 1, 26, 8, 21, 22, 23, 27, 28, 29, 31, 32, 1, 11, 8, 13, 15, 17, 19, 22, 23, 24,
                     33, 0, 10, 12, 13, 14, 35, 36, 37, 38, 39, 41, 42, 0, 13, 14, 15, 16, 17, 18, 19, 21, 22,
                     23, 24, 25, 26, 27}),                         // seat 1 wins on 35
      B(62) + B(2),                                                // the table closes
  };
}

std::vector<std::string> TDevSession::ChessGame() const {
  const std::string seats = Le32(FOwnId) + Le32(HallPlayer(0));
  return {
      B(41) + Le16(kChessTable) + B(kChess) + seats,
      B(76) + Le32(10) + Le32(1) + Le32(2),                        // ten minutes a side
      B(70) + Bytes({28, 28, 37}),                                 // the opponent's soldier advances
      B(75) + Le16(12) + B(1) + Le16(3) + B(0),
      B(70) + Bytes({10, 71, 37, 28}),                             // the player's cannon takes it
      B(75) + Le16(20) + B(0) + Le16(9) + B(1),
      B(74) + Le32(FOwnId) + B(1),                                 // the player wins
      B(38) + Le16(kChessTable) + Le32(HallPlayer(0)),              // the opponent leaves
  };
}

void TDevSession::TickGameHall(uint64_t elapsedMs) {
  const auto run = [&](int startS, std::vector<std::string> (TDevSession::*steps)() const, size_t& sent,
                       const char* what) {
    if (startS <= 0 || elapsedMs < static_cast<uint64_t>(startS) * 1000) return;
    const std::vector<std::string> all = (this->*steps)();
    const uint64_t due = (elapsedMs - static_cast<uint64_t>(startS) * 1000) / kStepMs + 1;
    while (sent < all.size() && sent < due) {
      if (sent == 0) Log(std::string("   the game hall: ") + what);
      Send(184, all[sent++]);
    }
  };
  run(FScenario.Hall.Mahjong, &TDevSession::MahjongHand, FMahjongSent, "a mahjong hand at table 7");
  run(FScenario.Hall.Chess, &TDevSession::ChessGame, FChessSent, "a chess game at table 3");
}

void TDevSession::OnMahjongRequest(const std::string& m) {
  if (m.size() < 5) return;
  const auto code = static_cast<uint8_t>(m[1]);
  const auto seat = static_cast<uint8_t>(m[4]);
  switch (code) {
    case 43:
      if (m.size() < 6) return;
      Log("   the player reports the flower " + std::to_string(static_cast<uint8_t>(m[5])));
      Send(184, B(63) + Bytes({seat, static_cast<uint8_t>(m[5]), kFlowerReplacement}));
      return;
    case 51: Log("   the player is ready for the next hand"); return;
    case 52: Log("   the player passes"); return;
    default: return;
  }
}
