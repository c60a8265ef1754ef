// The Go and five-in-a-row opponent of the demo hall ([hall] stones = on). When the
// player starts a table of either game (98 1B) the first walker, seated there when the
// table was opened, plays it:
// - Go (type 1): the first game gives the first move to the walker (184/100 with first
//   mover 2), who plays at once. Each stone of the player (98 50) is relayed (101); the
//   walker answers with a stone, at the second with a stone beside the player's that
//   takes it (102) and makes its point the ko point (106), at the third with a pass
//   (103), from the fourth with a draw proposal (104 kind 2). The player's draw
//   proposal is accepted and the game is over (104 with answer 1, 105), a stop refused,
//   a resign or a time-out ends the game (105); play again (98 53 with 1) starts the
//   next game.
// - Five-in-a-row (type 4): the player moves first (110 mode 1); each stone (98 6E) is
//   relayed (111) and answered by a stone of the walker in the far corner, except the
//   third, which the walker answers with a draw offer (113 action 2): agreed, the game
//   ends in a draw (114); refused, the walker plays. A five (98 71) wins the player the
//   game (112), a time-out loses it; play again (98 70 with 1) starts the next game.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/GameHall.h"
#include "devserver/RequestNames.h"

namespace {

constexpr uint8_t kGoType = 1, kGoBangType = 4;
// The player opened the table, so it sits in seat 0 (seat byte 1), the walker in seat 1.
constexpr uint8_t kWalkerSeat = 2;

// Whether the stone on (x, y) stands in a row of five of its colour: the player's
// five request follows, so the walker does not answer that stone.
bool StoneFive(const std::string& board, int x, int y) {
  const char c = board[static_cast<size_t>(y * 19 + x)];
  static constexpr int kD[4][2] = {{0, 1}, {1, 0}, {1, 1}, {1, -1}};
  for (const auto& d : kD) {
    int run = 1;
    for (int sign : {-1, 1})
      for (int k = 1; k < 5; ++k) {
        const int px = x + sign * k * d[0], py = y + sign * k * d[1];
        if (px < 0 || py < 0 || px > 18 || py > 18 || board[static_cast<size_t>(py * 19 + px)] != c) break;
        ++run;
      }
    if (run >= 5) return true;
  }
  return false;
}

uint8_t At(const std::string& m, size_t i) { return i < m.size() ? static_cast<uint8_t>(m[i]) : uint8_t{0}; }

}  // namespace

void TDevGameHall::SendStoneReply(uint8_t sub, const std::string& payload) { Send(184, devbytes::Byte(sub) + payload); }

// The walker plays from the far corner inwards, on the first free point.
bool TDevGameHall::FreeStonePoint(uint8_t& x, uint8_t& y) const {
  for (int i = 360; i >= 0; --i)
    if (FStoneBoard[static_cast<size_t>(i)] == 0) {
      x = static_cast<uint8_t>(i % 19);
      y = static_cast<uint8_t>(i / 19);
      return true;
    }
  return false;
}

void TDevGameHall::StartStoneGame(uint8_t type, uint8_t table) {
  FStoneType = type;
  FStoneTable = table;
  FStoneMoves = 0;
  FStoneBoard.assign(361, '\0');
  if (type == kGoType) {
    Log("   the first walker plays Go at table " + std::to_string(table));
    SendStoneReply(100, devbytes::Byte(2) + IntToBytes(1200) + IntToBytes(1150));
    FStoneBoard[3 * 19 + 3] = 1;
    SendStoneReply(101, ByteString({kWalkerSeat, 1, 3, 3}) + WordToBytes(4));
    return;
  }
  Log("   the first walker plays five-in-a-row at table " + std::to_string(table));
  SendStoneReply(110, devbytes::Byte(1) + IntToBytes(1000) + IntToBytes(900));
}

bool TDevGameHall::OnStoneGameRequest(const std::string& m) {
  if (!FScenario.Hall.Stones || m.size() < 2) return false;
  const std::string_view name = RequestName(m);
  const bool go = name.substr(0, 9) == "SendGoMsg", gobang = name.substr(0, 13) == "SendGoBangMsg";
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0xBE && FStoneType != 0) {
    Log("   the player leaves the stone table " + std::to_string(At(m, 2)));
    FStoneType = 0;
    FAtTable = 0;
    return true;
  }
  if (!go && !gobang) return false;
  const uint8_t seat = At(m, 3);
  uint8_t x = 0, y = 0;
  if (go) switch (sub) {
      case 0x50: {
        const uint8_t colour = At(m, 4), px = At(m, 5), py = At(m, 6);
        Log("   the player sets a Go stone on " + std::to_string(px) + "," + std::to_string(py));
        if (px > 18 || py > 18) return true;
        FStoneBoard[py * 19u + px] = static_cast<char>(colour);
        SendStoneReply(101, ByteString({seat, colour, px, py}) + WordToBytes(6));
        ++FStoneMoves;
        if (FStoneMoves == 2 && px < 18 && FStoneBoard[py * 19u + px + 1] == 0) {
          // A stone beside the player's takes it; its point is the ko point.
          FStoneBoard[py * 19u + px + 1] = 1;
          SendStoneReply(101, ByteString({kWalkerSeat, 1, static_cast<uint8_t>(px + 1), py}) + WordToBytes(7));
          FStoneBoard[py * 19u + px] = 0;
          SendStoneReply(102, ByteString({px, py}));
          SendStoneReply(106, ByteString({px, py}));
          return true;
        }
        if (FStoneMoves == 3) {
          SendStoneReply(103, devbytes::Byte(kWalkerSeat));
          return true;
        }
        if (FStoneMoves >= 4) {
          SendStoneReply(104, ByteString({kWalkerSeat, 2}));
          return true;
        }
        if (!FreeStonePoint(x, y)) return true;
        FStoneBoard[y * 19u + x] = 1;
        SendStoneReply(101, ByteString({kWalkerSeat, 1, x, y}) + WordToBytes(5));
        return true;
      }
      case 0x51:
        Log("   the player passes at Go");
        SendStoneReply(103, devbytes::Byte(seat));
        if (FreeStonePoint(x, y)) {
          FStoneBoard[y * 19u + x] = 1;
          SendStoneReply(101, ByteString({kWalkerSeat, 1, x, y}) + WordToBytes(5));
        }
        return true;
      case 0x52: {
        const uint8_t kind = At(m, 4), answer = At(m, 5);
        Log("   the player's Go request " + std::to_string(kind) + " with answer " + std::to_string(answer));
        if (kind == 2 && answer == 0) SendStoneReply(104, ByteString({kWalkerSeat, 2, 1}));
        if (kind == 3 && answer == 0) {
          SendStoneReply(104, ByteString({kWalkerSeat, 3, 2}));
          return true;
        }
        // A draw either way agreed, a resign or a time-out: the game is over.
        if (kind != 3 && (answer == 0 || answer == 1)) SendStoneReply(105, std::string());
        return true;
      }
      case 0x53:
        Log(At(m, 3) == 1 ? "   the player plays Go again" : "   the player plays no more Go");
        if (At(m, 3) == 1) StartStoneGame(kGoType, FStoneTable);
        else FAtTable = 0;
        return true;
      default: return true;
    }
  switch (sub) {
    case 0x6E: {
      const uint8_t colour = At(m, 4), px = At(m, 5), py = At(m, 6);
      Log("   the player sets a five-in-a-row stone on " + std::to_string(px) + "," + std::to_string(py));
      if (px > 18 || py > 18) return true;
      FStoneBoard[py * 19u + px] = static_cast<char>(colour);
      SendStoneReply(111, ByteString({seat, colour, px, py}) + WordToBytes(3));
      if (StoneFive(FStoneBoard, px, py)) return true;
      if (++FStoneMoves == 3) {
        SendStoneReply(113, ByteString({kWalkerSeat, 2, 0}));
        return true;
      }
      break;
    }
    case 0x6F: {
      const uint8_t action = At(m, 4), answer = At(m, 5);
      Log("   the player's five-in-a-row status " + std::to_string(action) + " with answer " + std::to_string(answer));
      if (action == 2 && answer == 0) SendStoneReply(113, ByteString({kWalkerSeat, 2, 2}));
      if (action == 2 && answer == 1) SendStoneReply(114, std::string());
      if (action == 1) SendStoneReply(114, std::string());
      if (action == 3) SendStoneReply(112, devbytes::Byte(kWalkerSeat));
      if (action != 2 || answer != 2) return true;
      break;
    }
    case 0x70:
      Log(At(m, 3) == 1 ? "   the player plays five-in-a-row again" : "   the player plays no more five-in-a-row");
      if (At(m, 3) == 1) StartStoneGame(kGoBangType, FStoneTable);
      else FAtTable = 0;
      return true;
    case 0x71:
      Log("   the player has five in a row");
      SendStoneReply(112, devbytes::Byte(seat));
      return true;
    default: return true;
  }
  // The walker's stone.
  if (FreeStonePoint(x, y)) {
    FStoneBoard[y * 19u + x] = 2;
    SendStoneReply(111, ByteString({kWalkerSeat, 2, x, y}) + WordToBytes(4));
  }
  return true;
}
