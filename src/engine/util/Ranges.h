#pragma once
// Closed ranges: v from lo to hi, both ends included. The type is part of the test: a
// value converts to it before it is compared (a 16-bit item number wraps, a 64-bit sum
// does not), so each width has its own name.
#include <cstdint>

inline constexpr bool Within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
inline constexpr bool Within64(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }
inline constexpr bool WithinU16(uint16_t v, uint16_t lo, uint16_t hi) { return v >= lo && v <= hi; }

// A value kept to 0..65535.
inline constexpr uint16_t ClampU16(int32_t v) { return static_cast<uint16_t>(v < 0 ? 0 : v > 0xFFFF ? 0xFFFF : v); }

// A point inside a rectangle whose right and bottom edges are outside it.
inline constexpr bool InsideRect(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  return x >= left && x < right && y >= top && y < bottom;
}
