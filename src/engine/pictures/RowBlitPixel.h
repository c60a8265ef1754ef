#pragma once
// One pixel of each row routine, and the rectangle walk they share. The scalar
// references are built from these; the vector versions use them for the pixels
// left over after their last full group of eight, so a row is never read or written
// past its end.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/Types.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rowblit {

inline unsigned Red(uint16_t p) { return p >> 11; }
inline unsigned Green(uint16_t p) { return (p >> 5) & 63; }
inline unsigned Blue(uint16_t p) { return p & 31; }
inline uint16_t Pack(unsigned r, unsigned g, unsigned b) {
  return static_cast<uint16_t>((r << 11) | (g << 5) | b);
}

inline uint16_t To555(uint16_t p) { return static_cast<uint16_t>((p & 0x1F) | ((p >> 6) << 5)); }

inline uint16_t ClampLevel(uint16_t level) { return level > 256 ? 256 : level; }

// Saturating per-channel sum.
inline uint16_t AddSat(uint16_t a, uint16_t b) {
  return Pack(std::min(31u, Red(a) + Red(b)), std::min(63u, Green(a) + Green(b)),
              std::min(31u, Blue(a) + Blue(b)));
}

// c(D) + (((c(S) - c(D) + 64) * L) >> 8) - (L >> 2); stays inside the channel for
// every S, D and L in 0..256, so the channels never bleed into each other.
inline unsigned AlphaChannel(unsigned s, unsigned d, unsigned level) {
  return d + (((s - d + 64) * level) >> 8) - (level >> 2);
}
inline uint16_t Alpha(uint16_t s, uint16_t d, unsigned level) {
  return Pack(AlphaChannel(Red(s), Red(d), level), AlphaChannel(Green(s), Green(d), level),
              AlphaChannel(Blue(s), Blue(d), level));
}

inline uint16_t Bright(uint16_t s, unsigned level) {
  return Pack(std::min(31u, (Red(s) * level) >> 6), std::min(63u, (Green(s) * level) >> 6),
              std::min(31u, (Blue(s) * level) >> 6));
}

inline uint16_t SignedMax(uint16_t a, uint16_t b) {
  return static_cast<int16_t>(a) >= static_cast<int16_t>(b) ? a : b;
}
inline uint16_t Glow(uint16_t s, uint16_t d) { return SignedMax(static_cast<uint16_t>(s << 1), d); }

// The present: each channel scaled by the light word in 64ths, plus the tint, at most
// the channel's maximum. The product is taken in full, so large light words saturate.
inline uint16_t Shade(uint16_t s, uint16_t light, uint16_t tint) {
  const uint32_t l = light;
  return Pack(std::min<uint32_t>(31, ((Red(s) * l) >> 6) + Red(tint)),
              std::min<uint32_t>(63, ((Green(s) * l) >> 6) + Green(tint)),
              std::min<uint32_t>(31, ((Blue(s) * l) >> 6) + Blue(tint)));
}
inline uint16_t Shade555(uint16_t s, uint16_t light, uint16_t tint) {
  const uint32_t l = light;
  const uint32_t r = std::min<uint32_t>(31, ((Red(s) * l) >> 6) + Red(tint));
  const uint32_t g = std::min<uint32_t>(31, ((Green(s) * l) >> 7) + (Green(tint) >> 1));
  const uint32_t b = std::min<uint32_t>(31, ((Blue(s) * l) >> 6) + Blue(tint));
  return static_cast<uint16_t>((r << 10) | (g << 5) | b);
}

inline uint16_t DiagonalWord(int row, int column, uint16_t value) {
  switch ((column - row) & 3) {
    case 0:
      return value;
    case 3:
      return 0;
    default:
      return static_cast<uint16_t>(value >> 1);
  }
}

// Calls row(src, dst, n, rowIndex) for each row of the rectangle.
template <class RowFn>
inline void WalkRows(const uint16_t* src, uint16_t* dst, const TRect& rect, int dstX, int dstY,
                     int srcPitch, int dstPitch, RowFn&& row) {
  const int n = rect.Right - rect.Left;
  const int m = rect.Bottom - rect.Top;
  if (n <= 0 || m <= 0) return;
  const auto* s = reinterpret_cast<const uint8_t*>(src) +
                  static_cast<std::ptrdiff_t>(rect.Top) * srcPitch +
                  static_cast<std::ptrdiff_t>(rect.Left) * 2;
  auto* d = reinterpret_cast<uint8_t*>(dst) + static_cast<std::ptrdiff_t>(dstY) * dstPitch +
            static_cast<std::ptrdiff_t>(dstX) * 2;
  for (int r = 0; r < m; ++r) {
    row(reinterpret_cast<const uint16_t*>(s), reinterpret_cast<uint16_t*>(d), n, r);
    s += srcPitch;
    d += dstPitch;
  }
}

constexpr int kRow800 = 800;

// Row r of a surface whose rows are pitch bytes apart.
inline uint16_t* RowAt(uint16_t* base, int r, int pitch) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(base) + static_cast<std::ptrdiff_t>(r) * pitch);
}

#if defined(__SSE2__)
// Eight 16-bit lanes of one value.
inline __m128i Splat(unsigned v) { return _mm_set1_epi16(static_cast<short>(v)); }
#endif

}  // namespace rowblit
