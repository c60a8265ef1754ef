#include "TextTestSupport.h"

namespace {

class ChineseOrderTest : public TTextTest {};

struct TCase {
  const char* Name;
  std::string In, Out;
};

TEST_F(ChineseOrderTest, GBToBig5Table) {
  const TCase cases[] = {
      {"traditional form", Bytes({0xB9, 0xFA}), Bytes({0xB0, 0xEA})},
      {"same character", Bytes({0xD6, 0xD0}), Bytes({0xA4, 0xA4})},
      {"ideographic space", Bytes({0xA1, 0xA1}), "  "},
      {"punctuation", Bytes({0xA1, 0xA2}), Bytes({0xA1, 0x42})},
      {"ascii", "A1", "A1"},
      {"zero and five bytes", Bytes({0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0}), Bytes({0, 0xB0, 0xB0, 0xB0, 0xB0, 0xB0})},
      {"zero run then pair", Bytes({0, 1, 2, 3, 4, 5, 0xB9, 0xFA}), Bytes({0, 1, 2, 3, 4, 5, 0xB0, 0xEA})},
      {"zero near the end", Bytes({'a', 0, 0xB9}), Bytes({'a', 0, 0xB9})},
      // A lone last byte pairs with a blank; from 0xA3 on that has a table place.
      {"lone last byte", Bytes({'x', 0xA3}), std::string("x") + CodeToText(GBOrder[(0xA3 - 0xA1) * 94 + 0x20 - 0xA1])},
      {"lone low byte", Bytes({'x', 0xA1}), Bytes({'x', 0xA1})},
      // GBK's extension, which the GB index cannot reach: a lead below 0xA1 (動 and
      // 啟, once kept as their lead byte and drawn as "?"), a trail below 0xA1 (獎,
      // whose GB index lands on another character), and one Big5 has no form of.
      {"extension, low lead", Bytes({0x84, 0xD3, 0x86, 0xA2}), Bytes({0xB0, 0xCA, 0xB1, 0xD2})},
      {"extension, low trail", Bytes({0xAA, 0x84}), Bytes({0xBC, 0xFA})},
      {"extension without a Big5 form", Bytes({0x81, 0x40}), Bytes({0x81, 0x40})},
  };
  for (const TCase& c : cases) EXPECT_EQ(GBToBig5(c.In, true), c.Out) << c.Name;
}

TEST_F(ChineseOrderTest, GBToBig5WithoutConvertIsIdentity) {
  const std::string text = Bytes({0xB9, 0xFA, 'a', 0, 0xA1, 0xA1});
  EXPECT_EQ(GBToBig5(text, false), text);
  EXPECT_EQ(GBToBig5("", true), "");
}

TEST_F(ChineseOrderTest, Big5ToGBTable) {
  const TCase cases[] = {
      {"simplified form", Bytes({0xB0, 0xEA}), Bytes({0xB9, 0xFA})},
      {"undefined place", Bytes({0xA3, 0xC0}), "  "},
      {"euro has no GB", Bytes({0xA3, 0xE1}), "  "},
      {"ideographic space", Bytes({0xA1, 0x40}), Bytes({0xA1, 0xA1})},
      {"fullwidth comma", Bytes({0xA1, 0x41}), Bytes({0xA3, 0xAC})},
      {"GBK extension", Bytes({0xA1, 0x4E}), Bytes({0xA9, 0x70})},
      {"near symbol", Bytes({0xA1, 0x45}), Bytes({0xA1, 0xA4})},
      {"single byte", Bytes({0xB0}), Bytes({0xB0})},
      {"not a Big5 pair", Bytes({0xA4, 0x80, 'z'}), Bytes({0xA4, 0x80, 'z'})},
      {"zero run", Bytes({0, 0xB0, 0xEA, 0xB0, 0xEA, 0xB0, 0xB0, 0xEA}), Bytes({0, 0xB0, 0xEA, 0xB0, 0xEA, 0xB0, 0xB9, 0xFA})},
  };
  for (const TCase& c : cases) EXPECT_EQ(Big5ToGB(c.In), c.Out) << c.Name;
}

TEST_F(ChineseOrderTest, RoundTripOfCommonCharacters) {
  const std::string text = "中国人民欢迎你，学习汉字。本游戏为自由PK游戏，帮众须互相扶持。";
  EXPECT_EQ(Big5ToGB(GBToBig5(text, true)), text);
}

// Simplified characters whose first traditional form Big5 lacks (爲, 僞, 衆, 啓, ...):
// the table gives the form Big5 has, so the font shows them.
TEST_F(ChineseOrderTest, SimplifiedCharactersReachTheFormBig5Has) {
  const TCase cases[] = {
      {"为", "为", Bytes({0xAC, 0xB0})}, {"伪", "伪", Bytes({0xB0, 0xB0})}, {"众", "众", Bytes({0xB2, 0xB3})},
      {"启", "启", Bytes({0xB1, 0xD2})}, {"钵", "钵", Bytes({0xB2, 0xDA})}, {"沩", "沩", Bytes({0xD9, 0xEC})},
      {"妫", "妫", Bytes({0xD8, 0xB5})}, {"缰", "缰", Bytes({0xC5, 0xB7})}, {"着", "着", Bytes({0xB5, 0xDB})},
  };
  for (const TCase& c : cases) EXPECT_EQ(GBToBig5(c.In, true), c.Out) << c.Name;
}

TEST_F(ChineseOrderTest, PairIndexes) {
  EXPECT_TRUE(IsBig5Pair(Bytes({0xA4, 0x40})));
  EXPECT_FALSE(IsBig5Pair(Bytes({0xA4, 0x80})));
  EXPECT_FALSE(IsBig5Pair(Bytes({0x80, 0xA1})));
  EXPECT_FALSE(IsBig5Pair(Bytes({0xA4})));
  EXPECT_EQ(Big5Index(Bytes({0xA4})), -1);
  EXPECT_EQ(Big5Index(Bytes({0xA1, 0xA1})), 63);
  EXPECT_EQ(Big5Index(Bytes({0xFE, 0xFE})), 14757);
  EXPECT_EQ(GBIndex(Bytes({0xDE, 0xB9})), 13000);
  EXPECT_EQ(GBIndex(Bytes({0xA1, 0xA0})), -1);
  EXPECT_EQ(GBIndex(Bytes({0xFE, 0xFE})), 8835);
  EXPECT_EQ(CodeToText(0xB0EA), Bytes({0xB0, 0xEA}));
}

TEST_F(ChineseOrderTest, HexToInt) {
  EXPECT_EQ(HexToInt("A1B2"), 41394);
  EXPECT_EQ(HexToInt("a1"), 0);
  EXPECT_EQ(HexToInt(""), 0);
  EXPECT_EQ(HexToInt("12G"), 0);
  EXPECT_EQ(HexToInt("FFFFFFFFFFFFFFFFFFFF"), int64_t{1} << 32);  // saturates, no overflow
}

TEST_F(ChineseOrderTest, TablePatches) {
  EXPECT_TRUE(AddBID5Order(5, 0x12345));
  EXPECT_EQ(Big5Order[5], 0x2020);
  EXPECT_FALSE(AddGBOrder(5, 0x12345));
  EXPECT_TRUE(AddGBOrder(13000, 0xA4A1));
  EXPECT_EQ(GBToBig5(Bytes({0xDE, 0xB9}), true), Bytes({0xA4, 0xA1}));
  EXPECT_FALSE(AddGBOrder(13001, 1));
  EXPECT_FALSE(AddGBOrder(-1, 1));
  EXPECT_FALSE(AddBID5Order(14758, 1));
  EXPECT_TRUE(AddBID5Order(14757, 0xB0A1));
  EXPECT_EQ(Big5Order[14757], 0xB0A1);
}

// The renderer's pair conversion must give exactly the first two bytes of GBToBig5.
TEST_F(ChineseOrderTest, PairConversionMatchesTextConversion) {
  for (int a = 0; a < 256; ++a)
    for (int b = 0; b < 256; b += (a >= 0xA1 ? 1 : 7)) {
      const std::string full = GBToBig5(Bytes({a, b}), true);
      uint8_t pair[2];
      GBPairToBig5(static_cast<uint8_t>(a), static_cast<uint8_t>(b), pair);
      ASSERT_GE(full.size(), 2u);
      ASSERT_EQ(pair[0], static_cast<uint8_t>(full[0])) << a << " " << b;
      ASSERT_EQ(pair[1], static_cast<uint8_t>(full[1])) << a << " " << b;
    }
}

}  // namespace
