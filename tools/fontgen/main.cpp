// fontgen FOLDER [FONT.ttf [LATIN.ttf]]: writes the four bitmap font files of the client
// ("font\tatpc1.jpc", "font\tatpc2.jpc" with simplified shapes, "font\tatpc1.twn",
// "font\tatpc2.twn" with traditional shapes) under FOLDER, rendered with FreeType from a
// free CJK outline font (by default the Droid Sans Fallback of Debian's
// fonts-droid-fallback, with the half-width letters from DejaVu Sans Mono of
// fonts-dejavu-core). Glyphs sit at their Big5 places; the simplified files show
// each character's simplified form there.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>
#include <string>

#include "fixtures/FontWriter.h"
#include "platform/CodePage.h"

namespace {

constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";
constexpr const char* kDefaultLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// The Big5 code of a glyph number (the inverse of the client's glyph index); 0 for
// numbers without a code.
unsigned Big5OfGlyph(int n) {
  auto code = [](int lead, int place) {
    const int trail = place < 63 ? 0x40 + place : 0xA1 + (place - 63);
    return static_cast<unsigned>(lead << 8 | trail);
  };
  if (n <= 5400) return code(0xA4 + n / 157, n % 157);
  if (n < 13094) return code(0xC9 + (n - 5401) / 157, (n - 5401) % 157);
  const int k = n - 13094;
  if (k < 408) return code(0xA1 + k / 157, k % 157);
  const int j = k - 408;
  if (j < 3 * 94) return static_cast<unsigned>((0xC6 + j / 94) << 8 | (0xA1 + j % 94));
  return 0;
}

class TRenderer {
 public:
  explicit TRenderer(const char* path) {
    if (FT_Init_FreeType(&FLib) != 0) return;
    if (FT_New_Face(FLib, path, 0, &FFace) != 0) FFace = nullptr;
  }
  ~TRenderer() {
    if (FFace) FT_Done_Face(FFace);
    if (FLib) FT_Done_FreeType(FLib);
  }
  bool Ok() const { return FFace != nullptr; }

  // Draws the character (UTF-8 of one character) into a 1-bit bitmap of rows x width.
  // Size is the pixel size asked of FreeType, rows the bitmap's height.
  void Draw(const std::string& utf8, int size, int rows, int width, int bytesPerRow, uint8_t* bits) {
    const std::u32string chars = Decode(utf8);
    if (chars.size() != 1 || chars[0] == U' ') return;
    FT_Set_Pixel_Sizes(FFace, 0, static_cast<FT_UInt>(size));
    if (FT_Load_Char(FFace, chars[0], FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) return;
    const FT_Bitmap& b = FFace->glyph->bitmap;
    const int baseline = rows * 7 / 8;
    int top = baseline - FFace->glyph->bitmap_top;
    int left = FFace->glyph->bitmap_left;
    if (left + static_cast<int>(b.width) > width) left = width - static_cast<int>(b.width);
    if (left < 0) left = 0;
    if (top + static_cast<int>(b.rows) > rows) top = rows - static_cast<int>(b.rows);
    if (top < 0) top = 0;
    for (unsigned r = 0; r < b.rows; ++r)
      for (unsigned c = 0; c < b.width; ++c) {
        const bool on = b.pixel_mode == FT_PIXEL_MODE_MONO ? (b.buffer[r * b.pitch + c / 8] & (0x80 >> (c % 8))) != 0
                                                           : b.buffer[r * b.pitch + c] >= 128;
        const int y = top + static_cast<int>(r), x = left + static_cast<int>(c);
        if (on && y < rows && x < width) bits[y * bytesPerRow + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      }
  }

 private:
  static std::u32string Decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
      const auto c = static_cast<unsigned char>(s[i]);
      int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
      char32_t v = n == 1 ? c : (c & (0x3F >> (n - 1)));
      for (int k = 1; k < n && i + k < s.size(); ++k) v = v << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      out.push_back(v);
      i += n;
    }
    return out;
  }

  FT_Library FLib = nullptr;
  FT_Face FFace = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::fprintf(stderr, "usage: fontgen FOLDER [FONT.ttf [LATIN.ttf]]\n");
    return 2;
  }
  const char* cjkPath = argc >= 3 ? argv[2] : kDefaultFont;
  const char* latinPath = argc >= 4 ? argv[3] : kDefaultLatin;
  TRenderer renderer(cjkPath);
  TRenderer latin(latinPath);
  if (!renderer.Ok() || !latin.Ok()) {
    std::fprintf(stderr, "fontgen: cannot open the outline fonts %s, %s\n", cjkPath, latinPath);
    return 1;
  }
  for (int mode = 0; mode < 2; ++mode) {
    auto painter = [&](int halfWidth, int rows) {
      return [&, halfWidth, rows, mode](int kind, int number, int rowCount, int bytesPerRow, uint8_t* bits) {
        std::string ch;
        int width;
        TRenderer* face = &renderer;
        if (kind == 0) {
          if (number < 0x21 || number > 0x7E) return;
          ch = std::string(1, static_cast<char>(number));
          width = halfWidth;
          face = &latin;
        } else {
          const unsigned big5 = Big5OfGlyph(number);
          if (big5 == 0) return;
          const char pair[2] = {static_cast<char>(big5 >> 8), static_cast<char>(big5 & 0xFF)};
          ch = Big5ToUtf8(std::string_view(pair, 2));
          if (mode == 0) ch = TraditionalToSimplified(ch);
          width = bytesPerRow * 8;
        }
        const int height = rows < rowCount ? rows : rowCount;
        face->Draw(ch, kind == 0 ? height * 7 / 8 : height, height, width, bytesPerRow, bits);
      };
    };
    const std::string small = fixtures::BuildSmallFont(painter(8, 15));
    const std::string large = fixtures::BuildLargeFont(painter(12, 24));
    if (!fixtures::WriteFonts(argv[1], mode, small, large)) {
      std::fprintf(stderr, "fontgen: cannot write the fonts under %s\n", argv[1]);
      return 1;
    }
  }
  return 0;
}
