// Font files and glyph reads: the small and the large font of a mode, cut or lengthened
// and with bytes changed as the input says, loaded, their glyph bits read at any
// offset (checked against the file's own bytes), and texts of any bytes drawn and
// measured in every size and style with small glyph caches.
//
// Input: flags byte (the mode, and whether the files are damaged), per font a length
// choice (u32) and up to 8 patches (u32 offset, byte), then drawing steps.
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "fixtures/FontWriter.h"
#include "platform/Surface.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/ChineseType.h"
#include "text/Fonts.h"
#include "text/TextFolders.h"

namespace {

// One font file: the scrambled synthetic font, cut or lengthened, with some bytes
// changed. Kept as that description, so that a megabyte is neither copied nor written
// again when the next input asks for the same file.
struct TFontFile {
  size_t Length = 0;
  std::vector<std::pair<uint32_t, uint8_t>> Patches;
  bool operator==(const TFontFile&) const = default;
};

std::string gScrambled[2];  // the synthetic fonts as stored, small and large
TFontFile gWritten[2][2];   // what each file of each mode holds now
bool gWrittenOnce[2][2] = {};

TFontFile Describe(fuzz::TInput& in, const std::string& base) {
  TFontFile f;
  f.Length = base.size();
  const uint32_t choice = in.U32();
  if (choice % 4 == 1) f.Length = choice / 4 % (base.size() + 1);    // cut anywhere
  else if (choice % 4 == 2) f.Length = base.size() + choice / 4 % 64;  // a tail
  const int patches = static_cast<int>(in.Below(9));
  for (int p = 0; p < patches && f.Length > 0; ++p) {
    const uint32_t at = static_cast<uint32_t>(in.U32() % f.Length);
    f.Patches.emplace_back(at, in.Byte());
  }
  return f;
}

uint8_t ByteAt(const TFontFile& f, const std::string& base, size_t i) {
  uint8_t b = i < base.size() ? static_cast<uint8_t>(base[i]) : kFontKey;  // a tail of zero glyph bytes
  for (const auto& [at, v] : f.Patches)
    if (at == i) b = v;
  return b;
}

std::string Bytes(const TFontFile& f, const std::string& base) {
  std::string out = base.substr(0, f.Length);
  out.resize(f.Length, static_cast<char>(kFontKey));
  for (const auto& [at, v] : f.Patches) out[at] = static_cast<char>(v);
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  FillChineseOrder();
  const std::string folder = fuzz::TScratch::Get().Client() + "\\";
  SetTextFolderSources([folder] { return folder; }, [folder] { return folder; });
  gScrambled[0] = fixtures::ScrambleFont(fixtures::BuildSyntheticSmallFont(1));
  gScrambled[1] = fixtures::ScrambleFont(fixtures::BuildSyntheticLargeFont(1));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  // Flags: bit 0 the mode; the files are cut or patched only when bits 1 and 2 are
  // clear, so that most runs keep whole fonts (loaded once) and go to the glyphs.
  const uint8_t flags = in.Byte();
  const int mode = flags & 1;
  wb_TraditionalFonts = static_cast<uint16_t>(mode);
  TFontFile files[2] = {Describe(in, gScrambled[0]), Describe(in, gScrambled[1])};
  if ((flags & 6) != 0)
    for (int f = 0; f < 2; ++f) files[f] = TFontFile{gScrambled[f].size(), {}};
  const std::string names[2] = {SmallFontFileName(mode), LargeFontFileName(mode)};
  for (int f = 0; f < 2; ++f) {
    if (gWrittenOnce[mode][f] && gWritten[mode][f] == files[f]) continue;
    std::string rel = names[f];
    for (char& c : rel)
      if (c == '\\') c = '/';
    fuzz::TScratch::Get().Put(rel, Bytes(files[f], gScrambled[f]));
    gWritten[mode][f] = files[f];
    gWrittenOnce[mode][f] = true;
  }
  const bool fits = files[0].Length >= kSmallFontSize && files[1].Length >= kLargeFontSize;
  const uint8_t* before = SmallFontBits();
  const int modeBefore = LoadedFontMode();
  // Loading the same two files again gives what the last load gave: the megabyte of
  // unscrambling is spared, and the glyph reads and draws get the runs.
  static TFontFile lastFiles[2];
  static int lastMode = -1;
  static bool lastOk = false;
  const bool same = lastMode == mode && lastFiles[0] == files[0] && lastFiles[1] == files[1];
  const bool ok = same ? lastOk : LoadFonts();
  lastFiles[0] = files[0];
  lastFiles[1] = files[1];
  lastMode = mode;
  lastOk = ok;
  FUZZ_CHECK_MSG(ok == fits, ok ? "loaded a short font" : "refused whole fonts");
  if (!ok) {
    // The fonts loaded before stay in use.
    FUZZ_CHECK(SmallFontBits() == before && LoadedFontMode() == modeBefore);
  } else {
    FUZZ_CHECK(LoadedFontMode() == mode);
  }

  // Glyph bits of every kind at offsets near the edges and anywhere: the bytes of the
  // file, unscrambled, or nothing.
  uint8_t dest[kLargeFullBytes + 8];
  const size_t kindSize[5] = {0, kSmallFullBytes, kSmallHalfBytes, kLargeFullBytes, kLargeHalfBytes};
  const bool readable = LoadedFontMode() == (IsSimplifiedChinese(false) ? 0 : 1);
  for (int probe = 0; probe < 8; ++probe) {
    const int kind = static_cast<int>(in.Below(6));
    const size_t fontSize = kind >= 3 ? kLargeFontSize : kSmallFontSize;
    const int64_t end = probe < 2 ? static_cast<int64_t>(fontSize) - 1 + probe : static_cast<int64_t>(in.U32() % (fontSize + 80)) - 40;
    std::memset(dest, 0xAB, sizeof dest);
    const size_t got = GetGlyphBits(dest, kind, end);
    const bool inside = kind >= 1 && kind <= 4 && readable && end >= static_cast<int64_t>(kindSize[kind]) - 1 &&
                        end < static_cast<int64_t>(fontSize);
    FUZZ_CHECK(got == (inside ? kindSize[kind] : 0));
    if (ok && inside) {
      const int f = kind >= 3 ? 1 : 0;
      for (size_t i = 0; i < got; ++i)
        FUZZ_CHECK(dest[i] == (ByteAt(files[f], gScrambled[f], static_cast<size_t>(end) + 1 - got + i) ^ kFontKey));
    }
    for (size_t i = got; i < sizeof dest; ++i) FUZZ_CHECK(dest[i] == 0xAB);
  }

  // Texts of any bytes, every size and style, into a surface and a picture.
  Twb_Chinese chinese(std::array<int, gkKindCount>{2, 2, 2, 3, 3, 3});
  TDirectDrawSurface surface(160, 90);
  Twb_PlainPic pic;
  pic.SetSize(70, 40);
  for (int step = 0; step < 6 && !in.Empty(); ++step) {
    const uint8_t what = in.Byte();
    const uint8_t style = in.Byte();
    const int x = in.Between(-40, 180), y = in.Between(-30, 100);
    const int width = in.Between(-5, 120), line = in.Between(-2, 30);
    const int32_t back = in.Bool() ? -1 : in.U16();
    const int32_t font = in.U16();
    const uint8_t transparent = in.Byte() & 1;
    const std::string text = in.Bytes(in.Below(64));
    const int maxY = y + std::max(line, 0) * (static_cast<int>(text.size()) + 1);
    switch (what % 6) {
      case 0: FUZZ_CHECK(chinese.DrawText(x, y, transparent, surface, text, line, width, back, font, style) <= std::max(maxY, y)); break;
      case 1: chinese.DrawMiddleText(x, y, transparent, surface, text, line, width, back, font, style); break;
      case 2: chinese.DrawLargeText(x, y, transparent, surface, text, line, width, back, font, style); break;
      case 3: chinese.DrawTextToPic(x, y, transparent, pic, text, line, width, back, font, style); break;
      case 4: chinese.DrawLargeTextToPic(x, y, transparent, pic, text, line, width, back, font, style); break;
      default: {
        const int index = static_cast<int>(in.U16()) - 1000;
        const int set = static_cast<int>(in.Below(5)) - 1;
        chinese.DrawFullGlyph(set, x, transparent, surface, index, y);
        chinese.DrawMiddleFullGlyph(set, x, transparent, surface, index, y);
        chinese.DrawLargeFullGlyph(set, x, transparent, surface, index, y);
        chinese.PicFullGlyph(set, x / 2, transparent, pic, index, y / 2);
        chinese.PicLargeFullGlyph(set, x / 2, transparent, pic, index, y / 2);
        break;
      }
    }
    const int cap = 2 * 13 * static_cast<int>(text.size());
    for (int w : {Twb_Chinese::TextWidth(text, style), Twb_Chinese::MiddleTextWidth(text, style),
                  Twb_Chinese::LargeTextWidth(text, style)})
      FUZZ_CHECK(w >= 0 && w <= cap);
  }
  return 0;
}
