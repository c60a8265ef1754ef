/*
 * Loads the small and large bitmap fonts as a pair and finds glyph bits in them. ReadGlyph turns
 * GB bytes into a Big5 pair through GBPairToBig5 and then into a glyph number, which FullGlyphBits
 * turns into an address. The buffers are shared, and a successful LoadFonts or a FreeFonts
 * invalidates pointers handed out earlier.
 */
#include "text/Fonts.h"

#include <cstring>
#include <vector>

#include "platform/Files.h"
#include "text/ChineseOrder.h"
#include "text/ChineseType.h"
#include "text/TextFolders.h"
#include "text/TextLog.h"
#include "platform/Paths.h"

uint16_t wb_TraditionalFonts = 0;

namespace {

struct TFontBuffers {
  std::vector<uint8_t> Small;
  std::vector<uint8_t> Large;
  int Mode = -1;
};

TFontBuffers& Fonts() {
  static TFontBuffers fonts;
  return fonts;
}

bool ReadFont(const std::string& relative, size_t size, std::vector<uint8_t>& out) {
  const std::string name = TextDataFolder() + relative;
  std::string data;
  if (!ReadWholeFile(name, data)) {
    TextErrorLog("LoadFonts: cannot read " + ShownPath(name));
    return false;
  }
  // Longer files are accepted and the surplus is ignored. The size test also lets the glyph
  // functions compute offsets without checking the buffer's length.
  if (data.size() < size) {
    TextErrorLog("LoadFonts: " + ShownPath(name) + " is too short (" + std::to_string(data.size()) + " of " +
                 std::to_string(size) + " bytes)");
    return false;
  }
  out.resize(size);
  for (size_t i = 0; i < size; ++i) out[i] = static_cast<uint8_t>(data[i]) ^ kFontKey;
  return true;
}

}  // namespace

std::string SmallFontFileName(int Mode) { return Mode == 1 ? "font\\tatpc1.twn" : "font\\tatpc1.jpc"; }
std::string LargeFontFileName(int Mode) {
  return std::string("font\\") + (Mode == 1 ? "tatpc2.twn" : "tatpc2.jpc");
}

bool LoadFonts() {
  const int mode = wb_TraditionalFonts == 1 ? 1 : 0;
  // Both files are read into a separate buffer and moved in together, so a failure on the second
  // cannot mix two modes.
  TFontBuffers next;
  if (!ReadFont(LargeFontFileName(mode), kLargeFontSize, next.Large)) return false;
  if (!ReadFont(SmallFontFileName(mode), kSmallFontSize, next.Small)) return false;
  next.Mode = mode;
  Fonts() = std::move(next);
  return true;
}

void FreeFonts() { Fonts() = TFontBuffers{}; }

int LoadedFontMode() { return Fonts().Mode; }
const uint8_t* SmallFontBits() { return Fonts().Small.empty() ? nullptr : Fonts().Small.data(); }
const uint8_t* LargeFontBits() { return Fonts().Large.empty() ? nullptr : Fonts().Large.data(); }

// Set 1 joins two Big5 ranges: A4 40 to C6 7E gives 0..5400, and C9 40 to F9 FE gives 5401..13093.
// Symbols from A1 40 start at 13094, and A3 BF gives 13094 + 314 + 93 = 13501, so the block from
// C6 A1 continues at 13502.
uint16_t GlyphIndex(uint8_t Lead, uint8_t Trail) {
  if (Lead < 0x80) return kGlyphSingleByte;
  if (Lead <= 0xA0) return kGlyphInvalid;
  // Row C6 is shared between the sets, so this test has to come before the general lead ranges
  // below.
  const bool thirdBlock = (Lead == 0xC6 && Trail >= 0xA1) || Lead == 0xC7 || Lead == 0xC8;
  if (thirdBlock) return static_cast<uint16_t>(13502 + (Lead - 0xC6) * 94 + (Trail - 0xA1));
  if (Trail < 0x40) return kGlyphInvalid;
  // Trail 0xA1 gives 161 - 98 = 63, directly after 0x7E with 62.
  const int place = Trail <= 0x7E ? Trail - 0x40 : Trail - 98;
  if (Lead <= 0xA3) return static_cast<uint16_t>(13094 + (Lead - 0xA1) * 157 + place);
  if (Lead <= 0xC6) return static_cast<uint16_t>((Lead - 0xA4) * 157 + place);
  return static_cast<uint16_t>(5401 + (Lead - 0xC9) * 157 + place);
}

TGlyphRead ReadGlyph(const char* Text, size_t Size) {
  TGlyphRead r;
  // A single remaining byte is read as half width. Size 0 also reports one byte, so the caller
  // must check for the end of the text itself.
  if (Size < 2) return r;
  const auto first = static_cast<uint8_t>(Text[0]);
  uint8_t big5[2];
  GBPairToBig5(first, static_cast<uint8_t>(Text[1]), big5);
  r.Glyph = GlyphIndex(big5[0], big5[1]);
  if (r.Glyph <= kLastGlyph || r.Glyph == kGlyphInvalid) {
    r.Bytes = 2;
  } else if (first >= 0x80 && big5[0] < 0x80) {
    r.Bytes = 2;
    r.Blank = true;
  }
  return r;
}

const uint8_t* HalfGlyphBits(bool Large, uint8_t Code) {
  const uint8_t* font = Large ? LargeFontBits() : SmallFontBits();
  // A byte code reaches at most glyph 255, which lies inside the 256 half-width glyphs, so no
  // range test is needed.
  return font ? font + Code * (Large ? kLargeHalfBytes : kSmallHalfBytes) : nullptr;
}

const uint8_t* FullGlyphBits(bool Large, int GlyphNumber) {
  const uint8_t* font = Large ? LargeFontBits() : SmallFontBits();
  if (!font || GlyphNumber < 0) return nullptr;
  const size_t bytes = Large ? kLargeFullBytes : kSmallFullBytes;
  if (GlyphNumber < kSet1Count) return font + (Large ? kLargeSet1Offset : kSmallSet1Offset) + GlyphNumber * bytes;
  const int index = GlyphNumber - kSet1Count;
  // The large font ends at number 13866 and the small one at 13909. The special values 0xFFDC and
  // 0xFFFE are turned down here too.
  if (index >= (Large ? kLargeSet2Count : kSmallSet2Count)) return nullptr;
  return font + (Large ? kLargeSet2Offset : kSmallSet2Offset) + index * bytes;
}

// EndOffset names the glyph's last byte: kind 1 with 3869 copies bytes 3840..3869, the first
// full-width glyph. Dest must have room for the whole glyph.
size_t GetGlyphBits(uint8_t* Dest, int Kind, int64_t EndOffset) {
  size_t size = 0;
  bool small = true;
  switch (Kind) {
    case 1: size = kSmallFullBytes; break;
    case 2: size = kSmallHalfBytes; break;
    case 3: size = kLargeFullBytes; small = false; break;
    case 4: size = kLargeHalfBytes; small = false; break;
    default: return 0;
  }
  const int wanted = IsSimplifiedChinese(false) ? 0 : 1;
  // wb_ChineseType may change before the matching fonts are loaded; until then nothing is copied.
  // Mode -1 fails this test as well.
  if (Fonts().Mode != wanted) return 0;
  const std::vector<uint8_t>& font = small ? Fonts().Small : Fonts().Large;
  // Judged on EndOffset itself: a caller's offset near the bottom of the range must
  // not wrap around on the way to the start.
  if (EndOffset < static_cast<int64_t>(size) - 1 || EndOffset >= static_cast<int64_t>(font.size())) return 0;
  const int64_t start = EndOffset - static_cast<int64_t>(size) + 1;
  std::memcpy(Dest, font.data() + start, size);
  return size;
}
