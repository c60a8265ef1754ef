// The present of the game stage: the screen picture copied to the back buffer through
// the light picture and the tint, every frame, so it is kept as short as it goes.
//
// Each channel is put at the top of its 16-bit lane (its value times 1024; green in
// RGB555 times 512), so the high half of the product with the light word is
// (channel * light) >> 6 (>> 7) in full precision, whatever the light word. Adding the
// tint together with the complement of the channel's maximum plus one saturates the
// lane exactly when the sum passes the maximum, and the shift that puts the channel
// in place drops the complement again: clamp and placement in one step.
//
// A row in full light (every word 64) without tint leaves RGB565 pixels as they are
// and only moves RGB555 green down a bit; such rows, the daylight frames, are copied.
// Where the processor has AVX2 the rows go 16 pixels a step, else 8 with SSE2.
#include <cstddef>
#include <cstring>

#include "engine/pictures/RowBlit.h"
#include "engine/pictures/RowBlitPixel.h"

using namespace rowblit;

#if defined(__SSE2__)
#include <immintrin.h>

namespace {

constexpr uint16_t kFullLight = 64;

// The adds constants of a tint: 65536 - (channel maximum + 1) + tint channel.
struct TTintSums {
  uint16_t R, G, B;
};
template <bool To555>
TTintSums SumsOf(uint16_t tint) {
  return {static_cast<uint16_t>(0xFFE0 + Red(tint)),
          static_cast<uint16_t>(To555 ? 0xFFE0 + (Green(tint) >> 1) : 0xFFC0 + Green(tint)),
          static_cast<uint16_t>(0xFFE0 + Blue(tint))};
}

inline uint16_t* RowAt(uint16_t* base, int r, int pitch) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(base) + static_cast<std::ptrdiff_t>(r) * pitch);
}

// ---- Eight pixels a step ----

inline __m128i Splat(unsigned v) { return _mm_set1_epi16(static_cast<short>(v)); }

template <bool To555>
inline __m128i Shade8(__m128i s, __m128i l, __m128i kr, __m128i kg, __m128i kb) {
  const __m128i r = _mm_mulhi_epu16(_mm_and_si128(_mm_srli_epi16(s, 1), Splat(0x7C00)), l);
  const __m128i g = _mm_mulhi_epu16(
      _mm_and_si128(To555 ? _mm_slli_epi16(s, 4) : _mm_slli_epi16(s, 5), Splat(To555 ? 0x7E00 : 0xFC00)), l);
  const __m128i b = _mm_mulhi_epu16(_mm_and_si128(_mm_slli_epi16(s, 10), Splat(0x7C00)), l);
  const __m128i ru = _mm_adds_epu16(r, kr), gu = _mm_adds_epu16(g, kg), bu = _mm_adds_epu16(b, kb);
  const __m128i rr = To555 ? _mm_and_si128(_mm_slli_epi16(ru, 10), Splat(0x7C00)) : _mm_slli_epi16(ru, 11);
  const __m128i gg = _mm_and_si128(_mm_slli_epi16(gu, 5), Splat(To555 ? 0x03E0 : 0x07E0));
  return _mm_or_si128(_mm_or_si128(rr, gg), _mm_and_si128(bu, Splat(0x1F)));
}

bool FullLight8(const uint16_t* l) {
  __m128i diff = _mm_setzero_si128();
  for (int c = 0; c < kRow800; c += 8)
    diff = _mm_or_si128(diff, _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(l + c)), Splat(kFullLight)));
  return _mm_movemask_epi8(_mm_cmpeq_epi16(diff, _mm_setzero_si128())) == 0xFFFF;
}

template <bool To555>
void ShadeRow8(const uint16_t* s, const uint16_t* l, uint16_t* d, const TTintSums& k) {
  const __m128i kr = Splat(k.R), kg = Splat(k.G), kb = Splat(k.B);
  for (int c = 0; c < kRow800; c += 8) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + c));
    const __m128i lv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(l + c));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + c), Shade8<To555>(sv, lv, kr, kg, kb));
  }
}

void FullLightTo555Row8(const uint16_t* s, uint16_t* d) {
  for (int c = 0; c < kRow800; c += 8) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + c));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + c),
                     _mm_or_si128(_mm_and_si128(_mm_srli_epi16(sv, 1), Splat(0x7FE0)), _mm_and_si128(sv, Splat(0x1F))));
  }
}

// ---- Sixteen pixels a step ----

#define WB_AVX2 __attribute__((target("avx2")))

WB_AVX2 inline __m256i Splat16(unsigned v) { return _mm256_set1_epi16(static_cast<short>(v)); }

template <bool To555>
WB_AVX2 inline __m256i Shade16(__m256i s, __m256i l, __m256i kr, __m256i kg, __m256i kb) {
  const __m256i r = _mm256_mulhi_epu16(_mm256_and_si256(_mm256_srli_epi16(s, 1), Splat16(0x7C00)), l);
  const __m256i g = _mm256_mulhi_epu16(
      _mm256_and_si256(To555 ? _mm256_slli_epi16(s, 4) : _mm256_slli_epi16(s, 5), Splat16(To555 ? 0x7E00 : 0xFC00)),
      l);
  const __m256i b = _mm256_mulhi_epu16(_mm256_and_si256(_mm256_slli_epi16(s, 10), Splat16(0x7C00)), l);
  const __m256i ru = _mm256_adds_epu16(r, kr), gu = _mm256_adds_epu16(g, kg), bu = _mm256_adds_epu16(b, kb);
  const __m256i rr =
      To555 ? _mm256_and_si256(_mm256_slli_epi16(ru, 10), Splat16(0x7C00)) : _mm256_slli_epi16(ru, 11);
  const __m256i gg = _mm256_and_si256(_mm256_slli_epi16(gu, 5), Splat16(To555 ? 0x03E0 : 0x07E0));
  return _mm256_or_si256(_mm256_or_si256(rr, gg), _mm256_and_si256(bu, Splat16(0x1F)));
}

WB_AVX2 bool FullLight16(const uint16_t* l) {
  __m256i diff = _mm256_setzero_si256();
  for (int c = 0; c < kRow800; c += 16)
    diff = _mm256_or_si256(
        diff, _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(l + c)), Splat16(kFullLight)));
  return _mm256_testz_si256(diff, diff) != 0;
}

template <bool To555>
WB_AVX2 void ShadeRow16(const uint16_t* s, const uint16_t* l, uint16_t* d, const TTintSums& k) {
  const __m256i kr = Splat16(k.R), kg = Splat16(k.G), kb = Splat16(k.B);
  for (int c = 0; c < kRow800; c += 16) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + c));
    const __m256i lv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l + c));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + c), Shade16<To555>(sv, lv, kr, kg, kb));
  }
}

WB_AVX2 void FullLightTo555Row16(const uint16_t* s, uint16_t* d) {
  for (int c = 0; c < kRow800; c += 16) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + c));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + c),
                        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(sv, 1), Splat16(0x7FE0)),
                                        _mm256_and_si256(sv, Splat16(0x1F))));
  }
}

#undef WB_AVX2

bool gWideSteps = __builtin_cpu_supports("avx2");

template <bool To555>
void ShadeRows(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows, int DstPitch) {
  const TTintSums k = SumsOf<To555>(Tint);
  const bool wide = gWideSteps;
  for (int row = 0; row < Rows; ++row) {
    const uint16_t* s = Src + static_cast<std::ptrdiff_t>(row) * kRow800;
    const uint16_t* l = Light + static_cast<std::ptrdiff_t>(row) * kRow800;
    uint16_t* d = RowAt(Dst, row, DstPitch);
    if (Tint == 0 && (wide ? FullLight16(l) : FullLight8(l))) {
      if (!To555)
        std::memcpy(d, s, kRow800 * sizeof(uint16_t));
      else if (wide)
        FullLightTo555Row16(s, d);
      else
        FullLightTo555Row8(s, d);
    } else if (wide) {
      ShadeRow16<To555>(s, l, d, k);
    } else {
      ShadeRow8<To555>(s, l, d, k);
    }
  }
}

}  // namespace

bool SetShadeWideSteps(bool Allowed) {
  const bool before = gWideSteps;
  gWideSteps = Allowed && __builtin_cpu_supports("avx2");
  return before;
}

void MmxShadeRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
                     int DstPitch) {
  ShadeRows<false>(Src, Dst, Light, Tint, Rows, DstPitch);
}

void MmxShadeRows800To555(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
                          int DstPitch) {
  ShadeRows<true>(Src, Dst, Light, Tint, Rows, DstPitch);
}

#else  // no SSE2: the reference is the routine

bool SetShadeWideSteps(bool) { return false; }

void MmxShadeRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
                     int DstPitch) {
  wb_scalar::MmxShadeRows800(Src, Dst, Light, Tint, Rows, DstPitch);
}
void MmxShadeRows800To555(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
                          int DstPitch) {
  wb_scalar::MmxShadeRows800To555(Src, Dst, Light, Tint, Rows, DstPitch);
}

#endif
