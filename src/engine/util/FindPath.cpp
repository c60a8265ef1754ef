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
  const size_t rowLength = static_cast<size_t>(Width) + 2;
  Grid.assign(rowLength * (static_cast<size_t>(Height) + 2), 0);
  for (size_t x = 0; x < rowLength; ++x) Grid[x] = Grid[Grid.size() - 1 - x] = -1;
  for (size_t y = 1; y <= static_cast<size_t>(Height); ++y) Grid[y * rowLength] = Grid[y * rowLength + rowLength - 1] = -1;
  FQueue.assign(static_cast<size_t>(Width) * Height, 0);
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
  return Grid[static_cast<size_t>(Index(x, y))];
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
  const int32_t from = Index(FromX, FromY), to = Index(ToX, ToY);
  if (from == to) {
    Path[0] = TPoint{FromX, FromY};
    PathCount = 1;
    return true;
  }

  int16_t* const grid = Grid.data();
  int32_t* const queue = FQueue.data();
  const int16_t oldFrom = grid[from], oldTo = grid[to];
  int32_t offset[8];
  for (int d = 0; d < 8; ++d) offset[d] = kDY[d] * (Width + 2) + kDX[d];

  // The wave: every cell gets its step distance to To plus one. The walker's cell is
  // entered whatever it holds, so it is opened for the search. The wave stops the
  // moment it reaches the walker: every smaller number is final by then, and the
  // back-trace reads only those.
  grid[to] = 1;
  grid[from] = 0;
  queue[0] = to;
  size_t head = 0, tail = 1;
  int32_t reachedAt = 0;
  while (head < tail && reachedAt == 0) {
    const int32_t c = queue[head++];
    const int32_t number = grid[c];
    if (number >= MaxSteps) break;  // nearest first: every later cell is as far
    const auto next = static_cast<int16_t>(number + 1);
    // The eight neighbours, unrolled; the wave stops at the walker, so the ones after
    // it are passed over.
    auto take = [&](int d) __attribute__((always_inline)) {
      const int32_t n = c + offset[d];
      if (reachedAt != 0 || grid[n] != 0) return;
      grid[n] = next;
      queue[tail++] = n;
      if (n == from) reachedAt = next;
    };
    take(0), take(1), take(2), take(3), take(4), take(5), take(6), take(7);
  }

  // Back-trace along falling numbers; the numbers are the step distances to To.
  bool found = reachedAt != 0;
  if (found) {
    TPoint c{FromX, FromY};
    Path[0] = c;
    for (int32_t n = reachedAt - 1; n >= 1 && found; --n) {
      found = false;
      for (int d = 0; d < 8 && !found; ++d) {
        if (grid[Index(c.X, c.Y) + offset[d]] == n) {
          c = TPoint{c.X + kDX[d], c.Y + kDY[d]};
          found = true;
        }
      }
      // Only a grid holding other positive values than the wave's can break the trail.
      if (found) Path[reachedAt - n] = c;
    }
    if (found) PathCount = reachedAt;
  }

  // Every cell the wave took held 0; the two ends get back their own values.
  for (size_t k = 0; k < tail; ++k) grid[queue[k]] = 0;
  grid[from] = oldFrom;
  grid[to] = oldTo;
  return found;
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
