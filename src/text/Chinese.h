#pragma once
// The text renderer: draws GBK texts with the client's own bitmap font in three sizes
// (small 8/16 x 15, middle 10/20 x 19, large 12/24 x 24) and three styles (plain, bold
// with edges, shadowed) onto surfaces and memory pictures, wrapping at a width, and
// measures them.
//
// Each double-byte character goes through the GB-to-Big5 table and GlyphIndex to a
// glyph of the font; each distinct (glyph, style, back colour, font colour, font mode)
// is rendered once into a cell of a rotating cache and copied into that cache's atlas
// surface, from which every later draw is one rectangle blit.
//
// One instance (wb_Chinese) lives from each surface set-up to the next surface
// finalisation; the caches and atlases are sized by the video class.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/pictures/PlainPic.h"
#include "platform/Surface.h"
#include "text/Fonts.h"
#include "text/GlyphCache.h"
#include "text/GlyphRender.h"

// Slot counts of the six caches (order of TGlyphKind) for a video class 0..2 (other
// values are taken as 0).
std::array<int, gkKindCount> GlyphCacheCounts(int VideoClass);

// One text drawn onto a surface, as DrawText, DrawMiddleText and DrawLargeText took it.
struct TTextDrawn {
  const TDirectDrawSurface* Surface;
  int X, Y;
  std::string_view Text;
  int LineHeight, Width;
  int32_t BackColor, FontColor;
  uint8_t Style;
  int Size;  // 0 small, 1 middle, 2 large
};

class Twb_Chinese {
 public:
  // Told of every text drawn onto a surface (not into memory pictures) before it is
  // drawn; null, the default, tells nobody. The probes of what a frame shows use it to
  // find where the windows wrote their texts.
  using TTextTap = void (*)(const TTextDrawn&);
  static TTextTap TextTap;

  explicit Twb_Chinese(int VideoClass);
  // Explicit counts (order of TGlyphKind), each at least 1.
  explicit Twb_Chinese(const std::array<int, gkKindCount>& Counts);
  ~Twb_Chinese();
  Twb_Chinese(const Twb_Chinese&) = delete;
  Twb_Chinese& operator=(const Twb_Chinese&) = delete;

  // Each returns the y of the line after the last line drawn. Colours outside
  // 0..0xFFFE are taken as 0xFFFF; the renderer's colours and style are left as they
  // were. With Transparent set, pixels of value 0 in the glyph cells are not drawn (a
  // back colour 0 leaves the boxes transparent).
  int DrawText(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface, std::string_view Text,
               int LineHeight, int Width, int32_t BackColor, int32_t FontColor, uint8_t Style);
  int DrawMiddleText(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface, std::string_view Text,
                     int LineHeight, int Width, int32_t BackColor, int32_t FontColor, uint8_t Style);
  int DrawLargeText(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface, std::string_view Text,
                    int LineHeight, int Width, int32_t BackColor, int32_t FontColor, uint8_t Style);

  // The same into a memory picture (small and large sizes). With Transparent set the
  // back colour is the cells' key colour, so the glyph boxes stay out.
  int DrawTextToPic(int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic, std::string_view Text, int LineHeight,
                    int Width, int32_t BackColor, int32_t FontColor, uint8_t Style);
  int DrawLargeTextToPic(int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic, std::string_view Text,
                         int LineHeight, int Width, int32_t BackColor, int32_t FontColor, uint8_t Style);

  // Width in pixels of the text on one line. Measuring needs nothing of the caches,
  // so it also answers while no renderer exists (between surface set-ups).
  static int TextWidth(std::string_view Text, uint8_t Style);
  static int MiddleTextWidth(std::string_view Text, uint8_t Style);
  static int LargeTextWidth(std::string_view Text, uint8_t Style);

  void SetColors(int32_t FontColor, int32_t BackColor);
  uint16_t FontColor() const { return FFontColor; }
  uint16_t BackColor() const { return FBackColor; }
  uint16_t EdgeColor() const { return FEdgeColor; }
  uint16_t ShadowColor() const { return FShadowColor; }
  uint8_t Style() const { return FStyle; }
  void SetStyle(uint8_t Style) { FStyle = Style; }

  // One character at (X, Y) in the current colours and style. Set 1 is the characters
  // (index 0..13093), set 2 the symbols; an index the font does not hold draws blank.
  void DrawHalfGlyph(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface, uint8_t Code);
  void DrawFullGlyph(int Set, int X, uint8_t Transparent, TDirectDrawSurface& Surface, int Index, int Y);
  void DrawMiddleHalfGlyph(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface, uint8_t Code);
  void DrawMiddleFullGlyph(int Set, int X, uint8_t Transparent, TDirectDrawSurface& Surface, int Index, int Y);
  void DrawLargeHalfGlyph(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface, uint8_t Code);
  void DrawLargeFullGlyph(int Set, int X, uint8_t Transparent, TDirectDrawSurface& Surface, int Index, int Y);

  void PicHalfGlyph(int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic, uint8_t Code);
  void PicFullGlyph(int Set, int X, uint8_t Transparent, Twb_PlainPic& Pic, int Index, int Y);
  void PicLargeHalfGlyph(int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic, uint8_t Code);
  void PicLargeFullGlyph(int Set, int X, uint8_t Transparent, Twb_PlainPic& Pic, int Index, int Y);

  // Cache lookup for the current colours, style and font mode (see TGlyphCache::Find),
  // and the copy of a slot's cell into its place in the atlas.
  void FindGlyph(TGlyphKind Kind, uint16_t Code, int& NewSlot, int& Slot);
  void StoreGlyph(TGlyphKind Kind, int Slot);

  static uint16_t GetGlyphIndex(uint8_t Lead, uint8_t Trail);
  // The raw bits of one glyph (see ::GetGlyphBits in text/Fonts.h).
  static size_t GetGlyphBits(uint8_t* Dest, int Kind, int64_t EndOffset) {
    return ::GetGlyphBits(Dest, Kind, EndOffset);
  }

  const TGlyphCache& Cache(TGlyphKind Kind) const { return *FCaches[Kind]; }
  const TDirectDrawSurface& Atlas(TGlyphKind Kind) const { return *FAtlases[Kind]; }

 private:
  enum TSize : int { szSmall = 0, szMiddle = 1, szLarge = 2 };
  template <class DrawHalf, class DrawFull>
  int DrawTextWith(TSize Size, int X, int Y, std::string_view Text, int LineHeight, int Width,
                   int32_t BackColor, int32_t FontColor, uint8_t Style, DrawHalf drawHalf, DrawFull drawFull);
  static int MeasureWith(TSize Size, std::string_view Text, uint8_t Style);
  // Finds or renders the cell; the slot.
  int PrepareGlyph(TGlyphKind Kind, uint16_t Code);
  void DrawGlyph(TGlyphKind Kind, uint16_t Code, int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface);
  void PicGlyph(TGlyphKind Kind, uint16_t Code, int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic);
  TRect DrawnRect(TGlyphKind Kind) const;
  const uint8_t* GlyphBits(TGlyphKind Kind, uint16_t Code) const;
  TRect SlotRect(TGlyphKind Kind, int Slot) const;

  std::array<std::unique_ptr<TGlyphCache>, gkKindCount> FCaches;
  std::array<std::unique_ptr<TDirectDrawSurface>, gkKindCount> FAtlases;
  uint16_t FFontColor = 0xFFFF;
  uint16_t FBackColor = 0;
  uint16_t FShadowColor = 0x1082;
  uint16_t FEdgeColor = 0x8410;
  uint8_t FStyle = tsPlain;
};

// The one renderer, between the surface set-up and finalisation; null otherwise.
extern Twb_Chinese* wb_Chinese;
// Creates (or re-creates) wb_Chinese for the video class; FreeChineseRenderer frees it.
void CreateChineseRenderer(int VideoClass);
void FreeChineseRenderer();
