// The game hall of the demo: a while after the entry the server seats the player at a
// mahjong table with three scripted players and plays two hands (the hall's table
// list, the table opened and joined, the seat list, the dice, the deal, rounds of
// draws and discards, a flower replaced at the player's report, a pong, a chow, a
// concealed kong and the win with the hand results; then, after the server's
// continue, a second deal that ends drawn), then closes the table; later a short Chinese chess game (start, moves, clocks, result)
// ends when the opponent leaves.
#include <string>
#include <vector>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "devserver/RequestNames.h"

namespace {

constexpr uint16_t kMahjongTable = 7, kChessTable = 3;
constexpr uint8_t kMahjong = 38, kChess = 37;
constexpr uint64_t kHallStepMs = 2000;
// The player sits at server seat 2; the flower it draws comes back replaced.
constexpr uint8_t kOwnSeat = 2, kFlower = 43, kFlowerReplacement = 19;
constexpr uint32_t kScripted[3] = {30001, 30003, 30004};

}  // namespace

// The first scripted player is the first walker when there is one, so the winner's
// name can be shown.
uint32_t TDevSession::HallPlayer(size_t i) const {
  return i == 0 && !FScenario.Walkers.empty() ? FScenario.Walkers[0].Id : kScripted[i];
}

std::vector<std::string> TDevSession::MahjongHand() const {
  const uint32_t own = FOwnId;
  const std::string seats = IntToBytes(HallPlayer(0)) + IntToBytes(own) + IntToBytes(HallPlayer(1)) + IntToBytes(HallPlayer(2));
  const std::string scores = IntToBytes(60000) + IntToBytes(60000) + IntToBytes(60000) + IntToBytes(60000);
  const std::string deal = devbytes::Byte(52) + IntToBytes(HallPlayer(0)) + devbytes::Byte(1) + IntToBytes(0);
  return {
      devbytes::Byte(32) + WordToBytes(kMahjongTable),                                 // the hall's table list
      devbytes::Byte(35) + devbytes::Byte(1) + WordToBytes(kMahjongTable),                          // the table is opened
      devbytes::Byte(36) + devbytes::Byte(kOwnSeat),                                         // and joined
      devbytes::Byte(41) + WordToBytes(kMahjongTable) + devbytes::Byte(kMahjong) + seats,           // the seat list opens the game
      devbytes::Byte(51) + ByteString({3, 4, 5}),                                    // the dice: play begins
      deal + scores + ByteString({11, 11, 12, 13, 15, 17, 22, 23, 24, 29, 33, 35, 36}),  // the deal: seat 1 deals
      devbytes::Byte(58) + ByteString({1, 1, 0}),                                    // seat 1 draws
      devbytes::Byte(59) + ByteString({1, 1, 18}),                                   // and discards 18: the player passes
      devbytes::Byte(58) + ByteString({1, kOwnSeat, kFlower}),                       // the player draws a flower
      devbytes::Byte(59) + ByteString({1, kOwnSeat, 29}),                            // and lets 29 go
      devbytes::Byte(58) + ByteString({1, 3, 0}),                                    // seat 3 draws
      devbytes::Byte(59) + ByteString({1, 3, 11}),                                   // and discards 11
      devbytes::Byte(57) + ByteString({1, kOwnSeat, 11}),                            // the player pungs it
      devbytes::Byte(59) + ByteString({1, kOwnSeat, 12}),                            // and discards 12
      devbytes::Byte(60) + ByteString({1, 3, 12, 13, 14}),                           // seat 3 chows it
      devbytes::Byte(59) + ByteString({1, 3, 35}),                                   // and discards 35: the player passes
      devbytes::Byte(58) + ByteString({1, 4, 0}),                                    // seat 4 draws
      devbytes::Byte(56) + ByteString({1, 4, 27, 0}),                                // declares a concealed kong of 27
      devbytes::Byte(59) + ByteString({1, 4, 25}),                                   // and discards 25: the player passes
      devbytes::Byte(54) + ByteString({1, 3, 3, 0, 4, 38,                            // seat 1 wins with three tai
                                       0, 14, 2, 3, 4, 21, 22, 23, 27, 28, 29, 31, 31, 35, 35, 35,
                                       0, 10, 13, 15, 17, 19, 22, 23, 24, 33, 35, 36,
                                       0, 10, 6, 7, 8, 12, 13, 14, 16, 16, 32, 34,
                                       1, 27, 10, 1, 1, 5, 5, 9, 14, 18, 19, 26, 37}),
      devbytes::Byte(64) + IntToBytes(63000) + IntToBytes(59000) + IntToBytes(59000) + IntToBytes(59000),  // the results
      devbytes::Byte(62) + devbytes::Byte(1),                                                // the server continues
      deal + IntToBytes(63000) + IntToBytes(59000) + IntToBytes(59000) + IntToBytes(59000) +
          ByteString({1, 2, 3, 5, 6, 7, 14, 15, 16, 26, 27, 28, 32}),             // the second deal
      devbytes::Byte(58) + ByteString({1, 1, 0}),                                    // seat 1 draws
      devbytes::Byte(59) + ByteString({1, 1, 9}),                                    // and discards 9: the player passes
      devbytes::Byte(54) + devbytes::Byte(0),                                                // the wall is empty: a drawn hand
      devbytes::Byte(62) + devbytes::Byte(2),                                                // the table closes
  };
}

std::vector<std::string> TDevSession::ChessGame() const {
  const std::string seats = IntToBytes(FOwnId) + IntToBytes(HallPlayer(0));
  return {
      devbytes::Byte(41) + WordToBytes(kChessTable) + devbytes::Byte(kChess) + seats,
      devbytes::Byte(76) + IntToBytes(10) + IntToBytes(1) + IntToBytes(2),                        // ten minutes a side
      devbytes::Byte(70) + ByteString({28, 28, 37}),                                 // the opponent's soldier advances
      devbytes::Byte(75) + WordToBytes(12) + devbytes::Byte(1) + WordToBytes(3) + devbytes::Byte(0),
      devbytes::Byte(70) + ByteString({10, 71, 37, 28}),                             // the player's cannon takes it
      devbytes::Byte(75) + WordToBytes(20) + devbytes::Byte(0) + WordToBytes(9) + devbytes::Byte(1),
      devbytes::Byte(74) + IntToBytes(FOwnId) + devbytes::Byte(1),                                 // the player wins
      devbytes::Byte(38) + WordToBytes(kChessTable) + IntToBytes(HallPlayer(0)),              // the opponent leaves
  };
}

void TDevSession::TickGameHall(uint64_t elapsedMs) {
  const auto run = [&](int startS, std::vector<std::string> (TDevSession::*steps)() const, size_t& sent,
                       const char* what) {
    if (startS <= 0 || elapsedMs < static_cast<uint64_t>(startS) * 1000) return;
    const std::vector<std::string> all = (this->*steps)();
    const uint64_t due = (elapsedMs - static_cast<uint64_t>(startS) * 1000) / kHallStepMs + 1;
    while (sent < all.size() && sent < due) {
      if (sent == 0) Log(std::string("   the game hall: ") + what);
      Send(184, all[sent++]);
    }
  };
  run(FScenario.Hall.Mahjong, &TDevSession::MahjongHand, FMahjongSent, "a mahjong hand at table 7");
  run(FScenario.Hall.Chess, &TDevSession::ChessGame, FChessSent, "a chess game at table 3");
}

void TDevSession::OnMahjongRequest(const std::string& m) {
  if (m.size() < 4) return;
  const auto code = static_cast<uint8_t>(m[1]);
  if (code == ')') {
    Log("   the player starts the mahjong table");
    return;
  }
  if (m.size() < 5) return;
  const auto seat = static_cast<uint8_t>(m[4]);
  switch (code) {
    case '+': {
      // Each reported flower is set aside and replaced from the wall.
      const std::string flowers = m.substr(5);
      if (flowers.empty()) return;
      for (char f : flowers) Log("   the player reports the flower " + std::to_string(static_cast<uint8_t>(f)));
      const std::string replacements(flowers.size(), static_cast<char>(kFlowerReplacement));
      Send(184, devbytes::Byte(53) + ByteString({seat, static_cast<uint8_t>(flowers.size())}) + replacements + flowers);
      return;
    }
    case '3':
      if (m.size() >= 6 && m[5] == 1) Log("   the player is ready for the next hand");
      else Log("   the player leaves the mahjong table");
      return;
    case '4': Log("   the player passes"); return;
    default: Log("   the player's mahjong request " + std::string(1, static_cast<char>(code))); return;
  }
}
