#include "engine/util/FindPath.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/SysUtils.h"

namespace {
// Up, left, down, right, up-left, down-left, down-right, up-right: the back-trace's
// order decides which of the equally short paths comes out.
constexpr int kDX[8] = {0, -1, 0, 1, -1, -1, 1, 1};
constexpr int kDY[8] = {-1, 0, 1, 0, -1, 1, 1, -1};

int Sign(int32_t v) { return (v > 0) - (v < 0); }

// Direction code of a step: 0 up, then counter-clockwise to 7 up-right.
int DirectionCode(TPoint a, TPoint b) {
  static constexpr int kCode[3][3] = {
      // dy = -1, 0, +1 for dx = -1
      {1, 2, 3},
      // dx = 0
      {0, 8, 4},
      // dx = +1
      {7, 6, 5},
  };
  const int dx = Sign(b.X - a.X), dy = Sign(b.Y - a.Y);
  return kCode[dx + 1][dy + 1];
}
}  // namespace

void Twb_FindPath::SetSize(int32_t NewWidth, int32_t NewHeight) {
  if (NewWidth < 1 || NewHeight < 1 || static_cast<int64_t>(NewWidth) * NewHeight > 64 * 1024 * 1024)
    throw std::out_of_range(Format("path grid %d x %d", NewWidth, NewHeight));
  Width = NewWidth;
  Height = NewHeight;
  Grid.assign(static_cast<size_t>(Width) * Height, 0);
  FrontA.assign(static_cast<size_t>(Width) * Height + 8, 0);
  FrontB.assign(FrontA.size(), 0);
}

void Twb_FindPath::SetMaxSteps(int32_t N) {
  if (N < 1 || N > 32767) throw std::out_of_range(Format("path step limit %d", N));
  MaxSteps = N;
  Path.assign(static_cast<size_t>(N), TPoint{});
  Turns.assign(static_cast<size_t>(N), 0);
  PathCount = 0;
  TurnCount = 0;
}

void Twb_FindPath::CheckInside(int32_t x, int32_t y) const {
  if (!Inside(x, y)) throw std::out_of_range(Format("cell (%d, %d) outside the %d x %d grid", x, y, Width, Height));
}

void Twb_FindPath::SetCell(int32_t x, int32_t y, int16_t Value) {
  CheckInside(x, y);
  At(x, y) = Value;
}

int16_t Twb_FindPath::GetCell(int32_t x, int32_t y) const {
  CheckInside(x, y);
  return Grid[static_cast<size_t>(y) * Width + x];
}

void Twb_FindPath::FindStraightPath(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY) {
  PathCount = 0;
  CheckInside(FromX, FromY);
  CheckInside(ToX, ToY);
  const int32_t dx = ToX - FromX, dy = ToY - FromY;
  const int32_t ax = std::abs(dx), ay = std::abs(dy);
  const int32_t sx = Sign(dx), sy = Sign(dy);
  const int32_t cells = (ax > ay ? ax : ay) + 1;
  if (cells > MaxSteps) throw std::out_of_range(Format("straight walk of %d cells, limit %d", cells, MaxSteps));

  // Bresenham along the major axis; ties step along x. Every cell lies between From
  // and To, so inside the grid.
  int32_t err = 0, minor = 0;
  for (int32_t i = 0; i < cells; ++i) {
    TPoint c;
    if (ax < ay) {
      c = TPoint{FromX + minor, FromY + i * sy};
      err += ax;
      if (err >= ay) {
        err -= ay;
        minor += sx;
      }
    } else {
      c = TPoint{FromX + i * sx, FromY + minor};
      err += ay;
      if (err >= ax && ax > 0) {
        err -= ax;
        minor += sy;
      }
    }
    if (At(c.X, c.Y) == -1) return;
    Path[PathCount++] = c;
  }
}

bool Twb_FindPath::FindPath(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY) {
  PathCount = 0;
  CheckInside(FromX, FromY);
  CheckInside(ToX, ToY);
  if (MaxSteps < 1 || At(ToX, ToY) == -1) return false;

  At(ToX, ToY) = 1;
  std::vector<int32_t>* cur = &FrontA;
  std::vector<int32_t>* next = &FrontB;
  (*cur)[0] = ToY * Width + ToX;
  size_t curCount = 1;
  const int32_t from = FromY * Width + FromX;
  int32_t reachedAt = from == (*cur)[0] ? 1 : 0;
  int32_t offset[8];
  for (int d = 0; d < 8; ++d) offset[d] = kDY[d] * Width + kDX[d];
  int16_t* const grid = Grid.data();

  for (int32_t pass = 1; reachedAt == 0 && pass < MaxSteps; ++pass) {
    const auto number = static_cast<int16_t>(pass + 1);
    int32_t* out = next->data();
    size_t nextCount = 0;
    auto take = [&](int32_t n) {
      const bool isFrom = n == from;
      if (grid[n] != 0 && !isFrom) return;
      grid[n] = number;
      out[nextCount++] = n;
      if (isFrom) reachedAt = number;
    };
    for (size_t k = curCount; k-- > 0;) {
      const int32_t c = (*cur)[k];
      const int32_t x = c % Width, y = c / Width;
      if (x > 0 && y > 0 && x < Width - 1 && y < Height - 1) {
        for (int d = 0; d < 8; ++d) take(c + offset[d]);  // inside: no edge tests
      } else {
        for (int d = 0; d < 8; ++d)
          if (Inside(x + kDX[d], y + kDY[d])) take(c + offset[d]);
      }
    }
    if (nextCount == 0) return false;
    std::swap(cur, next);
    curCount = nextCount;
  }
  if (reachedAt == 0) return false;

  // Back-trace along falling numbers; the numbers are the step distances to To.
  TPoint c{FromX, FromY};
  Path[0] = c;
  for (int32_t n = reachedAt - 1; n >= 1; --n) {
    bool found = false;
    for (int d = 0; d < 8 && !found; ++d) {
      const int32_t nx = c.X + kDX[d], ny = c.Y + kDY[d];
      if (Inside(nx, ny) && At(nx, ny) == n) {
        c = TPoint{nx, ny};
        found = true;
      }
    }
    // Only a grid holding other positive values than the wave's can break the trail.
    if (!found) return false;
    Path[reachedAt - n] = c;
  }
  PathCount = reachedAt;
  return true;
}

void Twb_FindPath::BuildTurnList() {
  TurnCount = 0;
  int previous = -1;
  for (int32_t i = 1; i < PathCount; ++i) {
    const int code = DirectionCode(Path[i - 1], Path[i]);
    if (code != previous) Turns[TurnCount++] = static_cast<uint16_t>(i - 1);
    previous = code;
  }
}
