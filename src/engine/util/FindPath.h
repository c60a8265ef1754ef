#pragma once
// Walking routes on the rectangular cell grid over the visible part of the map.
// A breadth-first wave spreads from the destination over free cells (eight
// neighbours, equal cost) until it reaches the walker's cell; a back-trace then
// follows falling wave numbers from the walker to the destination. Also a straight
// walk that stops at the first blocked cell and a turn list that cuts a path into
// straight runs.
//
// Users fill the grid (0 free, -1 blocked); any non-zero cell stops the wave (the
// walker's own cell excepted). A search writes its wave numbers into the grid and,
// before it returns, puts back what it found in the cells it touched, so a grid that
// did not change needs no refill. Everything is allocated by SetSize/SetMaxSteps;
// searches allocate nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Types.h"

class Twb_FindPath {
 public:
  // Sizes the grid (cells 0) and the wave rings; Width and Height at least 1,
  // otherwise std::out_of_range.
  void SetSize(int32_t NewWidth, int32_t NewHeight);
  // The longest path that can be found, 1..32,767 (wave numbers are 16-bit);
  // otherwise std::out_of_range.
  void SetMaxSteps(int32_t N);
  // Cells outside the grid throw std::out_of_range.
  void SetCell(int32_t x, int32_t y, int16_t Value);
  int16_t GetCell(int32_t x, int32_t y) const;

  // The cells of the straight line from From towards To up to the first blocked
  // (-1) cell; From is looked at first. The grid is only read. A line longer than
  // MaxSteps cells throws std::out_of_range.
  void FindStraightPath(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY);
  // True with Path set (From first, To last) when From can be reached from To within
  // MaxSteps cells; false with PathCount 0 otherwise. Leaves the grid as it was.
  bool FindPath(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY);
  // Turns := the Path indexes where a new straight run starts (0 first).
  void BuildTurnList();

  int32_t Width = 0;
  int32_t Height = 0;
  int32_t MaxSteps = 0;
  int32_t PathCount = 0;
  std::vector<TPoint> Path;  // MaxSteps entries, PathCount valid
  int32_t TurnCount = 0;
  std::vector<uint16_t> Turns;  // MaxSteps entries, TurnCount valid

 private:
  // The grid carries a frame of blocked cells around it, so the wave and the
  // back-trace never test the edges: cell (x, y) lives at Index(x, y).
  int32_t Index(int32_t x, int32_t y) const { return (y + 1) * (Width + 2) + x + 1; }
  int16_t& At(int32_t x, int32_t y) { return Grid[static_cast<size_t>(Index(x, y))]; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && x < Width && y >= 0 && y < Height; }
  void CheckInside(int32_t x, int32_t y) const;

  std::vector<int16_t> Grid;  // Height + 2 rows of Width + 2 cells, the outer ones -1
  // The wave as a first-in first-out list of cell indexes, nearest first. Every cell
  // enters it once, so after a search it also lists every cell to put back.
  std::vector<int32_t> FQueue;
};
