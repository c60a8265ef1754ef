#pragma once
// A plain breadth-first search over eight neighbours, the yardstick the path finders
// are checked against: the step distance from one cell to another, -1 when none.
#include <deque>
#include <vector>

// blocked[y][x]; the From cell may be entered whatever it holds.
inline int BfsDistance(const std::vector<std::vector<bool>>& blocked, int fromX, int fromY, int toX, int toY) {
  const int h = static_cast<int>(blocked.size()), w = static_cast<int>(blocked[0].size());
  if (blocked[toY][toX]) return -1;
  std::vector<int> dist(static_cast<size_t>(w) * h, -1);
  std::deque<std::pair<int, int>> q;
  dist[static_cast<size_t>(toY) * w + toX] = 0;
  q.emplace_back(toX, toY);
  while (!q.empty()) {
    auto [x, y] = q.front();
    q.pop_front();
    if (x == fromX && y == fromY) return dist[static_cast<size_t>(y) * w + x];
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = x + dx, ny = y + dy;
        if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
        const bool enter = !blocked[ny][nx] || (nx == fromX && ny == fromY);
        int& d = dist[static_cast<size_t>(ny) * w + nx];
        if (!enter || d >= 0) continue;
        d = dist[static_cast<size_t>(y) * w + x] + 1;
        q.emplace_back(nx, ny);
      }
  }
  return -1;
}
