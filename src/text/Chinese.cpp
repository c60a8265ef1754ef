/*
 * Turns GBK text into glyph images and places them on surfaces or in memory pictures. The text
 * entry points hand a half-width and a full-width callback to DrawTextWith, which walks the bytes,
 * wraps, and requests one glyph at a time. A request ends in PrepareGlyph, which finds the glyph's
 * cell in the cache, or renders it and copies it to the atlas. Surface draws then read the atlas,
 * while picture draws read the cell itself. Colours and style are state of the instance that these
 * steps share, so they must be set before a glyph is requested. Measuring walks the text
 * separately and needs no instance.
 */
#include "text/Chinese.h"

#include "engine/pictures/SharedSurfaces.h"

#include <algorithm>
#include <cstring>

#include "text/ChineseOrder.h"
#include "text/Fonts.h"

Twb_Chinese* wb_Chinese = nullptr;
Twb_Chinese::TTextTap Twb_Chinese::TextTap = nullptr;

namespace {

// Holds the ownership; wb_Chinese is only a plain pointer to the same object, so both must change
// together.
std::unique_ptr<Twb_Chinese>& Owned() {
  static std::unique_ptr<Twb_Chinese> owned;
  return owned;
}

constexpr int kAtlasColumns = 20;
// Set 2 shares one 16-bit code space with set 1 by starting here. Codes from kSet1Count up to
// 19999 belong to neither set and have no bits.
constexpr uint16_t kSet2Base = 20000;
// Indexed by TSize, so the order must match that enum. A full-width character advances by twice
// the value.
constexpr int kHalfAdvance[3] = {8, 10, 12};  // small, middle, large

// Gives the edge colour that goes with a font colour, both as 5-6-5 values. A colour not listed is
// its own edge, so its edges do not stand out from the glyph.
uint16_t EdgeOf(uint16_t font) {
  switch (font) {
    case 0xFFFF: return 0x8410;
    case 0xF800: return 0xA800;
    case 0x07E0: return 0x0540;
    case 0x001F: return 0x0015;
    case 0xF81F: return 0xA815;
    case 0xFD55: return 0xAD55;
    case 0xFFE0: return 0xAD60;
    case 0xFC00: return 0xAAA0;
    case 0x07FF: return 0x0575;
    case 0xC618: return 0x528A;
    case 0x8410: return 0x528A;
    default: return font;
  }
}

// 0xFFFF maps to itself, so a value that has been through here once passes again unchanged.
// DrawTextWith relies on this when it restores saved colours.
uint16_t Clamp16(int32_t c) { return (c < 0 || c > 0xFFFE) ? 0xFFFF : static_cast<uint16_t>(c); }

}  // namespace

std::array<int, gkKindCount> GlyphCacheCounts(int VideoClass) {
  // small half, middle half, large half, small full, middle full, large full
  switch (VideoClass) {
    case 1: return {100, 100, 60, 500, 300, 60};
    case 2: return {100, 100, 100, 800, 400, 240};
    default: return {100, 100, 40, 360, 200, 40};
  }
}

Twb_Chinese::Twb_Chinese(int VideoClass) : Twb_Chinese(GlyphCacheCounts(VideoClass)) {}

Twb_Chinese::Twb_Chinese(const std::array<int, gkKindCount>& Counts) {
  for (int k = 0; k < gkKindCount; ++k) {
    const TGlyphShape& s = GlyphShapeOf(static_cast<TGlyphKind>(k));
    FCaches[k] = std::make_unique<TGlyphCache>(Counts[k], s.CellWidth, s.CellHeight);
    // Rounded up so that a partly filled last row still gets its place: 30 slots need (30 + 19) /
    // 20 = 2 rows, 100 need 5.
    const int rows = (FCaches[k]->Count() + kAtlasColumns - 1) / kAtlasColumns;
    FAtlases[k] = std::make_unique<TDirectDrawSurface>(kAtlasColumns * s.CellWidth, rows * s.CellHeight);
    // Transparent draws from the atlas leave out value 0 whatever the back colour is; PicGlyph
    // instead keys its cell on the back colour.
    FAtlases[k]->TransparentColor = 0;
  }
}

Twb_Chinese::~Twb_Chinese() = default;

void Twb_Chinese::SetColors(int32_t FontColor, int32_t BackColor) {
  FFontColor = Clamp16(FontColor);
  FBackColor = Clamp16(BackColor);
  // Derived from the clamped font colour and set nowhere else, so the edge follows each colour
  // change.
  FEdgeColor = EdgeOf(FFontColor);
}

uint16_t Twb_Chinese::GetGlyphIndex(uint8_t Lead, uint8_t Trail) { return GlyphIndex(Lead, Trail); }

// Undoes the numbering of FullCode: code 20005 is symbol 5, which the font holds at kSet1Count +
// 5. Null means the code has no bits, as for a half-width code above 255.
const uint8_t* Twb_Chinese::GlyphBits(TGlyphKind Kind, uint16_t Code) const {
  const bool large = Kind == gkLargeHalf || Kind == gkLargeFull;
  if (Kind == gkSmallHalf || Kind == gkMiddleHalf || Kind == gkLargeHalf)
    return Code > 255 ? nullptr : HalfGlyphBits(large, static_cast<uint8_t>(Code));
  if (Code < kSet1Count) return FullGlyphBits(large, Code);
  if (Code < kSet2Base) return nullptr;
  return FullGlyphBits(large, kSet1Count + (Code - kSet2Base));
}

// Slots fill the atlas row by row: slot 47 lies in column 7 of row 2, so its left is 7 cell widths
// and its top 2 cell heights.
TRect Twb_Chinese::SlotRect(TGlyphKind Kind, int Slot) const {
  const TGlyphShape& s = GlyphShapeOf(Kind);
  const int left = (Slot % kAtlasColumns) * s.CellWidth;
  const int top = (Slot / kAtlasColumns) * s.CellHeight;
  return TRect{left, top, left + s.CellWidth, top + s.CellHeight};
}

void Twb_Chinese::FindGlyph(TGlyphKind Kind, uint16_t Code, int& NewSlot, int& Slot) {
  // The key holds what can change a cell's pixels. The edge colour is left out because it follows
  // from the font colour, and the shadow colour because nothing in this class changes it; a setter
  // for it would need a new key field.
  const TGlyphKey key{Code, FStyle, FBackColor, FFontColor, wb_TraditionalFonts};
  FCaches[Kind]->Find(key, NewSlot, Slot);
}

// Copies the cell row by row, since the locked surface may have a wider pitch than the cell. The
// cell itself stays 5-6-5 even on a 15-bit display, because picture draws read it directly. A slot
// outside the cache is ignored.
void Twb_Chinese::StoreGlyph(TGlyphKind Kind, int Slot) {
  const TGlyphCache& cache = *FCaches[Kind];
  if (Slot < 0 || Slot >= cache.Count()) return;
  TDirectDrawSurface& atlas = *FAtlases[Kind];
  const TLockedRect locked = atlas.Lock(SlotRect(Kind, Slot));
  if (!locked.Bits) return;
  const uint16_t* cell = cache.Cell(Slot);
  for (int row = 0; row < locked.Height; ++row) {
    // Pitch counts bytes, so the row offset is added to a byte pointer before going back to 16-bit
    // pixels.
    uint16_t* d = reinterpret_cast<uint16_t*>(reinterpret_cast<uint8_t*>(locked.Bits) + row * locked.Pitch);
    const uint16_t* s = cell + row * cache.CellWidth();
    // A 15-bit display takes its cells converted on the way into the atlas.
    if (wb_Is15BitDisplay) {
      for (int i = 0; i < locked.Width; ++i) d[i] = Rgb565To555(s[i]);
    } else {
      std::memcpy(d, s, static_cast<size_t>(locked.Width) * 2);
    }
  }
  atlas.Unlock();
}

int Twb_Chinese::PrepareGlyph(TGlyphKind Kind, uint16_t Code) {
  int newSlot = 0, slot = -1;
  FindGlyph(Kind, Code, newSlot, slot);
  // A slot of 0 or more is a hit, already rendered and in the atlas. Otherwise newSlot names the
  // cell to overwrite.
  if (slot >= 0) return slot;
  TGlyphCache& cache = *FCaches[Kind];
  // Must be built from the same fields as the key in FindGlyph, or the glyph would not be found
  // again and would be rendered at each use.
  cache.Assign(newSlot, TGlyphKey{Code, FStyle, FBackColor, FFontColor, wb_TraditionalFonts});
  RenderGlyph(cache.Cell(newSlot), Kind, GlyphBits(Kind, Code),
              TGlyphPaint{FFontColor, FBackColor, FEdgeColor, FShadowColor, FStyle});
  // Done for picture draws too: the next request for this glyph may be a surface draw, which gets
  // a hit and reads the atlas without storing anything. It must follow RenderGlyph, whose pixels
  // it copies.
  StoreGlyph(Kind, newSlot);
  return newSlot;
}

// The part of a cell that is copied out, relative to the cell's corner. Bold has its own width in
// the glyph shape.
TRect Twb_Chinese::DrawnRect(TGlyphKind Kind) const {
  const TGlyphShape& s = GlyphShapeOf(Kind);
  return TRect{0, 0, FStyle == tsBold ? s.BoldWidth : s.DrawWidth, s.DrawHeight};
}

void Twb_Chinese::DrawGlyph(TGlyphKind Kind, uint16_t Code, int X, int Y, uint8_t Transparent,
                            TDirectDrawSurface& Surface) {
  const int slot = PrepareGlyph(Kind, Code);
  const TRect place = SlotRect(Kind, slot);
  const TRect drawn = DrawnRect(Kind);
  const TRect r{place.Left, place.Top, place.Left + drawn.Right, place.Top + drawn.Bottom};
  Surface.Draw(X, Y, r, *FAtlases[Kind], Transparent != 0);
}

void Twb_Chinese::PicGlyph(TGlyphKind Kind, uint16_t Code, int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic) {
  const int slot = PrepareGlyph(Kind, Code);
  Twb_PlainPic& cell = FCaches[Kind]->Picture(slot);
  // The key has to match the colour the cell was rendered with; that holds here because the
  // current back colour is part of the cache key.
  if (Transparent != 0) cell.SetKeyColor(FBackColor);
  Pic.DrawRect(X, Y, cell, DrawnRect(Kind), Transparent);
}

namespace {
// Folds a set and an index into one code. Set 2 index 5 becomes 20005; an index above 45534 would
// pass 0xFFFE and is held there. Any set number other than 2 counts as set 1.
uint16_t FullCode(int Set, int Index) {
  if (Index < 0) return kEmptyGlyphCode - 1;  // no glyph: renders blank
  // Compared before adding: a caller's index near the top of int must not overflow.
  if (Set == 2) return static_cast<uint16_t>(Index > 0xFFFE - kSet2Base ? 0xFFFE : Index + kSet2Base);
  return static_cast<uint16_t>(std::min(Index, 0xFFFE));
}
}  // namespace

// These wrappers only fix the glyph kind. Mind the argument order: the full-width ones take Set
// first and Y last, after Index, and since all are int a swapped pair still compiles.
void Twb_Chinese::DrawHalfGlyph(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface, uint8_t Code) {
  DrawGlyph(gkSmallHalf, Code, X, Y, Transparent, Surface);
}
void Twb_Chinese::DrawFullGlyph(int Set, int X, uint8_t Transparent, TDirectDrawSurface& Surface, int Index,
                                int Y) {
  DrawGlyph(gkSmallFull, FullCode(Set, Index), X, Y, Transparent, Surface);
}
void Twb_Chinese::DrawMiddleHalfGlyph(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface,
                                      uint8_t Code) {
  DrawGlyph(gkMiddleHalf, Code, X, Y, Transparent, Surface);
}
void Twb_Chinese::DrawMiddleFullGlyph(int Set, int X, uint8_t Transparent, TDirectDrawSurface& Surface,
                                      int Index, int Y) {
  DrawGlyph(gkMiddleFull, FullCode(Set, Index), X, Y, Transparent, Surface);
}
void Twb_Chinese::DrawLargeHalfGlyph(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface,
                                     uint8_t Code) {
  DrawGlyph(gkLargeHalf, Code, X, Y, Transparent, Surface);
}
void Twb_Chinese::DrawLargeFullGlyph(int Set, int X, uint8_t Transparent, TDirectDrawSurface& Surface,
                                     int Index, int Y) {
  DrawGlyph(gkLargeFull, FullCode(Set, Index), X, Y, Transparent, Surface);
}

void Twb_Chinese::PicHalfGlyph(int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic, uint8_t Code) {
  PicGlyph(gkSmallHalf, Code, X, Y, Transparent, Pic);
}
void Twb_Chinese::PicFullGlyph(int Set, int X, uint8_t Transparent, Twb_PlainPic& Pic, int Index, int Y) {
  PicGlyph(gkSmallFull, FullCode(Set, Index), X, Y, Transparent, Pic);
}
void Twb_Chinese::PicLargeHalfGlyph(int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic, uint8_t Code) {
  PicGlyph(gkLargeHalf, Code, X, Y, Transparent, Pic);
}
void Twb_Chinese::PicLargeFullGlyph(int Set, int X, uint8_t Transparent, Twb_PlainPic& Pic, int Index, int Y) {
  PicGlyph(gkLargeFull, FullCode(Set, Index), X, Y, Transparent, Pic);
}

// The shared walk behind the five text calls. drawHalf receives (x, y, code) and drawFull (set, x,
// index, y), so size and target are settled by the caller's lambdas. Colours and style are changed
// on the instance for the walk, since the glyph calls read them there, and put back at the end.
template <class DrawHalf, class DrawFull>
int Twb_Chinese::DrawTextWith(TSize Size, int X, int Y, std::string_view Text, int LineHeight, int Width,
                              int32_t BackColor, int32_t FontColor, uint8_t Style, DrawHalf drawHalf,
                              DrawFull drawFull) {
  const uint16_t savedFont = FFontColor, savedBack = FBackColor;
  const uint8_t savedStyle = FStyle;
  SetColors(FontColor, BackColor);
  FStyle = Style;
  // Bold widens a half-width advance by one pixel and so a full-width one by two: small goes from
  // 8 and 16 to 9 and 18.
  const int w = kHalfAdvance[Size] + (Style == tsBold ? 1 : 0);

  const int x0 = X;
  int x = X, y = Y;
  // Called before a character is drawn, with its whole advance, so none is split. With Width 20 in
  // small plain text, two half-width characters reach 16 and a third would reach 24, so it starts
  // the next line. Width counts from the starting X, not from the surface's edge.
  auto wrap = [&](int advance) {
    if (x + advance - x0 > Width) {
      x = x0;
      y += LineHeight;
    }
  };
  const size_t n = Text.size();
  size_t i = 0;
  while (i < n) {
    const auto first = static_cast<uint8_t>(Text[i]);
    // Stays -1 for a last byte with no partner, which then takes the half-width branch.
    int g = -1;
    if (i + 1 < n) {
      uint8_t big5[2];
      // GlyphIndex numbers glyphs by their Big5 bytes, so the GB pair has to be converted first.
      GBPairToBig5(first, static_cast<uint8_t>(Text[i + 1]), big5);
      g = GlyphIndex(big5[0], big5[1]);
    }
    // A pair without a glyph uses up both its bytes but only one half-width place.
    if (g == kGlyphInvalid) {
      wrap(w);
      drawHalf(x, y, uint8_t{'?'});
      x += w;
      i += 2;
    } else if (g >= 0 && g <= kLastGlyph) {
      wrap(2 * w);
      // Splits the font's single numbering into sets: kSet1Count + 5 is drawn as set 2 index 5,
      // which FullCode turns into 20005.
      if (g < kSet1Count) drawFull(1, x, g, y);
      else drawFull(2, x, g - kSet1Count, y);
      x += 2 * w;
      i += 2;
    } else {
      // Only one byte is used up, so the following byte is tried again as the start of a pair.
      wrap(w);
      drawHalf(x, y, first);
      x += w;
      i += 1;
    }
  }
  FStyle = savedStyle;
  // Also brings back the edge colour, which was not saved, by deriving it from the font colour
  // again.
  SetColors(savedFont, savedBack);
  // Counts the last line even if nothing was drawn: empty text at y 10 with line height 16 returns
  // 26.
  return y + LineHeight;
}

int Twb_Chinese::DrawText(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface, std::string_view Text,
                          int LineHeight, int Width, int32_t BackColor, int32_t FontColor, uint8_t Style) {
  // The tap gets a view of the caller's text and a temporary record, so it must copy whatever it
  // wants to keep after it returns.
  if (TextTap) TextTap({&Surface, X, Y, Text, LineHeight, Width, BackColor, FontColor, Style, szSmall});
  return DrawTextWith(
      szSmall, X, Y, Text, LineHeight, Width, BackColor, FontColor, Style,
      [&](int x, int y, uint8_t code) { DrawHalfGlyph(x, y, Transparent, Surface, code); },
      [&](int set, int x, int index, int y) { DrawFullGlyph(set, x, Transparent, Surface, index, y); });
}

int Twb_Chinese::DrawMiddleText(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface,
                                std::string_view Text, int LineHeight, int Width, int32_t BackColor,
                                int32_t FontColor, uint8_t Style) {
  if (TextTap) TextTap({&Surface, X, Y, Text, LineHeight, Width, BackColor, FontColor, Style, szMiddle});
  return DrawTextWith(
      szMiddle, X, Y, Text, LineHeight, Width, BackColor, FontColor, Style,
      [&](int x, int y, uint8_t code) { DrawMiddleHalfGlyph(x, y, Transparent, Surface, code); },
      [&](int set, int x, int index, int y) { DrawMiddleFullGlyph(set, x, Transparent, Surface, index, y); });
}

int Twb_Chinese::DrawLargeText(int X, int Y, uint8_t Transparent, TDirectDrawSurface& Surface,
                               std::string_view Text, int LineHeight, int Width, int32_t BackColor,
                               int32_t FontColor, uint8_t Style) {
  if (TextTap) TextTap({&Surface, X, Y, Text, LineHeight, Width, BackColor, FontColor, Style, szLarge});
  return DrawTextWith(
      szLarge, X, Y, Text, LineHeight, Width, BackColor, FontColor, Style,
      [&](int x, int y, uint8_t code) { DrawLargeHalfGlyph(x, y, Transparent, Surface, code); },
      [&](int set, int x, int index, int y) { DrawLargeFullGlyph(set, x, Transparent, Surface, index, y); });
}

// Same walk as DrawText, but the glyphs come from the cache cells and TextTap is not called.
int Twb_Chinese::DrawTextToPic(int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic, std::string_view Text,
                               int LineHeight, int Width, int32_t BackColor, int32_t FontColor, uint8_t Style) {
  return DrawTextWith(
      szSmall, X, Y, Text, LineHeight, Width, BackColor, FontColor, Style,
      [&](int x, int y, uint8_t code) { PicHalfGlyph(x, y, Transparent, Pic, code); },
      [&](int set, int x, int index, int y) { PicFullGlyph(set, x, Transparent, Pic, index, y); });
}

int Twb_Chinese::DrawLargeTextToPic(int X, int Y, uint8_t Transparent, Twb_PlainPic& Pic, std::string_view Text,
                                    int LineHeight, int Width, int32_t BackColor, int32_t FontColor,
                                    uint8_t Style) {
  return DrawTextWith(
      szLarge, X, Y, Text, LineHeight, Width, BackColor, FontColor, Style,
      [&](int x, int y, uint8_t code) { PicLargeHalfGlyph(x, y, Transparent, Pic, code); },
      [&](int set, int x, int index, int y) { PicLargeFullGlyph(set, x, Transparent, Pic, index, y); });
}

// Adds up the advances with no wrapping. The widths must stay in step with those in DrawTextWith.
// Empty text gives 0, and a single byte in small bold gives 9.
int Twb_Chinese::MeasureWith(TSize Size, std::string_view Text, uint8_t Style) {
  const int w = kHalfAdvance[Size] + (Style == tsBold ? 1 : 0);
  const size_t n = Text.size();
  int width = 0;
  size_t i = 0;
  while (i < n) {
    if (i + 1 == n) {
      width += w;
      break;
    }
    const auto first = static_cast<uint8_t>(Text[i]), second = static_cast<uint8_t>(Text[i + 1]);
    // A character of GBK's extension is drawn full width through its Big5 form;
    // measured by its unconverted bytes it would count as the "?" it no longer is.
    const uint16_t g = GBKExtensionBig5(first, second) ? 0 : GlyphIndex(first, second);
    if (g == kGlyphInvalid) {
      width += w;
      i += 2;
    } else if (g <= kLastGlyph) {
      width += 2 * w;
      i += 2;
    } else {
      width += w;
      i += 1;
    }
  }
  return width;
}

int Twb_Chinese::TextWidth(std::string_view Text, uint8_t Style) { return MeasureWith(szSmall, Text, Style); }
int Twb_Chinese::MiddleTextWidth(std::string_view Text, uint8_t Style) {
  return MeasureWith(szMiddle, Text, Style);
}
int Twb_Chinese::LargeTextWidth(std::string_view Text, uint8_t Style) {
  return MeasureWith(szLarge, Text, Style);
}

void CreateChineseRenderer(int VideoClass) {
  // The new renderer is complete before the old one is freed, so both exist for a moment. Pointers
  // taken from wb_Chinese earlier are invalid afterwards.
  Owned() = std::make_unique<Twb_Chinese>(VideoClass);
  wb_Chinese = Owned().get();
}

void FreeChineseRenderer() {
  // Cleared before the object is destroyed, so the global does not point to a renderer that is
  // going away. Calling this with no renderer does nothing.
  wb_Chinese = nullptr;
  Owned().reset();
}
