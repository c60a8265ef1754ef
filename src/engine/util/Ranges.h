#pragma once
// Closed ranges: v from lo to hi, both ends included. The type is part of the test: a
// value converts to it before it is compared (a 16-bit item number wraps, a 64-bit sum
// does not), so each width has its own name.
#include <cstdint>

inline constexpr bool Within(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }
inline constexpr bool Within64(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }
inline constexpr bool WithinU16(uint16_t v, uint16_t lo, uint16_t hi) { return v >= lo && v <= hi; }
