#include "engine/util/FindDiamondPath.h"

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
    c.PrevRow = c.PrevCol = -1;
    c.NextRow = c.NextCol = -1;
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
      // Append to the open list; the new cell ends it.
      n.PrevRow = TailRow;
      n.PrevCol = TailCol;
      n.NextRow = n.NextCol = -1;
      TCell& tail = At(TailRow, TailCol);
      tail.NextRow = nr;
      tail.NextCol = nc;
      TailRow = nr;
      TailCol = nc;
      continue;
    }
    const bool straight = hasIncoming && kDR[d] == inR && kDC[d] == inC;
    const int32_t candidate = cur.CostSoFar + (straight ? 10 : 11);
    if (n.CostSoFar > candidate) {
      n.CostSoFar = candidate;
      n.Score = candidate + 10 * h;
      n.ParentRow = r;
      n.ParentCol = c;
    }
  }
}

bool Twb_FindDiamondPath::ChooseNext(int32_t& r, int32_t& c) {
  bool found = false;
  int32_t best = 0;
  const TCell& start = At(StartRow, StartCol);
  int32_t pr = start.NextRow, pc = start.NextCol;
  // Each cell joins the list once, so the walk ends within Rows x Cols links.
  for (size_t guard = Cells.size(); pr >= 0 && guard > 0; --guard) {
    const TCell& cell = At(pr, pc);
    if (cell.IsOpen == 1 && (!found || cell.Score < best)) {
      found = true;
      best = cell.Score;
      r = pr;
      c = pc;
    }
    pr = cell.NextRow;
    pc = cell.NextCol;
  }
  return found;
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
  start.NextRow = start.NextCol = -1;
  TailRow = StartRow;
  TailCol = StartCol;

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
