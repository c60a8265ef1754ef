// Palette pictures drawn straight from their indexes. With AVX-512 (BW) a step takes
// 32 indexes: the 256 colours sit in eight registers for the whole picture, four
// two-register permutes look up the low six bits of every index and two blends pick
// by the top two, and a masked store writes the drawn colours only, so the target is
// never read. At three-quarter size (with VBMI) one byte permute picks a step's kept
// indexes out of the 64 source bytes that hold them. Elsewhere eight transparent
// indexes in a row are passed over at once and the rest go one by one.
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

uint16_t* RowAt(uint16_t* base, int r, int pitch) {
  return reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(base) + static_cast<std::ptrdiff_t>(r) * pitch);
}

// Which pixels of a row segment starting at drawn column `column` the chequer leaves out.
int SkipOf(const TIndexedPicture& p, int column, int y) { return p.Chequer ? (p.ChequerParity + column + y) & 1 : -1; }

void PlainRows(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY, int pitch) {
  const int n = part.Width();
  uint8_t kept[192];
  for (int y = part.Top; y < part.Bottom; ++y) {
    uint16_t* d = RowAt(dst, dstY + y - part.Top, pitch) + dstX;
    const uint8_t* s = p.SourceRow(y);
    if (!p.Reduced) {
      PlainRow(s + part.Left, d, n, p.Colours, SkipOf(p, part.Left, y));
      continue;
    }
    for (int c = part.Left; c < part.Right; c += 192) {
      const int m = std::min(192, part.Right - c);
      for (int k = 0; k < m; ++k) kept[k] = s[TIndexedPicture::SourceColumn(c + k, true)];
      PlainRow(kept, d + (c - part.Left), m, p.Colours, SkipOf(p, c, y));
    }
  }
}

}  // namespace

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define WB_AVX512 __attribute__((target("avx512f,avx512bw")))
#define WB_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

struct TColourRegs {
  __m512i T[8];
};

WB_AVX512 inline TColourRegs LoadColours(const uint16_t* colours) {
  TColourRegs r;
  for (int k = 0; k < 8; ++k) r.T[k] = _mm512_loadu_si512(colours + 32 * k);
  return r;
}

// Looks up the first 32 bytes of `bytes` and stores the colours that are not 0 where
// `draw` allows.
WB_AVX512 inline __attribute__((always_inline)) void Put32(__m512i bytes, __mmask32 draw, uint16_t* d,
                                                           const TColourRegs& t) {
  const __m512i idx = _mm512_cvtepu8_epi16(_mm512_castsi512_si256(bytes));
  const __mmask32 hi6 = _mm512_test_epi16_mask(idx, _mm512_set1_epi16(64));
  const __mmask32 hi7 = _mm512_test_epi16_mask(idx, _mm512_set1_epi16(128));
  const __m512i a = _mm512_permutex2var_epi16(t.T[0], idx, t.T[1]), b = _mm512_permutex2var_epi16(t.T[2], idx, t.T[3]);
  const __m512i c = _mm512_permutex2var_epi16(t.T[4], idx, t.T[5]), e = _mm512_permutex2var_epi16(t.T[6], idx, t.T[7]);
  const __m512i v =
      _mm512_mask_blend_epi16(hi7, _mm512_mask_blend_epi16(hi6, a, b), _mm512_mask_blend_epi16(hi6, c, e));
  _mm512_mask_storeu_epi16(d, _mm512_test_epi16_mask(v, v) & draw, v);
}

inline __mmask32 FirstBits32(int n) { return n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1; }
inline __mmask64 FirstBits64(int n) { return n >= 64 ? ~__mmask64{0} : (__mmask64{1} << n) - 1; }
// Steps start at even offsets, so one pattern serves a whole segment.
inline __mmask32 ChequerBits(int skip) { return skip < 0 ? 0xFFFFFFFFu : skip == 0 ? 0xAAAAAAAAu : 0x55555555u; }

WB_AVX512 void Row32(const uint8_t* s, uint16_t* d, int n, const TColourRegs& t, int skip) {
  const __mmask32 chequer = ChequerBits(skip);
  for (int i = 0; i < n; i += 32) {
    const __mmask32 in = FirstBits32(n - i);
    const __m512i bytes = _mm512_maskz_loadu_epi8(__mmask64{in}, s + i);
    Put32(bytes, chequer & in, d + i, t);
  }
}

// The pictures are narrow (a figure layer is one or two steps wide), so the steps go
// down a column of the picture at a time: what depends on the column alone is worked
// out once for all its rows, and the chequer only flips from row to row.
inline __mmask32 ChequerFlip(const TIndexedPicture& p) { return p.Chequer ? 0xFFFFFFFFu : 0; }

WB_AVX512 void Rows32(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY, int pitch) {
  const TColourRegs t = LoadColours(p.Colours);
  const int n = part.Width();
  for (int i = 0; i < n; i += 32) {
    const __mmask32 in = FirstBits32(n - i), flip = ChequerFlip(p);
    __mmask32 chequer = ChequerBits(SkipOf(p, part.Left + i, part.Top));
    const uint8_t* s = p.SourceRow(part.Top) + part.Left + i;
    uint16_t* d = RowAt(dst, dstY, pitch) + dstX + i;
    for (int y = part.Top;;) {
      Put32(_mm512_maskz_loadu_epi8(__mmask64{in}, s), chequer & in, d, t);
      if (++y == part.Bottom) break;
      chequer ^= flip;
      s += p.SourceWidth;
      d = RowAt(d, 1, pitch);
    }
  }
}

// Drawn column c + j of a three-quarter row lies j + (c mod 3 + j) / 3 bytes after
// that of column c: one byte order for each c mod 3.
struct TKeptOrders {
  alignas(64) uint8_t Bytes[3][64] = {};
};
constexpr TKeptOrders kKeptOrders = [] {
  TKeptOrders o;
  for (int r = 0; r < 3; ++r)
    for (int j = 0; j < 32; ++j) o.Bytes[r][j] = static_cast<uint8_t>(j + (r + j) / 3);
  return o;
}();

WB_VBMI void ReducedRows32(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY,
                           int pitch) {
  const TColourRegs t = LoadColours(p.Colours);
  const int n = part.Width();
  for (int i = 0; i < n; i += 32) {
    const int c = part.Left + i, at = TIndexedPicture::SourceColumn(c, true);
    const __m512i order = _mm512_load_si512(kKeptOrders.Bytes[c % 3]);
    // Every drawn column lies inside the source, so at least one byte is there.
    const __mmask64 load = FirstBits64(p.SourceWidth - at);
    const __mmask32 in = FirstBits32(n - i), flip = ChequerFlip(p);
    __mmask32 chequer = ChequerBits(SkipOf(p, c, part.Top));
    const uint8_t* s = p.SourceRow(part.Top) + at;
    uint16_t* d = RowAt(dst, dstY, pitch) + dstX + i;
    for (int y = part.Top;;) {
      Put32(_mm512_permutexvar_epi8(order, _mm512_maskz_loadu_epi8(load, s)), chequer & in, d, t);
      if (++y == part.Bottom) break;
      chequer ^= flip;
      // Kept row y is source row y + y / 3 + 1: before every third one a row is dropped.
      s += static_cast<std::ptrdiff_t>(p.SourceWidth) * (y % 3 == 0 ? 2 : 1);
      d = RowAt(d, 1, pitch);
    }
  }
}

bool HasAvx512() { return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"); }
const bool kHasAvx512 = HasAvx512();
const bool kHasVbmi = kHasAvx512 && __builtin_cpu_supports("avx512vbmi");
int gStep = kHasAvx512 ? 32 : 1;

}  // namespace

#undef WB_AVX512
#undef WB_VBMI

int SetIndexedSteps(int Pixels) {
  const int before = gStep;
  gStep = Pixels >= 32 && kHasAvx512 ? 32 : 1;
  return before;
}

void IndexedKeyedRow(const uint8_t* s, uint16_t* d, int n, const uint16_t* Colours, int Skip) {
  if (gStep == 32) Row32(s, d, n, LoadColours(Colours), Skip);
  else PlainRow(s, d, n, Colours, Skip);
}

void DrawIndexedRows(const TIndexedPicture& Src, const TRect& Part, uint16_t* Dst, int DstX, int DstY, int DstPitch) {
  if (gStep == 32 && !Src.Reduced) Rows32(Src, Part, Dst, DstX, DstY, DstPitch);
  else if (gStep == 32 && kHasVbmi) ReducedRows32(Src, Part, Dst, DstX, DstY, DstPitch);
  else PlainRows(Src, Part, Dst, DstX, DstY, DstPitch);
}

#else

int SetIndexedSteps(int) { return 1; }
void IndexedKeyedRow(const uint8_t* s, uint16_t* d, int n, const uint16_t* Colours, int Skip) {
  PlainRow(s, d, n, Colours, Skip);
}
void DrawIndexedRows(const TIndexedPicture& Src, const TRect& Part, uint16_t* Dst, int DstX, int DstY, int DstPitch) {
  PlainRows(Src, Part, Dst, DstX, DstY, DstPitch);
}

#endif

namespace wb_scalar {

void IndexedKeyedRow(const uint8_t* s, uint16_t* d, int n, const uint16_t* Colours, int Skip) {
  for (int i = 0; i < n; ++i) {
    if (Skip >= 0 && (i & 1) == Skip) continue;
    if (const uint16_t v = Colours[s[i]]) d[i] = v;
  }
}

}  // namespace wb_scalar
