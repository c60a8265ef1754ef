#pragma once
// The Chinese chess game of a game-hall table: 90 board points and 32 pieces, the
// server's moves, clocks and result, as the table's two players see them. Points seen
// from the other side are mirrored (p becomes 91 - p), so the own side is always at
// the bottom of the board.
#include <array>
#include <cstdint>
#include <string>

class Twix_ChessMan {
 public:
  struct TPoint {
    int32_t X = 0, Y = 0;    // screen position
    uint8_t Piece = 0;       // number of the piece on it, 0 empty
    uint8_t Piece2 = 0;      // its second piece byte
  };
  struct TRect {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
  };
  struct TPiece {
    bool Captured = false;
    uint8_t LastMoved = 0;   // the last-moved mark
    uint8_t Mark2 = 0;
    uint8_t Point = 0;
    int32_t X = 0, Y = 0;
    TRect Rect;
  };

  // The board's 90 points get their screen positions; every piece starts off board.
  Twix_ChessMan();

  static constexpr uint8_t kPoints = 90;
  static constexpr uint8_t kPieces = 32;
  static uint8_t Mirror(uint8_t Point) { return static_cast<uint8_t>(91 - Point); }

  // A move of piece M from F to T (server numbering), capturing X (0: none). False,
  // with nothing changed, for a piece or point out of range.
  bool Move(uint8_t M, uint8_t F, uint8_t T, uint8_t X);
  // The result of character Id of kind Kind (1-4), Own when it is the own character.
  void SetResult(int32_t Id, uint8_t Kind, bool Own, uint32_t Now);
  // The two clocks: seconds used and clock byte of each side as the server sends them.
  void SetClocks(uint16_t S1, uint8_t B1, uint16_t S2, uint8_t B2, uint32_t Now);
  // Minutes limit x 60000 minus Used milliseconds, as minutes + "分" + seconds + "秒".
  std::string ClockText(uint32_t Used) const;
  // A new game: the time limit in minutes and the two players' values in own order.
  void StartGame(uint32_t A, uint32_t B, uint32_t C);

  TPoint& PointAt(uint8_t P) { return FPoints[P - 1]; }
  TPiece& PieceOf(uint8_t M) { return FPieces[M - 1]; }

  bool FSideFlag = false;  // set when the own side is shown unflipped
  std::array<TPoint, kPoints> FPoints{};
  std::array<TPiece, kPieces> FPieces{};
  uint8_t FLastPiece = 0;
  bool FMoveMade = false;
  uint32_t FClockStart[2] = {0, 0};
  uint8_t FClockByte[2] = {0, 0};
  std::string FClockText;
  uint32_t FMinutes = 15;  // the time limit of a side
  uint32_t FStartValue[3] = {0, 0, 0};
  int32_t FResultId = 0;
  uint8_t FResultKind = 0;
  bool FResultShown = false;
  uint32_t FResultTime = 0;
  std::array<uint8_t, 4> FOwnMarks{};
  std::array<uint8_t, 4> FOpponentMarks{};
  uint8_t FRequest[3] = {0, 0, 0};
  uint32_t FRequestTime = 0;
  bool FFlag72 = false, FFlag77 = false, FFlag78 = false;
};

inline Twix_ChessMan* wb_ChessMan = nullptr;
