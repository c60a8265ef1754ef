// Path searches on a 251 x 251 grid (open map, maze, unreachable goal): the grid
// finder against a plain breadth-first search over the same cells; the diamond
// finder on its own 28 x 28 building grid and on 251 x 251, against the same plain
// search.
//
// After the table, each finder's speed-up over the plain search on the same map and
// size. The grid finder's wave starts at the destination and the diamond finder sees
// a walled-in goal at once (its flood from the goal runs out); where it must comb
// through a large part of the grid (maze, split) it pays for its scored choice per
// cell, and the split grid is where the two stand closest.
#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/util/FindDiamondPath.h"
#include "engine/util/FindPath.h"

namespace {

constexpr int kSize = 251;

enum TMap { mOpen, mMaze, mUnreachable, mSplit };

// blocked[y][x]. The maze: walls on every odd column with one gap, alternating at
// the top and the bottom, so the path winds through the whole grid. Unreachable: a
// wall closes off the corner the search does not start from (the grid finder's wave
// starts at the destination, the diamond finder at the start), so the whole rest is
// searched in vain. Split: a wall down the middle column, so neither side is small.
std::vector<std::vector<bool>> MakeMap(TMap kind, int size, bool closeOffStart = false) {
  std::vector<std::vector<bool>> b(size, std::vector<bool>(size, false));
  if (kind == mMaze) {
    for (int x = 1; x < size - 1; x += 2)
      for (int y = 0; y < size; ++y) b[y][x] = (x / 2) % 2 == 0 ? y < size - 1 : y > 0;
  } else if (kind == mSplit) {
    for (int y = 0; y < size; ++y) b[y][size / 2] = true;
  } else if (kind == mUnreachable) {
    for (int i = 0; i < 6; ++i) {
      const int near = closeOffStart ? 5 : size - 6;
      const int along = closeOffStart ? i : size - 1 - i;
      b[near][along] = true;
      b[along][near] = true;
    }
  }
  return b;
}

// A plain BFS with its arrays allocated once, as the yardstick; it spreads from the
// same cell as the finder it is compared with.
struct TPlainBfs {
  explicit TPlainBfs(int size) : W(size), Dist(static_cast<size_t>(size) * size), Queue(Dist.size()) {}
  int Run(const std::vector<std::vector<bool>>& b, int fx, int fy, int tx, int ty) {
    std::fill(Dist.begin(), Dist.end(), -1);
    size_t head = 0, tail = 0;
    Dist[static_cast<size_t>(fy) * W + fx] = 0;
    Queue[tail++] = fy * W + fx;
    while (head < tail) {
      const int c = Queue[head++], x = c % W, y = c / W;
      if (x == tx && y == ty) return Dist[c];
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= W || ny >= W || b[ny][nx]) continue;
          int& d = Dist[static_cast<size_t>(ny) * W + nx];
          if (d >= 0) continue;
          d = Dist[c] + 1;
          Queue[tail++] = ny * W + nx;
        }
    }
    return -1;
  }
  int W;
  std::vector<int> Dist;
  std::vector<int> Queue;
};

void BM_FindPath(benchmark::State& state) {
  const auto kind = static_cast<TMap>(state.range(0));
  const auto map = MakeMap(kind, kSize, true);
  Twb_FindPath f;
  f.SetSize(kSize, kSize);
  f.SetMaxSteps(32767);
  // A search puts back the cells it touched, so the grid is filled once.
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) f.SetCell(x, y, map[y][x] ? -1 : 0);
  for (auto _ : state) {
    const bool found = f.FindPath(0, 0, kSize - 1, kSize - 1);
    benchmark::DoNotOptimize(found);
    if (found != (kind == mOpen || kind == mMaze)) state.SkipWithError("unexpected result");
  }
}
BENCHMARK(BM_FindPath)->Arg(mOpen)->Arg(mMaze)->Arg(mUnreachable)->Arg(mSplit)->ArgNames({"map"});

void BM_PlainBfs(benchmark::State& state) {
  const auto kind = static_cast<TMap>(state.range(0));
  const auto map = MakeMap(kind, kSize, true);
  TPlainBfs bfs(kSize);
  for (auto _ : state) benchmark::DoNotOptimize(bfs.Run(map, kSize - 1, kSize - 1, 0, 0));
}
BENCHMARK(BM_PlainBfs)->Arg(mOpen)->Arg(mMaze)->Arg(mUnreachable)->Arg(mSplit)->ArgNames({"map"});

// Both searches run on the same maps and sizes, so each pair compares like with like.
void MapsAndSizes(benchmark::internal::Benchmark* b) {
  for (int size : {28, kSize})
    for (int kind : {mOpen, mMaze, mUnreachable, mSplit}) b->Args({kind, size});
  b->ArgNames({"map", "size"});
}

void BM_FindDiamondPath(benchmark::State& state) {
  const auto kind = static_cast<TMap>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  const auto map = MakeMap(kind, size);
  Twb_FindDiamondPath f;
  f.SetSize(size, size);
  f.SetMaxSteps(size * size);
  // The reset puts back what the search before touched; the cells keep what
  // SetCell gave them.
  for (int r = 0; r < size; ++r)
    for (int c = 0; c < size; ++c) f.SetCell(r, c, map[r][c] ? 1 : 0);
  for (auto _ : state) {
    f.ResetSearch();
    const bool found = f.FindPath(0, 0, size - 1, size - 1);
    benchmark::DoNotOptimize(found);
    if (found != (kind == mOpen || kind == mMaze)) state.SkipWithError("unexpected result");
  }
}
BENCHMARK(BM_FindDiamondPath)->Apply(MapsAndSizes);

void BM_PlainBfsDiamondGrid(benchmark::State& state) {
  const auto kind = static_cast<TMap>(state.range(0));
  const int size = static_cast<int>(state.range(1));
  const auto map = MakeMap(kind, size);
  TPlainBfs bfs(size);
  for (auto _ : state) benchmark::DoNotOptimize(bfs.Run(map, 0, 0, size - 1, size - 1));
}
BENCHMARK(BM_PlainBfsDiamondGrid)->Apply(MapsAndSizes);

}  // namespace

int main(int argc, char** argv) {
  std::vector<TRatio> pairs;
  for (int map = mOpen; map <= mSplit; ++map) {
    const std::string m = "/map:" + std::to_string(map);
    pairs.push_back({"BM_FindPath" + m, "BM_PlainBfs" + m});
    for (int size : {28, kSize}) {
      const std::string ms = m + "/size:" + std::to_string(size);
      pairs.push_back({"BM_FindDiamondPath" + ms, "BM_PlainBfsDiamondGrid" + ms});
    }
  }
  return RunWithRatios(argc, argv, pairs);
}
