#include "engine/util/FindDiamondPath.h"

#include <algorithm>
#include <bit>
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

// std::*_heap keep the largest on top: "larger" here means reached later.
struct TReachedLater {
  template <class E>
  bool operator()(const E& a, const E& b) const {
    return a.Order > b.Order;
  }
};
}  // namespace

void Twb_FindDiamondPath::SetSize(int32_t NewCols, int32_t NewRows) {
  if (NewCols < 1 || NewRows < 1 || NewCols > 4096 || NewRows > 4096)
    throw std::out_of_range(Format("diamond grid %d x %d", NewCols, NewRows));
  Cols = NewCols;
  Rows = NewRows;
  const size_t rowLength = static_cast<size_t>(Cols) + 2, framed = rowLength * (static_cast<size_t>(Rows) + 2);
  FCost.assign(framed, kBlockedCost);
  FBlocked.assign(framed, 1);
  for (int32_t r = 0; r < Rows; ++r) {
    std::fill_n(FCost.begin() + Index(r, 0), Cols, kUnreached);
    std::fill_n(FBlocked.begin() + Index(r, 0), Cols, 0);
  }
  FParentDir.assign(framed, kNoParent);
  FClosed.assign(framed, 0);
  FOrder.assign(framed, 0);
  FTouched.assign(static_cast<size_t>(Cols) * Rows, 0);
  FFlooded = FBlocked;
  FFloodQueue.assign(static_cast<size_t>(Cols) * Rows, 0);
  FTouchedCount = 0;
  FTouchedAll = false;
  for (auto& b : FBuckets) b.clear();
  FLate.clear();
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
  auto reset = [this](size_t i) {
    FCost[i] = FBlocked[i] != 0 ? kBlockedCost : kUnreached;
    FParentDir[i] = kNoParent;
    FClosed[i] = 0;
  };
  if (FTouchedAll || FTouchedCount > FCost.size() / 4) {
    // Most of the grid: straight through every cell, frame included, beats
    // jumping from touched cell to touched cell.
    for (size_t i = 0; i < FCost.size(); ++i) FCost[i] = FBlocked[i] != 0 ? kBlockedCost : kUnreached;
    std::fill(FParentDir.begin(), FParentDir.end(), kNoParent);
    std::fill(FClosed.begin(), FClosed.end(), uint8_t{0});
  } else {
    for (size_t k = 0; k < FTouchedCount; ++k) reset(static_cast<size_t>(FTouched[k]));
  }
  FTouchedCount = 0;
  FTouchedAll = false;
}

void Twb_FindDiamondPath::ThrowOutside(int32_t r, int32_t c) const {
  throw std::out_of_range(Format("cell (%d, %d) outside the %d x %d grid", r, c, Rows, Cols));
}

Twb_FindDiamondPath::TCell Twb_FindDiamondPath::GetCell(int32_t Row, int32_t Col) const {
  CheckInside(Row, Col);
  const auto i = static_cast<size_t>(Index(Row, Col));
  TCell cell;
  cell.Blocked = FBlocked[i];
  cell.IsOpen = FClosed[i] != 0 ? 0 : 1;
  if (FCost[i] != kUnreached && FCost[i] != kBlockedCost) {
    cell.CostSoFar = FCost[i];
    cell.Score = FCost[i] + 10 * Chebyshev(GoalRow - Row, GoalCol - Col);
  }
  if (FParentDir[i] != kNoParent) {
    cell.ParentRow = Row - kDR[FParentDir[i]];
    cell.ParentCol = Col - kDC[FParentDir[i]];
  }
  return cell;
}

[[gnu::always_inline]] inline void Twb_FindDiamondPath::Push(int32_t score, const TOpenEntry& e) {
  const int slot = score & (kBuckets - 1);
  std::vector<TOpenEntry>& bucket = FBuckets[slot];
  FFilled |= 1u << slot;
  if (score == FScoreNow) {
    // A new reach comes after every entry; an improved cell may come before some.
    if (FCursor < bucket.size() && e.Order < bucket.back().Order) {
      FLate.push_back(e);
      std::push_heap(FLate.begin(), FLate.end(), TReachedLater{});
    } else {
      bucket.push_back(e);
    }
    return;
  }
  if (!bucket.empty() && e.Order < bucket.back().Order) FUnsorted[slot] = true;
  bucket.push_back(e);
}

[[gnu::always_inline]] inline void Twb_FindDiamondPath::Expand(const TOpenEntry& e) {
  const int32_t rowLength = Cols + 2;
  int32_t* const costs = FCost.data();
  const int32_t cost = costs[e.Cell];
  const uint8_t incoming = FParentDir[e.Cell];
  // Which neighbours this step may reach or improve, without a branch per
  // neighbour (which way each goes cannot be foretold). Blocked and expanded cells,
  // and those as cheap as from here, cost no more than this cell + 10. Spelled out
  // neighbour by neighbour (clockwise from the row above, as kDR and kDC), the
  // compares need no index table and no shift by a variable.
  const int32_t* const above = costs + (e.Cell - rowLength);
  const int32_t* const here = costs + e.Cell;
  const int32_t* const below = costs + (e.Cell + rowLength);
  const int32_t limit = cost + 10;
  unsigned candidates = static_cast<unsigned>(above[0] > limit) | static_cast<unsigned>(above[1] > limit) << 1 |
                        static_cast<unsigned>(here[1] > limit) << 2 | static_cast<unsigned>(below[1] > limit) << 3 |
                        static_cast<unsigned>(below[0] > limit) << 4 | static_cast<unsigned>(below[-1] > limit) << 5 |
                        static_cast<unsigned>(here[-1] > limit) << 6 | static_cast<unsigned>(above[-1] > limit) << 7;
  for (; candidates != 0; candidates &= candidates - 1) {
    const int d = std::countr_zero(candidates);
    const int32_t i = e.Cell + kDR[d] * rowLength + kDC[d], old = costs[i];
    const int32_t nr = e.Row + kDR[d], nc = e.Col + kDC[d];
    const int32_t h = Chebyshev(GoalRow - nr, GoalCol - nc);
    if (old == kUnreached) {
      const int32_t order = FReached++;
      costs[i] = cost + 10;
      FParentDir[i] = static_cast<uint8_t>(d);
      FOrder[i] = order;
      Touch(i);
      Push(cost + 10 + 10 * h, TOpenEntry{order, i, static_cast<int16_t>(nr), static_cast<int16_t>(nc)});
      continue;
    }
    // Only a search without a reset before it can find an expanded cell this dear.
    if (FClosed[i] != 0) continue;
    const bool straight = incoming != kNoParent && d == incoming;
    const int32_t candidate = cost + (straight ? 10 : 11);
    if (old <= candidate) continue;
    costs[i] = candidate;
    FParentDir[i] = static_cast<uint8_t>(d);
    FStaleEntries = true;
    Push(candidate + 10 * h, TOpenEntry{FOrder[i], i, static_cast<int16_t>(nr), static_cast<int16_t>(nc)});
  }
}

[[gnu::always_inline]] inline bool Twb_FindDiamondPath::ChooseNext(TOpenEntry& e) {
  for (;;) {
    std::vector<TOpenEntry>& bucket = FBuckets[FScoreNow & (kBuckets - 1)];
    while (FCursor < bucket.size() || !FLate.empty()) {
      if (!FLate.empty() && (FCursor == bucket.size() || FLate.front().Order < bucket[FCursor].Order)) {
        e = FLate.front();
        std::pop_heap(FLate.begin(), FLate.end(), TReachedLater{});
        FLate.pop_back();
      } else {
        e = bucket[FCursor++];
      }
      // Until a cell is improved, every cell has one entry and none is stale. After,
      // costs only fall, so an entry whose cell's cost gives another score is stale.
      if (!FStaleEntries) return true;
      if (FClosed[e.Cell] == 0 && FCost[e.Cell] + 10 * Chebyshev(GoalRow - e.Row, GoalCol - e.Col) == FScoreNow)
        return true;
    }
    bucket.clear();
    FCursor = 0;
    const int now = FScoreNow & (kBuckets - 1);
    FFilled &= ~(1u << now);
    if (FFilled == 0) return false;
    FScoreNow += std::countr_zero(std::rotr(FFilled, now));  // the next filled bucket
    const int slot = FScoreNow & (kBuckets - 1);
    if (FUnsorted[slot]) {
      std::sort(FBuckets[slot].begin(), FBuckets[slot].end(),
                [](const TOpenEntry& a, const TOpenEntry& b) { return a.Order < b.Order; });
      FUnsorted[slot] = false;
    }
  }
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
  const int32_t start = Index(StartRow, StartCol), goal = Index(GoalRow, GoalCol);
  FCost[start] = 0;
  FParentDir[start] = kNoParent;
  FClosed[start] = 1;
  Touch(start);
  for (int i = 0; i < kBuckets; ++i) {
    FBuckets[i].clear();
    FUnsorted[i] = false;
  }
  FFilled = 0;
  FLate.clear();
  FCursor = 0;
  FScoreNow = 10 * Chebyshev(GoalRow - StartRow, GoalCol - StartCol);
  FReached = 0;
  FStaleEntries = false;

  // A blocked goal is never reached.
  if (FBlocked[goal] != 0) return false;
  FFloodQueue[0] = goal;
  FFlooded[goal] = 2;
  FFloodHead = 0;
  FFloodTail = 1;
  FFloodMetStart = false;

  bool found = false;
  Expand(TOpenEntry{0, start, static_cast<int16_t>(StartRow), static_cast<int16_t>(StartCol)});
  for (uint32_t turn = 1;; ++turn) {
    TOpenEntry e{};
    if (!ChooseNext(e) || (turn % kFloodEvery == 0 && !StepGoalFlood(start))) break;
    if (e.Cell == goal) {
      found = true;
      break;
    }
    Expand(e);
    FClosed[e.Cell] = 1;
  }
  for (size_t k = 0; k < FFloodTail; ++k) FFlooded[static_cast<size_t>(FFloodQueue[k])] = 0;
  return found && BuildWaypoints();
}

bool Twb_FindDiamondPath::StepGoalFlood(int32_t start) {
  if (FFloodMetStart) return true;
  if (FFloodHead == FFloodTail) return false;  // the goal's part of the grid is all seen
  const int32_t c = FFloodQueue[FFloodHead++], rowLength = Cols + 2;
  for (int d = 0; d < 8; ++d) {
    const int32_t n = c + kDR[d] * rowLength + kDC[d];
    if (n == start) {
      FFloodMetStart = true;
      return true;
    }
    if (FFlooded[n] != 0) continue;  // blocked or seen
    FFlooded[n] = 2;
    FFloodQueue[FFloodTail++] = n;
  }
  return true;
}

bool Twb_FindDiamondPath::BuildWaypoints() {
  int32_t steps = 0, count = 0;
  int32_t r = GoalRow, c = GoalCol;
  int lastDir = -1;
  // A trail longer than the grid has cells can only come from stale parents.
  for (size_t guard = static_cast<size_t>(Rows) * Cols; !(r == StartRow && c == StartCol); --guard) {
    const int dir = FParentDir[static_cast<size_t>(Index(r, c))];
    if (guard == 0 || dir == kNoParent) return false;
    ++steps;
    if (dir != lastDir) {
      if (count >= MaxSteps) return false;
      Waypoints[count++] = TRowCol{r, c};
    }
    lastDir = dir;
    r -= kDR[dir];
    c -= kDC[dir];
  }
  StepCount = steps;
  WaypointCount = count;
  return true;
}
