#pragma once
// The board of a Chinese chess table and the rules of the player's own moves. The
// rules are written for the side at the bottom: the player's own pieces are always
// shown there, whichever side the player has, so the second side sees every point p
// of the table at 91 - p. Points are numbered 1 to 90 row by row (nine columns, ten
// rows, row 0 at the top); pieces 1 to 16 belong to the side that moves first, 17 to
// 32 to the other.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <utility>

class TChessBoard {
 public:
  static constexpr uint8_t kPoints = 90;
  static constexpr uint8_t kPieces = 32;

  enum class TKind : uint8_t { General, Advisor, Elephant, Chariot, Horse, Cannon, Soldier };
  // A move's mode: apply makes it when allowed, test only answers.
  enum TMode : uint8_t { kApply = 0, kTest = 1 };

  struct TArea {
    int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom edges outside
    bool Contains(int32_t X, int32_t Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
  };
  struct TPoint {
    int32_t X = 0, Y = 0;  // where a piece on this point is drawn
    uint8_t Side = 0;      // 0 empty, 1 a piece of the first side, 2 of the second
    bool General = false;  // a general stands here
    // Where a dragged piece is dropped on this point.
    TArea HitArea() const { return {X + 7, Y + 8, X + 36, Y + 39}; }
  };
  struct TPiece {
    bool Captured = false, Dragged = false, Highlighted = false;
    uint8_t Position = 0;  // 0 when captured
    int32_t X = -100, Y = -100;
    TArea Area;  // where it is picked up; empty when captured
  };
  // A check the scan found: the attacking piece, its point and the attacked general's
  // point, in the own view.
  struct TCheck {
    uint8_t Piece = 0, Point = 0, GeneralPoint = 0;
  };

  TChessBoard();

  static uint8_t MirrorPoint(uint8_t P) { return static_cast<uint8_t>(91 - P); }
  static TKind KindOf(uint8_t Piece) {
    static constexpr TKind kKinds[16] = {TKind::General, TKind::Advisor, TKind::Advisor, TKind::Elephant,
                                         TKind::Elephant, TKind::Chariot, TKind::Chariot, TKind::Horse,
                                         TKind::Horse,   TKind::Cannon,  TKind::Cannon,  TKind::Soldier,
                                         TKind::Soldier, TKind::Soldier, TKind::Soldier, TKind::Soldier};
    return kKinds[(Piece - 1) % 16];
  }
  static uint8_t SideOfPiece(uint8_t Piece) { return Piece <= 16 ? 1 : 2; }
  // The number of a piece's picture ("chess001".."chess014").
  static uint8_t PictureOf(uint8_t Piece) {
    return static_cast<uint8_t>(static_cast<uint8_t>(KindOf(Piece)) + 1 + (Piece > 16 ? 7 : 0));
  }

  TPoint& PointAt(uint8_t P) { return FPoints[P - 1]; }
  const TPoint& PointAt(uint8_t P) const { return FPoints[P - 1]; }
  TPiece& PieceOf(uint8_t N) { return FPieces[N - 1]; }
  const TPiece& PieceOf(uint8_t N) const { return FPieces[N - 1]; }

  // Clears every point and puts each piece on its start point for the own side.
  void SetUp();
  // A point converted between the own view and the wire (the first side's view).
  uint8_t WirePoint(uint8_t P) const { return FOwnSide ? P : MirrorPoint(P); }

  // The rules: F is the moving piece's point, T the target, both in the own view.
  bool MoveGeneral(uint8_t F, uint8_t T);
  bool MoveAdvisor(uint8_t F, uint8_t T);
  bool MoveElephant(uint8_t F, uint8_t T);
  bool MoveChariot(uint8_t F, uint8_t T, TMode Mode);
  bool MoveHorse(uint8_t F, uint8_t T, TMode Mode);
  bool MoveCannon(uint8_t F, uint8_t T, TMode Mode);
  bool MoveSoldier(uint8_t F, uint8_t T, TMode Mode);
  // The rule of Piece's kind, in apply mode, from its point to T.
  bool MovePiece(uint8_t Piece, uint8_t T);
  // The two generals on one open column: the only test of the own general's safety.
  bool GeneralsFacing() const;
  uint8_t FirstGeneralPoint() const { return GeneralPoint(1); }
  uint8_t SecondGeneralPoint() const { return GeneralPoint(2); }
  // The first own chariot, horse, cannon or soldier of side Side (in point order) that
  // may move onto the opposing general; false when none or no general is found.
  bool ScanCheck(uint8_t Side, TCheck& Found);
  // Moves the side and the general flag of point F to point T and empties F.
  void ShiftPoint(uint8_t F, uint8_t T);
  // Leaves only Pieces on the board (number, point in the own view), each on its point
  // with its side; the others are off the board.
  void Arrange(std::initializer_list<std::pair<uint8_t, uint8_t>> Pieces);
  // Puts Piece on point P (its screen place and pick-up area), or takes it off the
  // board when P is 0.
  void PlacePiece(uint8_t Piece, uint8_t P);

  std::array<TPoint, kPoints> FPoints{};
  std::array<TPiece, kPieces> FPieces{};
  bool FOwnSide = true;            // the player owns pieces 1 to 16
  uint8_t FCapturedPiece = 0;      // what the last own move took, 0 none

 private:
  uint8_t GeneralPoint(uint8_t Side) const;
  uint8_t OpponentGeneral() const { return FOwnSide ? 17 : 1; }
  uint8_t OwnGeneral() const { return FOwnSide ? 1 : 17; }
  // Occupied points strictly between F and T on their column or row; -1 when they
  // share neither.
  int Between(uint8_t F, uint8_t T) const;
  // The opponent's general is in column Col of rows 0 to 2 with nothing between it and
  // point P of that column.
  bool OpenToOpponentGeneral(uint8_t P) const;
  // Moves the side of F to T; refused, and undone, when that leaves the generals facing.
  bool ApplyWithFacingCheck(uint8_t F, uint8_t T);
  void Capture(uint8_t T);
  // Piece, fresh, on point P with its side and general flag.
  void PutPiece(uint8_t Piece, uint8_t P);
};
