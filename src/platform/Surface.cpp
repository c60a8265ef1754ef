#include "platform/Surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/Font8x8.h"
#include "platform/KeyedRow.h"

void TDirectDrawSurface::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    FWidth = FHeight = 0;
    FPixels.clear();
    FPixels.shrink_to_fit();
    return;
  }
  FWidth = width;
  FHeight = height;
  FPixels.assign(static_cast<size_t>(width) * height, 0);
}

TLockedRect TDirectDrawSurface::Lock() { return Lock(ClientRect()); }

TLockedRect TDirectDrawSurface::Lock(const TRect& rect) {
  const TRect r = IntersectRect(rect, ClientRect());
  if (r.IsEmpty()) return TLockedRect{};
  return TLockedRect{FPixels.data() + static_cast<size_t>(r.Top) * FWidth + r.Left, Pitch(), r.Width(),
                     r.Height()};
}

uint16_t TDirectDrawSurface::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return 0;
  return FPixels[static_cast<size_t>(y) * FWidth + x];
}

void TDirectDrawSurface::SetPixel(int x, int y, uint16_t color) {
  if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
  FPixels[static_cast<size_t>(y) * FWidth + x] = color;
}

namespace {
// count pixels of one colour from p: a colour of one repeated byte (black above all) is
// a memset, any other is stored 16 bytes at a time (the compiler stores a pixel at a
// time otherwise, which made the window layer's fills half its time).
void FillPixels(uint16_t* p, size_t count, uint16_t color) {
  if ((color & 0xFF) == (color >> 8)) {
    std::memset(p, color & 0xFF, count * sizeof(uint16_t));
    return;
  }
  using TWide = uint16_t __attribute__((vector_size(16)));
  constexpr size_t kLanes = sizeof(TWide) / sizeof(uint16_t);
  TWide wide;
  for (size_t i = 0; i < kLanes; ++i) wide[i] = color;
  size_t i = 0;
  for (; i + kLanes <= count; i += kLanes) std::memcpy(p + i, &wide, sizeof wide);
  for (; i < count; ++i) p[i] = color;
}
}  // namespace

// Every frame starts by clearing the whole back buffer, so this runs at memory speed.
void TDirectDrawSurface::Fill(uint16_t color) { FillPixels(FPixels.data(), FPixels.size(), color); }

void TDirectDrawSurface::FillRect(const TRect& rect, uint16_t color) {
  const TRect r = IntersectRect(rect, ClientRect());
  if (r.Right <= r.Left) return;
  for (int y = r.Top; y < r.Bottom; ++y)
    FillPixels(FPixels.data() + static_cast<size_t>(y) * FWidth + r.Left, static_cast<size_t>(r.Right - r.Left),
               color);
}

namespace {
// Nearest-pixel source coordinate for destination offset d of a span of dn pixels
// that shows sn source pixels: the source pixel under the centre of the destination
// pixel. 128-bit so that no rectangle the int type can hold overflows.
int64_t StretchSource(int64_t d, int64_t dn, int64_t sn) {
  const __int128 num = static_cast<__int128>(2 * d + 1) * sn;
  return static_cast<int64_t>(num / (2 * static_cast<__int128>(dn)));
}

void CopyRow(uint16_t* dst, const uint16_t* src, size_t count, bool transparent, uint16_t key) {
  if (!transparent) {
    std::memcpy(dst, src, count * sizeof(uint16_t));
    return;
  }
  CopyKeyedRow(src, dst, count, key);
}
}  // namespace

void TDirectDrawSurface::Draw(int x, int y, const TRect& srcRect, const TDirectDrawSurface& src,
                              bool transparent) {
  if (Empty() || src.Empty()) return;
  // 64-bit so that positions near the int limits cannot overflow while clipping.
  int64_t sl = srcRect.Left, st = srcRect.Top, sr = srcRect.Right, sb = srcRect.Bottom;
  int64_t dx = x, dy = y;
  // A source rectangle reaching outside its surface loses that part; a cut on the
  // left or top moves the destination along with it.
  if (sl < 0) { dx -= sl; sl = 0; }
  if (st < 0) { dy -= st; st = 0; }
  sr = std::min<int64_t>(sr, src.FWidth);
  sb = std::min<int64_t>(sb, src.FHeight);
  // Then the destination clips against this surface.
  if (dx < 0) { sl -= dx; dx = 0; }
  if (dy < 0) { st -= dy; dy = 0; }
  sr = std::min<int64_t>(sr, sl + (FWidth - dx));
  sb = std::min<int64_t>(sb, st + (FHeight - dy));
  if (sr <= sl || sb <= st) return;

  if (&src == this) {
    // Drawing a surface onto itself: take the source out first so that overlapping
    // rectangles copy what was there before the draw.
    TDirectDrawSurface part(static_cast<int>(sr - sl), static_cast<int>(sb - st));
    part.TransparentColor = TransparentColor;
    part.Draw(0, 0, Rect(static_cast<int>(sl), static_cast<int>(st), static_cast<int>(sr),
                         static_cast<int>(sb)), *this, false);
    // Never recurses again: part is another surface.
    Draw(static_cast<int>(dx), static_cast<int>(dy), part, transparent);
    return;
  }

  const size_t width = static_cast<size_t>(sr - sl);
  for (int64_t row = 0; row < sb - st; ++row) {
    const uint16_t* from = src.FPixels.data() + static_cast<size_t>(st + row) * src.FWidth + sl;
    uint16_t* to = FPixels.data() + static_cast<size_t>(dy + row) * FWidth + dx;
    CopyRow(to, from, width, transparent, src.TransparentColor);
  }
}

void TDirectDrawSurface::Draw(int x, int y, const TDirectDrawSurface& src, bool transparent) {
  Draw(x, y, src.ClientRect(), src, transparent);
}

void TDirectDrawSurface::StretchDraw(const TRect& destRect, const TRect& srcRect, const TDirectDrawSurface& src,
                                     bool transparent) {
  if (Empty() || src.Empty()) return;
  const int64_t dw = static_cast<int64_t>(destRect.Right) - destRect.Left;
  const int64_t dh = static_cast<int64_t>(destRect.Bottom) - destRect.Top;
  const int64_t sw = static_cast<int64_t>(srcRect.Right) - srcRect.Left;
  const int64_t sh = static_cast<int64_t>(srcRect.Bottom) - srcRect.Top;
  if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
  const TRect clip = IntersectRect(destRect, ClientRect());
  if (clip.IsEmpty()) return;
  if (&src == this) {
    const TDirectDrawSurface copy = *this;
    StretchDraw(destRect, srcRect, copy, transparent);
    return;
  }

  // Source column of every destination column; -1 where the source rectangle
  // reaches outside its surface (nothing is drawn there).
  std::vector<int> columns(static_cast<size_t>(clip.Width()));
  for (int cx = clip.Left; cx < clip.Right; ++cx) {
    const int64_t sx = srcRect.Left + StretchSource(cx - static_cast<int64_t>(destRect.Left), dw, sw);
    columns[static_cast<size_t>(cx - clip.Left)] = (sx >= 0 && sx < src.FWidth) ? static_cast<int>(sx) : -1;
  }
  const uint16_t key = src.TransparentColor;
  for (int cy = clip.Top; cy < clip.Bottom; ++cy) {
    const int64_t sy = srcRect.Top + StretchSource(cy - static_cast<int64_t>(destRect.Top), dh, sh);
    if (sy < 0 || sy >= src.FHeight) continue;
    const uint16_t* from = src.FPixels.data() + static_cast<size_t>(sy) * src.FWidth;
    uint16_t* to = FPixels.data() + static_cast<size_t>(cy) * FWidth + clip.Left;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] < 0) continue;
      const uint16_t c = from[columns[i]];
      if (!transparent || c != key) to[i] = c;
    }
  }
}

void TDirectDrawSurface::MoveTo(int x, int y) { FPenPos = TPoint{x, y}; }

void TDirectDrawSurface::LineTo(int x, int y) {
  // Bresenham from the pen to (x, y), the end point left out as with Windows. Each
  // pixel is computed from its step number, so only the steps that fall inside the
  // surface are visited, however far outside the ends lie.
  const int64_t x0 = FPenPos.X, y0 = FPenPos.Y;
  FPenPos = TPoint{x, y};
  const int64_t adx = std::abs(x - x0), ady = std::abs(y - y0);
  const int64_t sx = x >= x0 ? 1 : -1, sy = y >= y0 ? 1 : -1;
  if (Empty() || (adx == 0 && ady == 0)) return;
  const bool xMajor = adx >= ady;
  const int64_t steps = xMajor ? adx : ady;
  const int64_t minorSpan = xMajor ? ady : adx;
  const int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
  const int64_t majorStep = xMajor ? sx : sy, minorStep = xMajor ? sy : sx;
  const int64_t majorLimit = xMajor ? FWidth : FHeight, minorLimit = xMajor ? FHeight : FWidth;
  // Steps i in [first, last) whose major coordinate major0 + i * majorStep lies in [0, majorLimit).
  int64_t first, last;
  if (majorStep > 0) {
    first = -major0;
    last = majorLimit - major0;
  } else {
    first = major0 - (majorLimit - 1);
    last = major0 + 1;
  }
  first = std::max<int64_t>(first, 0);
  last = std::min<int64_t>(last, steps);
  for (int64_t i = first; i < last; ++i) {
    const int64_t minor = minor0 + minorStep * ((2 * i * minorSpan + steps) / (2 * steps));
    if (minor < 0 || minor >= minorLimit) continue;
    const int64_t major = major0 + majorStep * i;
    if (xMajor)
      FPixels[static_cast<size_t>(minor) * FWidth + major] = PenColor;
    else
      FPixels[static_cast<size_t>(major) * FWidth + minor] = PenColor;
  }
}

void TDirectDrawSurface::FrameRect(const TRect& rect) {
  if (rect.IsEmpty()) return;
  FillRect(Rect(rect.Left, rect.Top, rect.Right, rect.Top + 1), PenColor);
  FillRect(Rect(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom), PenColor);
  FillRect(Rect(rect.Left, rect.Top + 1, rect.Left + 1, rect.Bottom - 1), PenColor);
  FillRect(Rect(rect.Right - 1, rect.Top + 1, rect.Right, rect.Bottom - 1), PenColor);
}

void TDirectDrawSurface::TextOut(int x, int y, const std::string& text) {
  // Bytes outside printable ASCII (control codes, GBK halves) show as this box.
  static constexpr uint8_t kBox[8] = {0x7C, 0x44, 0x44, 0x44, 0x44, 0x44, 0x7C, 0x00};
  if (Empty()) return;
  int64_t cellX = x;
  for (const char c : text) {
    if (cellX >= FWidth) break;
    if (cellX + 8 > 0) {
      const uint8_t* glyph = Font8x8Glyph(static_cast<uint8_t>(c));
      if (!glyph) glyph = kBox;
      for (int row = 0; row < 8; ++row) {
        const int64_t py = static_cast<int64_t>(y) + row;
        if (py < 0 || py >= FHeight || glyph[row] == 0) continue;
        for (int col = 0; col < 8; ++col) {
          const int64_t px = cellX + col;
          if ((glyph[row] & (0x80 >> col)) && px >= 0 && px < FWidth)
            FPixels[static_cast<size_t>(py) * FWidth + px] = PenColor;
        }
      }
    }
    cellX += 8;
  }
}
