#pragma once
// An RGB565 drawing surface in our own memory: size, a transparent colour, locking
// for direct pixel access, clipped draws of another surface (with or without the
// colour key), stretched draws, fills, and a small canvas for lines, rectangles and
// plain ASCII text.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

struct TLockedRect {
  uint16_t* Bits = nullptr;  // first pixel of the locked rectangle
  int Pitch = 0;             // bytes from one row to the next
  int Width = 0;
  int Height = 0;
};

class TDirectDrawSurface {
 public:
  TDirectDrawSurface() = default;
  TDirectDrawSurface(int width, int height) { SetSize(width, height); }

  // Allocates width x height pixels, all 0. A size of 0 frees the pixels.
  void SetSize(int width, int height);
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TRect ClientRect() const { return TRect{0, 0, FWidth, FHeight}; }
  bool Empty() const { return FWidth == 0 || FHeight == 0; }

  uint16_t TransparentColor = 0;

  // Direct access. Lock of a rectangle clips it to the surface; an empty result
  // (Bits == nullptr) when nothing is left.
  uint16_t* Bits() { return FPixels.data(); }
  const uint16_t* Bits() const { return FPixels.data(); }
  int Pitch() const { return FWidth * 2; }
  TLockedRect Lock();
  TLockedRect Lock(const TRect& rect);
  void Unlock() {}
  uint16_t Pixel(int x, int y) const;
  void SetPixel(int x, int y, uint16_t color);

  void Fill(uint16_t color);
  void FillRect(const TRect& rect, uint16_t color);

  // Copies srcRect of src to (x, y), clipped to both surfaces. With transparent set,
  // source pixels equal to src.TransparentColor are skipped.
  void Draw(int x, int y, const TRect& srcRect, const TDirectDrawSurface& src, bool transparent);
  void Draw(int x, int y, const TDirectDrawSurface& src, bool transparent);
  // Scales srcRect of src onto destRect (nearest pixel), clipped to this surface.
  void StretchDraw(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface& src,
                   bool transparent);

  // Canvas operations, in the pen colour.
  uint16_t PenColor = 0xFFFF;
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void FrameRect(const TRect& rect);
  // Plain text in a built-in 8x8 ASCII face; other bytes draw as boxes.
  void TextOut(int x, int y, const std::string& text);

 private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<uint16_t> FPixels;
  TPoint FPenPos{};
};
