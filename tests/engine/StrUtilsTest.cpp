#include "engine/util/StrUtils.h"

#include <gtest/gtest.h>

#include <cstdio>


#include "engine/util/Geometry.h"

namespace {

TEST(StrUtils, SecondsToText) {
  EXPECT_EQ(SecondsToText(90061), "1天1小时1分");
  EXPECT_EQ(SecondsToText(3600), "1小时");
  EXPECT_EQ(SecondsToText(59), "");
  EXPECT_EQ(SecondsToText(86400 * 3 + 120), "3天2分");
  EXPECT_EQ(SecondsToText(-100), "");
  // The texts are the GBK bytes.
  EXPECT_EQ(SecondsToText(86400), "1\xCC\xEC");
}

TEST(StrUtils, WrapText) {
  struct Case {
    std::string in;
    int columns;
    std::string out;
  };
  const Case cases[] = {
      {"ABCDEFGHIJ", 4, "ABC\rDEF\rGHIJ"},
      {"ABC", 4, "ABC"},
      {"", 4, ""},
      {"AB\rCDEFG", 4, "AB\rCD\rEFG"},  // a carriage return restarts the count
      // Two-byte characters are never split: 中 is D6 D0, 文 is CE C4.
      {"A中文B", 4, "A中\r文B"},
      {"中文中文", 4, "中文\r中文"},  // a line may end one column over
  };
  for (const auto& c : cases) {
    std::string t = c.in;
    WrapText(t, static_cast<uint8_t>(c.columns));
    EXPECT_EQ(t, c.out) << c.in;
  }
  std::string one = "abc";
  WrapText(one, 1);  // every column is the last: ends, and never splits the final byte
  EXPECT_EQ(one, "\ra\rbc");
}

TEST(StrUtils, SmallConversions) {
  EXPECT_EQ(CombineWordAndByte(0x1234, 0x05), 0x21234);
  EXPECT_EQ(CombineWordAndByte(0xFFFF, 0xFF), 0x7FFFFF);
  EXPECT_FALSE(IsDigitsOnly(""));
  EXPECT_TRUE(IsDigitsOnly("0123"));
  EXPECT_FALSE(IsDigitsOnly("12a"));
  EXPECT_TRUE(IsDigitsOnly(std::string(300, '7')));
  EXPECT_EQ(ReverseString("abc"), "cba");
  EXPECT_EQ(ReverseString(std::string("a\0b", 3)), std::string("b\0a", 3));
  EXPECT_TRUE(ByteToBool(1));
  EXPECT_FALSE(ByteToBool(2));
  EXPECT_TRUE(TextToBool("\x01xyz"));
  EXPECT_FALSE(TextToBool("1"));
  EXPECT_THROW(TextToBool(""), std::out_of_range);
}

TEST(StrUtils, UpperCaseLatinLeavesDoubleByteCharactersWhole) {
  EXPECT_EQ(UpperCaseLatin("abc xyz"), "ABC XYZ");
  EXPECT_EQ(UpperCaseLatin("中文"), "中文");
  // 0x81 0x61 is one GBK character whose trail byte is the code of 'a'.
  EXPECT_EQ(UpperCaseLatin("\x81\x61" "a"), "\x81\x61" "A");
}

TEST(StrUtils, SortBytes) {
  uint8_t v[] = {5, 255, 0, 5, 3, 1};
  SortBytes(v, 6);
  EXPECT_EQ(std::vector<uint8_t>(v, v + 6), (std::vector<uint8_t>{0, 1, 3, 5, 5, 255}));
  SortBytes(v, 0);
}

TEST(StrUtils, GetLocalIPv4IsADottedAddressOrEmpty) {
  const std::string ip = GetLocalIPv4();
  if (!ip.empty()) {
    unsigned a, b, c, d;
    char tail;
    EXPECT_EQ(std::sscanf(ip.c_str(), "%u.%u.%u.%u%c", &a, &b, &c, &d, &tail), 4) << ip;
    EXPECT_TRUE(a < 256 && b < 256 && c < 256 && d < 256) << ip;
  }
}

TEST(Geometry, QuadrantOf) {
  const TPoint from{10, 10};
  struct Case {
    TPoint to;
    int q;
  };
  for (auto c : {Case{{10, 10}, 0}, Case{{20, 10}, 1}, Case{{20, 20}, 2}, Case{{0, 20}, 3}, Case{{0, 0}, 4},
                 Case{{10, 0}, 1}, Case{{0, 10}, 3}, Case{{10, 20}, 2}})
    EXPECT_EQ(QuadrantOf(from, c.to), c.q) << c.to.X << "," << c.to.Y;
}

TEST(Geometry, LinePointAtStepAndIndexToCell) {
  EXPECT_EQ(LinePointAtStep(0, 0, 30, 12, 6, 0, 2), (TPoint{12, 4}));
  EXPECT_EQ(LinePointAtStep(0, 0, 10, 30, 0, 6, 1), (TPoint{2, 6}));
  EXPECT_EQ(LinePointAtStep(0, 0, -30, 12, -6, 0, 1), (TPoint{-6, 2}));  // truncates towards zero
  EXPECT_EQ(LinePointAtStep(5, 5, 5, 5, 6, 0, 1), (TPoint{11, 5}));      // no extent: no division
  EXPECT_EQ(IndexToCell(5, 1), (TPoint{0, 0}));
  EXPECT_EQ(IndexToCell(5, 5), (TPoint{4, 0}));
  EXPECT_EQ(IndexToCell(5, 6), (TPoint{0, 1}));
  EXPECT_EQ(IndexToCell(0, 6), (TPoint{0, 0}));
}

TEST(StrUtils, FilterChatText) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"ab c", "abc"},  // the last byte counts too
      {"a\xB0\xA1", "a\xB0\xA1"},  // a pair at the second-last byte stays whole
      {std::string("\xB0\xA1\xB0\xA1") + std::string(12, ' '), "\xB0\xA1\xB0\xA1"},  // a padded field
      {"ab\xB0", "ab"},  // a lead byte cut off at the end
      {"a\xA1\x40" "b\xFF\xFF", "ab"},  // pairs that are dropped whole
      {"a\xA0\xFF\xA3\xBC\xC7\x3F\xF9\xFF\xFA\x40\xFC\xBCz", "az"},
      {std::string("a\0b", 3), "ab"},
      {"\x01" "a\x02" "b\x03", "a\x02" "b"},  // control bytes only go at the ends
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FilterChatText(c.in), c.out) << c.in;
}

}  // namespace
