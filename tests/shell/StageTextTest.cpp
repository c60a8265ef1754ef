// The name checks of the stage controller: which texts are plain names, and the
// conversion of a name into what the plates show.
#include <gtest/gtest.h>

#include <string>

#include "shell/stage/StageContext.h"
#include "world/ManManager.h"

namespace {

TEST(StageText, PlainNames) {
  struct TCase {
    std::string text;
    bool plain;
  } const cases[] = {
      {"abc", true},
      {"", true},
      {"a>b", true},           // the one symbol a name may hold
      {"\x01x\x1F", true},     // control bytes pass
      {"a b", false},          // a blank
      {std::string("a\0b", 3), false},
      {"\xB0\xA1\xA4\x40", true},
      {"\xB0", false},         // a lead byte without its trail
      {"\xA1\xA1", false},     // full-width punctuation
      {"\xA4\x80", false},     // no Big5 code
      {"\xC6\xBF", false},     // a forbidden character
      {"\xC7\x40", true},
      {"\xC7\xA1", false},
      {"\xC8\x40", false},
      {"\xC8\xD4", true},
      {"\xFA\xA1", false},
  };
  for (const TCase& c : cases) EXPECT_EQ(TStageContext::IsPlainText(c.text), c.plain) << c.text;
  for (char symbol : std::string("!#$%&()+/<=?[\\]{}"))
    EXPECT_FALSE(TStageContext::IsPlainText(std::string("a") + symbol)) << symbol;
}

TEST(StageText, ConvertedNamesAreThoseThePlatesShow) {
  for (const std::string& name : {std::string("a b"), std::string("\xA1\x40x"), std::string("\xB0\xA1"),
                                  std::string("ab\xB0"), std::string(1, '\0')})
    EXPECT_EQ(TStageContext::ConvertDoubleByteText(name), Twb_ManManager::NormaliseName(name));
  EXPECT_EQ(TStageContext::ConvertDoubleByteText("a b"), "a$b");
  EXPECT_EQ(TStageContext::ConvertDoubleByteText("ab\xB0"), "");
}

}  // namespace
