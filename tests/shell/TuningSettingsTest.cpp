#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "shell/TuningSettings.h"
#include "support/TempFolder.h"

TEST(TuningSettings, ReadsTheSwitchAndTime) {
  TTempFolder tmp{TTempFolder::Enter{}};
  wb_SpWugonOpen = 0;
  wb_SpWugonTime = 0;
  ReadTuningSettings();  // no "setting" folder: unchanged
  EXPECT_EQ(wb_SpWugonOpen, 0);
  ASSERT_TRUE(CreateDir("setting"));
  ASSERT_TRUE(WriteWholeFile("setting\\Setting.ini", "[SpWugon]\r\nSp_Wugon_Open=256\r\nSp_Wugon_ProcessTime=3\r\n"));
  ReadTuningSettings();
  EXPECT_EQ(wb_SpWugonOpen, 0);  // low byte of 256
  EXPECT_EQ(wb_SpWugonTime, 3000u);
  ASSERT_TRUE(WriteWholeFile("setting\\Setting.ini", "[SpWugon]\r\nSp_Wugon_Open=1\r\n"));
  ReadTuningSettings();
  EXPECT_EQ(wb_SpWugonOpen, 1);
  EXPECT_EQ(wb_SpWugonTime, 0u);
  DeleteFile("setting\\Setting.ini");
  ReadTuningSettings();  // deleted: the earlier values stay
  EXPECT_EQ(wb_SpWugonOpen, 1);

  WriteSettingInteger("GameSetting.ini", "ChineseTranslate", "ChineseType", 1);
  EXPECT_FALSE(FileExists("GameSetting.ini"));
  ASSERT_TRUE(WriteWholeFile("GameSetting.ini", "[Other]\r\nA=1\r\n"));
  WriteSettingInteger("GameSetting.ini", "ChineseTranslate", "ChineseType", 1);
  EXPECT_EQ(Slurp("GameSetting.ini"), "[Other]\r\nA=1\r\n[ChineseTranslate]\r\nChineseType=1\r\n");
}
