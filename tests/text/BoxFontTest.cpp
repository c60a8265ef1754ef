// The client's small font as the face of the boxes the host draws itself: installed
// with the fonts, its glyphs read as the renderer reads a GBK text.
#include "TextTestSupport.h"
#include "fixtures/FontWriter.h"
#include "platform/BoxFont.h"
#include "text/BoxFont.h"
#include "text/ChineseType.h"
#include "text/Fonts.h"
#include "text/TextUnit.h"

namespace {

class BoxFontTest : public TTextTest {
 protected:
  void TearDown() override {
    FinalizeTextUnit();
    wb_ChineseType = 0;
    wb_TraditionalFonts = 0;
    TTextTest::TearDown();
  }
};

TEST_F(BoxFontTest, TheTextUnitInstallsTheClientsFont) {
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
