#pragma once
// Where a bare-handed plain blow (weapon kind 2, reach 2) lands: on the cell a unit
// stands on and the eight around it, the four it shares a side with and the four it
// shares a corner with. The battle's range test uses it for the plain blow, and the
// local server's foes stand and strike by it, so a foe that strikes the own unit
// stands where the own plain blow reaches it back.
#include <cstdint>
#include <cstdlib>

namespace plain_reach {

// The eight cells around (0, 0): rows first, then the corners.
inline constexpr int32_t kAround[8][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

// Whether a plain blow from (FromRow, FromColumn) reaches (ToRow, ToColumn).
inline bool Reaches(int32_t FromRow, int32_t FromColumn, int32_t ToRow, int32_t ToColumn) {
  return std::abs(ToRow - FromRow) <= 1 && std::abs(ToColumn - FromColumn) <= 1;
}

}  // namespace plain_reach
