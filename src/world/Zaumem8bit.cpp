/*
 * Holds one palette-indexed frame at a time and draws it onto a picture or a window surface.
 * Expand and ExpandReduced only check the frame, fuse palette and effect table and record how to
 * read the indexes; they write no pixels. The draws then go straight from the indexes to the
 * target, except DrawTo with key flags other than 1, which needs the 16-bit copy that Pixels()
 * makes once per frame. A new expansion replaces the last one, so a frame must be drawn before the
 * next is taken.
 */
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
    // Only the last digit counts here: 31 gives table 21, 39 gives 29, and 40 gives 20.
    Table = Effect % 10 + 20;
    Chequer = true;
  }
  return true;
}

}  // namespace

void Tzaumem8bit::SetCapacity(int Width, int Height) {
  FCapWidth = std::max(Width, 0);
  FCapHeight = std::max(Height, 0);
  // The product is taken in 64 bits so that large sizes do not overflow. Equal byte sizes keep the
  // buffer: 100 x 50 and 50 x 100 both need 10,008 bytes.
  const int64_t bytes = int64_t{FCapWidth} * FCapHeight * 2 + 8;
  if (bytes != FBufferSize || !FBuffer) {
    FBuffer = std::make_unique_for_overwrite<uint16_t[]>(static_cast<size_t>(bytes / 2));
    FBufferSize = bytes;
  }
  FPicture = TIndexedPicture{};
}

bool Tzaumem8bit::Fits(int Width, int Height) const {
  return Width > 0 && Height > 0 && Width <= FCapWidth && Height <= FCapHeight && FBuffer;
}

const uint16_t* Tzaumem8bit::Fuse(const uint16_t* Palette, const uint16_t* Table) {
  // Without a table the picture reads the caller's palette directly; with one it reads FFused,
  // which the next fusing overwrites.
  if (!Table) return Palette;
  for (int i = 0; i < 256; ++i) FFused[i] = Table[Palette[i]];
  return FFused;
}

namespace {

// One row through the fused colours. Runs of eight transparent indexes, the common
// case around a figure, are written as zeros at once.
void ExpandRow(const uint8_t* src, uint16_t* dst, int w, const uint16_t* fused) {
  int c = 0;
  // The shortcut holds only while index 0 maps to colour 0; otherwise the whole row goes through
  // the last loop. A row of 20 takes two blocks of eight and four single pixels.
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
  // The leftover group loses its first column too: width 10 gives six pixels from two groups, then
  // column 9, seven in all, as ExpandReduced reckons.
  for (int k = c + 1; k < w; ++k) *dst++ = fused[src[k]];
}

// Leaves out the pixels of a row whose parity (picture x + y + row + column) is even.
void Chequer(uint16_t* dst, int w, int rowParity) {
  for (int c = rowParity & 1 ? 1 : 0; c < w; c += 2) dst[c] = 0;
}

}  // namespace

bool Tzaumem8bit::Expand(int X, int Y, int Dither, int Width, int Height, const uint8_t* Pixels,
                         const uint16_t* Palette, int Effect) {
  FPicture = TIndexedPicture{};
  int table = 0;
  bool chequer = false;
  if (!FullSizeEffect(Effect, table, chequer) || !Fits(Width, Height)) return false;
  FPicture = {Pixels, Width, Width, Height, Fuse(Palette, table ? wb_ColorTables.Table(table) : nullptr), false,
              chequer || Dither == 1, X + Y};
  FExpanded = false;
  return true;
}

bool Tzaumem8bit::ExpandReduced(int X, int Y, int Dither, int Width, int Height, const uint8_t* Pixels,
                                const uint16_t* Palette, int Effect) {
  FPicture = TIndexedPicture{};
  if (Effect < 0 || Effect > TColorTables::kCount || !Fits(Width, Height)) return false;
  // Here the chequer excludes the table, so Dither 1 drops the effect's colours, while Expand
  // keeps both. Code 20 is a table at this size.
  const bool chequer = Dither == 1 || Effect == 10;
  // Subtracts a quarter rounded up: 10 becomes 7, and 1 becomes 0, which is refused.
  const int w = Width - (Width + 3) / 4, h = Height - (Height + 3) / 4;
  if (w <= 0 || h <= 0) return false;
  FPicture = {Pixels, Width, w, h, Fuse(Palette, !chequer && Effect != 0 ? wb_ColorTables.Table(Effect) : nullptr),
              true, chequer, X + Y};
  FExpanded = false;
  return true;
}

const uint16_t* Tzaumem8bit::Pixels() const {
  const TIndexedPicture& p = FPicture;
  if (FExpanded || p.Width <= 0) return FBuffer.get();
  for (int r = 0; r < p.Height; ++r) {
    uint16_t* dst = FBuffer.get() + static_cast<size_t>(r) * p.Width;
    if (p.Reduced) ExpandRowReduced(p.SourceRow(r), dst, p.SourceWidth, p.Colours);
    else ExpandRow(p.SourceRow(r), dst, p.Width, p.Colours);
    if (p.Chequer) Chequer(dst, p.Width, p.ChequerParity + r);
  }
  FExpanded = true;
  return FBuffer.get();
}

void Tzaumem8bit::DrawTo(int X, int Y, TObject* Hover, uint8_t KeyFlags, Twb_PlainPic& Target) {
  if (FPicture.Width <= 0 || FPicture.Height <= 0) return;
  if (KeyFlags == 1) {
    Target.DrawIndexedPick(Hover, wb_PickX, wb_PickY, X, Y, FPicture);
    return;
  }
  FView.Pixels = const_cast<uint16_t*>(Pixels());
  FView.Width = FPicture.Width;
  FView.Height = FPicture.Height;
  FView.Pitch = FPicture.Width * 2;
  FView.SetKeyFlags(KeyFlags);
  Target.DrawPick(Hover, wb_PickX, wb_PickY, X, Y, FView, 1);
}

void Tzaumem8bit::DrawToSurface(int X, int Y, TDirectDrawSurface& Target, const TRect& Clip) {
  if (FPicture.Width <= 0 || FPicture.Height <= 0 || Target.Empty()) return;
  TRect area = IntersectRect(Bounds(X, Y, FPicture.Width, FPicture.Height), Target.ClientRect());
  if (Clip.Right != Clip.Left) area = IntersectRect(area, Clip);
  if (area.IsEmpty()) return;
  // The area is in target coordinates, the part in the picture's own: a picture 20 wide at X = -5
  // keeps its columns 5 to 19 and starts at target column 0.
  const TRect part{area.Left - X, area.Top - Y, area.Right - X, area.Bottom - Y};
  DrawIndexedRows(FPicture, part, Target.Bits(), area.Left, area.Top, Target.Width() * 2);
}
