// Palette pictures drawn straight from their indexes. With AVX-512 (BW) a step takes
// 32 indexes: the 256 colours sit in eight registers, four two-register permutes look
// up the low six bits of every index and two blends pick by the top two, and a masked
// store writes the drawn colours only, so the target is never read. Elsewhere eight
// transparent indexes in a row are passed over at once and the rest go one by one.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/pictures/IndexedPicture.h"

namespace {

// Runs of eight indexes whose colour is 0 (the space around a figure) cost one test.
void PlainRow(const uint8_t* s, uint16_t* d, int n, const uint16_t* colours, int skip) {
  const int step = skip < 0 ? 1 : 2;
  int i = 0;
  if (colours[0] == 0) {
    for (; i + 8 <= n; i += 8) {
      uint64_t eight;
      std::memcpy(&eight, s + i, 8);
      if (eight == 0) continue;
      for (int k = skip == 0 ? 1 : 0; k < 8; k += step)
        if (const uint16_t v = colours[s[i + k]]) d[i + k] = v;
    }
  }
  // i is a multiple of 8 here, so the parity of the columns is unchanged.
  for (i += skip == 0 ? 1 : 0; i < n; i += step)
    if (const uint16_t v = colours[s[i]]) d[i] = v;
}

// Drawn column c of a three-quarter row is source column c + c / 3 + 1.
void ReduceRowPlain(const uint8_t* src, uint8_t* out, int from, int n) {
  for (int c = from; c < from + n; ++c) out[c - from] = src[c + c / 3 + 1];
}

}  // namespace

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WB_AVX512 __attribute__((target("avx512f,avx512bw")))
#define WB_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

WB_AVX512 void Row32(const uint8_t* s, uint16_t* d, int n, const uint16_t* colours, int skip) {
  const __m512i t0 = _mm512_loadu_si512(colours), t1 = _mm512_loadu_si512(colours + 32),
                t2 = _mm512_loadu_si512(colours + 64), t3 = _mm512_loadu_si512(colours + 96),
                t4 = _mm512_loadu_si512(colours + 128), t5 = _mm512_loadu_si512(colours + 160),
                t6 = _mm512_loadu_si512(colours + 192), t7 = _mm512_loadu_si512(colours + 224);
  const __m512i bit6 = _mm512_set1_epi16(64), bit7 = _mm512_set1_epi16(128);
  // Groups start at even i, so one pattern serves the whole row.
  const __mmask32 chequer = skip < 0 ? 0xFFFFFFFFu : skip == 0 ? 0xAAAAAAAAu : 0x55555555u;
  const bool zeroClear = colours[0] == 0;
  for (int i = 0; i < n; i += 32) {
    const int left = n - i;
    const __mmask32 in = left >= 32 ? 0xFFFFFFFFu : (1u << left) - 1;
    const __m512i bytes = _mm512_maskz_loadu_epi8(__mmask64{in}, s + i);
    if (zeroClear && _mm512_test_epi8_mask(bytes, bytes) == 0) continue;
    const __m512i idx = _mm512_cvtepu8_epi16(_mm512_castsi512_si256(bytes));
    const __mmask32 hi6 = _mm512_test_epi16_mask(idx, bit6), hi7 = _mm512_test_epi16_mask(idx, bit7);
    const __m512i a = _mm512_permutex2var_epi16(t0, idx, t1), b = _mm512_permutex2var_epi16(t2, idx, t3);
    const __m512i c = _mm512_permutex2var_epi16(t4, idx, t5), e = _mm512_permutex2var_epi16(t6, idx, t7);
    const __m512i v = _mm512_mask_blend_epi16(hi7, _mm512_mask_blend_epi16(hi6, a, b), _mm512_mask_blend_epi16(hi6, c, e));
    _mm512_mask_storeu_epi16(d + i, _mm512_test_epi16_mask(v, v) & chequer & in, v);
  }
}

// 48 drawn columns a step from the 64 source bytes that hold them; From is a multiple
// of 3, so each step starts on a group of three.
WB_VBMI void ReduceRow48(const uint8_t* src, int srcWidth, uint8_t* out, int from, int n) {
  static constexpr auto kOrder = [] {
    struct {
      alignas(64) uint8_t Bytes[64] = {};
    } order;
    for (int j = 0; j < 48; ++j) order.Bytes[j] = static_cast<uint8_t>(j + j / 3);
    return order;
  }();
  const __m512i perm = _mm512_load_si512(kOrder.Bytes);
  for (int c = 0; c < n; c += 48) {
    const int at = from + c + (from + c) / 3 + 1;
    const int avail = srcWidth - at;  // at least 1: drawn columns lie inside the source
    const __mmask64 in = avail >= 64 ? ~__mmask64{0} : (__mmask64{1} << avail) - 1;
    const __m512i v = _mm512_permutexvar_epi8(perm, _mm512_maskz_loadu_epi8(in, src + at));
    _mm512_mask_storeu_epi8(out + c, (__mmask64{1} << std::min(48, n - c)) - 1, v);
  }
}

bool HasAvx512() { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"); }
bool HasVbmi() { return HasAvx512() && __builtin_cpu_supports("avx512vbmi"); }
int gStep = HasAvx512() ? 32 : 1;

}  // namespace

#undef WB_AVX512
#undef WB_VBMI

int SetIndexedSteps(int Pixels) {
  const int before = gStep;
  gStep = Pixels >= 32 && HasAvx512() ? 32 : 1;
  return before;
}

void IndexedKeyedRow(const uint8_t* s, uint16_t* d, int n, const uint16_t* Colours, int Skip) {
  if (gStep == 32) Row32(s, d, n, Colours, Skip);
  else PlainRow(s, d, n, Colours, Skip);
}

namespace {
// The kept indexes of drawn columns From (a multiple of 3) to From + N of a
// three-quarter row.
void ReduceIndexedRow(const uint8_t* Src, int SrcWidth, uint8_t* Out, int From, int N) {
  if (gStep == 32 && HasVbmi()) ReduceRow48(Src, SrcWidth, Out, From, N);
  else ReduceRowPlain(Src, Out, From, N);
}
}  // namespace

#else

int SetIndexedSteps(int) { return 1; }
void IndexedKeyedRow(const uint8_t* s, uint16_t* d, int n, const uint16_t* Colours, int Skip) {
  PlainRow(s, d, n, Colours, Skip);
}
namespace {
void ReduceIndexedRow(const uint8_t* Src, int, uint8_t* Out, int From, int N) { ReduceRowPlain(Src, Out, From, N); }
}  // namespace

#endif

void DrawIndexedRows(const TIndexedPicture& Src, const TRect& Part, uint16_t* Dst, int DstX, int DstY, int DstPitch) {
  const int n = Part.Width();
  for (int y = Part.Top; y < Part.Bottom; ++y) {
    uint16_t* d = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(Dst) +
                                              static_cast<std::ptrdiff_t>(DstY + y - Part.Top) * DstPitch) +
                  DstX;
    const uint8_t* s = Src.SourceRow(y);
    const auto skip = [&](int column) { return Src.Chequer ? (Src.ChequerParity + column + y) & 1 : -1; };
    if (!Src.Reduced) {
      IndexedKeyedRow(s + Part.Left, d, n, Src.Colours, skip(Part.Left));
      continue;
    }
    alignas(64) uint8_t kept[192];
    for (int c = Part.Left / 3 * 3; c < Part.Right; c += 192) {
      const int end = std::min(c + 192, Part.Right), from = std::max(c, Part.Left);
      ReduceIndexedRow(s, Src.SourceWidth, kept, c, end - c);
      IndexedKeyedRow(kept + (from - c), d + (from - Part.Left), end - from, Src.Colours, skip(from));
    }
  }
}

namespace wb_scalar {

void IndexedKeyedRow(const uint8_t* s, uint16_t* d, int n, const uint16_t* Colours, int Skip) {
  for (int i = 0; i < n; ++i) {
    if (Skip >= 0 && (i & 1) == Skip) continue;
    if (const uint16_t v = Colours[s[i]]) d[i] = v;
  }
}

}  // namespace wb_scalar
