#pragma once
// The general memory picture: a drawing target with the whole draw family (plain and
// keyed copies, tint, additive, alpha, brightness, chequer, and the pick draws that
// tell the window stack which object is under the mouse), and a source for other
// pictures. Its pixels come from SetSize, from a raw RGB565 archive entry, or from
// decoded 24-bit rows.
//
// Every draw clips to both pictures and hands the visible rows to one row routine.
// A draw into a picture that never got pixels writes "memory not load" to the
// picture log and draws nothing.
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/pictures/MemSur.h"
#include "platform/Types.h"

class TObject;
class Twb_MrgFile;
struct TIndexedPicture;

// Where the pick draws report the object under the mouse: the window stack installs
// a sink that makes Owner its hover object. Without a sink the reports are dropped.
using TPickHoverSink = std::function<void(TObject* Owner)>;
void SetPickHoverSink(TPickHoverSink sink);

class Twb_PlainPic : public Twb_MemSur {
 public:
  // New pixels (content undefined) of Width x Height; false, picture unchanged, when
  // the size is negative or too large.
  bool SetSize(int Width, int Height);

  // A raw RGB565 entry: u32 width, u32 height, then width x height words. The pixel
  // memory is kept when the size is unchanged. False (with a log line, picture
  // unchanged) when the entry is shorter than its header says.
  bool LoadFromBytes(std::span<const uint8_t> Entry);
  bool LoadFromBytes(const std::string& Entry);
  bool LoadFromMrg(Twb_MrgFile& Archive, int Entry);

  // Converts Height rows of Width blue-green-red triples into the existing pixels;
  // rows start Stride bytes apart (the JPEG decoder pads them to 4 bytes). False when
  // the picture has no pixels, Stride < 3 x Width or Data is too short.
  bool LoadFrom24Bit(std::span<const uint8_t> Data, int Stride);

  void Draw(int X, int Y, const Twb_MemSur& Src, uint8_t Flags);
  void DrawRect(int X, int Y, const Twb_MemSur& Src, const TRect& SrcRect, uint8_t Flags);
  void DrawTinted(int X, int Y, const Twb_MemSur& Src, uint16_t Colour);
  void DrawRectTinted(int X, int Y, const Twb_MemSur& Src, const TRect& SrcRect, uint16_t Colour);
  void DrawAdditive(int X, int Y, const Twb_MemSur& Src, uint8_t Flags);
  void DrawRectAdditive(int X, int Y, const Twb_MemSur& Src, const TRect& SrcRect, uint8_t Flags);
  // Level 0 keeps the target, 256 (and anything above, taken as 16 bits) gives the source.
  void DrawAlpha(int X, int Y, const Twb_MemSur& Src, int Level, uint8_t Flags);
  void DrawRectAlpha(int X, int Y, const Twb_MemSur& Src, int Level, const TRect& SrcRect,
                     uint8_t Flags);
  // Level in 64ths: 64 copies, 128 doubles each channel up to its maximum.
  void DrawBright(int X, int Y, const Twb_MemSur& Src, int Level, uint8_t Flags);
  void DrawRectBright(int X, int Y, const Twb_MemSur& Src, int Level, const TRect& SrcRect,
                      uint8_t Flags);
  void DrawPick(TObject* Owner, int MouseX, int MouseY, int X, int Y, const Twb_MemSur& Src,
                uint8_t Flags);
  void DrawRectPick(TObject* Owner, int MouseX, int MouseY, int X, int Y, const Twb_MemSur& Src,
                    const TRect& SrcRect, uint8_t Flags);
  // An indexed picture at (X, Y), colour 0 transparent, with the pick test of DrawPick:
  // the same pixels and answers as drawing its expansion into RGB565 keyed on 0.
  void DrawIndexedPick(TObject* Owner, int MouseX, int MouseY, int X, int Y, const TIndexedPicture& Src);
  // Half-transparent: only target pixels with an even x + y receive the source.
  void DrawDither(int X, int Y, const Twb_MemSur& Src);
  void DrawDitherTinted(int X, int Y, const Twb_MemSur& Src, uint16_t Colour);
  void DrawDitherPick(TObject* Owner, int MouseX, int MouseY, int X, int Y, const Twb_MemSur& Src);

  // Writes the chequer shadow of Src into Dest's pixels, rows without gaps: 0 on key
  // pixels, 0x0841 where column + row is even, 0 where odd. False when Dest cannot
  // hold Src.Width x Src.Height words.
  static bool MakeShadowMask(const Twb_MemSur& Src, Twb_MemSur& Dest);

 private:
  enum class TKind : uint8_t { Copy, Tinted, Additive, Alpha, Bright, Dither, DitherTinted };
  struct TVisible {
    TRect Part;  // in source coordinates
    int DstX = 0, DstY = 0;
    bool Empty() const { return Part.IsEmpty(); }
  };
  bool CanDraw() const;
  TVisible ClipWhole(int X, int Y, const Twb_MemSur& Src) const;
  TVisible ClipRect(int X, int Y, const Twb_MemSur& Src, const TRect& SrcRect) const;
  // What every draw does: the ownership test, the clipping of Src placed at (X, Y)
  // (its SrcRect when given) and one row routine over the visible part, which is
  // returned; empty when nothing was drawn.
  TVisible DrawClipped(TKind kind, int X, int Y, const Twb_MemSur& Src, const TRect* SrcRect,
                       bool keyed, uint16_t Key, uint16_t Value);
  // Runs one row routine over the visible part; keyed tells whether Key applies to a
  // plain copy (the other kinds always take it).
  void Blit(TKind kind, const Twb_MemSur& Src, const TVisible& v, bool keyed, uint16_t Key,
            uint16_t Value);
  static uint16_t KeyOf(const Twb_MemSur& Src, uint8_t Flags) {
    return (Flags & Src.KeyFlags) != 0 ? Src.KeyColor : 0;
  }
};
