#pragma once
// The two stone games of a game-hall table: Go on a 19 x 19 board and five-in-a-row.
// Both keep the board, the player to move, the two clocks and the end; Go also takes
// captured stones off, passes and the counted points.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TB_StoneGame {
 public:
  static constexpr uint8_t kSize = 19;
  virtual ~TB_StoneGame() = default;
  // A new game: the first player (0 or 1) and the two players' values.
  void StartGame(uint8_t First, uint32_t A, uint32_t B);
  // Player (0 or 1) puts a stone of value Stone on (X, Y); false off the board.
  bool PlaceStone(uint8_t Player, uint8_t X, uint8_t Stone, uint8_t Y);
  // The seconds Player has used, as of Now.
  void SetClock(uint8_t Player, uint16_t Seconds, uint32_t Now);
  // A draw or abort request or its answer, as the server words it.
  void OnRequest(const std::string& Data);
  void EndGame(uint32_t Now);

  uint8_t Stone(uint8_t X, uint8_t Y) const { return FBoard[Y * kSize + X]; }

  std::array<uint8_t, kSize * kSize> FBoard{};
  uint8_t FFirst = 0;
  uint8_t FToMove = 0;
  uint32_t FValues[2] = {0, 0};
  uint32_t FClockStart[2] = {0, 0};
  uint16_t FClockSeconds[2] = {0, 0};
  bool FClocksRunning = false;
  std::string FLastRequest;
  bool FEnded = false;
  uint32_t FEndTime = 0;
  uint32_t FMoves = 0;
};

class TB_GoGame : public TB_StoneGame {
 public:
  // Pairs of coordinates of captured stones; a cut pair or one off the board ends them.
  void RemoveStones(const std::string& Pairs);
  // A pass of player Player (1 or 2); another's pass is announced.
  void OnPass(uint8_t Player, uint8_t OwnPlayer);
  // The counted points: a byte per point of the board, in rows.
  void MarkPoints(const std::string& Marks);
  std::array<uint8_t, kSize * kSize> FMarks{};
  uint8_t FPasses = 0;
};

class TB_GoBang : public TB_StoneGame {
 public:
  // Winner (0 or 1): the clocks stop and the end shows for 3000 ms.
  void OnWin(uint8_t Winner, uint32_t Now);
  int8_t FWinner = -1;
  uint32_t FWinShownUntil = 0;
};

inline TB_GoGame* wb_GoGame = nullptr;
inline TB_GoBang* wb_GoBang = nullptr;
