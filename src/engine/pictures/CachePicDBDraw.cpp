// The interface picture cache's draws: through the picture's own surface, or, when
// the surface budget is full on a machine with little video memory, straight from
// the pool into the locked destination; and the draws into memory pictures.
#include <algorithm>
#include <cstring>
#include <new>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/util/EngineLog.h"
#include "platform/Surface.h"

namespace {

// a ∩ b in 64 bits, so rectangles built from positions near the int limits cannot
// overflow; empty when they do not overlap.
struct TRect64 {
  // Edges are half-open: Right and Bottom lie one past the last pixel, so rectangles that merely
  // touch count as empty.
  int64_t Left, Top, Right, Bottom;
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
};
TRect64 Intersect(const TRect64& a, const TRect64& b) {
  // Rectangles that do not overlap give crossed edges here rather than a normalised result, so
  // test IsEmpty before using it.
  return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
}
TRect64 Wide(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }
// The casts do not check the range. BlitPixels calls this only after clipping to the picture,
// whose sides are ints.
TRect Narrow(const TRect64& r) {
  return TRect{static_cast<int>(r.Left), static_cast<int>(r.Top), static_cast<int>(r.Right),
               static_cast<int>(r.Bottom)};
}

}  // namespace

// Leaves the surface locked. The caller must call Unlock once it has finished writing through the
// returned block, whose Pitch is in bytes.
Twb_CachePicDB::TPixelBlock Twb_CachePicDB::LockedBlock(TDirectDrawSurface& Surface) {
  const TLockedRect l = Surface.Lock();
  return TPixelBlock{l.Bits, l.Pitch, l.Width, l.Height, wb_Is15BitDisplay != 0};
}

Twb_CachePicDB::TRoute Twb_CachePicDB::MakeSurfaceOrRoute(PictureSlot& Slot) {
  const int64_t bytes = static_cast<int64_t>(Slot.Width) * Slot.Height * 2;
  // A surface that exactly fills the budget still fits. A 36 x 36 picture counts as 36 * 36 * 2 =
  // 2,592 bytes, computed in 64 bits.
  if (bytes + FSurfaceBytes > FSurfaceBudget) {
    if (FMemDrawWhenFull) return TRoute::Memory;
    // The new surface is made even when the total stays over the budget.
    ReleaseIdleSurfaces();
  }
  std::unique_ptr<TDirectDrawSurface> surface(new (std::nothrow) TDirectDrawSurface());
  if (!surface) return TRoute::None;
  // On a failed allocation the unique_ptr frees the half-made surface, and neither the slot nor
  // the byte total has been touched, so a later draw can try again.
  try {
    surface->SetSize(Slot.Width, Slot.Height);
  } catch (const std::bad_alloc&) {
    EngineLogError("no memory for a picture surface of " + std::to_string(Slot.Width) + " x " +
                   std::to_string(Slot.Height));
    return TRoute::None;
  }
  // Colour 0 is copied into the surface like any other pixel. Each draw then decides through its
  // own Transparent argument whether to skip it, so one surface serves both kinds of draw.
  surface->TransparentColor = 0;
  // The whole picture, without colour key, in the display's pixel format.
  BlitPixels(PixelsOf(Slot.PictureNo), Slot.Width, Slot.Height, LockedBlock(*surface), 0, 0,
             TRect{0, 0, Slot.Width, Slot.Height}, false);
  surface->Unlock();
  Slot.Surface = std::move(surface);
  // Counted only once the slot owns the surface, so the early returns above leave the total
  // unchanged.
  FSurfaceBytes += bytes;
  return TRoute::Surface;
}

void Twb_CachePicDB::BlitPixels(const uint16_t* Src, int SrcWidth, int SrcHeight,
                                const TPixelBlock& Dest, int X, int Y, const TRect& SrcRect,
                                bool Keyed) {
  if (Dest.Bits == nullptr) return;
  // (ox, oy) is the picture pixel that falls on the block's (0, 0). With SrcRect.Left 0 and X =
  // -10, ox is 10: an 800-pixel-wide block covers picture columns 10 to 809, and a picture 100
  // wide is cut to columns 10 to 99.
  const int64_t ox = int64_t{SrcRect.Left} - X, oy = int64_t{SrcRect.Top} - Y;
  // Also clipped to the picture, so a rectangle reaching outside it reads nothing
  // beyond its pixels.
  const TRect64 r = Intersect(Intersect(Wide(SrcRect), {ox, oy, ox + Dest.Width, oy + Dest.Height}),
                              {0, 0, SrcWidth, SrcHeight});
  if (r.IsEmpty()) return;
  const TRect part = Narrow(r);
  // Turns the clipped corner back into block coordinates. Clipping made r.Left at least ox, so
  // neither value is negative; in the example above dstX is 10 - 10 = 0.
  const int dstX = static_cast<int>(r.Left - ox), dstY = static_cast<int>(r.Top - oy);
  if (Keyed) {
    if (Dest.To555)
      MmxBlitKeyed555(Src, Dest.Bits, part, dstX, dstY, 0, SrcWidth * 2, Dest.Pitch);
    else
      MmxBlitKeyed(Src, Dest.Bits, part, dstX, dstY, 0, SrcWidth * 2, Dest.Pitch);
    return;
  }
  const int w = part.Width();
  for (int y = part.Top; y < part.Bottom; ++y) {
    const uint16_t* from = Src + static_cast<size_t>(y) * SrcWidth + part.Left;
    // Pitch counts bytes and may exceed the visible row, so the row step is made on a byte pointer
    // and dstX is added afterwards in pixels. Source rows have no gaps and step by SrcWidth.
    uint16_t* to = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(Dest.Bits) +
                                               static_cast<ptrdiff_t>(dstY + y - part.Top) * Dest.Pitch) +
                   dstX;
    if (Dest.To555)
      for (int x = 0; x < w; ++x) to[x] = Rgb565To555(from[x]);
    else
      std::memcpy(to, from, static_cast<size_t>(w) * 2);
  }
}

void Twb_CachePicDB::BlitToMemory(int Slot, const TPixelBlock& Dest, int X, int Y, bool Keyed) const {
  const PictureSlot& s = FSlotTable[Slot];
  BlitRectToMemory(Slot, Dest, X, Y, TRect{0, 0, s.Width, s.Height}, Keyed);
}

// The pixel address is looked up for each blit and not kept, because compacting the pool moves
// pixels.
void Twb_CachePicDB::BlitRectToMemory(int Slot, const TPixelBlock& Dest, int X, int Y,
                                      const TRect& SrcRect, bool Keyed) const {
  const PictureSlot& s = FSlotTable[Slot];
  BlitPixels(PixelsOf(s.PictureNo), s.Width, s.Height, Dest, X, Y, SrcRect, Keyed);
}

void Twb_CachePicDB::StretchToMemory(int Slot, const TPixelBlock& Dest, const TRect& DestRect,
                                     const TRect& SrcRect, bool Keyed) const {
  const PictureSlot& s = FSlotTable[Slot];
  if (Dest.Bits == nullptr) return;
  const int64_t dw = int64_t{DestRect.Right} - DestRect.Left, dh = int64_t{DestRect.Bottom} - DestRect.Top;
  const int64_t sw = int64_t{SrcRect.Right} - SrcRect.Left, sh = int64_t{SrcRect.Bottom} - SrcRect.Top;
  // Also keeps the divisors in the scaling below positive.
  if (dw <= 0 || dh <= 0) return;
  const TRect64 clip = Intersect(Wide(DestRect), {0, 0, Dest.Width, Dest.Height});
  if (clip.IsEmpty()) return;
  const uint16_t* src = PixelsOf(s.PictureNo);
  for (int64_t px = clip.Left; px < clip.Right; ++px) {
    // Measured from the unclipped edge, so a picture partly off the block keeps its scale and
    // position. Shrinking 100 source columns to 50 maps dx 3 to column 3 * 100 / 50 = 6; enlarging
    // 50 to 100 maps it to 3 * 50 / 100 = 1.
    const int64_t dx = px - DestRect.Left;
    const int64_t sx = SrcRect.Left + dx * sw / dw;
    // SrcRect may reach outside the picture. Those destination pixels stay as they were, and the
    // scale does not change.
    if (sx < 0 || sx >= s.Width) continue;
    for (int64_t py = clip.Top; py < clip.Bottom; ++py) {
      const int64_t dy = py - DestRect.Top;
      const int64_t sy = SrcRect.Top + dy * sh / dh;
      if (sy < 0 || sy >= s.Height) continue;
      const uint16_t p = src[sy * s.Width + sx];
      if (Keyed && p == 0) continue;
      uint16_t* to = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(Dest.Bits) + py * Dest.Pitch) + px;
      *to = Dest.To555 ? Rgb565To555(p) : p;
    }
  }
}

// Runs at most one of the two callbacks. The template is defined in this source file, so draws
// that use it belong here too.
template <class TViaSurface, class TViaMemory>
void Twb_CachePicDB::DrawThrough(int PicNo, TDirectDrawSurface& Surface, TViaSurface&& ViaSurface,
                                 TViaMemory&& ViaMemory) {
  const int s = Prepare(PicNo);
  if (s < 0) return;
  PictureSlot& slot = FSlotTable[s];
  // A picture that already has a surface uses it whatever the budget says; the budget matters only
  // when a surface has to be made.
  if (!slot.Surface) {
    const TRoute route = MakeSurfaceOrRoute(slot);
    if (route == TRoute::None) return;
    if (route == TRoute::Memory) {
      ViaMemory(s, LockedBlock(Surface));
      // Pairs with the lock taken by LockedBlock, so ViaMemory must not unlock the destination
      // itself.
      Surface.Unlock();
      return;
    }
  }
  ViaSurface(*slot.Surface);
}

Twb_CachePicDB::TPictureTap Twb_CachePicDB::PictureTap = nullptr;

void Twb_CachePicDB::DrawPicture(int PicNo, TDirectDrawSurface& Surface, int X, int Y,
                                 bool Transparent) {
  // The tap runs before the number is checked, so it also hears of draws that end up showing
  // nothing.
  if (PictureTap) PictureTap({&Surface, PicNo, X, Y, {}, true, false, {}});
  DrawThrough(
      PicNo, Surface,
      [&](const TDirectDrawSurface& own) { Surface.Draw(X, Y, own, Transparent); },
      [&](int slot, const TPixelBlock& dest) { BlitToMemory(slot, dest, X, Y, Transparent); });
}

void Twb_CachePicDB::DrawPictureRect(int PicNo, TDirectDrawSurface& Surface, int X, int Y,
                                     const TRect& SrcRect, bool Transparent) {
  if (PictureTap) PictureTap({&Surface, PicNo, X, Y, SrcRect, false, false, {}});
  DrawThrough(
      PicNo, Surface,
      [&](const TDirectDrawSurface& own) { Surface.Draw(X, Y, SrcRect, own, Transparent); },
      [&](int slot, const TPixelBlock& dest) {
        BlitRectToMemory(slot, dest, X, Y, SrcRect, Transparent);
      });
}

void Twb_CachePicDB::DrawPictureStretched(int PicNo, TDirectDrawSurface& Surface,
                                          const TRect& DestRect, const TRect& SrcRect,
                                          bool Transparent) {
  if (PictureTap) PictureTap({&Surface, PicNo, DestRect.Left, DestRect.Top, SrcRect, false, true, DestRect});
  DrawThrough(
      PicNo, Surface,
      [&](const TDirectDrawSurface& own) {
        Surface.StretchDraw(DestRect, SrcRect, own, Transparent);
      },
      [&](int slot, const TPixelBlock& dest) {
        StretchToMemory(slot, dest, DestRect, SrcRect, Transparent);
      });
}

// Bypasses DrawThrough: no surface is made, the budget is not consulted and PictureTap is not
// told. Prepare still loads the picture or counts a use, and may therefore move pool pixels.
void Twb_CachePicDB::DrawToPlainPic(int PicNo, Twb_PlainPic& Dest, int X, int Y, bool Keyed) {
  const int s = Prepare(PicNo);
  if (s < 0) return;
  BlitToMemory(s, TPixelBlock{Dest.Pixels, Dest.Pitch, Dest.Width, Dest.Height, false}, X, Y, Keyed);
}

void Twb_CachePicDB::DrawToPlainPicRect(int PicNo, Twb_PlainPic& Dest, int X, int Y,
                                        const TRect& SrcRect, bool Keyed) {
  const int s = Prepare(PicNo);
  if (s < 0) return;
  BlitRectToMemory(s, TPixelBlock{Dest.Pixels, Dest.Pitch, Dest.Width, Dest.Height, false}, X, Y,
                   SrcRect, Keyed);
}

// Drawn without the key, so colour 0 pixels overwrite what an earlier icon left there. It takes
// the ordinary surface path, including the tap and the budget.
void Twb_CachePicDB::DrawIcon36(int PicNo) {
  if (wb_SharedIconSurface == nullptr) return;
  DrawPictureRect(PicNo, *wb_SharedIconSurface, 0, 0, TRect{0, 0, 36, 36}, false);
}
