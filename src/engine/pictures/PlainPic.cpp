/*
 * Draws pictures into a picture and fills one from raw or 24-bit data. Draws from a Twb_MemSur
 * pass through DrawClipped, which checks that the target owns pixels, cuts the source to what fits
 * and hands that part to Blit, where the kind picks the row routine. The clipped part stays in
 * source coordinates, with its target position beside it. The pick draws then turn the mouse into
 * source coordinates and report their owner to one sink shared by all pictures, so reports arrive
 * in drawing order. An indexed source takes its own path with the same clipping.
 */
#include "engine/pictures/PlainPic.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "engine/Jpeg.h"
#include "engine/pictures/IndexedPicture.h"
#include "engine/pictures/RowBlit.h"
#include "engine/util/EngineLog.h"
#include "platform/SysUtils.h"
#include "platform/Bytes.h"

static_assert(std::endian::native == std::endian::little,
              "picture entries are little-endian words copied as they are");

namespace {

TPickHoverSink& HoverSink() {
  static TPickHoverSink sink;
  return sink;
}

void ReportHover(TObject* owner) {
  if (HoverSink()) HoverSink()(owner);
}


// Intersection in 64 bits, so positions far outside either picture cannot overflow.
TRect Intersect(int64_t l1, int64_t t1, int64_t r1, int64_t b1, int64_t l2, int64_t t2, int64_t r2,
                int64_t b2) {
  const int64_t l = std::max(l1, l2), t = std::max(t1, t2);
  const int64_t r = std::min(r1, r2), b = std::min(b1, b2);
  // Rectangles that merely touch give the empty rectangle. The casts below lose nothing, because
  // the callers pass at least one rectangle with int edges and the result lies inside it.
  if (r <= l || b <= t) return TRect{};
  return TRect{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b)};
}

// Keeps the low 16 bits, so 65536 becomes 0 and -1 becomes 65535.
uint16_t Level16(int level) { return static_cast<uint16_t>(level); }

bool FitsInt(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The pick tests look at the whole source, also at what the clipping cut off.
bool OpaqueAt(const Twb_MemSur& src, int64_t x, int64_t y, uint16_t key) {
  // The range test must come before the casts: a far-off coordinate cut to 32 bits could wrap
  // round to a point inside the picture.
  return FitsInt(x) && FitsInt(y) &&
         !src.IsTransparentAt(static_cast<int>(x), static_cast<int>(y), key);
}
// The key is fixed at 0, the same one the dither draws pass; the source's KeyColor plays no part.
bool DitherOpaqueAt(const Twb_MemSur& src, int64_t x, int64_t y) {
  return FitsInt(x) && FitsInt(y) &&
         !src.IsDitherTransparentAt(static_cast<int>(x), static_cast<int>(y), 0);
}
// Right and bottom are exclusive: a rectangle from 0 to 10 holds columns 0 to 9.
bool Inside(const TRect& r, int64_t x, int64_t y) {
  return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}

}  // namespace

void SetPickHoverSink(TPickHoverSink sink) { HoverSink() = std::move(sink); }

bool Twb_PlainPic::SetSize(int Width, int Height) { return Allocate(Width, Height); }

bool Twb_PlainPic::LoadFromBytes(const std::string& Entry) {
  return LoadFromBytes(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(Entry.data()), Entry.size()));
}

bool Twb_PlainPic::LoadFromBytes(std::span<const uint8_t> Entry) {
  // Must precede the header reads, and keeps Entry.size() - 8 from wrapping to a huge value.
  if (Entry.size() < 8) {
    EngineLogError("picture entry too short: " + IntToStr(static_cast<int64_t>(Entry.size())) +
                    " bytes");
    return false;
  }
  const uint64_t w = LoadU32(Entry.data()), h = LoadU32(Entry.data() + 4);
  const uint64_t need = w * h * 2;  // both below 2^32: no overflow in 64 bits
  // The limits on w and h belong to the length test: with both below 2^31 the doubled product is
  // sure to fit 64 bits. A 2 x 3 picture needs 12 bytes after the header, 20 in all; surplus bytes
  // are accepted and ignored.
  if (w > INT32_MAX || h > INT32_MAX || need > Entry.size() - 8) {
    EngineLogError("picture entry " + IntToStr(static_cast<int64_t>(w)) + " x " +
                    IntToStr(static_cast<int64_t>(h)) + " does not fit its " +
                    IntToStr(static_cast<int64_t>(Entry.size())) + " bytes");
    return false;
  }
  // The same size keeps the pixel memory (callers reload pictures in place).
  if (!OwnsPixels || static_cast<int64_t>(w) != this->Width ||
      static_cast<int64_t>(h) != this->Height) {
    // A view also comes through here, so the entry goes into pixels of its own and not into the
    // memory it borrowed.
    if (!Allocate(static_cast<int64_t>(w), static_cast<int64_t>(h))) return false;
  }
  const uint8_t* src = Entry.data() + 8;
  if (this->Width == 0) return true;  // no pixels, however many rows
  for (int y = 0; y < this->Height; ++y)
    std::memcpy(Row(y), src + static_cast<size_t>(y) * this->Width * 2,
                static_cast<size_t>(this->Width) * 2);
  return true;
}

bool Twb_PlainPic::LoadFrom24Bit(std::span<const uint8_t> Data, int Stride) {
  // The size must have been set beforehand, since the data carries none. Unlike CanDraw, this
  // accepts a view whose pixels belong to someone else.
  if (Pixels == nullptr) {
    EngineLogError("memory not load");
    return false;
  }
  // Pitch is always 2 x Width: the rows of the picture have no gaps.
  return TIJL_JpgToBmp::BitmapToRGB565(
      Data, this->Width, this->Height, Stride,
      std::span<uint16_t>(Pixels, static_cast<size_t>(this->Width) * this->Height));
}

bool Twb_PlainPic::CanDraw() const {
  // A view cannot be a draw target, whatever its Pixels point to; it can still be a source, as the
  // clipping only asks that a source has pixels.
  if (OwnsPixels && Pixels != nullptr) return true;
  EngineLogError("memory not load");
  return false;
}

Twb_PlainPic::TVisible Twb_PlainPic::ClipWhole(int X, int Y, const Twb_MemSur& Src) const {
  TVisible v;
  if (Src.Pixels == nullptr) return v;
  // The target is expressed in source coordinates and intersected with the source. A source 10
  // wide at X = -3 on a target 8 wide meets columns 3 to 11, which leaves 3 to 10, seven columns
  // starting at target column 0.
  v.Part = Intersect(0, 0, Src.Width, Src.Height, -int64_t{X}, -int64_t{Y}, int64_t{Width} - X,
                     int64_t{Height} - Y);
  v.DstX = static_cast<int>(int64_t{X} + v.Part.Left);
  v.DstY = static_cast<int>(int64_t{Y} + v.Part.Top);
  return v;
}

Twb_PlainPic::TVisible Twb_PlainPic::ClipRect(int X, int Y, const Twb_MemSur& Src,
                                              const TRect& SrcRect) const {
  TVisible v;
  if (Src.Pixels == nullptr) return v;
  // The source rectangle is held to the source first: a rectangle reaching past the
  // source would otherwise read outside its pixels.
  const TRect inSrc = Intersect(SrcRect.Left, SrcRect.Top, SrcRect.Right, SrcRect.Bottom, 0, 0,
                                Src.Width, Src.Height);
  if (inSrc.IsEmpty()) return v;
  // (ox, oy) is the source point that falls on the target's top left corner. It comes from the
  // uncut SrcRect, so cutting the rectangle does not shift the picture: with Left = -2 and X = 5,
  // ox is -7 and source column 0 still lands on target column 7.
  const int64_t ox = int64_t{SrcRect.Left} - X, oy = int64_t{SrcRect.Top} - Y;
  v.Part =
      Intersect(inSrc.Left, inSrc.Top, inSrc.Right, inSrc.Bottom, ox, oy, ox + Width, oy + Height);
  v.DstX = static_cast<int>(v.Part.Left - ox);
  v.DstY = static_cast<int>(v.Part.Top - oy);
  return v;
}

void Twb_PlainPic::Blit(TKind kind, const Twb_MemSur& Src, const TVisible& v, bool keyed,
                        uint16_t Key, uint16_t Value) {
  // The row routines get no picture sizes, so v must be a non-empty result of the clipping against
  // this target and this source.
  const TRect& r = v.Part;
  const uint16_t* s = Src.Pixels;
  switch (kind) {
    case TKind::Copy:
      if (keyed) {
        MmxBlitKeyed(s, Pixels, r, v.DstX, v.DstY, Key, Src.Pitch, Pitch);
      } else {
        // Source and target may be the same memory; memmove copes with overlap within a single
        // row.
        const size_t bytes = static_cast<size_t>(r.Width()) * 2;
        for (int y = 0; y < r.Height(); ++y)
          std::memmove(Row(v.DstY + y) + v.DstX, Src.Row(r.Top + y) + r.Left, bytes);
      }
      break;
    case TKind::Tinted:
      MmxBlitTinted(s, Pixels, r, v.DstX, v.DstY, Key, Value, Src.Pitch, Pitch);
      break;
    case TKind::Additive:
      MmxBlitAdditive(s, Pixels, r, v.DstX, v.DstY, Key, Src.Pitch, Pitch);
      break;
    case TKind::Alpha:
      // Alpha and Bright take Value before Key, the tinted kinds Key before Value. Both are 16-bit
      // words, so a swap would compile unnoticed.
      MmxBlitAlpha(s, Pixels, r, v.DstX, v.DstY, Value, Key, Src.Pitch, Pitch);
      break;
    case TKind::Bright:
      MmxBlitBright(s, Pixels, r, v.DstX, v.DstY, Value, Key, Src.Pitch, Pitch);
      break;
    case TKind::Dither:
      // The last argument is the parity of the first target pixel, 1 for column 3, row 4. It uses
      // the position after clipping, so the chequer stays fixed to the target however much of the
      // source is cut off.
      MmxBlitDither(s, Pixels, r, v.DstX, v.DstY, Key, Src.Pitch, Pitch, (v.DstX + v.DstY) & 1);
      break;
    case TKind::DitherTinted:
      MmxBlitDitherTinted(s, Pixels, r, v.DstX, v.DstY, Key, Value, Src.Pitch, Pitch,
                          (v.DstX + v.DstY) & 1);
      break;
  }
}

Twb_PlainPic::TVisible Twb_PlainPic::DrawClipped(TKind kind, int X, int Y, const Twb_MemSur& Src,
                                                 const TRect* SrcRect, bool keyed, uint16_t Key,
                                                 uint16_t Value) {
  if (!CanDraw()) return TVisible{};
  const TVisible v = SrcRect ? ClipRect(X, Y, Src, *SrcRect) : ClipWhole(X, Y, Src);
  // The emptiness of the returned part is also how the pick draws learn that there is nothing to
  // report.
  if (!v.Empty()) Blit(kind, Src, v, keyed, Key, Value);
  return v;
}

void Twb_PlainPic::Draw(int X, int Y, const Twb_MemSur& Src, uint8_t Flags) {
  // Without a bit common to Flags and KeyFlags this is a plain copy, key-coloured pixels included.
  DrawClipped(TKind::Copy, X, Y, Src, nullptr, (Flags & Src.KeyFlags) != 0, Src.KeyColor, 0);
}

void Twb_PlainPic::DrawRect(int X, int Y, const Twb_MemSur& Src, const TRect& SrcRect,
                            uint8_t Flags) {
  DrawClipped(TKind::Copy, X, Y, Src, &SrcRect, (Flags & Src.KeyFlags) != 0, Src.KeyColor, 0);
}

void Twb_PlainPic::DrawTinted(int X, int Y, const Twb_MemSur& Src, uint16_t Colour) {
  // There are no Flags here: KeyColor is transparent whatever the source's KeyFlags say.
  DrawClipped(TKind::Tinted, X, Y, Src, nullptr, true, Src.KeyColor, Colour);
}

void Twb_PlainPic::DrawRectTinted(int X, int Y, const Twb_MemSur& Src, const TRect& SrcRect,
                                  uint16_t Colour) {
  DrawClipped(TKind::Tinted, X, Y, Src, &SrcRect, true, Src.KeyColor, Colour);
}

void Twb_PlainPic::DrawAdditive(int X, int Y, const Twb_MemSur& Src, uint8_t Flags) {
  // This kind has no unkeyed form. When the flags share no bit, KeyOf supplies 0, so black becomes
  // the key; the alpha and bright draws work the same way.
  DrawClipped(TKind::Additive, X, Y, Src, nullptr, true, KeyOf(Src, Flags), 0);
}

void Twb_PlainPic::DrawRectAdditive(int X, int Y, const Twb_MemSur& Src, const TRect& SrcRect,
                                    uint8_t Flags) {
  DrawClipped(TKind::Additive, X, Y, Src, &SrcRect, true, KeyOf(Src, Flags), 0);
}

void Twb_PlainPic::DrawAlpha(int X, int Y, const Twb_MemSur& Src, int Level, uint8_t Flags) {
  DrawClipped(TKind::Alpha, X, Y, Src, nullptr, true, KeyOf(Src, Flags), Level16(Level));
}

void Twb_PlainPic::DrawRectAlpha(int X, int Y, const Twb_MemSur& Src, int Level,
                                 const TRect& SrcRect, uint8_t Flags) {
  DrawClipped(TKind::Alpha, X, Y, Src, &SrcRect, true, KeyOf(Src, Flags), Level16(Level));
}

void Twb_PlainPic::DrawBright(int X, int Y, const Twb_MemSur& Src, int Level, uint8_t Flags) {
  DrawClipped(TKind::Bright, X, Y, Src, nullptr, true, KeyOf(Src, Flags), Level16(Level));
}

void Twb_PlainPic::DrawRectBright(int X, int Y, const Twb_MemSur& Src, int Level,
                                  const TRect& SrcRect, uint8_t Flags) {
  DrawClipped(TKind::Bright, X, Y, Src, &SrcRect, true, KeyOf(Src, Flags), Level16(Level));
}

void Twb_PlainPic::DrawPick(TObject* Owner, int MouseX, int MouseY, int X, int Y,
                            const Twb_MemSur& Src, uint8_t Flags) {
  const bool keyed = (Flags & Src.KeyFlags) != 0;
  const TVisible v = DrawClipped(TKind::Copy, X, Y, Src, nullptr, keyed, Src.KeyColor, 0);
  if (v.Empty()) return;
  const int64_t px = int64_t{MouseX} - X, py = int64_t{MouseY} - Y;
  // A keyed source is tested by its pixel, even one clipped away, while an unkeyed one claims the
  // mouse only over its visible part. With X = 100, a mouse at 130 tests source column 30.
  if (keyed ? OpaqueAt(Src, px, py, Src.KeyColor) : Inside(v.Part, px, py)) ReportHover(Owner);
}

void Twb_PlainPic::DrawIndexedPick(TObject* Owner, int MouseX, int MouseY, int X, int Y,
                                   const TIndexedPicture& Src) {
  if (!CanDraw() || Src.Indexes == nullptr) return;
  // TIndexedPicture is passed separately from the Twb_MemSur draws, so the clipping of ClipWhole
  // is repeated here.
  const TRect part = Intersect(0, 0, Src.Width, Src.Height, -int64_t{X}, -int64_t{Y}, int64_t{Width} - X,
                               int64_t{Height} - Y);
  if (part.IsEmpty()) return;
  DrawIndexedRows(Src, part, Pixels, static_cast<int>(int64_t{X} + part.Left),
                  static_cast<int>(int64_t{Y} + part.Top), Pitch);
  const int64_t px = int64_t{MouseX} - X, py = int64_t{MouseY} - Y;
  // The bounds are tested in 64 bits before the casts and before At. They cover the whole source,
  // as in a keyed DrawPick, and index 0 lets the mouse through.
  if (px >= 0 && px < Src.Width && py >= 0 && py < Src.Height &&
      Src.At(static_cast<int>(px), static_cast<int>(py)) != 0)
    ReportHover(Owner);
}

void Twb_PlainPic::DrawRectPick(TObject* Owner, int MouseX, int MouseY, int X, int Y,
                                const Twb_MemSur& Src, const TRect& SrcRect, uint8_t Flags) {
  const bool keyed = (Flags & Src.KeyFlags) != 0;
  const TVisible v = DrawClipped(TKind::Copy, X, Y, Src, &SrcRect, keyed, Src.KeyColor, 0);
  if (v.Empty()) return;
  // Adding the rectangle's corner gives a position in the whole source: with X = 100 and Left =
  // 64, a mouse at 110 tests column 74.
  const int64_t px = int64_t{MouseX} - X + SrcRect.Left, py = int64_t{MouseY} - Y + SrcRect.Top;
  // Only the rectangle drawn claims the mouse: the rest of the source (the other frames
  // of a strip) is not on the screen, and an opaque pixel of it there would take the
  // click meant for whatever is drawn under the mouse.
  if (keyed ? Inside(SrcRect, px, py) && OpaqueAt(Src, px, py, Src.KeyColor) : Inside(v.Part, px, py))
    ReportHover(Owner);
}

void Twb_PlainPic::DrawDither(int X, int Y, const Twb_MemSur& Src) {
  DrawClipped(TKind::Dither, X, Y, Src, nullptr, true, 0, 0);
}

void Twb_PlainPic::DrawDitherTinted(int X, int Y, const Twb_MemSur& Src, uint16_t Colour) {
  DrawClipped(TKind::DitherTinted, X, Y, Src, nullptr, true, 0, Colour);
}

void Twb_PlainPic::DrawDitherPick(TObject* Owner, int MouseX, int MouseY, int X, int Y,
                                  const Twb_MemSur& Src) {
  const TVisible v = DrawClipped(TKind::Dither, X, Y, Src, nullptr, true, 0, 0);
  if (v.Empty()) return;
  const int64_t px = int64_t{MouseX} - X, py = int64_t{MouseY} - Y;
  if (DitherOpaqueAt(Src, px, py)) ReportHover(Owner);
}

bool Twb_PlainPic::MakeShadowMask(const Twb_MemSur& Src, Twb_MemSur& Dest) {
  const int64_t words = int64_t{Src.Width} * Src.Height;
  // An empty source succeeds even when neither picture has pixels.
  if (words == 0) return true;
  // The mask runs on without row gaps, so what counts is the words Dest's memory holds.
  const int64_t room = Dest.Pixels ? int64_t{Dest.Height} * Dest.Pitch / 2 : 0;
  if (Src.Pixels == nullptr || room < words) {
    EngineLogError("shadow mask: the target holds " + IntToStr(room) + " pixels, the source " +
                    IntToStr(words));
    return false;
  }
  // Dest's own size and pitch are neither used for the layout nor changed. A 10 x 6 source fits a
  // 16 x 4 target, 60 words in 64, and its second mask row then starts at column 10 of the
  // target's first row.
  uint16_t* out = Dest.Pixels;
  for (int r = 0; r < Src.Height; ++r)
    for (int i = 0; i < Src.Width; ++i)
      *out++ = Src.At(i, r) == Src.KeyColor ? 0 : (((i + r) & 1) == 0 ? 0x0841 : 0);
  return true;
}
