#pragma once
// Rounding to the nearest whole number, halves to the even one (the default rounding
// mode), as the client's Round does. The widths differ in where a large value ends up,
// so each has its own name.
#include <cmath>
#include <cstdint>

inline int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }
inline int64_t RoundHalfEven64(double v) { return static_cast<int64_t>(std::nearbyint(v)); }
