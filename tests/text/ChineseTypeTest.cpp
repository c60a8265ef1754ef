/*
 * Checks how the Chinese mode travels between GameSetting.ini, the global wb_ChineseType and the
 * loaded fonts. ReadChineseType and SaveChineseType move it between file and global, while
 * SetChineseType loads the fonts of a mode and records it in the file. The file lives in the
 * test's own folder, so each case first decides whether it exists and what it holds. Locale
 * detection and whole-text conversion between GB and Big5 are checked at the end.
 */
#include "fixtures/FontWriter.h"
#include "TextTestSupport.h"
#include "platform/CodePage.h"
#include "text/ChineseType.h"
#include "text/Fonts.h"
#include "text/GBBIG5Convert.h"

#include <cstdlib>

namespace {

class ChineseTypeTest : public TTextTest {
 protected:
  // The mode globals and the loaded fonts outlive the fixture, so they are cleared here for the
  // next test.
  void TearDown() override {
    wb_ChineseType = 0;
    wb_TraditionalFonts = 0;
    FreeFonts();
    TTextTest::TearDown();
  }
};

TEST_F(ChineseTypeTest, MissingSettingFileIsCreatedEmptyAndModeIsZero) {
  // Starts at 1 so that the 0 below proves the read reset it.
  wb_ChineseType = 1;
  ReadChineseType();
  EXPECT_EQ(wb_ChineseType, 0);
  EXPECT_TRUE(Folder.Exists("GameSetting.ini"));
  EXPECT_EQ(Folder.Get("GameSetting.ini"), "");
  EXPECT_TRUE(IsSimplifiedChinese(false));
}

TEST_F(ChineseTypeTest, ReadsAndSavesTheMode) {
  Folder.Put("GameSetting.ini", "[Other]\r\nA=1\r\n[chinesetranslate]\r\nchinesetype = 1\r\n");
  ReadChineseType();
  EXPECT_EQ(wb_ChineseType, 1);
  EXPECT_FALSE(IsSimplifiedChinese(false));
  wb_ChineseType = 0;
  SaveChineseType();
  // Section and key are found whatever their case. Saving keeps the file's own spelling and the
  // other section, and drops the blanks around the equals sign.
  EXPECT_EQ(Folder.Get("GameSetting.ini"), "[Other]\r\nA=1\r\n[chinesetranslate]\r\nchinesetype=0\r\n");
}

TEST_F(ChineseTypeTest, WritesOnlyWhenTheFileExists) {
  // Creating the file is left to ReadChineseType; neither writer does it.
  WriteChineseType(1);
  SaveChineseType();
  EXPECT_FALSE(Folder.Exists("GameSetting.ini"));
}

TEST_F(ChineseTypeTest, UnwritableProgramFolderKeepsModeZero) {
  const std::string missing = Folder.Client("no\\such\\folder\\");
  // The program folder is pointed at a path that does not exist, so creating the file fails: the
  // mode still falls to 0 and one line is logged.
  SetTextFolderSources(nullptr, [missing] { return missing; });
  wb_ChineseType = 1;
  ReadChineseType();
  EXPECT_EQ(wb_ChineseType, 0);
  EXPECT_EQ(Log.size(), 1u);
}

TEST_F(ChineseTypeTest, SetChineseTypeLoadsFontsAndWritesSetting) {
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 1, 1));
  // An empty file has to be there, or the setting would not be written.
  Folder.Put("GameSetting.ini");
  wb_ChineseType = 1;
  ASSERT_TRUE(SetChineseType(1));
  EXPECT_EQ(wb_TraditionalFonts, 1);
  EXPECT_EQ(LoadedFontMode(), 1);
  EXPECT_EQ(Folder.Get("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=1\r\n");
}

TEST_F(ChineseTypeTest, SetChineseTypeWithoutFontsKeepsTheOldOnes) {
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(Folder.Real(), 0, 0));
  Folder.Put("GameSetting.ini");
  ASSERT_TRUE(SetChineseType(0));
  // Mode 1 has no font files here, so the call fails and leaves mode, fonts and setting as the
  // first call made them.
  EXPECT_FALSE(SetChineseType(1));
  EXPECT_EQ(wb_TraditionalFonts, 0);
  EXPECT_EQ(LoadedFontMode(), 0);
  EXPECT_EQ(Folder.Get("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=0\r\n");
}

TEST_F(ChineseTypeTest, SystemLocaleDecidesSimplified) {
  const char* saved = std::getenv("LC_ALL");
  // Copied because setenv may invalidate the pointer from getenv; later saved serves just to tell
  // unset from empty.
  const std::string keep = saved ? saved : "";
  setenv("LC_ALL", "zh_CN.UTF-8", 1);
  EXPECT_TRUE(IsSimplifiedChinese(true));
  setenv("LC_ALL", "zh_TW.UTF-8", 1);
  EXPECT_FALSE(IsSimplifiedChinese(true));
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_FALSE(IsSimplifiedChinese(true));
  if (saved) setenv("LC_ALL", keep.c_str(), 1);
  else unsetenv("LC_ALL");
}

TEST_F(ChineseTypeTest, WholeTextConversionThroughCodePages) {
  const std::string gb = "国语";
  const std::string big5 = TGBBIG5Convert::GBToTraditionalBig5(gb);
  // Compared as UTF-8 to show that 国 became 國 and was not merely re-encoded.
  EXPECT_EQ(Big5ToUtf8(big5), GbkToUtf8("國語"));  // literals are GBK here
  EXPECT_EQ(TGBBIG5Convert::Big5ToSimplifiedGB(big5), gb);
}

}  // namespace
