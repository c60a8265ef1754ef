#include <filesystem>

#include "TextTestSupport.h"
#include "fixtures/FontWriter.h"
#include "platform/Application.h"
#include "platform/BoxFont.h"
#include "platform/HostNull.h"
#include "text/ChineseType.h"
#include "text/DirtyWord.h"
#include "text/Fonts.h"
#include "text/TextUnit.h"

namespace {

class FontsTest : public TTextTest {
 protected:
  void TearDown() override {
    FinalizeTextUnit();
    wb_ChineseType = 0;
    wb_TraditionalFonts = 0;
    TTextTest::TearDown();
  }
};

TEST(GlyphIndexTest, Table) {
  struct {
    int Lead, Trail, Glyph;
  } cases[] = {
      {0x41, 0x42, 0xFFDC}, {0x90, 0xA1, 0xFFFE}, {0xA4, 0x40, 0},     {0xA4, 0xA1, 63},
      {0xC6, 0x7E, 5400},   {0xC9, 0x40, 5401},   {0xF9, 0xFE, 13093}, {0xA1, 0x40, 13094},
      {0xA3, 0xBF, 13501},  {0xC6, 0xA1, 13502},  {0xC8, 0xFE, 13783}, {0xA4, 0x3F, 0xFFFE},
      {0xA4, 0x7F, 29},     {0xC7, 0x20, 13502 + 94 + 0x20 - 0xA1},    {0xFE, 0xFE, 13878},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GlyphIndex(static_cast<uint8_t>(c.Lead), static_cast<uint8_t>(c.Trail)), c.Glyph)
        << std::hex << c.Lead << " " << c.Trail;
}

TEST_F(FontsTest, LoadsAndUnscramblesTheFontsOfTheMode) {
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 1, 1));
  wb_TraditionalFonts = 1;
  ASSERT_TRUE(LoadFonts());
  EXPECT_EQ(LoadedFontMode(), 1);
  const std::string small = fixtures::BuildSyntheticSmallFont(1);
  const std::string large = fixtures::BuildSyntheticLargeFont(1);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(SmallFontBits()), kSmallFontSize), small);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(LargeFontBits()), kLargeFontSize), large);
}

TEST_F(FontsTest, GlyphBitsFollowThePlayersMode) {
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
  wb_TraditionalFonts = 0;
  ASSERT_TRUE(LoadFonts());
  uint8_t bits[72] = {};
  // Set-1 glyph 66 of the small font: its first row is its number.
  const int64_t end = kSmallSet1Offset + 66 * 30 + 29;
  EXPECT_EQ(GetGlyphBits(bits, 1, end), 30u);
  EXPECT_EQ(bits[0], 0);
  EXPECT_EQ(bits[1], 66);
  EXPECT_EQ(GetGlyphBits(bits, 4, 'a' * 48 + 47), 48u);
  EXPECT_EQ(bits[0], 'a');
  EXPECT_EQ(GetGlyphBits(bits, 5, 100), 0u);
  EXPECT_EQ(GetGlyphBits(bits, 1, kSmallFontSize), 0u);  // past the end: nothing
  EXPECT_EQ(GetGlyphBits(bits, 3, 10), 0u);              // before the start
  wb_ChineseType = 1;  // the player's mode's fonts are not loaded
  EXPECT_EQ(GetGlyphBits(bits, 1, end), 0u);
}

TEST_F(FontsTest, MissingOrShortFontFails) {
  wb_TraditionalFonts = 0;
  EXPECT_FALSE(LoadFonts());
  ASSERT_TRUE(fixtures::WriteFonts(Folder.Real(), 0, fixtures::BuildSyntheticSmallFont(0).substr(0, 1000),
                                   fixtures::BuildSyntheticLargeFont(0)));
  EXPECT_FALSE(LoadFonts());
  EXPECT_EQ(LoadedFontMode(), -1);
  EXPECT_EQ(SmallFontBits(), nullptr);
  EXPECT_EQ(Log.size(), 2u);
}

TEST_F(FontsTest, UnitStartsWithModeFromSettings) {
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 1, 1));
  Folder.Put("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=1\r\n");
  InitTextUnit();
  EXPECT_EQ(wb_ChineseType, 1);
  EXPECT_EQ(wb_TraditionalFonts, 1);
  EXPECT_EQ(LoadedFontMode(), 1);
  ASSERT_NE(wb_DirtyWord, nullptr);
  EXPECT_EQ(GBOrder[(0xB9 - 0xA1) * 94 + 0xFA - 0xA1], 0xB0EA);
  FinalizeTextUnit();
  EXPECT_EQ(wb_DirtyWord, nullptr);
  EXPECT_EQ(SmallFontBits(), nullptr);
}

TEST_F(FontsTest, UnitHaltsWithoutFontsAfterAMessage) {
  THostNull host;
  SetHost(&host);
  // A small font cut short is as fatal as a missing one.
  ASSERT_TRUE(fixtures::WriteFonts(Folder.Real(), 0, fixtures::BuildSyntheticSmallFont(0).substr(0, 421139),
                                   fixtures::BuildSyntheticLargeFont(0)));
  EXPECT_THROW(InitTextUnit(), THalt);
  SetHost(nullptr);
  EXPECT_EQ(wb_DirtyWord, nullptr);
  EXPECT_EQ(SmallFontBits(), nullptr);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_NE(host.MessageBoxes()[0].Text.find("font\\tatpc1.jpc"), std::string::npos);
}

// A missing font file halts the start with a box: the client's text names both files
// of the mode, and the desktop's box gets it in UTF-8 under a title (the halt gives
// none: the window's, or the program's name before there is a window).
TEST_F(FontsTest, AMissingFontHaltsWithABoxInUtf8UnderATitle) {
  const std::string gbk = "字型档读取失败: font\\tatpc1.jpc / font\\tatpc2.jpc";
  const std::string utf8 = reinterpret_cast<const char*>(u8"字型档读取失败: font\\tatpc1.jpc / font\\tatpc2.jpc");
  const struct {
    const char* Missing;
    const char* WindowTitle;  // GBK, the window's caption
    std::string Title;        // UTF-8
  } cases[] = {
      {"font/tatpc1.jpc", "", "wbclient"},
      {"font/tatpc2.jpc", "", "wbclient"},
      {"font/tatpc1.jpc", "武林", reinterpret_cast<const char*>(u8"武林")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Missing);
    ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
    std::filesystem::remove(Folder.Real(c.Missing));
    THostNull host;
    host.SetCaption(c.WindowTitle);
    SetHost(&host);
    EXPECT_THROW(InitTextUnit(), THalt);
    SetHost(nullptr);
    ASSERT_EQ(host.MessageBoxes().size(), 1u);
    const THostNull::TShownBox& box = host.MessageBoxes()[0];
    EXPECT_EQ(box.Text, gbk);
    EXPECT_EQ(box.Caption, "");
    EXPECT_EQ(box.Shown.Text, utf8);
    EXPECT_EQ(box.Shown.Caption, c.Title);
  }
}

// The client's small font as the face of the boxes the host draws itself: installed
// with the fonts, its glyphs read as the renderer reads a GBK text.
TEST_F(FontsTest, TheTextUnitInstallsTheBoxFont) {
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 1, 1));
  EXPECT_EQ(BoxFont().Height(), 8);
  InitTextUnit();
  const IBoxFont& font = BoxFont();
  EXPECT_EQ(font.Height(), 15);

  // A half-width glyph: the synthetic font's first row is its byte code.
  IBoxFont::TGlyph g = font.Glyph("A");
  EXPECT_EQ(g.Advance, 8);
  EXPECT_EQ(g.Bytes, 1u);
  EXPECT_EQ(g.Rows[0], 'A' << 8);
  // 中 (GBK D6 D0) is Big5 A4 A4, glyph 66: a full-width glyph whose first row is its number.
  g = font.Glyph("\xD6\xD0xyz");
  EXPECT_EQ(g.Advance, 16);
  EXPECT_EQ(g.Bytes, 2u);
  EXPECT_EQ(g.Rows[0], 66);
  // A lead byte at the end of the text is a byte of its own.
  g = font.Glyph("\xD6");
  EXPECT_EQ(g.Bytes, 1u);

  FinalizeTextUnit();
  EXPECT_EQ(BoxFont().Height(), 8) << "the fonts are gone, the built-in face is back";
}

}  // namespace
