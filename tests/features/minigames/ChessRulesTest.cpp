// The Chinese chess board's move rules, written for the side at the bottom: a table of
// moves per piece kind on small positions, the facing generals, the check scan and the
// second side's turned board.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "features/minigames/ChessBoard.h"

namespace {

using TKind = TChessBoard::TKind;

// A board holding only the given pieces (number, point in the own view).
TChessBoard Position(std::initializer_list<std::pair<uint8_t, uint8_t>> Pieces, bool OwnSide = true) {
  // A default board already holds the opening, as the next test shows, so Arrange has to replace
  // that layout rather than add to it. The side is chosen first, just as the opening test chooses
  // it before SetUp.
  TChessBoard b;
  b.FOwnSide = OwnSide;
  b.Arrange(Pieces);
  return b;
}

// A snapshot to compare a board before and after a call. It records which side holds a point, not
// which piece, so two pieces of one side trading places would go unnoticed. Points run from 1 to
// 90, hence the shift by one into the array.
std::array<uint8_t, 90> Sides(const TChessBoard& b) {
  std::array<uint8_t, 90> s{};
  for (uint8_t p = 1; p <= 90; ++p) s[p - 1] = b.PointAt(p).Side;
  return s;
}

// Points count from the top left in rows of nine: point p lies in row (p - 1) / 9 and column (p -
// 1) % 9, both from 0. Point 86 is therefore row 9, column 4, and point 5 is row 0, column 4, the
// two generals' places.
TEST(ChessRules, TheOpeningAsEachSideSeesIt) {
  TChessBoard first;
  EXPECT_EQ(first.PieceOf(1).Position, 86);
  EXPECT_EQ(first.PieceOf(25).Position, 8);
  EXPECT_EQ(first.PointAt(86).Side, 1);
  EXPECT_TRUE(first.PointAt(86).General);
  EXPECT_EQ(first.FirstGeneralPoint(), 86);
  EXPECT_EQ(first.SecondGeneralPoint(), 5);
  EXPECT_EQ(first.PieceOf(1).X, 460);
  EXPECT_EQ(first.PieceOf(1).Y, 434);
  EXPECT_EQ(first.PieceOf(1).Area.Right, 460 + 43);
  TChessBoard second;
  // The constructor lays the board out for the first side, so after a change of FOwnSide the
  // opening must be laid again with SetUp. Each side then sees its own pieces at the bottom.
  second.FOwnSide = false;
  second.SetUp();
  EXPECT_EQ(second.PieceOf(25).Position, 83);
  EXPECT_EQ(second.PieceOf(1).Position, 5);
  EXPECT_EQ(second.PointAt(86).Side, 2);
  // The second side's view is turned by half a circle, so its wire point is 91 less the own point:
  // 91 - 83 = 8 and 91 - 64 = 27. For the first side the two numbers agree.
  EXPECT_EQ(second.WirePoint(83), 8);
  EXPECT_EQ(second.WirePoint(64), 27);
  EXPECT_EQ(first.WirePoint(64), 64);
  // Piece numbers 1 to 16 belong to the first side and 17 to 32 to the second. Seven kinds a side
  // give pictures 1 to 7 and 8 to 14, so both generals open their group.
  EXPECT_EQ(TChessBoard::PictureOf(1), 1);
  EXPECT_EQ(TChessBoard::PictureOf(17), 8);
  EXPECT_EQ(TChessBoard::PictureOf(32), 14);
}

// Each case: the pieces, the moving piece, its target and whether the rule allows it.
// A refusal must leave the board as it was; an allowed move moves the side over.
TEST(ChessRules, MovesByKind) {
  // The generals stand in different columns before and after the moves here, so the facing rule
  // never decides a case. The horse's edge cases guard against row wrap: from 54 (row 5, column
  // 8), adding 19 for two rows down and one column right gives 73, which is column 0 of row 8.
  struct Case {
    const char* What;
    // An initializer_list refers to an array it does not own. The arrays live as long as kCases,
    // so a Case copied out of this function would be left pointing at dead storage.
    std::initializer_list<std::pair<uint8_t, uint8_t>> Pieces;
    uint8_t Piece, To;
    bool Allowed;
  } const kCases[] = {
      // general: palace steps only
      {"general steps up", {{1, 86}, {17, 6}}, 1, 77, true},
      {"general steps sideways", {{1, 86}, {17, 6}}, 1, 85, true},
      {"general leaves the palace", {{1, 85}, {17, 6}}, 1, 84, false},
      {"general jumps two", {{1, 86}, {17, 6}}, 1, 68, false},
      {"general goes diagonally", {{1, 86}, {17, 6}}, 1, 76, false},
      {"general onto an own piece", {{1, 86}, {2, 77}, {17, 6}}, 1, 77, false},
      // advisor: corners and the centre
      {"advisor corner to centre", {{2, 85}, {1, 86}, {17, 4}}, 2, 77, true},
      {"advisor centre to corner", {{2, 77}, {1, 86}, {17, 4}}, 2, 67, true},
      {"advisor straight", {{2, 85}, {1, 87}, {17, 4}}, 2, 76, false},
      {"advisor corner to corner", {{2, 85}, {1, 86}, {17, 4}}, 2, 67, false},
      // elephant: the table and its eyes, never over the river
      {"elephant free eye", {{4, 84}, {1, 86}, {17, 4}}, 4, 64, true},
      {"elephant blocked eye", {{4, 84}, {12, 74}, {1, 86}, {17, 4}}, 4, 64, false},
      {"elephant to the river bank", {{4, 64}, {1, 86}, {17, 4}}, 4, 48, true},
      {"elephant over the river", {{4, 48}, {1, 86}, {17, 4}}, 4, 28, false},
      {"elephant one step", {{4, 84}, {1, 86}, {17, 4}}, 4, 74, false},
      // chariot: open lines
      {"chariot along a column", {{6, 82}, {1, 86}, {17, 4}}, 6, 10, true},
      {"chariot along a row", {{6, 82}, {1, 86}, {17, 4}}, 6, 85, true},
      {"chariot through a piece", {{6, 82}, {12, 46}, {1, 86}, {17, 4}}, 6, 10, false},
      {"chariot takes", {{6, 82}, {28, 46}, {1, 86}, {17, 4}}, 6, 46, true},
      {"chariot off its lines", {{6, 82}, {1, 86}, {17, 4}}, 6, 74, false},
      // horse: legs and edges
      {"horse forward left", {{8, 83}, {1, 86}, {17, 4}}, 8, 64, true},
      {"horse forward right", {{8, 83}, {1, 86}, {17, 4}}, 8, 66, true},
      {"horse leg blocked", {{8, 83}, {12, 74}, {1, 86}, {17, 4}}, 8, 64, false},
      {"horse sideways leg blocked", {{8, 83}, {2, 84}, {1, 86}, {17, 4}}, 8, 76, false},
      {"horse sideways", {{8, 83}, {1, 86}, {17, 4}}, 8, 76, true},
      {"horse off the right edge", {{8, 45}, {1, 86}, {17, 4}}, 8, 38, false},
      {"horse on column 8 to column 0", {{8, 54}, {1, 86}, {17, 4}}, 8, 73, false},
      {"horse on column 8 to column 1", {{8, 54}, {1, 86}, {17, 4}}, 8, 65, false},
      {"horse two columns", {{8, 54}, {1, 86}, {17, 4}}, 8, 43, true},
      // cannon: screens
      {"cannon moves free", {{10, 65}, {1, 86}, {17, 4}}, 10, 11, true},
      {"cannon takes over a screen", {{10, 65}, {12, 47}, {24, 2}, {1, 86}, {17, 4}}, 10, 2, true},
      {"cannon takes without a screen", {{10, 65}, {24, 2}, {1, 86}, {17, 4}}, 10, 2, false},
      {"cannon moves over a screen", {{10, 65}, {12, 47}, {1, 86}, {17, 4}}, 10, 20, false},
      {"cannon over two screens", {{10, 65}, {12, 47}, {13, 29}, {24, 2}, {1, 86}, {17, 4}}, 10, 2, false},
      // soldier: forward, sideways only past the river, never back
      {"soldier forward", {{12, 55}, {1, 86}, {17, 4}}, 12, 46, true},
      {"soldier sideways at home", {{12, 57}, {1, 86}, {17, 4}}, 12, 58, false},
      {"soldier back at home", {{12, 55}, {1, 86}, {17, 4}}, 12, 64, false},
      {"soldier crosses the river", {{12, 46}, {1, 86}, {17, 4}}, 12, 37, true},
      {"soldier sideways past the river", {{12, 38}, {1, 86}, {17, 4}}, 12, 39, true},
      {"soldier back past the river", {{12, 29}, {1, 86}, {17, 4}}, 12, 38, false},
      {"soldier back over the river", {{12, 40}, {1, 86}, {17, 4}}, 12, 49, false},
      {"soldier on column 0 left", {{12, 37}, {1, 86}, {17, 4}}, 12, 36, false},
      {"soldier two forward", {{12, 55}, {1, 86}, {17, 4}}, 12, 37, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.What);
    TChessBoard b = Position(c.Pieces);
    const auto before = Sides(b);
    // Both values are read before the move, because an allowed move changes the piece's position
    // and what stands on the target.
    const uint8_t from = b.PieceOf(c.Piece).Position;
    const uint8_t taken = b.PointAt(c.To).Side != 0 ? b.PointAt(c.To).Side : 0;
    EXPECT_EQ(b.MovePiece(c.Piece, c.To), c.Allowed);
    if (!c.Allowed) {
      EXPECT_EQ(Sides(b), before);
      EXPECT_EQ(b.FCapturedPiece, 0);
      continue;
    }
    EXPECT_EQ(b.PointAt(c.To).Side, 1);
    EXPECT_EQ(b.PointAt(from).Side, 0);
    // This compares whether something was captured, not which piece; the capture test below checks
    // the number.
    EXPECT_EQ(b.FCapturedPiece != 0, taken != 0);
  }
}

TEST(ChessRules, ACaptureTakesThePieceOffTheBoard) {
  TChessBoard b = Position({{6, 82}, {28, 46}, {1, 86}, {17, 4}});
  // MoveChariot takes two points, where MovePiece takes a piece number and a point. 82 and 46
  // share column 0 with nothing between them.
  ASSERT_TRUE(b.MoveChariot(82, 46, TChessBoard::kApply));
  EXPECT_EQ(b.FCapturedPiece, 28);
  const TChessBoard::TPiece& gone = b.PieceOf(28);
  EXPECT_TRUE(gone.Captured);
  // Position 0 lies outside the board's 1 to 90, so a captured piece can't be mistaken for one
  // still standing. Its picture also goes left of the screen.
  EXPECT_EQ(gone.Position, 0);
  EXPECT_EQ(gone.X, -100);
  EXPECT_EQ(gone.Area.Right, 0);
  // Test mode answers only.
  TChessBoard t = Position({{6, 82}, {28, 46}, {1, 86}, {17, 4}});
  EXPECT_TRUE(t.MoveChariot(82, 46, TChessBoard::kTest));
  EXPECT_EQ(t.PointAt(46).Side, 2);
  EXPECT_EQ(t.FCapturedPiece, 0);
}

// Points 86, 59, 50, 41 and 5 all lie in column 4. A chariot going from 50 to 51 opens that column
// and is refused, while 50 to 41 keeps it covered. Stepping next to an attacking chariot is
// allowed, so MovePiece refuses exposed generals but not every move into check.
TEST(ChessRules, FacingGenerals) {
  struct Case {
    const char* What;
    std::initializer_list<std::pair<uint8_t, uint8_t>> Pieces;
    uint8_t Piece, To;
    bool Allowed;
  } const kCases[] = {
      {"the last piece between leaves the column", {{1, 86}, {6, 50}, {17, 5}}, 6, 51, false},
      {"a piece between moves along the column", {{1, 86}, {6, 50}, {17, 5}}, 6, 41, true},
      {"another piece still stands between", {{1, 86}, {6, 50}, {12, 59}, {17, 5}}, 6, 51, true},
      {"the general steps into the open column", {{1, 85}, {17, 5}}, 1, 86, false},
      {"the general steps into a covered column", {{1, 85}, {12, 59}, {17, 5}}, 1, 86, true},
      {"the general steps beside an attacking chariot", {{1, 86}, {22, 76}, {17, 4}}, 1, 77, true},
      {"the opponent's general outside its palace rows", {{1, 85}, {17, 31}}, 1, 86, true},
      {"an advisor leaves the column", {{1, 86}, {2, 77}, {17, 5}}, 2, 67, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.What);
    TChessBoard b = Position(c.Pieces);
    const auto before = Sides(b);
    EXPECT_EQ(b.MovePiece(c.Piece, c.To), c.Allowed);
    if (!c.Allowed) {
      EXPECT_EQ(Sides(b), before);
    }
  }
  // The second side's own general is piece 17, the opponent's piece 1.
  TChessBoard second = Position({{17, 86}, {22, 50}, {1, 5}}, false);
  // Seen from the second side, chariot 22 is the last piece between 86 and 5, and 51 is in column
  // 5.
  EXPECT_FALSE(second.MovePiece(22, 51));
  EXPECT_TRUE(Position({{1, 86}, {17, 5}}).GeneralsFacing());
  EXPECT_FALSE(Position({{1, 86}, {17, 4}}).GeneralsFacing());
}

// The scan looks for first-side pieces attacking general 17 at point 5. The horse on 24 has its
// leg at 15, and the chariot or cannon on 50 looks up through 41, 32, 23 and 14. Two facing
// generals are no check here; GeneralsFacing answers for them.
TEST(ChessRules, TheCheckScan) {
  struct Case {
    const char* What;
    std::initializer_list<std::pair<uint8_t, uint8_t>> Pieces;
    bool Found;
    uint8_t Piece, Point;
  } const kCases[] = {
      {"a chariot on the general's column", {{1, 85}, {6, 50}, {17, 5}}, true, 6, 50},
      {"a blocked chariot", {{1, 85}, {6, 50}, {28, 32}, {17, 5}}, false, 0, 0},
      {"a horse", {{1, 85}, {8, 24}, {17, 5}}, true, 8, 24},
      {"a horse with its leg blocked", {{1, 85}, {8, 24}, {12, 15}, {17, 5}}, false, 0, 0},
      {"a cannon over a screen", {{1, 85}, {10, 50}, {28, 32}, {17, 5}}, true, 10, 50},
      {"a cannon without a screen", {{1, 85}, {10, 50}, {17, 5}}, false, 0, 0},
      {"a soldier beside the general", {{1, 85}, {12, 6}, {17, 5}}, true, 12, 6},
      {"a soldier below the general", {{1, 85}, {12, 14}, {17, 5}}, true, 12, 14},
      {"advisors and elephants never count", {{1, 85}, {2, 14}, {4, 23}, {17, 5}}, false, 0, 0},
      {"the general never counts", {{1, 86}, {17, 5}}, false, 0, 0},
      {"the first attacker in point order", {{1, 85}, {6, 50}, {8, 24}, {17, 5}}, true, 8, 24},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.What);
    TChessBoard b = Position(c.Pieces);
    const auto before = Sides(b);
    TChessBoard::TCheck found;
    EXPECT_EQ(b.ScanCheck(1, found), c.Found);
    // The scan may try moves but must leave the board as it found it, hit or miss.
    EXPECT_EQ(Sides(b), before);
    // After a miss the contents of found are not looked at, so callers should read them only when
    // the scan returns true.
    if (!c.Found) continue;
    EXPECT_EQ(found.Piece, c.Piece);
    // With attackers on both 50 and 24, the lower point, the horse on 24, is reported.
    EXPECT_EQ(found.Point, c.Point);
    EXPECT_EQ(found.GeneralPoint, 5);
  }
  // No opposing general: no scan.
  TChessBoard none = Position({{1, 85}, {6, 50}});
  TChessBoard::TCheck found;
  EXPECT_FALSE(none.ScanCheck(1, found));
}

// A piece dropped back on its own point makes no move.
TEST(ChessRules, ADropOnTheOwnPointIsNoMove) {
  TChessBoard b = Position({{6, 82}, {1, 86}, {17, 4}});
  const auto before = Sides(b);
  // The chariot's own point lies on its row and column with nothing in the way, so an open-line
  // test alone could let this through as a move.
  EXPECT_FALSE(b.MovePiece(6, 82));
  EXPECT_EQ(Sides(b), before);
}

}  // namespace
