#include "features/minigames/Wix_ChessMan.h"

namespace {
// The board's top-left point and the spacing of its lines, in pixels.
constexpr int32_t kBoardLeft = 200, kBoardTop = 6, kCellStep = 41;
// A piece's picture is 43 x 47 pixels from its position.
constexpr int32_t kPieceW = 43, kPieceH = 47;
}  // namespace

Twix_ChessMan::Twix_ChessMan() {
  // Points run along rows of nine, ten rows.
  for (uint8_t p = 1; p <= kPoints; ++p) {
    TPoint& pt = PointAt(p);
    pt.X = kBoardLeft + ((p - 1) % 9) * kCellStep;
    pt.Y = kBoardTop + ((p - 1) / 9) * kCellStep;
  }
  for (TPiece& pc : FPieces) {
    pc.X = -100;
    pc.Y = -100;
  }
  // The opening position: each side's back row, two cannons and five soldiers; the
  // second side stands on the mirrored points.
  static constexpr uint8_t kOpening[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 20, 26, 28, 30, 32, 34, 36};
  for (uint8_t i = 0; i < 16; ++i)
    for (uint8_t side = 0; side < 2; ++side) {
      const auto m = static_cast<uint8_t>(i + 1 + side * 16);
      const uint8_t p = side == 0 ? kOpening[i] : Mirror(kOpening[i]);
      PointAt(p).Piece = m;
      PointAt(p).Piece2 = static_cast<uint8_t>(side + 1);
      TPiece& pc = PieceOf(m);
      pc.Point = p;
      pc.X = PointAt(p).X;
      pc.Y = PointAt(p).Y;
      pc.Rect = {pc.X, pc.Y, pc.X + kPieceW, pc.Y + kPieceH};
    }
}

bool Twix_ChessMan::Move(uint8_t M, uint8_t F, uint8_t T, uint8_t X) {
  if (M < 1 || M > kPieces || F < 1 || F > kPoints || T < 1 || T > kPoints) return false;
  if (!FSideFlag) {
    F = Mirror(F);
    T = Mirror(T);
  }
  TPoint& from = PointAt(F);
  TPoint& to = PointAt(T);
  to.Piece = from.Piece;
  to.Piece2 = from.Piece2;
  from.Piece = 0;
  from.Piece2 = 0;
  if (FLastPiece >= 1 && FLastPiece <= kPieces) PieceOf(FLastPiece).LastMoved = 0;
  TPiece& pc = PieceOf(M);
  pc.LastMoved = 1;
  pc.Point = T;
  pc.X = to.X;
  pc.Y = to.Y;
  pc.Rect = {to.X, to.Y, to.X + kPieceW, to.Y + kPieceH};
  FLastPiece = M;
  if (X >= 1 && X <= kPieces) {
    TPiece& taken = PieceOf(X);
    taken.Captured = true;
    taken.Rect = {};
    taken.LastMoved = 0;
    taken.Mark2 = 0;
    taken.Point = 0;
    taken.X = -100;
    taken.Y = -100;
  }
  FMoveMade = true;
  return true;
}

void Twix_ChessMan::SetResult(int32_t Id, uint8_t Kind, bool Own, uint32_t Now) {
  FResultId = Id;
  FResultKind = Kind;
  FResultShown = true;
  FResultTime = Now;
  FOwnMarks = {};
  FOpponentMarks = {};
  FRequest[1] = 0;
  if (Kind >= 1 && Kind <= 4) (Own ? FOwnMarks : FOpponentMarks)[Kind - 1] = 1;
  if (Kind == 2) FFlag77 = false;
}

void Twix_ChessMan::SetClocks(uint16_t S1, uint8_t B1, uint16_t S2, uint8_t B2, uint32_t Now) {
  const uint32_t c1 = Now - S1 * 1000u, c2 = Now - S2 * 1000u;
  if (FSideFlag) {
    FClockStart[0] = c1, FClockByte[0] = B1;
    FClockStart[1] = c2, FClockByte[1] = B2;
  } else {
    FClockStart[0] = c2, FClockByte[0] = B2;
    FClockStart[1] = c1, FClockByte[1] = B1;
  }
  FClockText = ClockText(FSideFlag == FMoveMade ? S2 * 1000u : S1 * 1000u);
}

std::string Twix_ChessMan::ClockText(uint32_t Used) const {
  const int64_t left = static_cast<int64_t>(FMinutes) * 60000 - Used;
  const int64_t secs = left > 0 ? left / 1000 : 0;
  return std::to_string(secs / 60) + "分" + std::to_string(secs % 60) + "秒";
}

void Twix_ChessMan::StartGame(uint32_t A, uint32_t B, uint32_t C) {
  if (A > 0 && A <= 600) FMinutes = A;
  FStartValue[0] = A, FStartValue[1] = B, FStartValue[2] = C;
  FMoveMade = false;
  FResultShown = false;
  FOwnMarks = {};
  FOpponentMarks = {};
}
