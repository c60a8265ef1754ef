#pragma once
// The bitmap fonts: a small one (8 x 15 half-width, 16 x 15 full-width glyphs) and a
// large one (12 x 24 in 16-bit rows, 24 x 24), each with traditional and simplified
// glyph shapes in Big5 order, read from the data folder's "font\" files. Every byte on
// disk is combined with 0x0E. Only the fonts of one mode are in memory at a time.
#include <cstddef>
#include <cstdint>
#include <string>

// 1 when the traditional-shape files are loaded (or to be loaded), 0 for simplified.
extern uint16_t wb_TraditionalFonts;

constexpr size_t kSmallFontSize = 421140;
constexpr size_t kLargeFontSize = 1010712;
constexpr uint8_t kFontKey = 0x0E;

// File layout: half-width glyphs by byte code, then set 1 (13,094 characters), then
// set 2 (symbols: 816 in the small font, 773 in the large one).
constexpr int kSet1Count = 13094;
constexpr int kSmallSet2Count = 816;
constexpr int kLargeSet2Count = 773;
constexpr size_t kSmallHalfBytes = 15, kSmallFullBytes = 30;
constexpr size_t kLargeHalfBytes = 48, kLargeFullBytes = 72;
constexpr size_t kSmallSet1Offset = 256 * kSmallHalfBytes;                        // 3,840
constexpr size_t kSmallSet2Offset = kSmallSet1Offset + kSet1Count * kSmallFullBytes;  // 396,660
constexpr size_t kLargeSet1Offset = 256 * kLargeHalfBytes;                        // 12,288
constexpr size_t kLargeSet2Offset = kLargeSet1Offset + kSet1Count * kLargeFullBytes;  // 955,056

// The names relative to the data folder for a mode.
std::string SmallFontFileName(int Mode);
std::string LargeFontFileName(int Mode);

// Loads the fonts of the mode in wb_TraditionalFonts. A missing or short file is
// logged and gives false; the fonts loaded before stay in use.
bool LoadFonts();
void FreeFonts();

// The plain (unscrambled) font bytes in memory, with the mode they belong to (-1 and
// null when none are loaded).
int LoadedFontMode();
const uint8_t* SmallFontBits();
const uint8_t* LargeFontBits();

// The bits of one glyph of the loaded fonts (rows of 1, 2 or 3 bytes, leftmost pixel
// in bit 7 of a row's first byte): a half-width glyph by its byte code, a full-width
// one by its glyph number (GlyphIndex). Null when no fonts are loaded or the font has
// no such glyph (the large font has fewer symbols than the small one).
const uint8_t* HalfGlyphBits(bool Large, uint8_t Code);
const uint8_t* FullGlyphBits(bool Large, int GlyphNumber);

// Glyph number of a Big5 code: 0..13093 set 1, 13094.. set 2 (number - 13094);
// 0xFFDC for a lead byte below 0x80, 0xFFFE for an invalid code.
uint16_t GlyphIndex(uint8_t Lead, uint8_t Trail);
constexpr uint16_t kGlyphSingleByte = 0xFFDC;
constexpr uint16_t kGlyphInvalid = 0xFFFE;
constexpr int kLastGlyph = 13909;

// The character at the start of a GB text as every renderer reads it, through its Big5
// form: a full-width glyph (Glyph <= kLastGlyph, two bytes); a pair the font cannot map
// (Glyph == kGlyphInvalid, two bytes, shown as '?'); a double-byte character Big5 shows
// as two blanks, such as the ideographic space (Blank, two bytes, a full-width gap: read
// byte by byte its lead would be drawn alone and the byte after it taken for a new
// character); else one byte drawn half width (Bytes 1).
struct TGlyphRead {
  int Glyph = kGlyphSingleByte;
  int Bytes = 1;
  bool Blank = false;
};
TGlyphRead ReadGlyph(const char* Text, size_t Size);

// The raw bits of one glyph for callers that draw them themselves: Kind 1 = 30 bytes of
// the small font, 2 = 15 small, 3 = 72 large, 4 = 48 large, ending at EndOffset of the
// file layout. The fonts of the player's mode (IsSimplifiedChinese(false)) are read;
// nothing is copied for another kind, a range outside the font or fonts not loaded.
// Returns the number of bytes copied.
size_t GetGlyphBits(uint8_t* Dest, int Kind, int64_t EndOffset);
