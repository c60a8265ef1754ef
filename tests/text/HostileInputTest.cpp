// Hostile input for the text readers: corrupt font, glyph-order and word-list files,
// garbage texts drawn and measured in every size and style, conversions and the
// settings files of random bytes. Every case must end with a safe result (and, where
// the reader promises one, a log line), never a crash, a read out of bounds or a hang.
#include <algorithm>
#include <filesystem>

#include "TextTestSupport.h"
#include "fixtures/FontWriter.h"
#include "platform/CodePage.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"
#include "platform/Streams.h"
#include "support/HostileBytes.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/DZRead.h"
#include "text/DirtyWord.h"
#include "text/Fonts.h"

namespace {

class HostileTextTest : public TTextTest {};

class HostileFontTest : public TTextTest {
 protected:
  void SetUp() override {
    TTextTest::SetUp();
    wb_TraditionalFonts = 0;
    ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
    ASSERT_TRUE(LoadFonts());
  }
  void TearDown() override {
    FreeFonts();
    wb_TraditionalFonts = 0;
    TTextTest::TearDown();
  }
};

TEST_F(HostileFontTest, CorruptFontFilesKeepTheLoadedFonts) {
  THostileBytes rng(11);
  const std::string small = fixtures::ScrambleFont(fixtures::BuildSyntheticSmallFont(3));
  const std::string large = fixtures::ScrambleFont(fixtures::BuildSyntheticLargeFont(3));
  const std::vector<uint8_t> before(SmallFontBits(), SmallFontBits() + kSmallFontSize);
  struct {
    const char* Name;
    std::string Small, Large;
  } cases[] = {
      {"both empty", "", ""},
      {"small one byte short", small.substr(0, small.size() - 1), large},
      {"large one byte short", small, large.substr(0, large.size() - 1)},
      {"random short", rng.Bytes(1000), rng.Bytes(3000)},
      {"large half size", small, large.substr(0, large.size() / 2)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Folder.Put("font/tatpc1.jpc", c.Small);
    Folder.Put("font/tatpc2.jpc", c.Large);
    Log.clear();
    EXPECT_FALSE(LoadFonts());
    EXPECT_FALSE(Log.empty());
    ASSERT_NE(SmallFontBits(), nullptr);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), SmallFontBits()));
  }
  // Missing files: the same.
  std::filesystem::remove(Folder.Real("font/tatpc1.jpc"));
  Log.clear();
  EXPECT_FALSE(LoadFonts());
  EXPECT_FALSE(Log.empty());
  EXPECT_NE(SmallFontBits(), nullptr);
  // Longer files than the layout: the tail is ignored.
  Folder.Put("font/tatpc1.jpc", small + rng.Bytes(77));
  Folder.Put("font/tatpc2.jpc", large + rng.Bytes(5));
  EXPECT_TRUE(LoadFonts());
}

TEST_F(HostileFontTest, GlyphBitsOfAnyOffsetStayInsideTheFont) {
  THostileBytes rng(12);
  uint8_t dest[kLargeFullBytes + 8];
  const int64_t edges[] = {INT64_MIN, -1, 0, 14, 15, 29, 30, static_cast<int64_t>(kSmallFontSize) - 1,
                           static_cast<int64_t>(kSmallFontSize), static_cast<int64_t>(kLargeFontSize) - 1,
                           static_cast<int64_t>(kLargeFontSize), INT64_MAX};
  for (int kind = -1; kind <= 6; ++kind) {
    for (int64_t end : edges) {
      const size_t n = GetGlyphBits(dest, kind, end);
      const size_t fontSize = (kind == 3 || kind == 4) ? kLargeFontSize : kSmallFontSize;
      if (n) {
        EXPECT_LT(end, static_cast<int64_t>(fontSize));
      }
    }
    for (int i = 0; i < 200; ++i) GetGlyphBits(dest, kind, static_cast<int64_t>(rng.Next() % (2 * kLargeFontSize)));
  }
}

TEST_F(HostileFontTest, EveryByteAndPairIsDrawn) {
  // Every lead byte with every trail byte, through the GB-to-Big5 table and the glyph
  // numbers into the font, in the small and the large size.
  Twb_Chinese chinese(2);
  TDirectDrawSurface surface(800, 60);
  for (int lead = 0; lead < 256; ++lead) {
    std::string text;
    for (int trail = 0; trail < 256; ++trail) {
      text.push_back(static_cast<char>(lead));
      text.push_back(static_cast<char>(trail));
    }
    EXPECT_GE(chinese.DrawText(0, 0, 1, surface, text, 15, 800, 0, 0xFFFF, tsPlain), 15) << lead;
    if (lead % 16 == 0) chinese.DrawLargeText(0, 0, 0, surface, text, 24, 800, 0, 0xFFFF, tsBold);
  }
}

TEST_F(HostileFontTest, GarbageTextIsDrawnAndMeasuredInEverySizeAndStyle) {
  THostileBytes rng(13);
  // Few cache slots, so that eviction and re-rendering run all the time.
  Twb_Chinese chinese(std::array<int, gkKindCount>{2, 2, 2, 3, 3, 3});
  TDirectDrawSurface surface(160, 90);
  Twb_PlainPic pic;
  ASSERT_TRUE(pic.SetSize(70, 40));
  const uint8_t styles[] = {tsPlain, tsBold, tsShadow, 3, 0xFF};
  for (int round = 0; round < 90; ++round) {
    const std::string text = round % 3 == 0 ? rng.Bytes(rng.Below(40)) : rng.GbkText(rng.Below(40));
    const uint8_t style = styles[rng.Below(sizeof styles)];
    const int width = rng.Between(0, 100);
    const int x = rng.Between(-40, 180), y = rng.Between(-30, 100);
    const int line = rng.Between(0, 30);
    const int32_t back = rng.OneIn(4) ? -1 : static_cast<int32_t>(rng.Below(0x10000));
    const int32_t font = rng.OneIn(4) ? 0x12345 : static_cast<int32_t>(rng.Below(0x10000));
    const uint8_t transparent = rng.Byte() & 1;
    SCOPED_TRACE(round);
    // Every character starts a line at most: lines never run past one per byte.
    const int maxY = y + line * (static_cast<int>(text.size()) + 1);
    EXPECT_LE(chinese.DrawText(x, y, transparent, surface, text, line, width, back, font, style), maxY);
    EXPECT_LE(chinese.DrawMiddleText(x, y, transparent, surface, text, line, width, back, font, style), maxY);
    EXPECT_LE(chinese.DrawLargeText(x, y, transparent, surface, text, line, width, back, font, style), maxY);
    chinese.DrawTextToPic(x / 2, y / 2, transparent, pic, text, line, width, back, font, style);
    chinese.DrawLargeTextToPic(x / 2, y / 2, transparent, pic, text, line, width, back, font, style);
    const int cap = 2 * 13 * static_cast<int>(text.size());
    for (int w : {Twb_Chinese::TextWidth(text, style), Twb_Chinese::MiddleTextWidth(text, style),
                  Twb_Chinese::LargeTextWidth(text, style)}) {
      EXPECT_GE(w, 0);
      EXPECT_LE(w, cap);
    }
    // The renderer's own state is back as it was.
    EXPECT_EQ(chinese.Style(), tsPlain);
    EXPECT_EQ(chinese.FontColor(), 0xFFFF);
  }
  // Single glyphs by number, including numbers the font does not hold.
  for (int index : {-1000, -1, 0, kSet1Count - 1, kSet1Count, kSmallSet2Count, kLargeSet2Count, 40000, INT32_MAX}) {
    for (int set : {0, 1, 2, 3}) {
      chinese.DrawFullGlyph(set, 5, 1, surface, index, 5);
      chinese.DrawMiddleFullGlyph(set, 5, 1, surface, index, 5);
      chinese.DrawLargeFullGlyph(set, 150, 0, surface, index, 80);
      chinese.PicFullGlyph(set, 60, 0, pic, index, 35);
      chinese.PicLargeFullGlyph(set, -10, 1, pic, index, -10);
    }
  }
  // The same without fonts: glyphs draw blank.
  FreeFonts();
  chinese.DrawText(0, 0, 1, surface, rng.GbkText(30), 18, 50, 0, 0xFFFF, tsBold);
  chinese.DrawLargeTextToPic(0, 0, 1, pic, rng.GbkText(30), 18, 50, 0, 0xFFFF, tsShadow);
}

TEST_F(HostileTextTest, CorruptGlyphOrderFilesOnlyPatchInRange) {
  THostileBytes rng(21);
  // Well-formed lines to mutate: index, code.
  std::string good;
  for (int i = 0; i < 40; ++i) good += std::to_string(rng.Below(15000)) + "," + "B0A1" + "\r\n";
  for (int round = 0; round < 60; ++round) {
    std::string plain = round % 4 == 0 ? rng.Bytes(rng.Below(400)) : rng.Mutate(good);
    if (round % 7 == 0) plain += std::string(rng.Below(3000), '9') + ",FFFFFFFFFFFFFFFFFFFF\n";
    std::string file = plain;
    for (char& c : file) c = static_cast<char>(static_cast<uint8_t>(c) ^ kGlyphOrderKey);
    Folder.Put("dat/order.dat", file);
    DZ_ReadFile(Folder.Client("dat\\order.dat"), "order", round % 2 == 0);
    // Whatever the tables hold now, the conversions stay inside their bounds.
    const std::string text = rng.GbkText(64);
    EXPECT_GE(GBToBig5(text, true).size(), text.size());
    EXPECT_LE(Big5ToGB(text).size(), text.size() + 1);
    uint8_t out[2];
    GBPairToBig5(static_cast<uint8_t>(text[0]), static_cast<uint8_t>(text[1]), out);
  }
  // A file that is not there is a log line.
  Log.clear();
  DZ_ReadFile(Folder.Client("dat\\none.dat"), "none", false);
  EXPECT_EQ(Log.size(), 1u);
}

TEST_F(HostileTextTest, CorruptWordListsLoadAndFilterSafely) {
  THostileBytes rng(22);
  for (int round = 0; round < 40; ++round) {
    std::string file = rng.Bytes(rng.Below(300));
    if (round % 5 == 0) file += "\r\n\r\n\n\r";
    Folder.Put("dat/words.dat", file);
    DGL_DirtyWord words;
    words.LoadFromFile(Folder.Client("dat\\words.dat"));
    for (int k = 0; k < 5; ++k) {
      const std::string text = rng.GbkText(rng.Below(60));
      const bool hit = words.Contains(text);
      const std::string filtered = words.Filter(text);
      if (!hit) {
        EXPECT_EQ(filtered, text);
      }
    }
  }
}

TEST(HostileConversion, GBAndBig5OfRandomBytes) {
  FillChineseOrder();
  THostileBytes rng(23);
  for (size_t n = 0; n < 300; ++n) {
    const std::string text = n % 2 ? rng.Bytes(n % 70) : rng.GbkText(n % 70);
    const std::string big5 = GBToBig5(text, true);
    // A pair in gives a pair out; a zero byte passes with at most five after it; a lone
    // byte passes alone.
    EXPECT_GE(big5.size(), text.size());
    EXPECT_LE(big5.size(), text.size() + 1);
    const std::string gb = Big5ToGB(text);
    EXPECT_GE(gb.size(), text.size());
    EXPECT_LE(gb.size(), text.size() + 1);
    EXPECT_EQ(GBToBig5(text, false), text);
    // Every index helper answers on short and odd pairs.
    GBIndex(text.substr(0, n % 3));
    Big5Index(text.substr(0, n % 3));
    IsBig5Pair(text.substr(0, n % 3));
    HexToInt(text);
  }
  EXPECT_EQ(HexToInt(std::string(100, 'F')), int64_t{1} << 32);
}

TEST(HostileConversion, CodePagesOfRandomBytes) {
  THostileBytes rng(24);
  const int pages[] = {CP_GBK, CP_BIG5, CP_UTF8, 0, 1252, -1};
  for (int round = 0; round < 120; ++round) {
    const std::string text = round % 2 ? rng.Bytes(rng.Below(80)) : rng.GbkText(rng.Below(80));
    const int from = pages[rng.Below(6)], to = pages[rng.Below(6)];
    const std::string out = ConvertCodePage(text, from, to);
    // No character grows past the four bytes of UTF-8.
    EXPECT_LE(out.size(), 4 * text.size() + 4);
    const std::string utf8 = GbkToUtf8(text);
    const std::string t = SimplifiedToTraditional(utf8 + text);
    const std::string s = TraditionalToSimplified(text + utf8);
    EXPECT_LE(t.size(), 4 * (utf8.size() + text.size()));
    EXPECT_LE(s.size(), 4 * (utf8.size() + text.size()));
    Utf8ToBig5(t);
    Utf8ToGbk(s);
  }
}

TEST_F(HostileTextTest, SettingsFilesOfRandomBytesReadAndWrite) {
  THostileBytes rng(25);
  const std::string sample =
      "[Main]\r\nDec=42\r\nHex=$1F\r\nQ=\"x\"\r\n;c=1\r\n[Other]\nK = 'v' \n[Main]\rLater=1\r\n";
  const std::string file = Folder.Real("game.ini");
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const std::string bytes = round % 3 == 0 ? rng.Bytes(rng.Below(200)) : rng.Mutate(sample);
    Folder.Put("game.ini", bytes);
    TIniFile ini(file);
    const std::string section = round % 2 ? "Main" : rng.Bytes(rng.Below(6));
    const std::string key = round % 2 ? "Dec" : rng.Bytes(rng.Below(6));
    ini.ReadString(section, key, "d");
    ini.ReadInteger(section, "Hex", 7);
    ini.ReadBool("Other", key, true);
    ini.SectionExists(section);
    ini.ValueExists(section, key);
    TStringList values;
    ini.ReadSectionValues(section, values);
    const std::string value = rng.Bytes(rng.Below(10));
    ini.WriteString(section, key, value);
    // A plain name is written and read back whatever the file held around it.
    if (round % 2) {
      EXPECT_TRUE(ini.WriteInteger(section, key, -5));
      EXPECT_EQ(ini.ReadInteger(section, key, 0), -5);
    }
    ini.DeleteKey(section, key);
    ini.EraseSection(section);

    TStringList list;
    list.LoadFromFile(file);
    EXPECT_LE(list.Count(), static_cast<int>(Folder.Get("game.ini").size()) + 1);
    for (int i = 0; i < list.Count(); ++i) {
      list.Names(i);
      list.ValueFromIndex(i);
    }
    list.IndexOfName(key);
    list.Values(key);
    list.SetSorted(true);
    list.IndexOf(value);
    int at = 0;
    list.Find(value, at);
    EXPECT_GE(at, 0);
    EXPECT_LE(at, list.Count());
    list.SetSorted(false);
    list.SetValue(key.empty() ? "k" : key, value);
    EXPECT_THROW(list.Strings(list.Count()), EStringListError);
    EXPECT_THROW(list.Delete(-1), EStringListError);
  }
}

}  // namespace
