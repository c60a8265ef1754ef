#pragma once
// The straight flight of the map effects (text-firework dots, falling gifts): the
// place after Elapsed ms on the line from (FromX, FromY) to (ToX, ToY) at Speed / 2
// pixels a second, each coordinate cut to an integer; an odd x + y moves x one pixel
// on, and a coordinate that passed its end is put on it. True once both are there.
#include <cmath>
#include <cstdint>

inline bool FlightStep(int32_t FromX, int32_t FromY, int32_t ToX, int32_t ToY, int32_t Speed, uint32_t Elapsed,
                       int32_t& X, int32_t& Y) {
  const int32_t dx = ToX - FromX, dy = ToY - FromY;
  if (dx == 0 && dy == 0) {
    X = ToX;
    Y = ToY;
    return true;
  }
  const double dist = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
  const double travel = static_cast<double>(Speed) * Elapsed / (dist * 2000);
  int32_t x = FromX + static_cast<int32_t>(dx * travel), y = FromY + static_cast<int32_t>(dy * travel);
  if ((x + y) % 2 != 0) ++x;
  if ((dx > 0 && x > ToX) || (dx < 0 && x < ToX) || dx == 0) x = ToX;
  if ((dy > 0 && y > ToY) || (dy < 0 && y < ToY) || dy == 0) y = ToY;
  X = x;
  Y = y;
  return x == ToX && y == ToY;
}
