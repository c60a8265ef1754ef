#include "platform/KeyedRow.h"

#include "platform/SimdLevel.h"

namespace {

void PlainRow(const uint16_t* s, uint16_t* d, size_t n, uint16_t key) {
  for (size_t i = 0; i < n; ++i)
    if (s[i] != key) d[i] = s[i];
}

}  // namespace

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>

namespace {

void Row8(const uint16_t* s, uint16_t* d, size_t n, uint16_t key) {
  const __m128i vkey = _mm_set1_epi16(static_cast<short>(key));
  size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    const __m128i isKey = _mm_cmpeq_epi16(sv, vkey);
    const int keyBytes = _mm_movemask_epi8(isKey);
    if (keyBytes == 0xFFFF) continue;
    __m128i* at = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(at, keyBytes == 0 ? sv
                                       : _mm_or_si128(_mm_and_si128(isKey, _mm_loadu_si128(at)),
                                                      _mm_andnot_si128(isKey, sv)));
  }
  PlainRow(s + i, d + i, n - i, key);
}

__attribute__((target("avx2"))) void Row16(const uint16_t* s, uint16_t* d, size_t n, uint16_t key) {
  const __m256i vkey = _mm256_set1_epi16(static_cast<short>(key));
  size_t i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i sv = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
    const __m256i isKey = _mm256_cmpeq_epi16(sv, vkey);
    const unsigned keyBytes = static_cast<unsigned>(_mm256_movemask_epi8(isKey));
    if (keyBytes == 0xFFFFFFFFu) continue;
    __m256i* at = reinterpret_cast<__m256i*>(d + i);
    _mm256_storeu_si256(at, keyBytes == 0 ? sv : _mm256_blendv_epi8(sv, _mm256_loadu_si256(at), isKey));
  }
  // The rest goes the 8-pixel way in SSE code: the upper halves cleared first, or each
  // of its instructions would wait on them (GCC leaves them set on a tail call).
  _mm256_zeroupper();
  Row8(s + i, d + i, n - i, key);
}

#if defined(__GNUC__) && !defined(__clang__)
// GCC 12's AVX-512 headers fill the unused operand of some intrinsics with a value
// they call undefined, and warn of it once the masked step is inlined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f,avx512bw"))) void Row32(const uint16_t* s, uint16_t* d, size_t n, uint16_t key) {
  const __m512i vkey = _mm512_set1_epi16(static_cast<short>(key));
  for (size_t i = 0; i < n; i += 32) {
    const __mmask32 in = n - i >= 32 ? 0xFFFFFFFFu : (1u << (n - i)) - 1;
    const __m512i sv = _mm512_maskz_loadu_epi16(in, s + i);
    _mm512_mask_storeu_epi16(d + i, _mm512_mask_cmpneq_epi16_mask(in, sv, vkey), sv);
  }
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

}  // namespace

void CopyKeyedRow(const uint16_t* Src, uint16_t* Dst, size_t Count, uint16_t Key) {
  switch (SimdLevel()) {
    case TSimdLevel::Avx512: Row32(Src, Dst, Count, Key); return;
    case TSimdLevel::Avx2: Row16(Src, Dst, Count, Key); return;
    case TSimdLevel::Sse2: Row8(Src, Dst, Count, Key); return;
    case TSimdLevel::Plain: break;
  }
  PlainRow(Src, Dst, Count, Key);
}

#else

void CopyKeyedRow(const uint16_t* Src, uint16_t* Dst, size_t Count, uint16_t Key) { PlainRow(Src, Dst, Count, Key); }

#endif
