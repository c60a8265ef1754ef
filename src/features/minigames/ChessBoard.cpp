/*
 * Checks and applies chess moves on a position that is held twice: points know which side and
 * general stand on them, pieces know their point, screen place and pick-up area. MovePiece picks
 * the rule by kind; an allowed move updates the points and takes the captured piece off the board.
 * The mover's own Position, however, stays at its old point until PlacePiece sets it. ScanCheck
 * joins both halves, finding occupied points first and then the piece on each, so it needs them in
 * agreement.
 */
#include "features/minigames/ChessBoard.h"

#include <algorithm>

namespace {

constexpr int32_t kChessColumnX[9] = {269, 316, 363, 411, 460, 507, 553, 603, 650};
constexpr int32_t kChessRowY[10] = {6, 51, 96, 145, 194, 244, 290, 337, 387, 434};
constexpr int32_t kChessPieceW = 43, kChessPieceH = 47;

// The start points of pieces 1 to 32 as the first side sees the board.
constexpr uint8_t kChessStart[32] = {86, 85, 87, 84, 88, 82, 90, 83, 89, 65, 71, 55, 57, 59, 61, 63,
                                     5,  4,  6,  3,  7,  1,  9,  2,  8,  20, 26, 28, 30, 32, 34, 36};

// Rows 7 to 9, columns 3 to 5. One palace is enough because the own side is shown at the bottom
// for either player.
constexpr uint8_t kOwnPalace[9] = {67, 68, 69, 76, 77, 78, 85, 86, 87};

// The elephant's moves and the eye point each needs empty.
struct TElephantStep {
  uint8_t From, To, Eye;
};
// No entry goes above row 5 (points 46 to 54), which is what keeps the elephant from crossing the
// river. Each eye is the midpoint, such as 74 between 84 and 64.
constexpr TElephantStep kElephantSteps[] = {
    {84, 64, 74}, {84, 68, 76}, {88, 68, 78}, {88, 72, 80}, {64, 84, 74}, {64, 48, 56}, {72, 88, 80}, {72, 52, 62},
    {48, 64, 56}, {48, 68, 58}, {52, 72, 62}, {52, 68, 60}, {68, 84, 76}, {68, 88, 78}, {68, 48, 58}, {68, 52, 60}};

// The horse's eight moves: the point offset, the column step and the leg offset.
struct THorseStep {
  int Offset, Columns, Leg;
};
// From 83 the first entry leads to 64, one column to the left, and needs the leg point 74 empty.
constexpr THorseStep kHorseSteps[] = {{-19, -1, -9}, {-17, 1, -9}, {-11, -2, -1}, {-7, 2, 1},
                                      {7, -2, -1},   {11, 2, 1},   {17, -1, 9},   {19, 1, 9}};

int ColumnOf(int P) { return (P - 1) % 9; }
int RowOf(int P) { return (P - 1) / 9; }

}  // namespace

// The screen places must be filled before SetUp, because PlacePiece copies them into the pieces.
TChessBoard::TChessBoard() {
  for (uint8_t p = 1; p <= kPoints; ++p) {
    PointAt(p).X = kChessColumnX[ColumnOf(p)];
    PointAt(p).Y = kChessRowY[RowOf(p)];
  }
  SetUp();
}

void TChessBoard::SetUp() {
  Arrange({});
  // For the second side the table is mirrored: piece 1 goes to 91 - 86 = 5, and piece 17 from 5 to
  // 86 at the bottom.
  for (uint8_t n = 1; n <= kPieces; ++n) PutPiece(n, FOwnSide ? kChessStart[n - 1] : MirrorPoint(kChessStart[n - 1]));
  FCapturedPiece = 0;
}

void TChessBoard::PutPiece(uint8_t Piece, uint8_t P) {
  // PlacePiece does not clear Captured for a point on the board, so the piece has to be renewed
  // here after Arrange has marked it captured.
  PieceOf(Piece) = TPiece{};
  PlacePiece(Piece, P);
  PointAt(P).Side = SideOfPiece(Piece);
  PointAt(P).General = KindOf(Piece) == TKind::General;
}

// F and T must differ, otherwise the point would end up empty. MoveGeneral ensures this by
// refusing a target of its own side.
void TChessBoard::ShiftPoint(uint8_t F, uint8_t T) {
  TPoint& from = PointAt(F);
  TPoint& to = PointAt(T);
  to.Side = from.Side;
  to.General = from.General;
  from.Side = 0;
  from.General = false;
}

void TChessBoard::Arrange(std::initializer_list<std::pair<uint8_t, uint8_t>> Pieces) {
  for (TPoint& pt : FPoints) {
    pt.Side = 0;
    pt.General = false;
  }
  for (uint8_t n = 1; n <= kPieces; ++n) PlacePiece(n, 0);
  for (auto [n, p] : Pieces)
    if (n >= 1 && n <= kPieces && p >= 1 && p <= kPoints) PutPiece(n, p);
}

// Only the piece changes here; the side and general flag of the point are left to PutPiece,
// ShiftPoint or the move rules.
void TChessBoard::PlacePiece(uint8_t Piece, uint8_t P) {
  TPiece& pc = PieceOf(Piece);
  pc.Position = P;
  if (P == 0) {
    pc.Captured = true;
    pc.Dragged = pc.Highlighted = false;
    pc.X = pc.Y = -100;
    pc.Area = {};
    return;
  }
  pc.X = PointAt(P).X;
  pc.Y = PointAt(P).Y;
  pc.Area = {pc.X, pc.Y, pc.X + kChessPieceW, pc.Y + kChessPieceH};
}

uint8_t TChessBoard::GeneralPoint(uint8_t Side) const {
  for (uint8_t p = 1; p <= kPoints; ++p)
    if (PointAt(p).General && PointAt(p).Side == Side) return p;
  return 0;
}

// From 82 to 64 only point 73 is looked at. The -1 for points off a common line must stay distinct
// from 0, which means an open line.
int TChessBoard::Between(uint8_t F, uint8_t T) const {
  int step = 0;
  if (ColumnOf(F) == ColumnOf(T)) step = 9;
  else if (RowOf(F) == RowOf(T)) step = 1;
  else return -1;
  int count = 0;
  for (int p = std::min(F, T) + step; p < std::max(F, T); p += step)
    if (PointAt(static_cast<uint8_t>(p)).Side != 0) ++count;
  return count;
}

// P itself is not counted as an obstacle, so this works both for the general's present point and
// for an empty point it wants to enter.
bool TChessBoard::OpenToOpponentGeneral(uint8_t P) const {
  const int col = ColumnOf(P);
  if (col < 3 || col > 5) return false;
  const uint8_t g = PieceOf(OpponentGeneral()).Position;
  if (g == 0 || ColumnOf(g) != col || RowOf(g) > 2) return false;
  return Between(g, P) == 0;
}

bool TChessBoard::GeneralsFacing() const {
  const uint8_t own = PieceOf(OwnGeneral()).Position;
  if (own == 0 || RowOf(own) < 7) return false;
  return OpenToOpponentGeneral(own);
}

// Must run before the mover's Position becomes T, or the search could find the mover instead of
// the piece it takes. When no piece is on T nothing changes.
void TChessBoard::Capture(uint8_t T) {
  for (uint8_t n = 1; n <= kPieces; ++n)
    if (PieceOf(n).Position == T) {
      FCapturedPiece = n;
      PieceOf(n).Captured = true;
      PlacePiece(n, 0);
      return;
    }
}

bool TChessBoard::ApplyWithFacingCheck(uint8_t F, uint8_t T) {
  TPoint& from = PointAt(F);
  TPoint& to = PointAt(T);
  const bool heldGeneral = to.General;
  const uint8_t heldSide = to.Side;
  // The move is tried on the sides alone, which is all Between looks at, so a refusal only has to
  // restore two values. General flags need no shift since generals move through MoveGeneral.
  to.Side = from.Side;
  from.Side = 0;
  // Taking the general is exempt from the facing test.
  if (!heldGeneral && GeneralsFacing()) {
    from.Side = to.Side;
    to.Side = heldSide;
    return false;
  }
  // A general taken leaves no general behind on its point: the scans would otherwise
  // find it under the taker's side.
  to.General = false;
  Capture(T);
  return true;
}

bool TChessBoard::MoveGeneral(uint8_t F, uint8_t T) {
  if (PointAt(T).Side == PointAt(F).Side) return false;
  if (std::find(std::begin(kOwnPalace), std::end(kOwnPalace), T) == std::end(kOwnPalace)) return false;
  // Stepping into the open line of the other general is refused, except when the step takes that
  // general.
  if (!PointAt(T).General && OpenToOpponentGeneral(T)) return false;
  if (T != F + 1 && T != F - 1 && T != F + 9 && T != F - 9) return false;
  ShiftPoint(F, T);
  Capture(T);
  return true;
}

bool TChessBoard::MoveAdvisor(uint8_t F, uint8_t T) {
  if (PointAt(T).Side == PointAt(F).Side) return false;
  const auto corner = [](uint8_t p) { return p == 67 || p == 69 || p == 85 || p == 87; };
  if (!((corner(F) && T == 77) || (F == 77 && corner(T)))) return false;
  return ApplyWithFacingCheck(F, T);
}

bool TChessBoard::MoveElephant(uint8_t F, uint8_t T) {
  if (PointAt(T).Side == PointAt(F).Side) return false;
  for (const TElephantStep& s : kElephantSteps)
    if (s.From == F && s.To == T) return PointAt(s.Eye).Side == 0 && ApplyWithFacingCheck(F, T);
  return false;
}

bool TChessBoard::MoveChariot(uint8_t F, uint8_t T, TMode Mode) {
  if (PointAt(T).Side == PointAt(F).Side) return false;
  if (Between(F, T) != 0) return false;
  return Mode == kTest || ApplyWithFacingCheck(F, T);
}

bool TChessBoard::MoveCannon(uint8_t F, uint8_t T, TMode Mode) {
  if (PointAt(T).Side == PointAt(F).Side) return false;
  const int screens = Between(F, T);
  const bool empty = PointAt(T).Side == 0;
  // A cannon moves over a clear line to an empty point, or jumps exactly one piece to take. The -1
  // of unaligned points fits neither case.
  if (!((screens == 0 && empty) || (screens == 1 && !empty))) return false;
  return Mode == kTest || ApplyWithFacingCheck(F, T);
}

bool TChessBoard::MoveHorse(uint8_t F, uint8_t T, TMode Mode) {
  if (PointAt(T).Side == PointAt(F).Side) return false;
  for (const THorseStep& s : kHorseSteps) {
    if (T != F + s.Offset) continue;
    // Point numbers run on from row to row, so an offset alone could wrap around the edge: 82 - 11
    // = 71 lies in column 7, not two columns left of column 0.
    if (ColumnOf(T) != ColumnOf(F) + s.Columns) return false;
    if (PointAt(static_cast<uint8_t>(F + s.Leg)).Side != 0) return false;
    return Mode == kTest || ApplyWithFacingCheck(F, T);
  }
  return false;
}

bool TChessBoard::MoveSoldier(uint8_t F, uint8_t T, TMode Mode) {
  if (PointAt(T).Side == PointAt(F).Side) return false;
  // Own soldiers start on row 6, whose last point is 63, so nothing beyond it can be reached.
  if (T > 63) return false;
  if (F <= 45 && T >= 46) return false;
  if (F <= 36 && T == F + 9) return false;
  if (F >= 46 && F <= 63 && (T == F + 1 || T == F - 1 || T == F + 9)) return false;
  const bool forward = T + 9 == F;
  // The row test stops a sideways step from 36, the end of row 3, to 37, the start of row 4.
  const bool sideways = (T == F + 1 || T == F - 1) && RowOf(T) == RowOf(F);
  if (!forward && !sideways) return false;
  return Mode == kTest || ApplyWithFacingCheck(F, T);
}

bool TChessBoard::MovePiece(uint8_t Piece, uint8_t T) {
  const uint8_t F = PieceOf(Piece).Position;
  if (F == 0 || T < 1 || T > kPoints) return false;
  switch (KindOf(Piece)) {
    case TKind::General: return MoveGeneral(F, T);
    case TKind::Advisor: return MoveAdvisor(F, T);
    case TKind::Elephant: return MoveElephant(F, T);
    case TKind::Chariot: return MoveChariot(F, T, kApply);
    case TKind::Horse: return MoveHorse(F, T, kApply);
    case TKind::Cannon: return MoveCannon(F, T, kApply);
    case TKind::Soldier: return MoveSoldier(F, T, kApply);
  }
  return false;
}

bool TChessBoard::ScanCheck(uint8_t Side, TCheck& Found) {
  // The attacked general is the other side's: for Side 1 that of side 2.
  const uint8_t general = Side == 1 ? SecondGeneralPoint() : FirstGeneralPoint();
  if (general == 0) return false;
  for (uint8_t p = 1; p <= kPoints; ++p) {
    if (PointAt(p).Side != Side) continue;
    uint8_t piece = 0;
    for (uint8_t n = 1; n <= kPieces && piece == 0; ++n)
      if (PieceOf(n).Position == p) piece = n;
    if (piece == 0) continue;
    bool attacks = false;
    // Test mode leaves the board untouched. Generals, advisors and elephants are not tried, as
    // their rules hold them to the own half.
    switch (KindOf(piece)) {
      case TKind::Chariot: attacks = MoveChariot(p, general, kTest); break;
      case TKind::Horse: attacks = MoveHorse(p, general, kTest); break;
      case TKind::Cannon: attacks = MoveCannon(p, general, kTest); break;
      case TKind::Soldier: attacks = MoveSoldier(p, general, kTest); break;
      default: break;
    }
    if (attacks) {
      Found = {piece, p, general};
      return true;
    }
  }
  return false;
}
