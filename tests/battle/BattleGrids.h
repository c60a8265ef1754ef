#pragma once
// Battle grids for the tests and the benchmark of the movement fields and the path
// search: the layout of a map of a given size, open fields, walls, a maze, terrain
// costs and units of several sides with their presence. Each writer is deterministic,
// so that two battle objects given the same calls hold the same grid.
#include <cstdint>
#include <random>
#include <vector>

#include "battle/DZ_Fight.h"

namespace grids {

// Cells 0..Last in both indices, with their pixel positions laid out as the battle's
// set-up does (view origin 0, 0), every cell closed.
inline void LayOut(TDZ_Fight& F, int Last) {
  F.FGridLast = static_cast<uint8_t>(Last);
  F.FMapHeight = 16 * Last;
  F.FMapWidth = 96 * (Last + 1);
  F.FViewX = F.FViewY = 0;
  F.FGridOriginX = F.FMapWidth / 2 - 96;
  F.FGridOriginY = -(F.FMapHeight / 2);
  for (int r = 0; r <= Last; ++r)
    for (int c = 0; c <= Last; ++c) {
      CellRd& cell = *F.Cell(r, c);
      cell.LayoutX = F.FGridOriginX + 48 * c - 48 * r;
      cell.LayoutY = F.FGridOriginY + 16 * c + 16 * r;
      cell.PixelX = cell.LayoutX + F.FViewX;
      cell.PixelY = cell.LayoutY + F.FViewY;
      F.FTerrain[r][c] = TerrainRd{};
    }
}

inline void SetCell(TDZ_Fight& F, int Row, int Column, bool Open, uint8_t Cost = 1) {
  F.FTerrain[Row][Column].Open = Open ? 1 : 0;
  F.FTerrain[Row][Column].StepCost = Cost;
}

// Every cell open at cost 1.
inline void OpenField(TDZ_Fight& F, int Last) {
  LayOut(F, Last);
  for (int r = 0; r <= Last; ++r)
    for (int c = 0; c <= Last; ++c) SetCell(F, r, c, true);
}

// Walls on every odd column but the last, each with one gap, at the top and the
// bottom in turn: the way from column 0 to the last column winds through every lane.
inline void Maze(TDZ_Fight& F, int Last) {
  OpenField(F, Last);
  for (int c = 1; c < Last; c += 2)
    for (int r = 0; r <= Last; ++r) {
      const bool gap = (c / 2) % 2 == 0 ? r == Last : r == 0;
      if (!gap) SetCell(F, r, c, false);
    }
}

// Only a staircase is open, the cells (i, i) and (i + 1, i): every way along it turns
// at every cell.
inline void Staircase(TDZ_Fight& F, int Last) {
  LayOut(F, Last);
  for (int i = 0; i <= Last; ++i) {
    SetCell(F, i, i, true);
    if (i < Last) SetCell(F, i + 1, i, true);
  }
}

struct TRandomSpec {
  int Last = 30;
  int WallPercent = 15;
  // Step costs drawn for open cells (1, 2, 30, 99: plain, bushes, live modules,
  // impassable).
  std::vector<uint8_t> Costs = {1, 1, 1, 1, 2, 30, 99};
  // Units placed per side, sides 1..Sides.
  int Sides = 3;
  int UnitsPerSide = 4;
};

// A random field: walls, costs, and units of the sides with their presence (as the
// battle adds it: 99 on the unit's cell, 1 on each neighbour).
inline void RandomField(TDZ_Fight& F, uint32_t Seed, const TRandomSpec& Spec) {
  std::mt19937 rng(Seed);
  LayOut(F, Spec.Last);
  std::uniform_int_distribution<int> percent(0, 99), cost(0, static_cast<int>(Spec.Costs.size()) - 1),
      index(0, Spec.Last);
  for (int r = 0; r <= Spec.Last; ++r)
    for (int c = 0; c <= Spec.Last; ++c) SetCell(F, r, c, percent(rng) >= Spec.WallPercent, Spec.Costs[cost(rng)]);
  for (int side = 1; side <= Spec.Sides; ++side) {
    F.TrackMaxSide(static_cast<uint8_t>(side));
    for (int i = 0; i < Spec.UnitsPerSide; ++i) F.AddUnitPresence(1, index(rng), index(rng), static_cast<uint8_t>(side), 0);
  }
}

}  // namespace grids
