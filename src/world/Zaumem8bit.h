#pragma once
// The composer's work picture: one frame of 8-bit palette indexes at a time, seen
// through the palette, a colour-effect table and the chequer of half-transparent
// drawing, drawn with colour 0 transparent. The draws look the colours up as they go;
// the RGB565 expansion is made in the preallocated buffer only when someone asks for
// its pixels, so drawing a figure allocates nothing and writes no pixel twice.
#include <cstdint>
#include <memory>

#include "engine/pictures/IndexedPicture.h"
#include "engine/pictures/MemSur.h"
#include "platform/Types.h"

class TObject;
class Twb_PlainPic;
class TDirectDrawSurface;

// The point the figure draws test for the object under the mouse; callers copy the
// window stack's mouse point here before a frame's figures are drawn.
extern int wb_PickX;
extern int wb_PickY;

class Tzaumem8bit {
 public:
  Tzaumem8bit() = default;
  Tzaumem8bit(const Tzaumem8bit&) = delete;
  Tzaumem8bit& operator=(const Tzaumem8bit&) = delete;

  // The largest frame it can take; the buffer is replaced only when its byte size
  // changes. A negative size counts as 0.
  void SetCapacity(int Width, int Height);
  int CapacityWidth() const { return FCapWidth; }
  int CapacityHeight() const { return FCapHeight; }

  // Takes Width x Height indexes from Pixels (rows top to bottom) through Palette
  // (256 colours) and the colour-effect code Effect; X and Y (where the picture will
  // be drawn) only set the chequer's parity, and Dither 1 asks for the chequer. At
  // full size code 0 is plain, 1-9 and 21-30 a table, 10 and 20 the chequer, 11-19
  // table code - 10 chequered, 31 and above table (code mod 10) + 20 chequered.
  // False, with nothing to draw, for an empty frame, a frame over the capacity or a
  // negative code. Pixels and Palette are read by the draws and Pixels(), so they stay
  // in place until the next expansion.
  bool Expand(int X, int Y, int Dither, int Width, int Height, const uint8_t* Pixels, const uint16_t* Palette,
              int Effect);
  // The same at three-quarter size: every row and column whose index is a multiple of
  // 4 is dropped. Code 10 (or Dither) is the chequer without table, 1-40 the table of
  // that number, 0 plain; a code outside 0-40 expands nothing.
  bool ExpandReduced(int X, int Y, int Dither, int Width, int Height, const uint8_t* Pixels,
                     const uint16_t* Palette, int Effect);

  // Draws the expanded picture onto Target at (X, Y) with the pick test: Hover becomes
  // the object under the mouse when the pick point lies on one of its opaque pixels.
  // KeyFlags 1 makes colour 0 transparent.
  void DrawTo(int X, int Y, TObject* Hover, uint8_t KeyFlags, Twb_PlainPic& Target);
  // Draws the expanded picture onto a window surface at (X, Y), colour 0 transparent,
  // inside Clip; a Clip whose Right equals its Left does not clip.
  void DrawToSurface(int X, int Y, TDirectDrawSurface& Target, const TRect& Clip);

  int Width() const { return FPicture.Width; }
  int Height() const { return FPicture.Height; }
  // The expansion in RGB565, rows of Width() pixels without gaps.
  const uint16_t* Pixels() const;

 private:
  // Palette and table fused, so that a pixel costs one lookup.
  // Fuses when there is a table and returns the colours the indexes go through.
  const uint16_t* Fuse(const uint16_t* Palette, const uint16_t* Table);
  bool Fits(int Width, int Height) const;

  int32_t FCapWidth = 0;
  int32_t FCapHeight = 0;
  int64_t FBufferSize = 0;  // bytes, width x height x 2 + 8 as the blitters expect
  TIndexedPicture FPicture;
  mutable bool FExpanded = false;  // whether FBuffer holds FPicture
  std::unique_ptr<uint16_t[]> FBuffer;
  Twb_MemSur FView;
  uint16_t FFused[256] = {};
};
