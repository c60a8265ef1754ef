#pragma once
// Walking routes on the diamond cell grid of the building views: an A* search with
// a step cost of 10 (11 when improving a cell's cost from a turning step) and a
// heuristic of 10 times the Chebyshev distance. The next cell to expand is the open
// one with the lowest score, among equal scores the one reached first. The result is
// the goal and every cell where the route turns, from the goal back towards the
// start.
//
// A step costs at least 10 and changes the heuristic by at most 10, so a cell's
// score is never below the score of the cell it was reached from: the choice never
// goes back to a lower score, and every open score lies within 21 of the current
// one. The open cells are therefore kept in a ring of score buckets, each ordered by
// first reach, and choosing costs next to nothing.
//
// One search: ResetSearch, SetCell for the cells that changed (every cell the first
// time), FindPath. ResetSearch puts back only the cells the search before reached;
// the blocked flags stay as SetCell left them.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

class Twb_FindDiamondPath {
 public:
  // What GetCell shows of a cell.
  struct TCell {
    uint8_t Blocked = 0;  // 0 free
    int32_t CostSoFar = 0;
    int32_t Score = 0;
    int32_t ParentRow = -1, ParentCol = -1;
    uint8_t IsOpen = 1;  // 0 once expanded
  };
  struct TRowCol {
    int32_t Row = 0;
    int32_t Col = 0;
    bool operator==(const TRowCol&) const = default;
  };
  struct TXY {
    int32_t X = 0;
    int32_t Y = 0;
  };

  // Rows rows of Cols cells, each 1..4,096, else std::out_of_range.
  void SetSize(int32_t NewCols, int32_t NewRows);
  // Capacity of the point lists, at least 1, else std::out_of_range.
  void SetMaxSteps(int32_t N);
  // Every cell without parent, and open; Blocked and costs stay.
  void ResetSearch();
  // A cell outside the grid throws std::out_of_range.
  void SetCell(int32_t Row, int32_t Col, uint8_t Value) {
    if (!Inside(Row, Col)) ThrowOutside(Row, Col);
    const auto i = static_cast<size_t>(Index(Row, Col));
    FBlocked[i] = Value;
    FFlooded[i] = Value != 0 ? 1 : 0;
    if (Value != 0)
      FCost[i] = kBlockedCost;
    else if (FCost[i] == kBlockedCost)
      FCost[i] = kUnreached;
  }
  TCell GetCell(int32_t Row, int32_t Col) const;

  // True when a path exists, with StepCount, WaypointCount and Waypoints set. False
  // otherwise, with StepCount and WaypointCount 0 (nothing of an older search is
  // left to walk). Start equal to goal: true with no steps and no waypoints. Start
  // and goal outside the grid throw std::out_of_range.
  bool FindPath(int32_t NewStartRow, int32_t NewStartCol, int32_t NewGoalRow, int32_t NewGoalCol);

  int32_t Cols = 0, Rows = 0;
  int32_t StartRow = 0, StartCol = 0;
  int32_t GoalRow = 0, GoalCol = 0;
  int32_t MaxSteps = 0;
  int32_t StepCount = 0;
  int32_t WaypointCount = 0;
  std::vector<TRowCol> Waypoints;  // MaxSteps entries
  // The user's own list: the map positions of the waypoints it walks along.
  int32_t TargetCount = 0;
  std::vector<TXY> Targets;  // MaxSteps entries

 private:
  // The cells carry a frame of blocked cells, so no step tests the edges: cell
  // (r, c) lives at Index(r, c).
  int32_t Index(int32_t r, int32_t c) const { return (r + 1) * (Cols + 2) + c + 1; }
  bool Inside(int32_t r, int32_t c) const { return r >= 0 && r < Rows && c >= 0 && c < Cols; }
  void CheckInside(int32_t r, int32_t c) const {
    if (!Inside(r, c)) ThrowOutside(r, c);
  }
  [[noreturn]] void ThrowOutside(int32_t r, int32_t c) const;

  struct TOpenEntry {
    int32_t Order;  // when the cell was first reached
    int32_t Cell;   // Index(Row, Col)
    int16_t Row, Col;
  };
  void Expand(const TOpenEntry& e);
  void Push(int32_t score, const TOpenEntry& e);
  bool ChooseNext(TOpenEntry& e);
  bool BuildWaypoints();
  bool StepGoalFlood(int32_t start);

  static constexpr uint8_t kNoParent = 255;
  static constexpr int kBuckets = 32;  // more than the 21 scores open at once
  static constexpr int32_t kUnreached = INT32_MAX;
  static constexpr int32_t kBlockedCost = INT32_MIN;

  // Per cell, framed. The cost is what the search reads for every neighbour, so it
  // lives alone, small and dense: kUnreached for a cell no search reached,
  // kBlockedCost for a blocked one (the frame too). A step from a cell of cost C
  // improves no neighbour of cost C + 10 or less, and blocked cells and expanded
  // ones cost that little (an expanded neighbour's score is no higher than this
  // cell's, its heuristic at most 10 lower): one compare passes over most
  // neighbours.
  std::vector<int32_t> FCost;
  std::vector<uint8_t> FBlocked;    // the user's value, kept apart from the cost
  std::vector<uint8_t> FParentDir;  // the step from the parent, kNoParent for none
  std::vector<uint8_t> FClosed;     // 1 once expanded
  std::vector<int32_t> FOrder;      // when first reached
  // The cells the searches since the last ResetSearch reached, for ResetSearch to
  // put back. Each enters once, unless a search ran without a reset and SetCell
  // blocked a reached cell; should the list ever be full, ResetSearch puts back all.
  std::vector<int32_t> FTouched;
  size_t FTouchedCount = 0;
  bool FTouchedAll = false;
  void Touch(int32_t i) {
    if (FTouchedCount < FTouched.size())
      FTouched[FTouchedCount++] = i;
    else
      FTouchedAll = true;
  }
  int32_t FReached = 0;

  // A plain flood from the goal over free cells, one cell per kFloodEvery expanded
  // cells: when it runs out before it meets the start, no path exists, and the
  // search ends without combing through all the rest of the grid (a click into a
  // walled-in spot). The steps are symmetric, so the flood sees exactly the cells
  // from which the goal can be reached. It costs a search that finds its path a
  // quarter more at most.
  static constexpr uint32_t kFloodEvery = 4;
  std::vector<uint8_t> FFlooded;  // framed: 1 blocked, else 0 between searches
  std::vector<int32_t> FFloodQueue;
  size_t FFloodHead = 0, FFloodTail = 0;
  bool FFloodMetStart = false;

  // Bucket (score mod kBuckets) holds the entries of that score, by first reach
  // unless marked unsorted. An entry whose cell has since been expanded or improved
  // (its cost no longer gives the bucket's score) is passed over. In the current
  // bucket, FCursor is the next entry; entries that come late with an earlier
  // first reach wait in FLate, a heap on first reach. The buckets keep their room
  // from one search to the next.
  std::vector<TOpenEntry> FBuckets[kBuckets];
  bool FUnsorted[kBuckets] = {};
  uint32_t FFilled = 0;  // bit n: bucket n holds entries
  static_assert(kBuckets == 32, "FFilled has a bit per bucket");
  std::vector<TOpenEntry> FLate;
  bool FStaleEntries = false;  // an improvement left an older entry behind
  int32_t FScoreNow = 0;
  size_t FCursor = 0;
};
