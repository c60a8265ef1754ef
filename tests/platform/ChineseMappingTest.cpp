#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/CodePage.h"
#include "support/Utf8Text.h"

namespace {

TEST(ChineseMappingTest, SimplifiedMapsToTraditionalCharacters) {
  EXPECT_EQ(SimplifiedToTraditional(U8(u8"这是测试们开门书ABC 123")), U8(u8"這是測試們開門書ABC 123"));
  EXPECT_EQ(TraditionalToSimplified(U8(u8"這是測試們開門書ABC 123")), U8(u8"这是测试们开门书ABC 123"));
}

TEST(ChineseMappingTest, MapsCharacterByCharacterNotByPhrase) {
  // The phrase tables would make 头发 into 頭髮; character by character 发 is 發, and
  // the text keeps its length.
  EXPECT_EQ(SimplifiedToTraditional(U8(u8"头发")), U8(u8"頭發"));
}

TEST(ChineseMappingTest, TraditionalSideStaysInsideBig5) {
  struct {
    const char8_t* In;
    const char8_t* Out;
    const char* Why;
  } cases[] = {
      {u8"床群", u8"床群", "牀 and 羣 lack Big5 codes: the originals stay"},
      {u8"为伪众启着", u8"為偽眾啟著", "爲 僞 衆 啓 lack Big5 codes and 着 has none: the Taiwan forms"},
      {u8"塆", u8"?", "neither 塆 nor 壪 has a Big5 code"},
      {u8"中😀文", u8"中?文", "an emoji has no Big5 code"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Why);
    EXPECT_EQ(SimplifiedToTraditional(U8(c.In)), U8(c.Out));
  }
}

TEST(ChineseMappingTest, SimplifiedSideStaysInsideGbk) {
  // 鰋 maps to a character outside GBK; the original is in GBK and stays.
  EXPECT_EQ(TraditionalToSimplified(U8(u8"鰋魚")), U8(u8"鰋鱼"));
}

TEST(ChineseMappingTest, GbkTextReachesBig5WithoutLosses) {
  // The whole path of a traditional display: GBK -> UTF-8 -> traditional -> Big5.
  const std::string gbk = "武林中人，这里是华山派的弟子。请问你为何从众人里来？";
  const std::string big5 = Utf8ToBig5(SimplifiedToTraditional(GbkToUtf8(gbk)));
  EXPECT_EQ(big5.find('?'), std::string::npos);
  EXPECT_EQ(Utf8ToGbk(TraditionalToSimplified(Big5ToUtf8(big5))), gbk);
}

TEST(ChineseMappingTest, IllegalUtf8IsDroppedAndEmptyStaysEmpty) {
  EXPECT_EQ(SimplifiedToTraditional(""), "");
  EXPECT_EQ(SimplifiedToTraditional(U8(u8"这") + "\xff\xc0" + U8(u8"书")), U8(u8"這書"));
}

// Sets LC_ALL and LANG for one test and restores them afterwards.
class LocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i)
      if (const char* v = std::getenv(kVars[i])) FSaved[i] = v;
  }
  void TearDown() override {
    for (int i = 0; i < 2; ++i) Set(kVars[i], FSaved[i] ? FSaved[i]->c_str() : nullptr);
  }
  static void Set(const char* var, const char* value) {
    if (value) setenv(var, value, 1);
    else unsetenv(var);
  }
  static constexpr const char* kVars[2] = {"LC_ALL", "LANG"};
  std::optional<std::string> FSaved[2];
};

TEST_F(LocaleTest, TraditionalAndSimplifiedFromLcAllThenLang) {
  struct {
    const char* LcAll;
    const char* Lang;
    const char* Name;
    bool Traditional, Simplified;
  } cases[] = {
      {nullptr, "zh_TW.UTF-8", "zh_TW.UTF-8", true, false},
      {nullptr, "zh_HK.Big5HKSCS", "zh_HK.Big5HKSCS", true, false},
      {"", "zh_MO", "zh_MO", true, false},  // an empty LC_ALL counts as unset
      {"zh_tw.utf8", "zh_CN.UTF-8", "zh_tw.utf8", true, false},
      {nullptr, "zh_CN.GBK", "zh_CN.GBK", false, true},
      {nullptr, "zh_SG.UTF-8", "zh_SG.UTF-8", false, true},
      {"zh_CN.UTF-8", "zh_TW.UTF-8", "zh_CN.UTF-8", false, true},
      {"en_US.UTF-8", "zh_TW.UTF-8", "en_US.UTF-8", false, false},
      {nullptr, "zhx_TW", "zhx_TW", false, false},
      {nullptr, "C", "C", false, false},
      {nullptr, nullptr, "", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.LcAll ? c.LcAll : "-") + " / " + (c.Lang ? c.Lang : "-"));
    Set("LC_ALL", c.LcAll);
    Set("LANG", c.Lang);
    EXPECT_EQ(SystemLocaleName(), c.Name);
    EXPECT_EQ(SystemLocaleIsTraditional(), c.Traditional);
    EXPECT_EQ(SystemLocaleIsSimplifiedChinese(), c.Simplified);
  }
}

TEST_F(LocaleTest, MessageBoxTextsAreReadInTheSystemCodePage) {
  const std::string text = U8(u8"字型档读取失败，请重新安装");
  Set("LC_ALL", nullptr);
  Set("LANG", "zh_TW.UTF-8");
  EXPECT_EQ(SystemCodePage(), CP_BIG5);
  // There the client hands over its text in traditional characters, in Big5.
  const std::string traditional = SimplifiedToTraditional(text);
  const std::string big5 = Utf8ToBig5(traditional);
  EXPECT_EQ(SystemTextToUtf8(big5), traditional);
  EXPECT_NE(GbkToUtf8(big5), traditional);  // read as GBK it would be garbage
  for (const char* lang : {"zh_CN.UTF-8", "en_US.UTF-8"}) {
    Set("LANG", lang);
    EXPECT_EQ(SystemCodePage(), CP_GBK) << lang;
    EXPECT_EQ(SystemTextToUtf8(Utf8ToGbk(text)), text) << lang;
  }
}

}  // namespace
