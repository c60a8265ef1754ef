#include "platform/Surface.h"

#include <algorithm>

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

void TDirectDrawSurface::Fill(uint16_t color) { std::fill(FPixels.begin(), FPixels.end(), color); }

void TDirectDrawSurface::FillRect(const TRect& rect, uint16_t color) {
  const TRect r = IntersectRect(rect, ClientRect());
  for (int y = r.Top; y < r.Bottom; ++y) {
    uint16_t* row = FPixels.data() + static_cast<size_t>(y) * FWidth;
    std::fill(row + r.Left, row + r.Right, color);
  }
}
