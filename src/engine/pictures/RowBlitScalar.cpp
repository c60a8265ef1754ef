// Plain per-pixel versions of the row routines: the reference the vector versions
// are checked against, and the fall-back where SSE2 is missing.
#include <cstddef>

#include "engine/pictures/RowBlit.h"
#include "engine/pictures/RowBlitPixel.h"

using namespace rowblit;

namespace {

// The loop behind both presents. Src and Light share one index, so both must be packed rows of 800
// words, while Dst steps by its own pitch. The shade function passed in alone decides the output
// format.
template <class TShade>
void ShadeRows(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint, int Rows,
               int DstPitch, TShade shade) {
  for (int r = 0; r < Rows; ++r) {
    const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(r) * kRow800;
    // DstPitch counts bytes, so the step is taken on a byte pointer; added to a uint16_t pointer
    // it would go twice as far.
    auto* d = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(Dst) +
                                          static_cast<std::ptrdiff_t>(r) * DstPitch);
    for (int c = 0; c < kRow800; ++c) d[c] = shade(Src[at + c], Light[at + c], Tint);
  }
}

}  // namespace

namespace wb_scalar {

void MmxBlitKeyed(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                  uint16_t Key, int SrcPitch, int DstPitch) {
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             for (int i = 0; i < n; ++i)
               if (s[i] != Key) d[i] = s[i];
           });
}

// Keys that differ only in the lowest green bit act alike: 0x07E0 and 0x07C0 both become 0x03E0,
// so either one skips both source colours.
void MmxBlitKeyed555(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                     uint16_t Key, int SrcPitch, int DstPitch) {
  const uint16_t key = To555(Key);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             for (int i = 0; i < n; ++i) {
               const uint16_t v = To555(s[i]);
               if (v != key) d[i] = v;
             }
           });
}

// The key is tested on the untinted source, and the target is not read. Red 20 with tint red 15
// gives 31, not 35.
void MmxBlitTinted(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Key, uint16_t Colour, int SrcPitch, int DstPitch) {
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             for (int i = 0; i < n; ++i)
               if (s[i] != Key) d[i] = AddSat(s[i], Colour);
           });
}

// A black source pixel that is not the key adds nothing and leaves the target as it was.
void MmxBlitAdditive(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                     uint16_t Key, int SrcPitch, int DstPitch) {
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             for (int i = 0; i < n; ++i)
               if (s[i] != Key) d[i] = AddSat(s[i], d[i]);
           });
}

// Level 0 keeps the target and 256 gives the source. At 128, source 31 over target 0 gives ((95 *
// 128) >> 8) - 32 = 15.
void MmxBlitAlpha(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                  uint16_t Level, uint16_t Key, int SrcPitch, int DstPitch) {
  // Without the clamp a channel could outgrow its bits: level 512 with source 31 over target 0
  // would give 190 - 128 = 62 and spill into its neighbour.
  const unsigned level = ClampLevel(Level);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             for (int i = 0; i < n; ++i)
               if (s[i] != Key) d[i] = Alpha(s[i], d[i], level);
           });
}

// Level counts in 64ths: 64 leaves the pixel as it is, 96 turns red 10 into 15, and 256 is four
// times, cut at the channel's maximum.
void MmxBlitBright(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Level, uint16_t Key, int SrcPitch, int DstPitch) {
  const unsigned level = ClampLevel(Level);
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             for (int i = 0; i < n; ++i)
               if (s[i] != Key) d[i] = Bright(s[i], level);
           });
}

void MmxBlitDither(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                   uint16_t Key, int SrcPitch, int DstPitch, int Parity) {
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int r) {
             // Columns count from the rectangle's left edge, not the target's, so the chequer
             // moves with the picture. With Parity 0, row 1 starts at column 1, and a rectangle
             // one pixel wide draws nothing there.
             for (int i = (Parity + r) & 1; i < n; i += 2)
               if (s[i] != Key) d[i] = s[i];
           });
}

void MmxBlitDitherTinted(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                         uint16_t Key, uint16_t Colour, int SrcPitch, int DstPitch, int Parity) {
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int r) {
             for (int i = (Parity + r) & 1; i < n; i += 2)
               if (s[i] != Key) d[i] = AddSat(s[i], Colour);
           });
}

// Whole words are compared, not channels. The shift can set the sign bit: source 0x4000 becomes
// 0x8000, which is negative and loses to target 0x0001.
void MmxBlitGlow(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                 int SrcPitch, int DstPitch) {
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             for (int i = 0; i < n; ++i) d[i] = Glow(s[i], d[i]);
           });
}

// Words from 0x8000 up count as negative, so full red 0xF800 loses to full blue 0x001F.
void MmxBlitMax(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,
                int SrcPitch, int DstPitch) {
  WalkRows(Src, Dst, Rect, DstX, DstY, SrcPitch, DstPitch,
           [&](const uint16_t* s, uint16_t* d, int n, int) {
             for (int i = 0; i < n; ++i) d[i] = SignedMax(s[i], d[i]);
           });
}

void FillRows800(uint16_t* Pixels, uint16_t Colour, int Rows) {
  for (std::ptrdiff_t i = 0, n = static_cast<std::ptrdiff_t>(std::max(Rows, 0)) * kRow800; i < n;
       ++i)
    Pixels[i] = Colour;
}

void FillRowsDiagonal800(uint16_t* Pixels, uint16_t Value, int Rows) {
  for (int r = 0; r < Rows; ++r) {
    uint16_t* row = Pixels + static_cast<std::ptrdiff_t>(r) * kRow800;
    // Row 0 repeats Value, half, half, 0; row 1 repeats 0, Value, half, half, so the pattern
    // shifts one column right per row.
    for (int c = 0; c < kRow800; ++c) row[c] = DiagonalWord(r, c, Value);
  }
}

void MmxShadeRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint,
                     int Rows, int DstPitch) {
  ShadeRows(Src, Dst, Light, Tint, Rows, DstPitch, Shade);
}

// Scaled green and tint green are each halved before they are added, so 1 in full light plus tint
// 1 gives 0, not 1.
void MmxShadeRows800To555(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint,
                          int Rows, int DstPitch) {
  ShadeRows(Src, Dst, Light, Tint, Rows, DstPitch, Shade555);
}

}  // namespace wb_scalar
