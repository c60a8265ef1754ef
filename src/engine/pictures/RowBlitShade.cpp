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
// Where the caller knows a row's light to be one word throughout, the row's light is
// not read at all: with AVX-512 each channel of such a row is one table lookup (the
// tables are made from the per-pixel reference); with AVX2 a word below full light
// takes a shorter form of the arithmetic (DimRow16); elsewhere the word is broadcast.
// Where it knows the row to hold one word outside some 32-pixel steps (the glows'
// pools), only those steps are read; the runs between them go the even way.
// The rows go 32 pixels a step with AVX-512, 16 with AVX2, else 8 with SSE2.
//
// The light may also come a byte a pixel (ShadeKnownRows800Bytes): the same words,
// widened as they are loaded, so the steps that are read cost half the light bytes.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/pictures/RowBlit.h"
#include "engine/pictures/RowBlitPixel.h"
#include "platform/SimdLevel.h"

using namespace rowblit;

namespace {

// The per-pixel present of byte light: only the steps Known marks read hold theirs.
void PlainRowsOfBytes(const uint16_t* Src, uint16_t* Dst, const uint8_t* Light, const TLightRowKnown* Known,
                      uint16_t Tint, int Rows, int DstPitch, bool To555) {
  for (int row = 0; row < Rows; ++row) {
    const uint16_t* s = Src + static_cast<std::ptrdiff_t>(row) * kRow800;
    const uint8_t* l = Light + static_cast<std::ptrdiff_t>(row) * kRow800;
    uint16_t* d = RowAt(Dst, row, DstPitch);
    const int32_t word = Known ? Known[row].Word : kLightRowMixed;
    const uint32_t read = Known ? Known[row].Read : 0;
    for (int c = 0; c < kRow800; ++c) {
      const uint16_t light = word == kLightRowMixed || ((read >> (c / kLightRowStep)) & 1) != 0
                                 ? l[c]
                                 : static_cast<uint16_t>(word);
      d[c] = To555 ? Shade555(s[c], light, Tint) : Shade(s[c], light, Tint);
    }
  }
}

}  // namespace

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

// The rows are read a row ahead of use: the three pictures together outgrow the
// second-level cache, and the processor's own prefetching keeps too few of their
// streams in flight (15-20% of the night present). Each 32-pixel step is a cache
// line; a prefetch past the last row is harmless.
template <typename T>
inline void Prefetch(const T* row, int c) {
  constexpr std::uintptr_t kAhead = kRow800 * sizeof(T);
  _mm_prefetch(reinterpret_cast<const char*>(reinterpret_cast<std::uintptr_t>(row + c) + kAhead), _MM_HINT_T0);
}

// ---- Eight pixels a step ----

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

// Eight light words from words or bytes.
inline __m128i Light8(const uint16_t* l) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(l)); }
inline __m128i Light8(const uint8_t* l) {
  return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(l)), _mm_setzero_si128());
}

// One row; with Even the light word of the row is `even` and l is not read.
template <bool To555, bool Even, typename TL>
void ShadeRow8(const uint16_t* s, const TL* l, uint16_t even, uint16_t* d, const TTintSums& k, int from,
               int to) {
  const __m128i kr = Splat(k.R), kg = Splat(k.G), kb = Splat(k.B), le = Splat(even);
  for (int c = from; c < to; c += 8) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + c));
    const __m128i lv = Even ? le : Light8(l + c);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + c), Shade8<To555>(sv, lv, kr, kg, kb));
  }
}

void FullLightTo555Row8(const uint16_t* s, uint16_t* d, int from, int to) {
  for (int c = from; c < to; c += 8) {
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

WB_AVX2 inline __m256i Light16(const uint16_t* l) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(l)); }
WB_AVX2 inline __m256i Light16(const uint8_t* l) {
  return _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(l)));
}

// Runs are whole 32-pixel steps: two vectors a turn, one prefetch a cache line of
// each picture (a prefetch a vector was a tenth of the steps of a read row).
template <bool To555, bool Even, typename TL>
WB_AVX2 void ShadeRow16(const uint16_t* s, const TL* l, uint16_t even, uint16_t* d, const TTintSums& k,
                        int from, int to) {
  const __m256i kr = Splat16(k.R), kg = Splat16(k.G), kb = Splat16(k.B), le = Splat16(even);
  for (int c = from; c < to; c += 32) {
    Prefetch(s, c);
    if (!Even && (sizeof(TL) == 2 || (c & 63) == 0)) Prefetch(l, c);
    for (int h = 0; h < 32; h += 16) {
      const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + c + h));
      const __m256i lv = Even ? le : Light16(l + c + h);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + c + h), Shade16<To555>(sv, lv, kr, kg, kb));
    }
  }
}

// A row of one light word below full light (at most 63), RGB565: red and blue go
// through one product. With the light word times 1024 as the multiplier, the high
// half of (red * 2048 + blue) * light is red * light * 32 + (blue * light) >> 6: the
// shaded red's five bits on top, with the six bits it drops below them, and the
// shaded blue, at most 30, in the five bits at the bottom. With those six bits set,
// one add of bytes with saturation adds both tints: the upper byte passes 255
// exactly when red passes 31, the lower exactly when blue does, and neither carries
// into the other. Green, in place, gives (green * light) >> 1, whose bits 5..10 are
// the shaded green; its tint is added with the bits above it set, and with its low
// five bits set an and puts the three together: 9 steps for 16 pixels where the
// general form takes 18. Two steps a turn, and no prefetch: the one picture read is a
// stream the processor follows by itself.
constexpr uint16_t kDimLightMax = 63;
WB_AVX2 inline __m256i Dim16(__m256i sv, __m256i l10, __m256i krb, __m256i kg) {
  const __m256i rb = _mm256_mulhi_epu16(_mm256_and_si256(sv, Splat16(0xF81F)), l10);
  const __m256i g = _mm256_mulhi_epu16(_mm256_and_si256(sv, Splat16(0x07E0)), l10);
  const __m256i rbt = _mm256_adds_epu8(_mm256_or_si256(rb, Splat16(0x07E0)), krb);
  const __m256i gt = _mm256_or_si256(_mm256_adds_epu16(g, kg), Splat16(0x001F));
  return _mm256_and_si256(rbt, gt);
}
WB_AVX2 void DimRow16(const uint16_t* s, uint16_t* d, uint16_t light, uint16_t tint, int from, int to) {
  const __m256i l10 = Splat16(static_cast<unsigned>(light) << 10);
  const __m256i krb = Splat16((Red(tint) << 11) | Blue(tint)), kg = Splat16(0xF800u + (Green(tint) << 5));
  // Runs are whole 32-pixel steps.
  for (int c = from; c < to; c += 32) {
    const __m256i s0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + c));
    const __m256i s1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + c + 16));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + c), Dim16(s0, l10, krb, kg));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + c + 16), Dim16(s1, l10, krb, kg));
  }
}

// A row of byte light below 128, RGB565, read: each level is 64q + m with q 0 or 1
// and m at most 63, and (c * (64q + m)) >> 6 is q * c + (c * m) >> 6 exactly. The
// second term goes as in Dim16 (the multiplier m * 1024 is the level shifted up by
// ten, its seventh bit shifted out); q * c, the channels in place where q is 1, is
// added before the tint with the same saturating adds, which never wrap: red and blue
// saturate in their bytes and green has room up to (62 + 63) * 32 + 31. 15 steps for
// 16 pixels where the general form takes 18 (a tenth of a frame of pools).
constexpr uint8_t kHalfLightMax = 127;
WB_AVX2 inline __m256i Half16(const uint16_t* s, const uint8_t* l, __m256i krb, __m256i kg) {
  const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  const __m256i lv = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(l)));
  const __m256i m10 = _mm256_slli_epi16(lv, 10), q = _mm256_cmpgt_epi16(lv, Splat16(kDimLightMax));
  const __m256i srb = _mm256_and_si256(sv, Splat16(0xF81F)), sg = _mm256_and_si256(sv, Splat16(0x07E0));
  __m256i rb = _mm256_or_si256(_mm256_mulhi_epu16(srb, m10), Splat16(0x07E0));
  rb = _mm256_adds_epu8(_mm256_adds_epu8(rb, _mm256_and_si256(srb, q)), krb);
  __m256i g = _mm256_add_epi16(_mm256_mulhi_epu16(sg, m10), _mm256_and_si256(sg, q));
  g = _mm256_or_si256(_mm256_adds_epu16(g, kg), Splat16(0x001F));
  return _mm256_and_si256(rb, g);
}
WB_AVX2 void HalfRow16(const uint16_t* s, const uint8_t* l, uint16_t* d, uint16_t tint, int from, int to) {
  const __m256i krb = Splat16((Red(tint) << 11) | Blue(tint)), kg = Splat16(0xF800u + (Green(tint) << 5));
  // Runs are whole 32-pixel steps: one prefetch a cache line, as in ShadeRow16.
  for (int c = from; c < to; c += 32) {
    Prefetch(s, c);
    if ((c & 63) == 0) Prefetch(l, c);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + c), Half16(s + c, l + c, krb, kg));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + c + 16), Half16(s + c + 16, l + c + 16, krb, kg));
  }
}

WB_AVX2 void FullLightTo555Row16(const uint16_t* s, uint16_t* d, int from, int to) {
  for (int c = from; c < to; c += 16) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + c));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d + c),
                        _mm256_or_si256(_mm256_and_si256(_mm256_srli_epi16(sv, 1), Splat16(0x7FE0)),
                                        _mm256_and_si256(sv, Splat16(0x1F))));
  }
}

#undef WB_AVX2

// ---- Thirty-two pixels a step ----

#define WB_AVX512 __attribute__((target("avx512f,avx512bw")))

WB_AVX512 inline __m512i Splat32(unsigned v) { return _mm512_set1_epi16(static_cast<short>(v)); }

// The same arithmetic as above; the three channels are put together by two bit
// selects, each keeping the bits of one mask from its first operand.
template <bool To555>
WB_AVX512 inline __m512i Shade32(__m512i s, __m512i l, __m512i kr, __m512i kg, __m512i kb) {
  const __m512i chan = Splat32(0x7C00);
  const __m512i r = _mm512_mulhi_epu16(_mm512_and_si512(_mm512_srli_epi16(s, 1), chan), l);
  const __m512i g = _mm512_mulhi_epu16(
      _mm512_and_si512(To555 ? _mm512_slli_epi16(s, 4) : _mm512_slli_epi16(s, 5), Splat32(To555 ? 0x7E00 : 0xFC00)),
      l);
  const __m512i b = _mm512_mulhi_epu16(_mm512_and_si512(_mm512_slli_epi16(s, 10), chan), l);
  // RGB555 red keeps the top bit clear.
  const __m512i ru = _mm512_adds_epu16(r, kr);
  const __m512i rr = To555 ? _mm512_and_si512(_mm512_slli_epi16(ru, 10), chan) : _mm512_slli_epi16(ru, 11);
  const __m512i gg = _mm512_slli_epi16(_mm512_adds_epu16(g, kg), 5);
  const __m512i bu = _mm512_adds_epu16(b, kb);
  // 0xE4: mask ? first : second, the mask being the third operand.
  const __m512i gb = _mm512_ternarylogic_epi32(gg, bu, Splat32(To555 ? 0x03E0 : 0x07E0), 0xE4);
  return _mm512_ternarylogic_epi32(rr, gb, Splat32(0xF800 | (To555 ? 0x0400 : 0)), 0xE4);
}

WB_AVX512 inline __m512i Light32(const uint16_t* l) { return _mm512_loadu_si512(l); }
WB_AVX512 inline __m512i Light32(const uint8_t* l) {
  return _mm512_cvtepu8_epi16(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(l)));
}

template <bool To555, typename TL>
WB_AVX512 void ShadeRow32(const uint16_t* s, const TL* l, uint16_t* d, const TTintSums& k, int from, int to) {
  const __m512i kr = Splat32(k.R), kg = Splat32(k.G), kb = Splat32(k.B);
  for (int c = from; c < to; c += 32) {
    Prefetch(s, c);
    Prefetch(l, c);
    _mm512_storeu_si512(d + c, Shade32<To555>(_mm512_loadu_si512(s + c), Light32(l + c), kr, kg, kb));
  }
}

// The channel tables of one light word and tint: each channel's result in place,
// the other bits clear.
struct alignas(64) TChannelTables {
  uint16_t R[32], G[64], B[32];
};

template <bool To555>
void MakeTables(uint16_t light, uint16_t tint, TChannelTables& t) {
  const auto shade = [&](uint16_t p, unsigned mask565, unsigned mask555) {
    return static_cast<uint16_t>(To555 ? Shade555(p, light, tint) & mask555 : Shade(p, light, tint) & mask565);
  };
  for (unsigned v = 0; v < 32; ++v) {
    t.R[v] = shade(Pack(v, 0, 0), 0xF800, 0x7C00);
    t.B[v] = shade(Pack(0, 0, v), 0x001F, 0x001F);
  }
  for (unsigned v = 0; v < 64; ++v) t.G[v] = shade(Pack(0, v, 0), 0x07E0, 0x03E0);
}

// A row of one light word: each word indexes the red and blue tables with its low
// five bits after a shift and the green one with its low six.
WB_AVX512 void LookUpRow32(const uint16_t* s, uint16_t* d, const TChannelTables& t, int from, int to) {
  const __m512i tr = _mm512_load_si512(t.R), tg0 = _mm512_load_si512(t.G), tg1 = _mm512_load_si512(t.G + 32),
                tb = _mm512_load_si512(t.B);
  for (int c = from; c < to; c += 32) {
    Prefetch(s, c);
    const __m512i sv = _mm512_loadu_si512(s + c);
    const __m512i r = _mm512_permutexvar_epi16(_mm512_srli_epi16(sv, 11), tr);
    const __m512i g = _mm512_permutex2var_epi16(tg0, _mm512_srli_epi16(sv, 5), tg1);
    const __m512i b = _mm512_permutexvar_epi16(sv, tb);
    _mm512_storeu_si512(d + c, _mm512_ternarylogic_epi32(r, g, b, 0xFE));
  }
}

#undef WB_AVX512

int WidestShadeStep() {
  if (__builtin_cpu_supports("avx512bw")) return 32;
  return __builtin_cpu_supports("avx2") ? 16 : 8;
}
int gStep = WidestShadeStep();

constexpr int32_t kMixed = kLightRowMixed;
constexpr uint32_t kAllSteps = (1u << kLightRowSteps) - 1;

// Columns [from, to) of a row, all of whose light words are `even` (not read).
template <bool To555>
void EvenPart(const uint16_t* s, uint16_t* d, uint16_t even, uint16_t tint, const TTintSums& k, int step,
              TChannelTables& tables, int32_t& tablesOf, int from, int to) {
  if (even == kFullLight && tint == 0) {
    if (!To555)
      std::memcpy(d + from, s + from, static_cast<size_t>(to - from) * sizeof(uint16_t));
    else if (step > 8)
      FullLightTo555Row16(s, d, from, to);
    else
      FullLightTo555Row8(s, d, from, to);
  } else if (step == 32) {
    if (even != tablesOf) {
      MakeTables<To555>(even, tint, tables);
      tablesOf = even;
    }
    LookUpRow32(s, d, tables, from, to);
  } else if (step == 16) {
    if (!To555 && even <= kDimLightMax)
      DimRow16(s, d, even, tint, from, to);
    else
      ShadeRow16<To555, true, uint16_t>(s, nullptr, even, d, k, from, to);
  } else {
    ShadeRow8<To555, true, uint16_t>(s, nullptr, even, d, k, from, to);
  }
}

// Columns [from, to) of a row whose light is read; half: the light is bytes below 128.
template <bool To555, typename TL>
void ReadPart(const uint16_t* s, const TL* l, uint16_t* d, uint16_t tint, const TTintSums& k, int step, bool half,
              int from, int to) {
  if (step == 32) {
    ShadeRow32<To555, TL>(s, l, d, k, from, to);
  } else if (step == 16) {
    if constexpr (sizeof(TL) == 1 && !To555) {
      if (half) return HalfRow16(s, l, d, tint, from, to);
    }
    ShadeRow16<To555, false, TL>(s, l, 0, d, k, from, to);
  } else {
    ShadeRow8<To555, false, TL>(s, l, 0, d, k, from, to);
  }
}

template <bool To555, typename TL>
void ShadeRows(const uint16_t* Src, uint16_t* Dst, const TL* Light, const int32_t* RowLight,
               const TLightRowKnown* Known, uint16_t Tint, int Rows, int DstPitch, uint8_t Brightest = 255) {
  constexpr bool kBytes = sizeof(TL) == 1;
  const TSimdLevel level = SimdLevel();
  if constexpr (kBytes) {
    if (level == TSimdLevel::Plain) return PlainRowsOfBytes(Src, Dst, Light, Known, Tint, Rows, DstPitch, To555);
  } else if (level == TSimdLevel::Plain) {
    // The per-pixel present reads every light word: the same pixels, marks or none.
    if (To555)
      wb_scalar::MmxShadeRows800To555(Src, Dst, Light, Tint, Rows, DstPitch);
    else
      wb_scalar::MmxShadeRows800(Src, Dst, Light, Tint, Rows, DstPitch);
    return;
  }
  const TTintSums k = SumsOf<To555>(Tint);
  const int step = std::min(gStep, level == TSimdLevel::Avx512 ? 32 : level == TSimdLevel::Avx2 ? 16 : 8);
  const bool half = kBytes && Brightest <= kHalfLightMax;
  TChannelTables tables;
  int32_t tablesOf = kMixed;
  // A row's light: its word where it is even outside the steps to read.
  const auto lightOf = [&](int row, int32_t& even, uint32_t& read) {
    even = Known ? Known[row].Word : RowLight ? RowLight[row] : kMixed;
    read = even == kMixed ? kAllSteps : Known ? Known[row].Read & kAllSteps : 0;
    // Without marks a row in full light is still worth finding: it is only copied
    // (light bytes come with their marks).
    if constexpr (!kBytes) {
      if (!RowLight && !Known && Tint == 0 &&
          (step > 8 ? FullLight16(Light + static_cast<std::ptrdiff_t>(row) * kRow800)
                    : FullLight8(Light + static_cast<std::ptrdiff_t>(row) * kRow800))) {
        even = kFullLight;
        read = 0;
      }
    }
  };
  const auto copied = [&](int32_t even, uint32_t read) {
    return !To555 && Tint == 0 && even == kFullLight && read == 0;
  };
  // Where the back buffer's rows lie end to end, as the screen picture's do, rows that
  // are only copied go as one copy: the C library moves a block that size with string
  // moves, which write whole cache lines without reading them first (row by row, every
  // line of the back buffer is read before it is written: about a third more time).
  const bool endToEnd = DstPitch == static_cast<int>(kRow800 * sizeof(uint16_t));
  for (int row = 0; row < Rows; ++row) {
    const uint16_t* s = Src + static_cast<std::ptrdiff_t>(row) * kRow800;
    const TL* l = Light + static_cast<std::ptrdiff_t>(row) * kRow800;
    uint16_t* d = RowAt(Dst, row, DstPitch);
    int32_t even;
    uint32_t read;
    lightOf(row, even, read);
    if (endToEnd && copied(even, read)) {
      int end = row + 1;
      for (; end < Rows; ++end) {
        int32_t e;
        uint32_t r;
        lightOf(end, e, r);
        if (!copied(e, r)) break;
      }
      std::memcpy(d, s, static_cast<size_t>(end - row) * kRow800 * sizeof(uint16_t));
      row = end - 1;
      continue;
    }
    // Runs of steps taken one way: even light, or read. A run ends at the first step
    // of the other way (found by a bit scan: stepping over the 25 bits one by one
    // cost a tenth of a night frame).
    for (int j = 0; j < kLightRowSteps;) {
      const bool readRun = ((read >> j) & 1) != 0;
      const uint32_t other = ((readRun ? ~read : read) & kAllSteps) >> j;
      const int e = other != 0 ? j + std::countr_zero(other) : kLightRowSteps;
      const int from = j * kLightRowStep, to = e * kLightRowStep;
      if (readRun)
        ReadPart<To555, TL>(s, l, d, Tint, k, step, half, from, to);
      else
        EvenPart<To555>(s, d, static_cast<uint16_t>(even), Tint, k, step, tables, tablesOf, from, to);
      j = e;
    }
  }
}

}  // namespace

int SetShadeSteps(int Pixels) {
  const int before = gStep;
  gStep = Pixels >= 32 ? WidestShadeStep() : Pixels >= 16 ? std::min(WidestShadeStep(), 16) : 8;
  return before;
}

bool SetShadeWideSteps(bool Allowed) { return SetShadeSteps(Allowed ? 32 : 8) > 8; }

void MmxShadeRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
                     int DstPitch) {
  ShadeRows<false>(Src, Dst, Light, nullptr, nullptr, Tint, Rows, DstPitch);
}

void MmxShadeRows800To555(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
                          int DstPitch) {
  ShadeRows<true>(Src, Dst, Light, nullptr, nullptr, Tint, Rows, DstPitch);
}

void ShadeMarkedRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, const int32_t* RowLight,
                        uint16_t Tint, int Rows, int DstPitch, bool To555) {
  if (To555)
    ShadeRows<true>(Src, Dst, Light, RowLight, nullptr, Tint, Rows, DstPitch);
  else
    ShadeRows<false>(Src, Dst, Light, RowLight, nullptr, Tint, Rows, DstPitch);
}

void ShadeKnownRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, const TLightRowKnown* Known,
                       uint16_t Tint, int Rows, int DstPitch, bool To555) {
  if (To555)
    ShadeRows<true>(Src, Dst, Light, nullptr, Known, Tint, Rows, DstPitch);
  else
    ShadeRows<false>(Src, Dst, Light, nullptr, Known, Tint, Rows, DstPitch);
}

void ShadeKnownRows800Bytes(const uint16_t* Src, uint16_t* Dst, const uint8_t* Light, const TLightRowKnown* Known,
                            uint16_t Tint, int Rows, int DstPitch, bool To555, uint8_t Brightest) {
  if (To555)
    ShadeRows<true>(Src, Dst, Light, nullptr, Known, Tint, Rows, DstPitch, Brightest);
  else
    ShadeRows<false>(Src, Dst, Light, nullptr, Known, Tint, Rows, DstPitch, Brightest);
}

#else  // no SSE2: the reference is the routine

int SetShadeSteps(int) { return 1; }
bool SetShadeWideSteps(bool) { return false; }

void MmxShadeRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
                     int DstPitch) {
  wb_scalar::MmxShadeRows800(Src, Dst, Light, Tint, Rows, DstPitch);
}
void MmxShadeRows800To555(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
                          int DstPitch) {
  wb_scalar::MmxShadeRows800To555(Src, Dst, Light, Tint, Rows, DstPitch);
}
void ShadeMarkedRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, const int32_t*, uint16_t Tint,
                        int Rows, int DstPitch, bool To555) {
  if (To555)
    wb_scalar::MmxShadeRows800To555(Src, Dst, Light, Tint, Rows, DstPitch);
  else
    wb_scalar::MmxShadeRows800(Src, Dst, Light, Tint, Rows, DstPitch);
}
void ShadeKnownRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, const TLightRowKnown*, uint16_t Tint,
                       int Rows, int DstPitch, bool To555) {
  ShadeMarkedRows800(Src, Dst, Light, nullptr, Tint, Rows, DstPitch, To555);
}
void ShadeKnownRows800Bytes(const uint16_t* Src, uint16_t* Dst, const uint8_t* Light, const TLightRowKnown* Known,
                            uint16_t Tint, int Rows, int DstPitch, bool To555, uint8_t) {
  PlainRowsOfBytes(Src, Dst, Light, Known, Tint, Rows, DstPitch, To555);
}

#endif
