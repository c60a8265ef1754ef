#include "world/Zaumem8bit.h"

#include <algorithm>
#include <cstring>

#include "engine/pictures/PlainPic.h"
#include "platform/Surface.h"
#include "world/ColorTables.h"

int wb_PickX = 0;
int wb_PickY = 0;

namespace {

// The full-size reading of a colour-effect code: the table (0 none) and the chequer.
bool FullSizeEffect(int Effect, int& Table, bool& Chequer) {
  Table = 0;
  Chequer = false;
  if (Effect < 0) return false;
  if (Effect == 0) return true;
  if (Effect <= 9) Table = Effect;
  else if (Effect == 10 || Effect == 20) Chequer = true;
  else if (Effect <= 19) {
    Table = Effect - 10;
    Chequer = true;
  } else if (Effect <= 30) Table = Effect;
  else {
    Table = Effect % 10 + 20;
    Chequer = true;
  }
  return true;
}

}  // namespace

void Tzaumem8bit::SetCapacity(int Width, int Height) {
  FCapWidth = std::max(Width, 0);
  FCapHeight = std::max(Height, 0);
  const int64_t bytes = int64_t{FCapWidth} * FCapHeight * 2 + 8;
  if (bytes != FBufferSize || !FBuffer) {
    FBuffer = std::make_unique_for_overwrite<uint16_t[]>(static_cast<size_t>(bytes / 2));
    FBufferSize = bytes;
  }
  FWidth = FHeight = 0;
}

bool Tzaumem8bit::Fits(int Width, int Height) const {
  return Width > 0 && Height > 0 && Width <= FCapWidth && Height <= FCapHeight && FBuffer;
}

void Tzaumem8bit::Fuse(const uint16_t* Palette, const uint16_t* Table) {
  if (Table) {
    for (int i = 0; i < 256; ++i) FFused[i] = Table[Palette[i]];
  } else {
    std::copy(Palette, Palette + 256, FFused);
  }
}

namespace {

// One row through the fused colours. Runs of eight transparent indexes, the common
// case around a figure, are written as zeros at once.
void ExpandRow(const uint8_t* src, uint16_t* dst, int w, const uint16_t* fused) {
  int c = 0;
  if (fused[0] == 0) {
    for (; c + 8 <= w; c += 8) {
      uint64_t eight;
      std::memcpy(&eight, src + c, 8);
      if (eight == 0) {
        std::memset(dst + c, 0, 16);
        continue;
      }
      for (int k = 0; k < 8; ++k) dst[c + k] = fused[src[c + k]];
    }
  }
  for (; c < w; ++c) dst[c] = fused[src[c]];
}

// The kept columns of a row at three-quarter size: every column but 0, 4, 8, ...
void ExpandRowReduced(const uint8_t* src, uint16_t* dst, int w, const uint16_t* fused) {
  int c = 0;
  for (; c + 4 <= w; c += 4, dst += 3) {
    dst[0] = fused[src[c + 1]];
    dst[1] = fused[src[c + 2]];
    dst[2] = fused[src[c + 3]];
  }
  for (int k = c + 1; k < w; ++k) *dst++ = fused[src[k]];
}

// Leaves out the pixels of a row whose parity (picture x + y + row + column) is even.
void Chequer(uint16_t* dst, int w, int rowParity) {
  for (int c = rowParity & 1 ? 1 : 0; c < w; c += 2) dst[c] = 0;
}

}  // namespace

bool Tzaumem8bit::Expand(int X, int Y, int Dither, int Width, int Height, const uint8_t* Pixels,
                         const uint16_t* Palette, int Effect) {
  FWidth = FHeight = 0;
  int table = 0;
  bool chequer = false;
  if (!FullSizeEffect(Effect, table, chequer) || !Fits(Width, Height)) return false;
  chequer = chequer || Dither == 1;
  Fuse(Palette, table ? wb_ColorTables.Table(table) : nullptr);
  FWidth = Width;
  FHeight = Height;
  for (int r = 0; r < Height; ++r) {
    uint16_t* dst = FBuffer.get() + static_cast<size_t>(r) * Width;
    ExpandRow(Pixels + static_cast<size_t>(r) * Width, dst, Width, FFused);
    if (chequer) Chequer(dst, Width, X + Y + r);
  }
  return true;
}

bool Tzaumem8bit::ExpandReduced(int X, int Y, int Dither, int Width, int Height, const uint8_t* Pixels,
                                const uint16_t* Palette, int Effect) {
  FWidth = FHeight = 0;
  if (Effect < 0 || Effect > TColorTables::kCount || !Fits(Width, Height)) return false;
  const bool chequer = Dither == 1 || Effect == 10;
  Fuse(Palette, !chequer && Effect != 0 ? wb_ColorTables.Table(Effect) : nullptr);
  const int w = Width - (Width + 3) / 4, h = Height - (Height + 3) / 4;
  if (w <= 0 || h <= 0) return false;
  FWidth = w;
  FHeight = h;
  uint16_t* dst = FBuffer.get();
  int keptRow = 0;
  for (int r = 0; r < Height; ++r) {
    if (r % 4 == 0) continue;
    ExpandRowReduced(Pixels + static_cast<size_t>(r) * Width, dst, Width, FFused);
    if (chequer) Chequer(dst, w, X + Y + keptRow);
    dst += w;
    ++keptRow;
  }
  return true;
}

void Tzaumem8bit::DrawTo(int X, int Y, TObject* Hover, uint8_t KeyFlags, Twb_PlainPic& Target) {
  if (FWidth <= 0 || FHeight <= 0) return;
  FView.Pixels = FBuffer.get();
  FView.Width = FWidth;
  FView.Height = FHeight;
  FView.Pitch = FWidth * 2;
  FView.SetKeyFlags(KeyFlags);
  if (KeyFlags == 1) FView.SetKeyColor(0);
  Target.DrawPick(Hover, wb_PickX, wb_PickY, X, Y, FView, 1);
}

void Tzaumem8bit::DrawToSurface(int X, int Y, TDirectDrawSurface& Target, const TRect& Clip) {
  if (FWidth <= 0 || FHeight <= 0 || Target.Empty()) return;
  TRect area = IntersectRect(Bounds(X, Y, FWidth, FHeight), Target.ClientRect());
  if (Clip.Right != Clip.Left) area = IntersectRect(area, Clip);
  if (area.IsEmpty()) return;
  for (int y = area.Top; y < area.Bottom; ++y) {
    const uint16_t* src = FBuffer.get() + static_cast<size_t>(y - Y) * FWidth + (area.Left - X);
    uint16_t* dst = Target.Bits() + static_cast<size_t>(y) * Target.Width() + area.Left;
    for (int x = 0; x < area.Width(); ++x)
      if (src[x] != 0) dst[x] = src[x];
  }
}
