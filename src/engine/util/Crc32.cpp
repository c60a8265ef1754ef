#include "engine/util/Crc32.h"

#include <immintrin.h>

#include <algorithm>
#include <zlib.h>

#include "platform/SimdLevel.h"

namespace {

#define WB_CLMUL __attribute__((target("pclmul,sse2")))

WB_CLMUL inline __m128i Load(const uint8_t* q) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(q)); }
// x times the pair of constants k, added to the next 128 bits.
WB_CLMUL inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
  return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

// Folds the 16-byte blocks left (size a multiple of 16) into the 128-bit remainder x1
// and reduces it: 128 bits to 64, then Barrett reduction to 32.
WB_CLMUL uint32_t Reduce(__m128i x1, const uint8_t* p, size_t size) {
  const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
  const __m128i k5k0 = _mm_set_epi64x(0, 0x0163cd6124);
  const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
  while (size >= 16) {
    x1 = Fold(x1, k3k4, Load(p));
    p += 16;
    size -= 16;
  }
  const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 4), _mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5k0, 0x00));
  __m128i x2r = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
  x2r = _mm_clmulepi64_si128(_mm_and_si128(x2r, low32), poly, 0x00);
  x1 = _mm_xor_si128(x1, x2r);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x1, 4)));
}

// Folds whole 16-byte blocks (size a multiple of 16, at least 64) into the running
// remainder (the inverted CRC, as the register holds it). The constants are the powers
// of x modulo the bit-reflected gzip polynomial that the folding-by-8, folding-by-4,
// folding-by-1 and Barrett reduction steps need. Eight remainders run side by side
// where the run is long: a carry-less multiply takes about seven cycles to give its
// result but a new one starts every cycle, and four chains left half of them idle.
WB_CLMUL uint32_t FoldBlocks(uint32_t state, const uint8_t* p, size_t size) {
  const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
  const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);

  __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(state)));
  __m128i x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
  if (size >= 256) {
    const __m128i k1024 = _mm_set_epi64x(0x014a7fe880, 0x01e88ef372);
    __m128i x5 = Load(p + 64), x6 = Load(p + 80), x7 = Load(p + 96), x8 = Load(p + 112);
    p += 128;
    size -= 128;
    while (size >= 128) {
      x1 = Fold(x1, k1024, Load(p));
      x2 = Fold(x2, k1024, Load(p + 16));
      x3 = Fold(x3, k1024, Load(p + 32));
      x4 = Fold(x4, k1024, Load(p + 48));
      x5 = Fold(x5, k1024, Load(p + 64));
      x6 = Fold(x6, k1024, Load(p + 80));
      x7 = Fold(x7, k1024, Load(p + 96));
      x8 = Fold(x8, k1024, Load(p + 112));
      p += 128;
      size -= 128;
    }
    // Eight remainders 512 bits apart pairwise become four.
    x1 = Fold(x1, k1k2, x5);
    x2 = Fold(x2, k1k2, x6);
    x3 = Fold(x3, k1k2, x7);
    x4 = Fold(x4, k1k2, x8);
  } else {
    p += 64;
    size -= 64;
  }
  while (size >= 64) {
    x1 = Fold(x1, k1k2, Load(p));
    x2 = Fold(x2, k1k2, Load(p + 16));
    x3 = Fold(x3, k1k2, Load(p + 32));
    x4 = Fold(x4, k1k2, Load(p + 48));
    p += 64;
    size -= 64;
  }
  x1 = Fold(x1, k3k4, x2);
  x1 = Fold(x1, k3k4, x3);
  x1 = Fold(x1, k3k4, x4);
  return Reduce(x1, p, size);
}

// The same folding in 256-bit registers, for processors that multiply carry-less in
// both 128-bit lanes of one without AVX-512: eight registers, 2048 bits apart in the
// loop, then folded into one 256 bits at a time and its two lanes 128 bits apart.
#define WB_YMM_CLMUL __attribute__((target("avx2,vpclmulqdq,pclmul,sse2")))

WB_YMM_CLMUL inline __m256i Fold256(__m256i x, __m256i k, __m256i next) {
  return _mm256_xor_si256(_mm256_xor_si256(_mm256_clmulepi64_epi128(x, k, 0x00), _mm256_clmulepi64_epi128(x, k, 0x11)),
                          next);
}

WB_YMM_CLMUL inline __m256i Load256(const uint8_t* q) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q)); }

// Size a multiple of 16, at least 256.
WB_YMM_CLMUL uint32_t FoldBlocksYmm(uint32_t state, const uint8_t* p, size_t size) {
  const __m256i k2048 = _mm256_set_epi64x(0x01322d1430, 0x011542778a, 0x01322d1430, 0x011542778a);
  const __m256i k256 = _mm256_set_epi64x(0x015a546366, 0x00f1da05aa, 0x015a546366, 0x00f1da05aa);
  const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);

  __m256i x[8];
  x[0] = _mm256_xor_si256(Load256(p), _mm256_zextsi128_si256(_mm_cvtsi32_si128(static_cast<int>(state))));
  for (int i = 1; i < 8; ++i) x[i] = Load256(p + 32 * i);
  p += 256;
  size -= 256;
  while (size >= 256) {
    for (int i = 0; i < 8; ++i) x[i] = Fold256(x[i], k2048, Load256(p + 32 * i));
    p += 256;
    size -= 256;
  }
  __m256i y = x[0];
  for (int i = 1; i < 8; ++i) y = Fold256(y, k256, x[i]);
  while (size >= 32) {
    y = Fold256(y, k256, Load256(p));
    p += 32;
    size -= 32;
  }
  const __m128i r = Fold(_mm256_castsi256_si128(y), k3k4, _mm256_extracti128_si256(y, 1));
  return Reduce(r, p, size);
}

// The same folding four 512-bit registers wide (256 bytes a step) where the processor
// multiplies carry-less in every 128-bit lane of one: about three times as fast on
// long runs, such as the unpacked members of a gzip entry. Each lane folds as one
// 128-bit remainder does above, 2048 bits ahead in the loop and 512 bits when the
// registers are folded into one; its four lanes are then folded 128 bits at a time.
#define WB_WIDE_CLMUL __attribute__((target("avx512f,avx512bw,vpclmulqdq,pclmul,sse2")))

WB_WIDE_CLMUL inline __m512i Fold512(__m512i x, __m512i k, __m512i next) {
  // 0x96: the exclusive or of all three operands.
  return _mm512_ternarylogic_epi64(_mm512_clmulepi64_epi128(x, k, 0x00), _mm512_clmulepi64_epi128(x, k, 0x11), next,
                                   0x96);
}

WB_WIDE_CLMUL uint32_t FoldBlocksWide(uint32_t state, const uint8_t* p, size_t size) {
  const __m512i k2048 = _mm512_set_epi64(0x01322d1430, 0x011542778a, 0x01322d1430, 0x011542778a, 0x01322d1430,
                                         0x011542778a, 0x01322d1430, 0x011542778a);
  const __m512i k512 = _mm512_set_epi64(0x01c6e41596, 0x0154442bd4, 0x01c6e41596, 0x0154442bd4, 0x01c6e41596,
                                        0x0154442bd4, 0x01c6e41596, 0x0154442bd4);
  const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);

  __m512i x0 = _mm512_xor_si512(_mm512_loadu_si512(p), _mm512_zextsi128_si512(_mm_cvtsi32_si128(static_cast<int>(state))));
  __m512i x1 = _mm512_loadu_si512(p + 64), x2 = _mm512_loadu_si512(p + 128), x3 = _mm512_loadu_si512(p + 192);
  p += 256;
  size -= 256;
  while (size >= 256) {
    x0 = Fold512(x0, k2048, _mm512_loadu_si512(p));
    x1 = Fold512(x1, k2048, _mm512_loadu_si512(p + 64));
    x2 = Fold512(x2, k2048, _mm512_loadu_si512(p + 128));
    x3 = Fold512(x3, k2048, _mm512_loadu_si512(p + 192));
    p += 256;
    size -= 256;
  }
  x1 = Fold512(x0, k512, x1);
  x2 = Fold512(x1, k512, x2);
  x3 = Fold512(x2, k512, x3);
  while (size >= 64) {
    x3 = Fold512(x3, k512, _mm512_loadu_si512(p));
    p += 64;
    size -= 64;
  }
  // (The zero-masked extracts: GCC's plain ones warn of their undefined filler.)
  __m128i r = _mm512_maskz_extracti32x4_epi32(0xF, x3, 0);
  r = Fold(r, k3k4, _mm512_maskz_extracti32x4_epi32(0xF, x3, 1));
  r = Fold(r, k3k4, _mm512_maskz_extracti32x4_epi32(0xF, x3, 2));
  r = Fold(r, k3k4, _mm512_maskz_extracti32x4_epi32(0xF, x3, 3));
  return Reduce(r, p, size);
}

constexpr size_t kWideFrom = 1024;  // shorter runs are not worth waking the wide units

bool HasWideCarrylessMultiply() {
  static const bool has = __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx512bw");
  return has;
}

bool HasYmmCarrylessMultiply() {
  static const bool has = __builtin_cpu_supports("vpclmulqdq") && __builtin_cpu_supports("avx2");
  return has;
}

bool HasCarrylessMultiply() {
  static const bool has = __builtin_cpu_supports("pclmul");
  return has;
}

uint32_t ZlibCrc(uint32_t crc, const uint8_t* data, size_t size) {
  return static_cast<uint32_t>(crc32_z(crc, data, size));
}

}  // namespace

// By level: AVX-512 folds 512-bit registers where the processor multiplies carry-less
// in them; AVX2 folds 256-bit ones where it multiplies in those (most AVX2 processors
// of the last years), else 128-bit ones as SSE2 does; plain is zlib's table.
uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t size) {
  const TSimdLevel level = SimdLevel();
  if (size < 64 || level == TSimdLevel::Plain || !HasCarrylessMultiply()) return ZlibCrc(crc, data, size);
  const size_t whole = size & ~static_cast<size_t>(15);
  if (whole >= kWideFrom && level == TSimdLevel::Avx512 && HasWideCarrylessMultiply())
    crc = ~FoldBlocksWide(~crc, data, whole);
  else if (whole >= kWideFrom && level >= TSimdLevel::Avx2 && HasYmmCarrylessMultiply())
    crc = ~FoldBlocksYmm(~crc, data, whole);
  else
    crc = ~FoldBlocks(~crc, data, whole);
  return ZlibCrc(crc, data + whole, size - whole);
}

uint32_t Crc32OfFreshBytes(const uint8_t* data, size_t size) {
  constexpr size_t kPiece = 128 * 1024;
  if (size <= 2 * kPiece) return Crc32(0, data, size);
  const size_t pieces = (size + kPiece - 1) / kPiece;
  uint32_t values[64] = {};
  if (pieces > sizeof values / sizeof values[0]) return Crc32(0, data, size);  // beyond the caches anyway
  for (size_t i = pieces; i-- > 0;) {
    const size_t from = i * kPiece;
    values[i] = Crc32(0, data + from, std::min(kPiece, size - from));
  }
  const uLong joinWhole = crc32_combine_gen(static_cast<z_off_t>(kPiece));
  uLong crc = values[0];
  for (size_t i = 1; i + 1 < pieces; ++i) crc = crc32_combine_op(crc, values[i], joinWhole);
  const size_t last = size - (pieces - 1) * kPiece;
  crc = crc32_combine(crc, values[pieces - 1], static_cast<z_off_t>(last));
  return static_cast<uint32_t>(crc);
}
