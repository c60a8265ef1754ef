// The chess opponent of the demo hall ([hall] chessboard = on). When the player starts
// a chess table (98 1B with game type 2) the first walker, seated there when the table
// was opened, plays it. Every point is as the first side sees the board.
// - The first game gives the first move to the walker (184/76 names the walker), so the
//   player has the second side and sees the board turned; the walker opens with its
//   central cannon (70) and the clocks follow (75).
// - After the player's first move (98 3C) the walker offers a draw (72); whatever the
//   answer (98 3E), the walker's cannon takes the horse on the player's left and the
//   server announces the check (78). Later moves get a soldier's step each.
// - The player's draw offers (98 3D) are refused (73 with 2) but for every third,
//   which is agreed (73 with 1); the walker then will not play on (74 with its id and
//   reason 2), and the player leaves the table five seconds later. A resignation (98 3F 01) or a time-out (98 3F 02)
//   brings the defeat notice (71), the end of the game (74 with the player's id and
//   reason 3 or 4) and the question whether to play on (77).
// - Playing on (98 41 01) starts the next game with the player moving first; not
//   playing on (98 41 02) is followed by the player's leave. A check the player
//   announces (98 42) is logged.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/minigames/GameHall.h"
#include "devserver/RequestNames.h"

namespace {

// The walker's moves as the first side: the central cannon, the cannon taking the
// horse (with the check notice), then the soldiers step forward one by one.
struct TWalkerChessMove {
  uint8_t Piece, From, To, Captured;
};
constexpr TWalkerChessMove kFirstSideMoves[] = {{11, 71, 68, 0}, {10, 65, 2, 24}};
// Soldiers: the first side's 12..16 stand on 55..63, the second side's 28..32 on 28..36.
constexpr uint8_t kSoldiers = 5;

uint8_t ChessAt(const std::string& m, size_t i) { return i < m.size() ? static_cast<uint8_t>(m[i]) : uint8_t{0}; }

}  // namespace

void TDevGameHall::StartChessTable(uint8_t table, bool playerFirst) {
  FChessTable = table;
  FChessPlayerFirst = playerFirst;
  FChessPlayerMoves = FChessWalkerMoves = 0;
  const uint32_t first = playerFirst ? OwnId() : HallPlayer(0);
  Log("   the first walker plays chess at table " + std::to_string(table) +
      (playerFirst ? ", the player moves first" : ", the walker moves first"));
  Send(184, devbytes::Byte(76) + IntToBytes(first) + IntToBytes(1500) + IntToBytes(1400));
  Send(184, devbytes::Byte(75) + WordToBytes(0) + devbytes::Byte(0) + WordToBytes(0) + devbytes::Byte(0));
  if (!playerFirst) SendWalkerChessMove();
}

void TDevGameHall::SendWalkerChessMove() {
  const int n = FChessWalkerMoves++;
  TWalkerChessMove move{};
  if (!FChessPlayerFirst && n < 2) {
    move = kFirstSideMoves[n];
  } else {
    const int k = (FChessPlayerFirst ? n : n - 2) % kSoldiers;
    const int step = (FChessPlayerFirst ? n : n - 2) / kSoldiers;
    if (step > 2) return;  // the soldiers stop at the far side's palace rows
    const auto base = static_cast<uint8_t>(FChessPlayerFirst ? 28 + 2 * k : 55 + 2 * k);
    const int dir = FChessPlayerFirst ? 9 : -9;
    move = {static_cast<uint8_t>((FChessPlayerFirst ? 28 : 12) + k), static_cast<uint8_t>(base + dir * step),
            static_cast<uint8_t>(base + dir * (step + 1)), 0};
  }
  Send(184, devbytes::Byte(70) + ByteString({move.Piece, move.From, move.To, move.Captured}));
  const auto walkerSeconds = static_cast<uint16_t>(3 * FChessWalkerMoves);
  const auto playerSeconds = static_cast<uint16_t>(5 * FChessPlayerMoves);
  const auto walkerMoves = static_cast<uint8_t>(FChessWalkerMoves), playerMoves = static_cast<uint8_t>(FChessPlayerMoves);
  const bool walkerFirst = !FChessPlayerFirst;
  Send(184, devbytes::Byte(75) + WordToBytes(walkerFirst ? walkerSeconds : playerSeconds) +
                devbytes::Byte(walkerFirst ? walkerMoves : playerMoves) +
                WordToBytes(walkerFirst ? playerSeconds : walkerSeconds) +
                devbytes::Byte(walkerFirst ? playerMoves : walkerMoves));
  if (!FChessPlayerFirst && n == 1) Send(184, devbytes::Byte(78));
}

bool TDevGameHall::OnChessTableRequest(const std::string& m) {
  if (!FScenario.Hall.ChessBoard || FChessTable == 0 || m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0xBE) {
    Log("   the player leaves the chess table " + std::to_string(ChessAt(m, 2)));
    FChessTable = 0;
    FAtTable = 0;
    return true;
  }
  if (RequestName(m).substr(0, 12) != "SendChessMan") return false;
  switch (sub) {
    case 0x3C:
      Log("   the player moves chess piece " + std::to_string(ChessAt(m, 3)) + " from " +
          std::to_string(ChessAt(m, 4)) + " to " + std::to_string(ChessAt(m, 5)));
      ++FChessPlayerMoves;
      if (!FChessPlayerFirst && FChessPlayerMoves == 1) {
        Send(184, devbytes::Byte(72));
        return true;
      }
      SendWalkerChessMove();
      return true;
    case 0x3D:
      Log("   the player offers a draw");
      if (++FChessDrawOffers % 3 != 0) {
        Send(184, ByteString({73, 2}));
        return true;
      }
      // Agreed, and the walker will not play on: the player leaves five seconds on.
      Send(184, ByteString({73, 1}));
      Send(184, devbytes::Byte(74) + IntToBytes(HallPlayer(0)) + devbytes::Byte(2));
      return true;
    case 0x3E:
      Log(ChessAt(m, 3) == 1 ? "   the player accepts the draw" : "   the player refuses the draw");
      SendWalkerChessMove();
      return true;
    case 0x3F:
      Log(ChessAt(m, 3) == 1 ? "   the player resigns at chess" : "   the player's chess time ran out");
      Send(184, devbytes::Byte(71));
      Send(184, devbytes::Byte(74) + IntToBytes(OwnId()) + devbytes::Byte(ChessAt(m, 3) == 1 ? 3 : 4));
      Send(184, devbytes::Byte(77));
      return true;
    case 0x41:
      if (ChessAt(m, 3) == 1) {
        Log("   the player plays chess again");
        StartChessTable(FChessTable, true);
      } else {
        Log("   the player plays no more chess");
        FAtTable = 0;
      }
      return true;
    case 0x42:
      Log("   the player announces a check by piece " + std::to_string(ChessAt(m, 3)));
      return true;
    default: return true;
  }
}
