#pragma once
// Walking routes on the diamond cell grid of the building views: an A* search with
// a step cost of 10 (11 when improving a cell's cost from a turning step) and a
// heuristic of 10 times the Chebyshev distance. The next cell to expand is the open
// one with the lowest score, among equal scores the one reached first (a heap keyed
// on score and order of first reach, so the choice does not walk every cell). The
// result is the goal and every cell where the route turns, from the goal back
// towards the start.
//
// One search: ResetSearch, SetCell for every cell, FindPath.
#include <cstddef>
#include <cstdint>
#include <vector>

class Twb_FindDiamondPath {
 public:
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
  void SetCell(int32_t Row, int32_t Col, uint8_t Value);
  const TCell& GetCell(int32_t Row, int32_t Col) const;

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
  TCell& At(int32_t r, int32_t c) { return Cells[static_cast<size_t>(r) * Cols + c]; }
  bool Inside(int32_t r, int32_t c) const { return r >= 0 && r < Rows && c >= 0 && c < Cols; }
  void CheckInside(int32_t r, int32_t c) const;
  void Expand(int32_t r, int32_t c);
  bool ChooseNext(int32_t& r, int32_t& c);
  bool BuildWaypoints();

  struct TOpenEntry {
    int32_t Score;
    int32_t Order;  // when the cell was first reached
    int32_t Cell;   // row * Cols + column
  };
  void Push(int32_t cell);

  std::vector<TCell> Cells;  // Rows rows of Cols cells
  // The open cells; an entry whose cell has since been expanded or improved is
  // passed over. Each expansion adds at most eight entries, so SetSize reserves
  // room for all of them and a search allocates nothing.
  std::vector<TOpenEntry> FOpen;
  std::vector<int32_t> FOrder;  // per cell
  int32_t FReached = 0;
};
