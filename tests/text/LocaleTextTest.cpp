// The system's own texts: converted only on traditional-Chinese locales.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/Clock.h"
#include "text/LocaleText.h"

namespace {

struct LocaleTexts : ::testing::Test {
  std::string savedAll, savedLang;
  // These flags tell a variable that was unset from one that was set but empty, so TearDown can
  // restore either state.
  bool hadAll = false, hadLang = false;
  bool savedFlag = LocaleIsSimplified;
  void SetUp() override {
    // The value is copied because a later setenv may invalidate the pointer from getenv.
    if (const char* v = std::getenv("LC_ALL")) hadAll = true, savedAll = v;
    if (const char* v = std::getenv("LANG")) hadLang = true, savedLang = v;
  }
  void TearDown() override {
    if (hadAll) setenv("LC_ALL", savedAll.c_str(), 1);
    else unsetenv("LC_ALL");
    if (hadLang) setenv("LANG", savedLang.c_str(), 1);
    else unsetenv("LANG");
    // The flag is global like the environment, so it is put back too, or later tests would convert
    // text differently.
    LocaleIsSimplified = savedFlag;
  }
  static bool SimplifiedUnder(const char* locale) {
    // LC_ALL takes precedence over LANG, so the machine's own setting has no say. InitLocale must
    // run after the change to update the flag.
    setenv("LC_ALL", locale, 1);
    InitLocale();
    return LocaleIsSimplified;
  }
};

TEST_F(LocaleTexts, OnlyTraditionalChineseLocalesConvert) {
  EXPECT_FALSE(SimplifiedUnder("zh_TW.UTF-8"));
  EXPECT_FALSE(SimplifiedUnder("zh_HK"));
  EXPECT_FALSE(SimplifiedUnder("zh_MO.Big5"));
  EXPECT_TRUE(SimplifiedUnder("zh_CN.UTF-8"));
  EXPECT_TRUE(SimplifiedUnder("en_US.UTF-8"));  // Big5 would be unreadable there
  EXPECT_TRUE(SimplifiedUnder("C"));
}

TEST_F(LocaleTexts, TaiwanConvertsAndConvertsBack) {
  const std::string gb = "请仔细查验执行文件的版本信息！";
  // Setting the flag directly keeps this test independent of the environment.
  LocaleIsSimplified = true;
  EXPECT_EQ(LocalText(gb), gb);
  EXPECT_EQ(LocalTextZ(gb), gb);
  LocaleIsSimplified = false;
  const std::string big5 = LocalText(gb);
  EXPECT_NE(big5, gb);
  // "请" is 請 in Big5: BD D0.
  ASSERT_GE(big5.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(big5[0]), 0xBD);
  EXPECT_EQ(static_cast<uint8_t>(big5[1]), 0xD0);
  EXPECT_EQ(Big5TextToGB(big5), gb);
  // Month, day and hour are not padded, but minutes and seconds are.
  EXPECT_EQ(LocalDateTimeToStr(EncodeDateTime(2024, 3, 1, 8, 5, 9)), "2024-3-1 8:05:09");
}

}  // namespace
