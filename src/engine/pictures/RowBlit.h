#pragma once
// The row routines under every pixel the client draws: rectangle blits that combine
// a source rectangle of 16-bit pixels with a target (key colour, tint, additive,
// alpha, brightness, chequer, glow and max), and the whole-row passes over 800-pixel
// rows (fills and the present through the light picture).
//
// Pixels are RGB565 unless a routine says RGB555. Pitches are in bytes. Rect names
// the source pixels to process (Right, Bottom exclusive); (DstX, DstY) is where its
// top-left pixel lands. Nothing outside the rectangle is read or written, so callers
// need no spare bytes after a row.
//
// The routines in the global namespace are the vector versions (at least SSE2, eight
// pixels a step; see below for the wider ones); wb_scalar holds a plain per-pixel
// reference of each with the same results bit for bit, used by the tests and
// benchmarks to check and measure them.
#include <cstdint>

#include "platform/Machine.h"  // CpuHasMmx: the client refuses to start without it
#include "platform/Types.h"

#define WB_ROW_BLIT_DECLARATIONS                                                                  \
  void MmxBlitKeyed(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,    \
                    uint16_t Key, int SrcPitch, int DstPitch);                                    \
  /* Writes RGB555; Key is compared after the same conversion. */                                 \
  void MmxBlitKeyed555(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY, \
                       uint16_t Key, int SrcPitch, int DstPitch);                                 \
  void MmxBlitTinted(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,   \
                     uint16_t Key, uint16_t Colour, int SrcPitch, int DstPitch);                  \
  void MmxBlitAdditive(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY, \
                       uint16_t Key, int SrcPitch, int DstPitch);                                 \
  /* Level above 256 counts as 256. */                                                            \
  void MmxBlitAlpha(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,    \
                    uint16_t Level, uint16_t Key, int SrcPitch, int DstPitch);                    \
  void MmxBlitBright(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,   \
                     uint16_t Level, uint16_t Key, int SrcPitch, int DstPitch);                   \
  /* Parity 0 draws the even columns of the first row, 1 the odd ones; rows alternate. */         \
  void MmxBlitDither(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,   \
                     uint16_t Key, int SrcPitch, int DstPitch, int Parity);                       \
  void MmxBlitDitherTinted(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX,       \
                           int DstY, uint16_t Key, uint16_t Colour, int SrcPitch, int DstPitch,   \
                           int Parity);                                                           \
  /* Signed 16-bit maximum of (S << 1) and D; not keyed. */                                       \
  void MmxBlitGlow(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,     \
                   int SrcPitch, int DstPitch);                                                   \
  /* Signed 16-bit maximum of S and D; not keyed. */                                              \
  void MmxBlitMax(const uint16_t* Src, uint16_t* Dst, const TRect& Rect, int DstX, int DstY,      \
                  int SrcPitch, int DstPitch);                                                    \
  /* Rows x 800 words of Colour from Pixels on. */                                                \
  void FillRows800(uint16_t* Pixels, uint16_t Colour, int Rows);                                  \
  /* Value at (c - r) mod 4 = 0, Value / 2 at 1 and 2, 0 at 3. */                                 \
  void FillRowsDiagonal800(uint16_t* Pixels, uint16_t Value, int Rows);                           \
  /* Presents 800-wide rows through the light words (64 = unchanged) plus a tint. */              \
  void MmxShadeRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, uint16_t Tint,  \
                       int Rows, int DstPitch);                                                   \
  void MmxShadeRows800To555(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light,            \
                            uint16_t Tint, int Rows, int DstPitch);

WB_ROW_BLIT_DECLARATIONS

namespace wb_scalar {
WB_ROW_BLIT_DECLARATIONS
}  // namespace wb_scalar

// The present with what the caller knows of the light rows: RowLight[r] is the word
// every light word of row r holds, whose light is then not read, or kLightRowMixed
// for a row to read. Null RowLight reads every row. The same pixels as the two
// routines above (RGB555 when To555).
constexpr int32_t kLightRowMixed = -1;
void ShadeMarkedRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, const int32_t* RowLight,
                        uint16_t Tint, int Rows, int DstPitch, bool To555);

// Finer: what is known of a row whose light is mostly one word, with pools of other
// light here and there. The row is seen as 25 steps of 32 pixels; bit j of Read set
// means the light of step j (pixels 32j .. 32j + 31) is read, and every light word
// of the steps whose bit is clear is Word (Word kLightRowMixed: the whole row is read).
// A mark of one word throughout is {word, 0}. The same pixels as the routines above.
constexpr int kLightRowStep = 32;
constexpr int kLightRowSteps = 800 / kLightRowStep;
struct TLightRowKnown {
  int32_t Word = kLightRowMixed;
  uint32_t Read = 0;
};
void ShadeKnownRows800(const uint16_t* Src, uint16_t* Dst, const uint16_t* Light, const TLightRowKnown* Known,
                       uint16_t Tint, int Rows, int DstPitch, bool To555);

// The same with the light held a byte a pixel, for a light picture none of whose
// words passes 255: byte i is light word i. Only the steps Known says are read need
// hold their light (null Known: every byte is read); the same pixels as above.
// Brightest bounds the bytes that are read (any bound: the bits of every byte ORed
// do); below 128 an RGB565 present with AVX2 reads them through a shorter form.
void ShadeKnownRows800Bytes(const uint16_t* Src, uint16_t* Dst, const uint8_t* Light, const TLightRowKnown* Known,
                            uint16_t Tint, int Rows, int DstPitch, bool To555, uint8_t Brightest = 255);

// The present takes 32 pixels a step where the processor has AVX-512 (BW), 16 where
// it has AVX2, else 8, within SimdLevel() (platform/SimdLevel.h; at the plain level
// the wb_scalar present runs). SetShadeSteps keeps it to at most Pixels a step as well
// (the tests check every width the processor has against the reference) and returns
// the width set before; SetShadeWideSteps(false) is SetShadeSteps(8), true the widest,
// and returns whether more than eight were allowed. The keyed copy (MmxBlitKeyed) goes
// 32, 16 or 8 pixels a step by SimdLevel(); every other routine is SSE2 or, at the
// plain level, its wb_scalar reference.
int SetShadeSteps(int Pixels);
bool SetShadeWideSteps(bool Allowed);

#undef WB_ROW_BLIT_DECLARATIONS
