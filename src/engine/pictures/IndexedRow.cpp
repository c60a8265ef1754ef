// Palette pictures drawn straight from their indexes. With AVX-512 a step takes 32
// indexes: the 256 colours sit in eight registers for the whole picture, permutes look
// them up (see the two paths below), and a masked store writes the drawn colours
// only, so the target is never read. With AVX2 a step takes 16: two gathers from the
// colours widened to 32 bits, and a blend with the target where a step mixes drawn
// and transparent pixels; or 32 a step (24 at three-quarter size, the last columns
// of a three-quarter row too) by byte shuffles from the colours split into
// sixteen-entry tables (the AVX2 path in use: see LookUp32), only as many of them as
// the indexes of a column of steps reach. Elsewhere eight transparent indexes in a row
// are passed over at once and the rest go one by one.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/pictures/IndexedPicture.h"
#include "engine/pictures/RowBlitPixel.h"
#include "platform/SimdLevel.h"

namespace {

// d[i] = colours[s[i]] for i below n wherever that colour is not 0; skip 0 leaves out
// the even i, 1 the odd ones, -1 none. Runs of eight indexes 0 of colour 0 (the space
// around a figure) cost one test.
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

// Which pixels of a row segment starting at drawn column `column` the chequer leaves out.
int SkipOf(const TIndexedPicture& p, int column, int y) { return p.Chequer ? (p.ChequerParity + column + y) & 1 : -1; }

// The kept indexes of a three-quarter row are copied out up to 192 at a time, into
// room for a step written past the last one.
constexpr int kKeptRun = 192, kKeptSlack = 16;

// m drawn columns of three-quarter source row s (width w) into kept, the first of them
// at source column at, its drawn column's number being phase mod 3. Drawn column x is
// source column x + x / 3 + 1, so from a column that is a multiple of 3 on, each three
// kept indexes are the first three of four source ones: a group of four is moved as
// one word where the row holds it (a division a column was a third of the figure
// layer). The columns before are one or two, stepped singly.
inline int KeepFirst(const uint8_t* s, int phase, int m, uint8_t* kept, int& at) {
  int k = 0;
  for (; phase != 0 && k < m; phase = (phase + 1) % 3) {
    kept[k++] = s[at];
    at += phase == 2 ? 2 : 1;
  }
  return k;
}
inline void KeepRest(const uint8_t* s, int w, int m, uint8_t* kept, int k, int at) {
  for (; k + 3 <= m && at + 4 <= w; k += 3, at += 4) std::memcpy(kept + k, s + at, 4);
  for (int phase = 0; k < m; phase = (phase + 1) % 3) {
    kept[k++] = s[at];
    at += phase == 2 ? 2 : 1;
  }
}
void KeepColumns(const uint8_t* s, int w, int at, int phase, int m, uint8_t* kept) {
  const int k = KeepFirst(s, phase, m, kept, at);
  KeepRest(s, w, m, kept, k, at);
}

// Each row segment of the part as (indexes, target, count, skip); a three-quarter
// picture's kept columns are copied out first by keep (KeepColumns or a wider form).
template <class Row, class Keep>
void EachRow(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY, int pitch, Row row,
             Keep keep) {
  const int n = part.Width();
  if (!p.Reduced) {
    for (int y = part.Top; y < part.Bottom; ++y)
      row(p.SourceRow(y) + part.Left, rowblit::RowAt(dst, dstY + y - part.Top, pitch) + dstX, n,
          SkipOf(p, part.Left, y));
    return;
  }
  // Kept row y is source row y + y / 3 + 1: after every third one a row is dropped.
  const uint8_t* s = p.SourceRow(part.Top);
  const auto nextRow = [&](const uint8_t* row, int y) { return row + p.SourceWidth * (y % 3 == 2 ? 2 : 1); };
  const int at = TIndexedPicture::SourceColumn(part.Left, true), phase = part.Left % 3;
  uint8_t ahead[2][kKeptRun + kKeptSlack];
  if (n <= kKeptRun) {
    // The next row's indexes are copied out before this row reads its own: read
    // straight after they are written, a step's bytes wait for the stores that put
    // them together to be done.
    keep(s, p.SourceWidth, at, phase, n, ahead[0]);
    for (int y = part.Top, i = 0; y < part.Bottom; ++y, i ^= 1) {
      if (y + 1 < part.Bottom) {
        s = nextRow(s, y);
        keep(s, p.SourceWidth, at, phase, n, ahead[i ^ 1]);
      }
      row(ahead[i], rowblit::RowAt(dst, dstY + y - part.Top, pitch) + dstX, n, SkipOf(p, part.Left, y));
    }
    return;
  }
  for (int y = part.Top; y < part.Bottom; ++y) {
    if (y > part.Top) s = nextRow(s, y - 1);
    uint16_t* d = rowblit::RowAt(dst, dstY + y - part.Top, pitch) + dstX;
    for (int c = part.Left; c < part.Right; c += kKeptRun) {
      const int m = std::min(kKeptRun, part.Right - c);
      keep(s, p.SourceWidth, TIndexedPicture::SourceColumn(c, true), c % 3, m, ahead[0]);
      row(ahead[0], d + (c - part.Left), m, SkipOf(p, c, y));
    }
  }
}

void PlainRows(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY, int pitch) {
  EachRow(
      p, part, dst, dstX, dstY, pitch,
      [&](const uint8_t* s, uint16_t* d, int n, int skip) { PlainRow(s, d, n, p.Colours, skip); }, KeepColumns);
}

}  // namespace

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// GCC 12 takes the intrinsics' own "undefined" placeholder registers for uninitialised
// values once they are inlined here; nothing of ours is read unset.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define WB_AVX512 __attribute__((target("avx512f,avx512bw")))
#define WB_VBMI __attribute__((target("avx512f,avx512bw,avx512vbmi")))

namespace {

// ---- Sixteen indexes a step with AVX2 ----

#define WB_AVX2 __attribute__((target("avx2")))

// The colours as 32-bit words, so that a gather reads no byte past the table.
struct alignas(32) TWideColours {
  uint32_t W[256];
};

WB_AVX2 void Widen(const uint16_t* colours, TWideColours& wide) {
  for (int k = 0; k < 256; k += 8)
    _mm256_store_si256(reinterpret_cast<__m256i*>(wide.W + k),
                       _mm256_cvtepu16_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(colours + k))));
}

// Sixteen indexes at s drawn at d, in the lanes `drawn` allows.
WB_AVX2 inline __attribute__((always_inline)) void GatherStep(const uint8_t* s, uint16_t* d, const int* table,
                                                             bool clearZero, __m256i drawn) {
  const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
  // A step of transparent indexes only (the space around a figure) draws nothing.
  if (clearZero && _mm_testz_si128(bytes, bytes)) return;
  const __m256i lo = _mm256_i32gather_epi32(table, _mm256_cvtepu8_epi32(bytes), 4);
  const __m256i hi = _mm256_i32gather_epi32(table, _mm256_cvtepu8_epi32(_mm_srli_si128(bytes, 8)), 4);
  // The pack works within 128-bit halves: pixels 0-3, 8-11, 4-7, 12-15, put in order.
  const __m256i v = _mm256_permute4x64_epi64(_mm256_packus_epi32(lo, hi), 0xD8);
  const __m256i draw = _mm256_andnot_si256(_mm256_cmpeq_epi16(v, _mm256_setzero_si256()), drawn);
  const unsigned drawBytes = static_cast<unsigned>(_mm256_movemask_epi8(draw));
  if (drawBytes == 0) return;
  __m256i* at = reinterpret_cast<__m256i*>(d);
  _mm256_storeu_si256(at, drawBytes == 0xFFFFFFFFu ? v : _mm256_blendv_epi8(_mm256_loadu_si256(at), v, draw));
}

// The lanes a row segment draws: every one, or those the chequer leaves (skip 0 leaves
// out the even pixels, 1 the odd ones); segments start at even offsets.
WB_AVX2 inline __m256i DrawnLanes(int skip) {
  return skip < 0    ? _mm256_set1_epi16(-1)
         : skip == 0 ? _mm256_set1_epi32(static_cast<int>(0xFFFF0000u))
                     : _mm256_set1_epi32(0x0000FFFF);
}

WB_AVX2 void GatherRow(const uint8_t* s, uint16_t* d, int n, const TWideColours& wide, const uint16_t* colours,
                       int skip) {
  const bool clearZero = colours[0] == 0;
  // Steps start at even offsets: the lanes the chequer draws are the same in each.
  const __m256i drawn = DrawnLanes(skip);
  const int* table = reinterpret_cast<const int*>(wide.W);
  int i = 0;
  for (; i + 16 <= n; i += 16) GatherStep(s + i, d + i, table, clearZero, drawn);
  if (i + 8 <= n) {
    // Half a step: eight indexes through one gather.
    const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(s + i));
    if (!clearZero || !_mm_testz_si128(bytes, bytes)) {
      const __m256i wide8 = _mm256_i32gather_epi32(table, _mm256_cvtepu8_epi32(bytes), 4);
      const __m128i v = _mm_packus_epi32(_mm256_castsi256_si128(wide8), _mm256_extracti128_si256(wide8, 1));
      const __m128i draw = _mm_andnot_si128(_mm_cmpeq_epi16(v, _mm_setzero_si128()), _mm256_castsi256_si128(drawn));
      const unsigned drawBytes = static_cast<unsigned>(_mm_movemask_epi8(draw));
      __m128i* at = reinterpret_cast<__m128i*>(d + i);
      if (drawBytes == 0xFFFFu)
        _mm_storeu_si128(at, v);
      else if (drawBytes != 0)
        _mm_storeu_si128(at, _mm_blendv_epi8(_mm_loadu_si128(at), v, draw));
    }
    i += 8;
  }
  // i is a multiple of 8 here, so the parity of the columns is unchanged. The upper
  // halves are cleared before the plain code (GCC leaves them set on a tail call).
  _mm256_zeroupper();
  PlainRow(s + i, d + i, n - i, colours, skip);
}

// KeepColumns twelve at a time: sixteen source indexes, a byte shuffle keeping the
// first three of each four. The sixteen read are never past the row's end: near it
// they are the row's last sixteen, and the shuffle's order moves along with them.
WB_AVX2 void KeepColumnsShuffled(const uint8_t* s, int w, int at, int phase, int m, uint8_t* kept) {
  int k = KeepFirst(s, phase, m, kept, at);
  if (w < 16) return KeepRest(s, w, m, kept, k, at);
  const __m128i order = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
  // Past m the kept bytes are not read: the last twelve may take what they like.
  for (; k < m; k += 12, at += 16) {
    const int from = std::min(at, w - 16);
    const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + from));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(kept + k),
                     _mm_shuffle_epi8(in, _mm_add_epi8(order, _mm_set1_epi8(static_cast<char>(at - from)))));
  }
}

WB_AVX2 void GatherRows(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY, int pitch) {
  TWideColours wide;
  Widen(p.Colours, wide);
  EachRow(
      p, part, dst, dstX, dstY, pitch,
      [&](const uint8_t* s, uint16_t* d, int n, int skip) { GatherRow(s, d, n, wide, p.Colours, skip); },
      KeepColumnsShuffled);
}

// Thirty-two indexes a step by byte shuffles instead of gathers (a gather of eight
// costs about as much as sixteen shuffles, and the processor runs two shuffles a
// cycle). The colours' low and high bytes are split into sixteen tables of sixteen
// each; a shuffle looks up sixteen entries by the low four bits of an index, and gives
// 0 where the index's top bit is set. The tables of one half of the colours are kept
// as differences of neighbours (table h XOR table h - 1): the index goes down by 16 a
// table with signed saturation (its low four bits unchanged), so that past its own
// table it stays below 0 and adds nothing, and the XOR of the entries it met up to its
// own is its own colour. The upper half goes the same way with the index's top bit
// flipped (the lower half's indexes are then below 0 from the start).
struct alignas(32) TShuffleColours {
  __m256i Low[16], High[16];
};

WB_AVX2 void SplitColours(const uint16_t* colours, TShuffleColours& t) {
  // Each 128-bit half of sixteen colours: the eight low bytes, then the eight high ones.
  const __m256i split = _mm256_setr_epi8(0, 2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13, 15, 0, 2, 4, 6, 8, 10, 12,
                                         14, 1, 3, 5, 7, 9, 11, 13, 15);
  __m128i lowBefore = _mm_setzero_si128(), highBefore = _mm_setzero_si128();
  for (int h = 0; h < 16; ++h) {
    const __m256i halves = _mm256_permute4x64_epi64(
        _mm256_shuffle_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(colours + 16 * h)), split), 0xD8);
    const __m128i low = _mm256_castsi256_si128(halves), high = _mm256_extracti128_si256(halves, 1);
    // The first table of each half is taken as it is.
    const bool first = h % 8 == 0;
    t.Low[h] = _mm256_broadcastsi128_si256(first ? low : _mm_xor_si128(low, lowBefore));
    t.High[h] = _mm256_broadcastsi128_si256(first ? high : _mm_xor_si128(high, highBefore));
    lowBefore = low;
    highBefore = high;
  }
}

// The tables a column of steps needs: an index whose low seven bits are below 16k
// meets its own table within the first k of its half, and the upper half's tables
// only serve indexes with their top bit set. A figure layer mostly uses a few colours
// of its palette: a step of them needs a few of the sixteen shuffles of each half.
struct TTablesUsed {
  int Count = 8;  // of each half, 1 to 8
  bool Upper = true;
};

// The tables of the indexes in `ors` (their bits ORed) and `lows` (the highest low
// seven bits of each byte lane).
WB_AVX2 inline TTablesUsed TablesOf(__m256i ors, __m256i lows) {
  __m128i m = _mm_max_epu8(_mm256_castsi256_si128(lows), _mm256_extracti128_si256(lows, 1));
  m = _mm_max_epu8(m, _mm_srli_si128(m, 8));
  m = _mm_max_epu8(m, _mm_srli_si128(m, 4));
  m = _mm_max_epu8(m, _mm_srli_si128(m, 2));
  m = _mm_max_epu8(m, _mm_srli_si128(m, 1));
  return {((_mm_cvtsi128_si32(m) & 0x7F) >> 4) + 1, _mm256_movemask_epi8(ors) != 0};
}

// The colours of 32 indexes, arranged with indexes 0-7 and 16-23 in the low 128-bit
// half and 8-15 and 24-31 in the high one: v0 gets the colours of indexes 0-15, v1 of
// 16-31, in order (the byte interleaves work within the halves). Only the tables
// `used` are met: each goes down from the index by 16 times its number at once (the
// subtractions saturate at -128, which stays below 0), so that any first few serve.
template <bool Upper>
WB_AVX2 inline __attribute__((always_inline)) void MeetTable(int h, __m256i a, __m256i b, const TShuffleColours& t,
                                                            __m256i& low, __m256i& high) {
  const __m256i down = _mm256_set1_epi8(static_cast<char>(16 * h));
  const __m256i ah = _mm256_subs_epi8(a, down);
  low = _mm256_xor_si256(low, _mm256_shuffle_epi8(t.Low[h], ah));
  high = _mm256_xor_si256(high, _mm256_shuffle_epi8(t.High[h], ah));
  if constexpr (Upper) {
    const __m256i bh = _mm256_subs_epi8(b, down);
    low = _mm256_xor_si256(low, _mm256_shuffle_epi8(t.Low[8 + h], bh));
    high = _mm256_xor_si256(high, _mm256_shuffle_epi8(t.High[8 + h], bh));
  }
}
// Tables H down to 0 of those below count.
template <bool Upper, int H>
WB_AVX2 inline __attribute__((always_inline)) void MeetTables(int count, __m256i a, __m256i b,
                                                             const TShuffleColours& t, __m256i& low, __m256i& high) {
  if constexpr (H >= 0) {
    if (H < count) MeetTable<Upper>(H, a, b, t, low, high);
    MeetTables<Upper, H - 1>(count, a, b, t, low, high);
  }
}
template <bool Upper>
WB_AVX2 inline __attribute__((always_inline)) void LookUpTables(__m256i a, const TShuffleColours& t, int count,
                                                               __m256i& v0, __m256i& v1) {
  const __m256i b = _mm256_xor_si256(a, _mm256_set1_epi8(static_cast<char>(0x80)));
  __m256i low = _mm256_setzero_si256(), high = _mm256_setzero_si256();
  MeetTables<Upper, 7>(count, a, b, t, low, high);
  v0 = _mm256_unpacklo_epi8(low, high);
  v1 = _mm256_unpackhi_epi8(low, high);
}
WB_AVX2 inline __attribute__((always_inline)) void LookUp32(__m256i a, const TShuffleColours& t,
                                                           const TTablesUsed& used, __m256i& v0, __m256i& v1) {
  if (used.Upper)
    LookUpTables<true>(a, t, used.Count, v0, v1);
  else
    LookUpTables<false>(a, t, used.Count, v0, v1);
}

// Sixteen colours v put at d where they are not 0 and `drawn` allows.
WB_AVX2 inline __attribute__((always_inline)) void Put16(__m256i v, uint16_t* d, __m256i drawn) {
  const __m256i draw = _mm256_andnot_si256(_mm256_cmpeq_epi16(v, _mm256_setzero_si256()), drawn);
  const unsigned drawBytes = static_cast<unsigned>(_mm256_movemask_epi8(draw));
  if (drawBytes == 0) return;
  __m256i* at = reinterpret_cast<__m256i*>(d);
  _mm256_storeu_si256(at, drawBytes == 0xFFFFFFFFu ? v : _mm256_blendv_epi8(_mm256_loadu_si256(at), v, draw));
}

// Thirty-two indexes at s drawn at d, d + 16, in the lanes `drawn` allows.
WB_AVX2 inline __attribute__((always_inline)) void ShuffleStep(const uint8_t* s, uint16_t* d, const TShuffleColours& t,
                                                              const TTablesUsed& used, bool clearZero, __m256i drawn) {
  const __m256i in = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
  // A step of transparent indexes only (the space around a figure) draws nothing.
  if (clearZero && _mm256_testz_si256(in, in)) return;
  __m256i v0, v1;
  LookUp32(_mm256_permute4x64_epi64(in, 0xD8), t, used, v0, v1);
  Put16(v0, d, drawn);
  Put16(v1, d + 16, drawn);
}

// Twenty-four drawn columns of a three-quarter row, from the 32 source bytes at s: two
// byte shuffles pick the kept indexes out of the row's two halves straight into the
// arrangement LookUp32 takes (pick: the kept column's byte in the first half, or 0x80;
// pickHigh: in the second). The last eight lanes are not stored.
WB_AVX2 inline __attribute__((always_inline)) void KeptStep(const uint8_t* s, __m256i pick, __m256i pickHigh,
                                                           uint16_t* d, const TShuffleColours& t,
                                                           const TTablesUsed& used, bool clearZero, __m256i drawn) {
  const __m256i first = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s)));
  const __m256i second = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16)));
  const __m256i in = _mm256_or_si256(_mm256_shuffle_epi8(first, pick), _mm256_shuffle_epi8(second, pickHigh));
  if (clearZero && _mm256_testz_si256(in, in)) return;
  __m256i v0, v1;
  LookUp32(in, t, used, v0, v1);
  Put16(v0, d, drawn);
  const __m128i v8 = _mm256_castsi256_si128(v1);
  const __m128i draw = _mm_andnot_si128(_mm_cmpeq_epi16(v8, _mm_setzero_si128()), _mm256_castsi256_si128(drawn));
  __m128i* at = reinterpret_cast<__m128i*>(d + 16);
  if (!_mm_testz_si128(draw, draw)) _mm_storeu_si128(at, _mm_blendv_epi8(_mm_loadu_si128(at), v8, draw));
}

// The order of KeptStep's arrangement for each drawn column mod 3: byte b holds drawn
// column j (the halves hold 0-7 and 16-23, then 8-15 and 24-31), which lies
// j + (c mod 3 + j) / 3 bytes after drawn column c's; 24-31 are not drawn (0x80).
struct TKeptOrders {
  alignas(32) uint8_t Bytes[3][32] = {};
};
constexpr TKeptOrders kKeptOrders = [] {
  TKeptOrders o;
  for (int r = 0; r < 3; ++r)
    for (int b = 0; b < 32; ++b) {
      const int j = (b & 7) + (b & 8 ? 16 : 0) + (b & 16 ? 8 : 0);
      o.Bytes[r][b] = static_cast<uint8_t>(j < 24 ? j + (r + j) / 3 : 0x80);
    }
  return o;
}();

// The picks of KeptStep for drawn column c, whose source byte lies `shift` bytes after
// the first of the 32 read: each kept byte's offset in the first half (or 0x80), and
// in the second (or 0x80). The lanes not drawn stay below 0 throughout.
WB_AVX2 inline void KeptPicks(int c, int shift, __m256i& pick, __m256i& pickHigh) {
  const __m256i order = _mm256_add_epi8(_mm256_load_si256(reinterpret_cast<const __m256i*>(kKeptOrders.Bytes[c % 3])),
                                        _mm256_set1_epi8(static_cast<char>(shift)));
  const __m256i sixteen = _mm256_set1_epi8(16);
  pick = _mm256_or_si256(order, _mm256_cmpgt_epi8(order, _mm256_set1_epi8(15)));
  pickHigh = _mm256_or_si256(_mm256_sub_epi8(order, sixteen), _mm256_cmpgt_epi8(sixteen, order));
}

// The last columns of a three-quarter part, fewer than a step, by one KeptStep a row
// as well: the 32 source bytes they lie in are read inside the row (a row narrower
// than 32 is copied out into room of 32 first), and the step is drawn into a copy of
// the target's columns of which only the part's go back, so that nothing past the
// part is read or written.
WB_AVX2 void KeptTail(const TIndexedPicture& p, const TRect& part, int first, uint16_t* dst, int dstX, int dstY,
                      int pitch, const TShuffleColours& t, bool clearZero, __m256i flip) {
  const int r = part.Width() - first, c = part.Left + first, at = TIndexedPicture::SourceColumn(c, true);
  const bool narrow = p.SourceWidth < 32;
  const int from = narrow ? 0 : std::min(at, p.SourceWidth - 32);
  __m256i pick, pickHigh;
  KeptPicks(c, at - from, pick, pickHigh);
  __m256i drawn = DrawnLanes(SkipOf(p, c, part.Top));
  const uint8_t* s = p.SourceRow(part.Top) + from;
  uint16_t* d = rowblit::RowAt(dst, dstY, pitch) + dstX + first;
  alignas(32) uint8_t row[32] = {};
  alignas(32) uint16_t near[24] = {};
  const size_t bytes = static_cast<size_t>(r) * 2;
  for (int y = part.Top; y < part.Bottom; ++y) {
    const uint8_t* in = s;
    if (narrow) {
      std::memcpy(row, s, static_cast<size_t>(p.SourceWidth));
      in = row;
    }
    std::memcpy(near, d, bytes);
    KeptStep(in, pick, pickHigh, near, t, TTablesUsed{}, clearZero, drawn);
    std::memcpy(d, near, bytes);
    // Kept row y is source row y + y / 3 + 1: after every third one a row is dropped.
    s += static_cast<std::ptrdiff_t>(p.SourceWidth) * (y % 3 == 2 ? 2 : 1);
    drawn = _mm256_xor_si256(drawn, flip);
    d = rowblit::RowAt(d, 1, pitch);
  }
}

// The rest goes down a column of steps at a time, as the AVX-512 paths do (a figure
// layer is one or two steps wide): the chequer only flips from row to row, and the
// calls a row cost counted in such narrow pictures. A three-quarter step is 24 drawn
// columns, picked from the 32 source bytes they lie in (read inside the row: near its
// end, its last 32), and the columns left over go by one more such step (KeptTail).
// Full-size pictures narrower than a step, and the columns a full-size part leaves
// over, go by gathers.
WB_AVX2 void ShuffleRows(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY, int pitch) {
  const int n = part.Width(), step = p.Reduced ? 24 : 32;
  if (!p.Reduced && (n < step || p.SourceWidth < 32)) return GatherRows(p, part, dst, dstX, dstY, pitch);
  TShuffleColours t;
  SplitColours(p.Colours, t);
  const bool clearZero = p.Colours[0] == 0;
  const __m256i flip = p.Chequer ? _mm256_set1_epi16(-1) : _mm256_setzero_si256();
  const int steps = p.SourceWidth < 32 ? 0 : n / step * step;
  for (int i = 0; i < steps; i += step) {
    const int c = part.Left + i, at = TIndexedPicture::SourceColumn(c, p.Reduced);
    const int from = std::min(at, p.SourceWidth - 32);
    __m256i pick = _mm256_setzero_si256(), pickHigh = _mm256_setzero_si256();
    if (p.Reduced) KeptPicks(c, at - from, pick, pickHigh);
    __m256i drawn = DrawnLanes(SkipOf(p, c, part.Top));
    const uint8_t* s = p.SourceRow(part.Top) + (p.Reduced ? from : at);
    uint16_t* d = rowblit::RowAt(dst, dstY, pitch) + dstX + i;
    // The tables the column's 32 source bytes a row need (a three-quarter step's kept
    // bytes are among them).
    TTablesUsed used;
    {
      __m256i ors = _mm256_setzero_si256(), lows = _mm256_setzero_si256();
      const uint8_t* r = s;
      for (int y = part.Top; y < part.Bottom; ++y) {
        const __m256i in = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r));
        ors = _mm256_or_si256(ors, in);
        lows = _mm256_max_epu8(lows, _mm256_and_si256(in, _mm256_set1_epi8(0x7F)));
        r += static_cast<std::ptrdiff_t>(p.SourceWidth) * (p.Reduced && y % 3 == 2 ? 2 : 1);
      }
      used = TablesOf(ors, lows);
    }
    for (int y = part.Top; y < part.Bottom; ++y) {
      if (p.Reduced) {
        KeptStep(s, pick, pickHigh, d, t, used, clearZero, drawn);
        // Kept row y is source row y + y / 3 + 1: after every third one a row is dropped.
        s += static_cast<std::ptrdiff_t>(p.SourceWidth) * (y % 3 == 2 ? 2 : 1);
      } else {
        ShuffleStep(s, d, t, used, clearZero, drawn);
        s += p.SourceWidth;
      }
      drawn = _mm256_xor_si256(drawn, flip);
      d = rowblit::RowAt(d, 1, pitch);
    }
  }
  if (steps == n) return;
  if (p.Reduced) {
    // A narrow picture (under 32 source columns) is at most 24 columns: one tail step.
    KeptTail(p, part, steps, dst, dstX, dstY, pitch, t, clearZero, flip);
    return;
  }
  GatherRows(p, TRect{part.Left + steps, part.Top, part.Right, part.Bottom}, dst, dstX + steps, dstY, pitch);
}

#undef WB_AVX2

// ---- Thirty-two indexes a step with AVX-512 ----

struct TColourRegs {
  __m512i T[8];
};

WB_AVX512 inline TColourRegs LoadColours(const uint16_t* colours) {
  TColourRegs r;
  for (int k = 0; k < 8; ++k) r.T[k] = _mm512_loadu_si512(colours + 32 * k);
  return r;
}

// Without VBMI the first 32 bytes of `bytes` are widened to words, four two-register
// word permutes look up their low six bits and two blends pick by the top two; the
// colours that are not 0 are stored where `draw` allows.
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

// The pictures are narrow (a figure layer is one or two steps wide), so the steps go
// down a column of the picture at a time: what depends on the column alone is worked
// out once for all its rows, and the chequer only flips from row to row.
inline __mmask32 ChequerFlip(const TIndexedPicture& p) { return p.Chequer ? 0xFFFFFFFFu : 0; }

WB_AVX512 void WordRows(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY, int pitch) {
  const TColourRegs t = LoadColours(p.Colours);
  const bool clearZero = p.Colours[0] == 0;
  const int n = part.Width();
  for (int i = 0; i < n; i += 32) {
    const __mmask32 in = FirstBits32(n - i), flip = ChequerFlip(p);
    __mmask32 chequer = ChequerBits(SkipOf(p, part.Left + i, part.Top));
    const uint8_t* s = p.SourceRow(part.Top) + part.Left + i;
    uint16_t* d = rowblit::RowAt(dst, dstY, pitch) + dstX + i;
    for (int y = part.Top;;) {
      const __m512i bytes = _mm512_maskz_loadu_epi8(__mmask64{in}, s);
      // A step of transparent indexes only (the space around a figure) draws nothing.
      if (!clearZero || _mm512_test_epi8_mask(bytes, bytes) != 0) Put32(bytes, chequer & in, d, t);
      if (++y == part.Bottom) break;
      chequer ^= flip;
      s += p.SourceWidth;
      d = rowblit::RowAt(d, 1, pitch);
    }
  }
}

// With VBMI the colours are looked up as bytes: colour i is bytes 2i and 2i + 1 of
// the table, so one byte permute puts every index twice in its pixel's word, doubling
// and an odd second byte make the byte addresses, and four two-register byte permutes
// with two blends (by bits 6 and 7 of the index) give the words in place. The same
// permute that doubles the indexes picks a three-quarter row's kept ones: drawn column
// c + j lies j + (c mod 3 + j) / 3 bytes after column c, one order for each c mod 3
// (order 3 is the full-size one).
struct TDoubledOrders {
  alignas(64) uint8_t Bytes[4][64] = {};
};
constexpr TDoubledOrders kDoubledOrders = [] {
  TDoubledOrders o;
  for (int r = 0; r < 4; ++r)
    for (int j = 0; j < 32; ++j)
      o.Bytes[r][2 * j] = o.Bytes[r][2 * j + 1] = static_cast<uint8_t>(r == 3 ? j : j + (r + j) / 3);
  return o;
}();

WB_VBMI inline __attribute__((always_inline)) void PutDoubled(__m512i bytes, __m512i order, __mmask32 draw, uint16_t* d,
                                                              const TColourRegs& t) {
  const __m512i odd = _mm512_set1_epi16(0x0100);
  const __m512i twice = _mm512_permutexvar_epi8(order, bytes);
  const __m512i address = _mm512_or_si512(_mm512_add_epi8(twice, twice), odd);
  const __mmask64 bit6 = _mm512_movepi8_mask(address), bit7 = _mm512_movepi8_mask(twice);
  const __m512i a = _mm512_permutex2var_epi8(t.T[0], address, t.T[1]);
  const __m512i b = _mm512_permutex2var_epi8(t.T[2], address, t.T[3]);
  const __m512i e = _mm512_permutex2var_epi8(t.T[4], address, t.T[5]);
  const __m512i f = _mm512_permutex2var_epi8(t.T[6], address, t.T[7]);
  const __m512i v =
      _mm512_mask_blend_epi8(bit7, _mm512_mask_blend_epi8(bit6, a, b), _mm512_mask_blend_epi8(bit6, e, f));
  _mm512_mask_storeu_epi16(d, _mm512_test_epi16_mask(v, v) & draw, v);
}

template <bool Reduced>
WB_VBMI void DoubledRows(const TIndexedPicture& p, const TRect& part, uint16_t* dst, int dstX, int dstY, int pitch) {
  const TColourRegs t = LoadColours(p.Colours);
  const bool clearZero = p.Colours[0] == 0;
  const int n = part.Width();
  for (int i = 0; i < n; i += 32) {
    const int c = part.Left + i, at = TIndexedPicture::SourceColumn(c, Reduced);
    const __m512i order = _mm512_load_si512(kDoubledOrders.Bytes[Reduced ? c % 3 : 3]);
    // Every drawn column lies inside the source, so at least one byte is there.
    const __mmask64 load = FirstBits64(Reduced ? p.SourceWidth - at : std::min(32, n - i));
    const __mmask32 in = FirstBits32(n - i), flip = ChequerFlip(p);
    __mmask32 chequer = ChequerBits(SkipOf(p, c, part.Top));
    const uint8_t* s = p.SourceRow(part.Top) + at;
    uint16_t* d = rowblit::RowAt(dst, dstY, pitch) + dstX + i;
    for (int y = part.Top;;) {
      const __m512i bytes = _mm512_maskz_loadu_epi8(load, s);
      // A step of transparent indexes only (the space around a figure) draws nothing.
      if (!clearZero || _mm512_test_epi8_mask(bytes, bytes) != 0) PutDoubled(bytes, order, chequer & in, d, t);
      if (++y == part.Bottom) break;
      chequer ^= flip;
      // Kept row y is source row y + y / 3 + 1: before every third one a row is dropped.
      s += static_cast<std::ptrdiff_t>(p.SourceWidth) * (Reduced && y % 3 == 0 ? 2 : 1);
      d = rowblit::RowAt(d, 1, pitch);
    }
  }
}

TIndexedPath WidestIndexedPath() {
  if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw"))
    return __builtin_cpu_supports("avx512vbmi") ? TIndexedPath::Bytes : TIndexedPath::Words;
  return __builtin_cpu_supports("avx2") ? TIndexedPath::Shuffles : TIndexedPath::Plain;
}
const TIndexedPath kWidest = WidestIndexedPath();
TIndexedPath gPath = kWidest;

// The widest path the level in use allows.
TIndexedPath PathOfLevel(TSimdLevel level) {
  switch (level) {
    case TSimdLevel::Avx512: return TIndexedPath::Bytes;
    case TSimdLevel::Avx2: return TIndexedPath::Shuffles;
    case TSimdLevel::Sse2:
    case TSimdLevel::Plain: break;
  }
  return TIndexedPath::Plain;
}

}  // namespace

#undef WB_AVX512
#undef WB_VBMI

TIndexedPath SetIndexedPath(TIndexedPath Path) {
  const TIndexedPath before = gPath;
  gPath = std::min(Path, kWidest);
  return before;
}

void DrawIndexedRows(const TIndexedPicture& Src, const TRect& Part, uint16_t* Dst, int DstX, int DstY, int DstPitch) {
  switch (std::min(gPath, PathOfLevel(SimdLevel()))) {
    case TIndexedPath::Bytes:
      if (Src.Reduced)
        DoubledRows<true>(Src, Part, Dst, DstX, DstY, DstPitch);
      else
        DoubledRows<false>(Src, Part, Dst, DstX, DstY, DstPitch);
      return;
    case TIndexedPath::Words:
      if (!Src.Reduced) {
        WordRows(Src, Part, Dst, DstX, DstY, DstPitch);
        return;
      }
      [[fallthrough]];
    case TIndexedPath::Shuffles:
      ShuffleRows(Src, Part, Dst, DstX, DstY, DstPitch);
      return;
    case TIndexedPath::Gather:
      GatherRows(Src, Part, Dst, DstX, DstY, DstPitch);
      return;
    case TIndexedPath::Plain:
      break;
  }
  PlainRows(Src, Part, Dst, DstX, DstY, DstPitch);
}

#else

TIndexedPath SetIndexedPath(TIndexedPath) { return TIndexedPath::Plain; }
void DrawIndexedRows(const TIndexedPicture& Src, const TRect& Part, uint16_t* Dst, int DstX, int DstY, int DstPitch) {
  PlainRows(Src, Part, Dst, DstX, DstY, DstPitch);
}

#endif
