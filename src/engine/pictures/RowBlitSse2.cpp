// The row routines eight pixels at a time with SSE2, the x86-64 baseline. Each
// channel is isolated in its own 16-bit lanes, combined, and put back together; the
// pixels after the last full group of eight go through the per-pixel formulas, so
// no routine touches memory past the end of its row.
#include <cstddef>

#include "engine/pictures/RowBlit.h"
#include "engine/pictures/RowBlitPixel.h"
#include "platform/KeyedRow.h"
#include "platform/SimdLevel.h"

using namespace rowblit;

#if defined(__SSE2__)
#include <immintrin.h>

namespace {

// Unaligned access, because a blit rectangle can start at any pixel and its rows need not begin on
// a 16-byte boundary. All eight pixels from p on must be readable.
inline __m128i Load(const uint16_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(uint16_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
// Lanes of a where mask is set, of b elsewhere.
inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
  // Works bit by bit, so each mask lane must be all ones or all zeros, as the compare instructions
  // leave it; a partly set lane would mix the bits of two pixels.
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
// The movemask collects the top bit of each of the 16 bytes, two per lane, so eight full lanes
// read as 0xFFFF.
inline bool AllSet(__m128i mask) { return _mm_movemask_epi8(mask) == 0xFFFF; }
inline bool NoneSet(__m128i mask) { return _mm_movemask_epi8(mask) == 0; }

// Red sits in the top five bits and the shift fills with zeros, so unlike green and blue it needs
// no mask.
inline __m128i RedV(__m128i p) { return _mm_srli_epi16(p, 11); }
inline __m128i GreenV(__m128i p) { return _mm_and_si128(_mm_srli_epi16(p, 5), Splat(63)); }
inline __m128i BlueV(__m128i p) { return _mm_and_si128(p, Splat(31)); }
// Expects red and blue within 0..31 and green within 0..63. Nothing is masked here: a green of 64
// shifted by five would set the lowest bit of red, so callers limit their channels first.
inline __m128i PackV(__m128i r, __m128i g, __m128i b) {
  return _mm_or_si128(_mm_or_si128(_mm_slli_epi16(r, 11), _mm_slli_epi16(g, 5)), b);
}

// Adds channel by channel and stops at the channel's maximum: reds of 20 and 15 give 35, stored as
// 31. The sums reach at most 62 and 126, far below the sign bit, so the signed minimum, the only
// 16-bit one in SSE2, is enough.
inline __m128i AddSatV(__m128i a, __m128i b) {
  const __m128i r = _mm_min_epi16(_mm_add_epi16(RedV(a), RedV(b)), Splat(31));
  const __m128i g = _mm_min_epi16(_mm_add_epi16(GreenV(a), GreenV(b)), Splat(63));
  const __m128i bl = _mm_min_epi16(_mm_add_epi16(BlueV(a), BlueV(b)), Splat(31));
  return PackV(r, g, bl);
}

// Moves d towards s by level/256. Adding 64 keeps the difference positive for the unsigned
// multiply and shift; quarter, which is level >> 2, takes that offset out again. With s = 31, d =
// 10, level = 128: x = 85, t = 10,880 >> 8 = 42, result 10 + 42 - 32 = 20. Level 0 returns d and
// 256 returns s; between them the result stays between d and s, so PackV needs no limit here.
inline __m128i AlphaChannelV(__m128i s, __m128i d, __m128i level, __m128i quarter) {
  const __m128i x = _mm_add_epi16(_mm_sub_epi16(s, d), Splat(64));  // 1..127
  const __m128i t = _mm_srli_epi16(_mm_mullo_epi16(x, level), 8);   // x * level <= 32,512
  return _mm_sub_epi16(_mm_add_epi16(d, t), quarter);
}

// Scales each channel by level/64, so 64 leaves the pixel as it is. A red of 20 becomes 1,920 >> 6
// = 30 at level 96, and 40, cut to 31, at level 128. The cut has to come before packing, or the
// excess would run into the next channel.
inline __m128i BrightV(__m128i s, __m128i level) {
  const __m128i r = _mm_min_epi16(_mm_srli_epi16(_mm_mullo_epi16(RedV(s), level), 6), Splat(31));
  const __m128i g = _mm_min_epi16(_mm_srli_epi16(_mm_mullo_epi16(GreenV(s), level), 6), Splat(63));
  const __m128i b = _mm_min_epi16(_mm_srli_epi16(_mm_mullo_epi16(BlueV(s), level), 6), Splat(31));
  return PackV(r, g, b);
}

// The keyed loop: groups whose eight source pixels are all the key are skipped
// without reading the target; groups without any key pixel are stored whole.
template <class Vec, class One>
inline void KeyedRow(const uint16_t* s, uint16_t* d, int n, uint16_t key, Vec vec, One one) {
  // vec and one must compute the same formula: which of them handles a pixel depends only on its
  // place in the row, so a difference would show as a changed strip at the right edge.
  const __m128i vkey = Splat(key);
  int i = 0;
  // With n = 19 the groups start at 0 and 8 and the tail takes pixels 16 to 18. Rows shorter than
  // eight go wholly to the tail, and n = 0 does nothing.
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = Load(s + i);
    const __m128i isKey = _mm_cmpeq_epi16(sv, vkey);
    if (AllSet(isKey)) continue;
    const __m128i dv = Load(d + i);
    const __m128i res = vec(sv, dv);
    // A mixed group is written as a whole: its key lanes get back the target value loaded just
    // before, so those pixels are rewritten unchanged rather than left untouched.
    Store(d + i, NoneSet(isKey) ? res : Select(isKey, dv, res));
  }
  for (; i < n; ++i)
    if (s[i] != key) d[i] = one(s[i], d[i]);
}

// Lanes 0, 2, 4, 6 for a row that starts on a drawn pixel, 1, 3, 5, 7 otherwise.
inline __m128i ChequerMask(int firstSkipped) {
  // _mm_set_epi16 takes its lanes from 7 down to 0, so the first argument belongs to the last
  // pixel of the group.
  return firstSkipped ? _mm_set_epi16(-1, 0, -1, 0, -1, 0, -1, 0)
                      : _mm_set_epi16(0, -1, 0, -1, 0, -1, 0, -1);
}

// Draws the non-key pixels whose column plus r plus parity is even, columns being counted from s.
// The colour function sees only the source, since no dithered pixel is mixed with the target.
template <class Vec, class One>
inline void DitherRow(const uint16_t* s, uint16_t* d, int n, int r, int parity, uint16_t key,
                      Vec vec, One one) {
  // Index of the first column that may be drawn, 0 or 1. With n = 13 and first = 1 the group
  // covers columns 1, 3, 5 and 7; the tail then starts at 8, moves on to 9 and ends with 11.
  const int first = (parity + r) & 1;
  const __m128i cheq = ChequerMask(first);
  const __m128i vkey = Splat(key);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i sv = Load(s + i);
    // andnot inverts its first operand, so this keeps the chequer lanes whose source is not the
    // key. Swapping the operands would select the key pixels and the skipped columns.
    const __m128i draw = _mm_andnot_si128(_mm_cmpeq_epi16(sv, vkey), cheq);
    if (NoneSet(draw)) continue;
    const __m128i dv = Load(d + i);
    Store(d + i, Select(draw, vec(sv), dv));
  }
  // Group starts are even, so the tail keeps the chequer of the row.
  for (i += (i + first) & 1; i < n; i += 2)
    if (s[i] != key) d[i] = one(s[i]);
}

// The loop without a key: every target pixel of the row is read, combined and written. As in
// KeyedRow, vec and one have to agree.
template <class Vec, class One>
inline void PlainRow(const uint16_t* s, uint16_t* d, int n, Vec vec, One one) {
  int i = 0;
  for (; i + 8 <= n; i += 8) Store(d + i, vec(Load(s + i), Load(d + i)));
  for (; i < n; ++i) d[i] = one(s[i], d[i]);
}

}  // namespace

void MmxBlitKeyed(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                  uint16_t Key, int SrcPitch, int DstPitch) {
  // The level is asked at run time on each call, so a build with SSE2 can still be sent to the
  // scalar references. The other routines of this branch begin with the same test.
  if (SimdLevel() == TSimdLevel::Plain)
    return wb_scalar::MmxBlitKeyed(Src, Dst, Rect, DstX, DstY, Key, SrcPitch, DstPitch);
  // The copy of the windows' surfaces too: one kernel, wider where the processor is.
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) { CopyKeyedRow(s, d, static_cast<size_t>(n), Key); });
}

void MmxBlitKeyed555(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                     uint16_t Key, int SrcPitch, int DstPitch) {
  if (SimdLevel() == TSimdLevel::Plain)
    return wb_scalar::MmxBlitKeyed555(Src, Dst, Rect, DstX, DstY, Key, SrcPitch, DstPitch);
  // The key is converted once and compared with converted pixels. Conversion drops the lowest
  // green bit, so two source colours differing only there are both skipped: with a key of 0x07E0,
  // a pixel of 0x07C0 also becomes 0x03E0 and is not drawn.
  const uint16_t key = To555(Key);
  const __m128i vkey = Splat(key);
  // Blue stays in place under the low mask. Red and green move down one bit, and the high mask
  // removes the lowest green bit, which would otherwise land on top of blue.
  const __m128i lowMask = Splat(0x1F), highMask = Splat(0x7FE0);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             int i = 0;
             for (; i + 8 <= n; i += 8) {
               const __m128i sv = Load(s + i);
               const __m128i v = _mm_or_si128(_mm_and_si128(sv, lowMask),
                                              _mm_and_si128(_mm_srli_epi16(sv, 1), highMask));
               const __m128i isKey = _mm_cmpeq_epi16(v, vkey);
               if (AllSet(isKey)) continue;
               // The target is loaded only for a mixed group; a group without key pixels is a
               // plain conversion and store.
               Store(d + i, NoneSet(isKey) ? v : Select(isKey, Load(d + i), v));
             }
             // Same order as in the groups, convert first and test afterwards; testing s[i]
             // against Key instead would treat the tail differently.
             for (; i < n; ++i) {
               const uint16_t v = To555(s[i]);
               if (v != key) d[i] = v;
             }
           });
}

void MmxBlitTinted(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Key, uint16_t Colour, int SrcPitch, int DstPitch) {
  if (SimdLevel() == TSimdLevel::Plain)
    return wb_scalar::MmxBlitTinted(Src, Dst, Rect, DstX, DstY, Key, Colour, SrcPitch, DstPitch);
  // The tint is added to the source alone; the target serves only to keep its pixels under the
  // key. The key is tested before tinting, so a tinted result that happens to equal Key is still
  // stored.
  const __m128i colour = Splat(Colour);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             KeyedRow(
                 s, d, n, Key, [&](__m128i sv, __m128i) { return AddSatV(sv, colour); },
                 [&](uint16_t sp, uint16_t) { return AddSat(sp, Colour); });
           });
}

void MmxBlitAdditive(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                     uint16_t Key, int SrcPitch, int DstPitch) {
  if (SimdLevel() == TSimdLevel::Plain)
    return wb_scalar::MmxBlitAdditive(Src, Dst, Rect, DstX, DstY, Key, SrcPitch, DstPitch);
  // Adds the source to what is already in the target, so a black source pixel that is not the key
  // leaves the target's value as it was, and repeated calls brighten until the channels are full.
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             KeyedRow(
                 s, d, n, Key, [](__m128i sv, __m128i dv) { return AddSatV(sv, dv); },
                 [](uint16_t sp, uint16_t dp) { return AddSat(sp, dp); });
           });
}

void MmxBlitAlpha(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                  uint16_t Level, uint16_t Key, int SrcPitch, int DstPitch) {
  if (SimdLevel() == TSimdLevel::Plain)
    return wb_scalar::MmxBlitAlpha(Src, Dst, Rect, DstX, DstY, Level, Key, SrcPitch, DstPitch);
  // Vector and scalar formulas share this limited level. The limit keeps the products of
  // AlphaChannelV within 16 bits, since mullo keeps only the low half.
  const unsigned level = ClampLevel(Level);
  // quarter is the 64 added to each difference, scaled like it: 64 * level / 256. It must come
  // from the same limited level, or every drawn channel would be shifted by a constant.
  const __m128i vl = Splat(level), quarter = Splat(level >> 2);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             KeyedRow(
                 s, d, n, Key,
                 [&](__m128i sv, __m128i dv) {
                   return PackV(AlphaChannelV(RedV(sv), RedV(dv), vl, quarter),
                                AlphaChannelV(GreenV(sv), GreenV(dv), vl, quarter),
                                AlphaChannelV(BlueV(sv), BlueV(dv), vl, quarter));
                 },
                 [&](uint16_t sp, uint16_t dp) { return Alpha(sp, dp, level); });
           });
}

void MmxBlitBright(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Level, uint16_t Key, int SrcPitch, int DstPitch) {
  if (SimdLevel() == TSimdLevel::Plain)
    return wb_scalar::MmxBlitBright(Src, Dst, Rect, DstX, DstY, Level, Key, SrcPitch, DstPitch);
  // The level means something else here than in MmxBlitAlpha: 64 is unchanged and 128 doubles,
  // whereas there 256 is the full source. The target's colour plays no part in the result.
  const unsigned level = ClampLevel(Level);
  const __m128i vl = Splat(level);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             KeyedRow(
                 s, d, n, Key, [&](__m128i sv, __m128i) { return BrightV(sv, vl); },
                 [&](uint16_t sp, uint16_t) { return Bright(sp, level); });
           });
}

void MmxBlitDither(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Key, int SrcPitch, int DstPitch, int Parity) {
  if (SimdLevel() == TSimdLevel::Plain)
    return wb_scalar::MmxBlitDither(Src, Dst, Rect, DstX, DstY, Key, SrcPitch, DstPitch, Parity);
  // The row number r goes on to DitherRow, which shifts the chequer by one column from row to row.
  // Two calls with equal arguments except Parity 0 and 1 together draw every non-key pixel once.
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int r) {
             DitherRow(
                 s, d, n, r, Parity, Key, [](__m128i sv) { return sv; },
                 [](uint16_t sp) { return sp; });
           });
}

void MmxBlitDitherTinted(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                         uint16_t Key, uint16_t Colour, int SrcPitch, int DstPitch, int Parity) {
  if (SimdLevel() == TSimdLevel::Plain)
    return wb_scalar::MmxBlitDitherTinted(Src, Dst, Rect, DstX, DstY, Key, Colour, SrcPitch, DstPitch, Parity);
  // Same chequer and key test as MmxBlitDither, with the saturating tint applied to the drawn
  // pixels; the key is compared with the untinted source.
  const __m128i colour = Splat(Colour);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int r) {
             DitherRow(
                 s, d, n, r, Parity, Key, [&](__m128i sv) { return AddSatV(sv, colour); },
                 [&](uint16_t sp) { return AddSat(sp, Colour); });
           });
}

void MmxBlitGlow(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                 int SrcPitch, int DstPitch) {
  if (SimdLevel() == TSimdLevel::Plain) return wb_scalar::MmxBlitGlow(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             // Treats a pixel as one 16-bit word, not as three channels: the source word is
             // doubled and the larger of it and the target is kept. A source of 0x0040 over a
             // target of 0x0060 stores 0x0080. The comparison is signed, so words from 0x8000 up
             // count as negative.
             PlainRow(
                 s, d, n,
                 [](__m128i sv, __m128i dv) { return _mm_max_epi16(_mm_slli_epi16(sv, 1), dv); },
                 [](uint16_t sp, uint16_t dp) { return Glow(sp, dp); });
           });
}

void MmxBlitMax(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                int SrcPitch, int DstPitch) {
  if (SimdLevel() == TSimdLevel::Plain) return wb_scalar::MmxBlitMax(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             // Again whole words compared as signed numbers, with no key and no split into
             // channels; the tail uses SignedMax so that it orders words the same way.
             PlainRow(
                 s, d, n, [](__m128i sv, __m128i dv) { return _mm_max_epi16(sv, dv); },
                 [](uint16_t sp, uint16_t dp) { return SignedMax(sp, dp); });
           });
}

void FillRows800(uint16_t* Pixels, uint16_t Colour, int Rows) {
  if (SimdLevel() == TSimdLevel::Plain) return wb_scalar::FillRows800(Pixels, Colour, Rows);
  const __m128i v = Splat(Colour);
  // A negative Rows becomes an empty fill. The count is widened before the multiplication, so the
  // product is not limited to int. There is no tail loop: the stores end exactly at the last pixel
  // only while kRow800 is a multiple of eight.
  const std::ptrdiff_t n = static_cast<std::ptrdiff_t>(Rows > 0 ? Rows : 0) * kRow800;
  for (std::ptrdiff_t i = 0; i < n; i += 8) Store(Pixels + i, v);
}

void FillRowsDiagonal800(uint16_t* Pixels, uint16_t Value, int Rows) {
  if (SimdLevel() == TSimdLevel::Plain) return wb_scalar::FillRowsDiagonal800(Pixels, Value, Rows);
  // The pattern repeats every four columns, so one vector per row phase covers it.
  __m128i phase[4];
  // Only rows 0 to 3 are worked out by DiagonalWord; the eight lanes hold the four-column pattern
  // twice.
  for (int r = 0; r < 4; ++r) {
    // The aligned load below requires a 16-byte boundary, which a plain uint16_t array does not
    // guarantee.
    alignas(16) uint16_t lanes[8];
    for (int c = 0; c < 8; ++c) lanes[c] = DiagonalWord(r, c, Value);
    phase[r] = _mm_load_si128(reinterpret_cast<const __m128i*>(lanes));
  }
  for (int r = 0; r < Rows; ++r) {
    uint16_t* row = Pixels + static_cast<std::ptrdiff_t>(r) * kRow800;
    // Row 6, for instance, takes phase 2. Each store starts at a multiple of eight, hence also of
    // four, so the vector fits at every position without shifting.
    const __m128i v = phase[r & 3];
    for (int c = 0; c < kRow800; c += 8) Store(row + c, v);
  }
}

#else  // no SSE2: the references are the routines

// Without SSE2 the same public names forward straight to the scalar references and no level is
// asked. A routine added above needs its forwarder here too, or such builds would lack its
// definition.
void MmxBlitKeyed(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                  uint16_t Key, int SrcPitch, int DstPitch) {
  wb_scalar::MmxBlitKeyed(Src, Dst, Rect, DstX, DstY, Key, SrcPitch, DstPitch);
}
void MmxBlitKeyed555(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                     uint16_t Key, int SrcPitch, int DstPitch) {
  wb_scalar::MmxBlitKeyed555(Src, Dst, Rect, DstX, DstY, Key, SrcPitch, DstPitch);
}
void MmxBlitTinted(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Key, uint16_t Colour, int SrcPitch, int DstPitch) {
  wb_scalar::MmxBlitTinted(Src, Dst, Rect, DstX, DstY, Key, Colour, SrcPitch, DstPitch);
}
void MmxBlitAdditive(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                     uint16_t Key, int SrcPitch, int DstPitch) {
  wb_scalar::MmxBlitAdditive(Src, Dst, Rect, DstX, DstY, Key, SrcPitch, DstPitch);
}
void MmxBlitAlpha(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                  uint16_t Level, uint16_t Key, int SrcPitch, int DstPitch) {
  // Level goes on as the caller gave it; the limiting done in the SSE2 branch happens only on its
  // vector path.
  wb_scalar::MmxBlitAlpha(Src, Dst, Rect, DstX, DstY, Level, Key, SrcPitch, DstPitch);
}
void MmxBlitBright(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Level, uint16_t Key, int SrcPitch, int DstPitch) {
  wb_scalar::MmxBlitBright(Src, Dst, Rect, DstX, DstY, Level, Key, SrcPitch, DstPitch);
}
void MmxBlitDither(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Key, int SrcPitch, int DstPitch, int Parity) {
  wb_scalar::MmxBlitDither(Src, Dst, Rect, DstX, DstY, Key, SrcPitch, DstPitch, Parity);
}
void MmxBlitDitherTinted(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                         uint16_t Key, uint16_t Colour, int SrcPitch, int DstPitch, int Parity) {
  wb_scalar::MmxBlitDitherTinted(Src, Dst, Rect, DstX, DstY, Key, Colour, SrcPitch, DstPitch,
                                 Parity);
}
void MmxBlitGlow(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                 int SrcPitch, int DstPitch) {
  wb_scalar::MmxBlitGlow(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch);
}
void MmxBlitMax(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                int SrcPitch, int DstPitch) {
  wb_scalar::MmxBlitMax(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch);
}
void FillRows800(uint16_t* Pixels, uint16_t Colour, int Rows) {
  // Rows is handed on unchanged, including zero or negative values.
  wb_scalar::FillRows800(Pixels, Colour, Rows);
}
void FillRowsDiagonal800(uint16_t* Pixels, uint16_t Value, int Rows) {
  wb_scalar::FillRowsDiagonal800(Pixels, Value, Rows);
}

#endif
