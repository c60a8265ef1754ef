#include "engine/util/FindDiamondPath.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "platform/SysUtils.h"

namespace {
// Clockwise from the row above.
constexpr int kDR[8] = {-1, -1, 0, 1, 1, 1, 0, -1};
constexpr int kDC[8] = {0, 1, 1, 1, 0, -1, -1, -1};

int32_t Chebyshev(int32_t dr, int32_t dc) {
  dr = std::abs(dr);
  dc = std::abs(dc);
  return dr > dc ? dr : dc;
}
}  // namespace

void Twb_FindDiamondPath::SetSize(int32_t NewCols, int32_t NewRows) {
  if (NewCols < 1 || NewRows < 1 || NewCols > 4096 || NewRows > 4096)
    throw std::out_of_range(Format("diamond grid %d x %d", NewCols, NewRows));
  Cols = NewCols;
  Rows = NewRows;
  Cells.assign(static_cast<size_t>(Cols) * Rows, TCell{});
  FOrder.assign(Cells.size(), 0);
  FOpen.clear();
  FOpen.reserve(8 * Cells.size() + 8);
}

void Twb_FindDiamondPath::SetMaxSteps(int32_t N) {
  if (N < 1) throw std::out_of_range(Format("diamond path step limit %d", N));
  MaxSteps = N;
  Waypoints.assign(static_cast<size_t>(N), TRowCol{});
  Targets.assign(static_cast<size_t>(N), TXY{});
  WaypointCount = 0;
  TargetCount = 0;
}

void Twb_FindDiamondPath::ResetSearch() {
  for (auto& c : Cells) {
    c.ParentRow = c.ParentCol = -1;
    c.IsOpen = 1;
  }
}

void Twb_FindDiamondPath::CheckInside(int32_t r, int32_t c) const {
  if (!Inside(r, c)) throw std::out_of_range(Format("cell (%d, %d) outside the %d x %d grid", r, c, Rows, Cols));
}

void Twb_FindDiamondPath::SetCell(int32_t Row, int32_t Col, uint8_t Value) {
  CheckInside(Row, Col);
  At(Row, Col).Blocked = Value;
}

const Twb_FindDiamondPath::TCell& Twb_FindDiamondPath::GetCell(int32_t Row, int32_t Col) const {
  CheckInside(Row, Col);
  return Cells[static_cast<size_t>(Row) * Cols + Col];
}

void Twb_FindDiamondPath::Expand(int32_t r, int32_t c) {
  TCell& cur = At(r, c);
  const bool hasIncoming = cur.ParentRow >= 0;
  const int32_t inR = r - cur.ParentRow, inC = c - cur.ParentCol;
  for (int d = 0; d < 8; ++d) {
    const int32_t nr = r + kDR[d], nc = c + kDC[d];
    if (!Inside(nr, nc)) continue;
    TCell& n = At(nr, nc);
    if (n.Blocked != 0 || n.IsOpen == 0) continue;
    const int32_t h = Chebyshev(GoalRow - nr, GoalCol - nc);
    if (n.ParentRow < 0) {
      n.CostSoFar = cur.CostSoFar + 10;
      n.Score = n.CostSoFar + 10 * h;
      n.ParentRow = r;
      n.ParentCol = c;
      const int32_t index = nr * Cols + nc;
      FOrder[index] = FReached++;
      Push(index);
      continue;
    }
    const bool straight = hasIncoming && kDR[d] == inR && kDC[d] == inC;
    const int32_t candidate = cur.CostSoFar + (straight ? 10 : 11);
    if (n.CostSoFar > candidate) {
      n.CostSoFar = candidate;
      n.Score = candidate + 10 * h;
      n.ParentRow = r;
      n.ParentCol = c;
      Push(nr * Cols + nc);
    }
  }
}

namespace {
// std::*_heap keep the largest on top: "larger" here means the later choice.
struct TLaterChoice {
  template <class E>
  bool operator()(const E& a, const E& b) const {
    return a.Score != b.Score ? a.Score > b.Score : a.Order > b.Order;
  }
};
}  // namespace

void Twb_FindDiamondPath::Push(int32_t cell) {
  FOpen.push_back(TOpenEntry{Cells[cell].Score, FOrder[cell], cell});
  std::push_heap(FOpen.begin(), FOpen.end(), TLaterChoice{});
}

bool Twb_FindDiamondPath::ChooseNext(int32_t& r, int32_t& c) {
  while (!FOpen.empty()) {
    const TOpenEntry top = FOpen.front();
    std::pop_heap(FOpen.begin(), FOpen.end(), TLaterChoice{});
    FOpen.pop_back();
    const TCell& cell = Cells[top.Cell];
    // Scores only fall, so an entry with another score than its cell's is stale.
    if (cell.IsOpen == 1 && cell.Score == top.Score) {
      r = top.Cell / Cols;
      c = top.Cell % Cols;
      return true;
    }
  }
  return false;
}

bool Twb_FindDiamondPath::FindPath(int32_t NewStartRow, int32_t NewStartCol, int32_t NewGoalRow,
                                   int32_t NewGoalCol) {
  CheckInside(NewStartRow, NewStartCol);
  CheckInside(NewGoalRow, NewGoalCol);
  StepCount = 0;
  WaypointCount = 0;
  if (NewStartRow == NewGoalRow && NewStartCol == NewGoalCol) return true;

  StartRow = NewStartRow;
  StartCol = NewStartCol;
  GoalRow = NewGoalRow;
  GoalCol = NewGoalCol;
  TCell& start = At(StartRow, StartCol);
  start.CostSoFar = 0;
  start.Score = 10 * Chebyshev(GoalRow - StartRow, GoalCol - StartCol);
  start.ParentRow = start.ParentCol = -1;
  FOpen.clear();
  FReached = 0;

  Expand(StartRow, StartCol);
  start.IsOpen = 0;
  for (;;) {
    int32_t r = 0, c = 0;
    if (!ChooseNext(r, c)) return false;
    if (r == GoalRow && c == GoalCol) break;
    Expand(r, c);
    At(r, c).IsOpen = 0;
  }
  return BuildWaypoints();
}

bool Twb_FindDiamondPath::BuildWaypoints() {
  int32_t steps = 0, count = 0;
  int32_t r = GoalRow, c = GoalCol;
  int32_t lastR = 0, lastC = 0;
  bool haveLast = false;
  // A trail longer than the grid has cells can only come from stale parents.
  for (size_t guard = Cells.size(); !(r == StartRow && c == StartCol); --guard) {
    const TCell& cell = At(r, c);
    if (guard == 0 || cell.ParentRow < 0) return false;
    const int32_t sr = r - cell.ParentRow, sc = c - cell.ParentCol;
    ++steps;
    if (!haveLast || sr != lastR || sc != lastC) {
      if (count >= MaxSteps) return false;
      Waypoints[count++] = TRowCol{r, c};
    }
    lastR = sr;
    lastC = sc;
    haveLast = true;
    r = cell.ParentRow;
    c = cell.ParentCol;
  }
  StepCount = steps;
  WaypointCount = count;
  return true;
}
