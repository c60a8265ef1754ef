/*
 * Checks the fixed lookup tables for schools, levels, synthesis and exchange, and the constant
 * texts with their index bounds. The functions need no files or set-up. Range edges are tested by
 * single cases, and two tables are also walked over every 16-bit item number, so an entry too many
 * or too few changes a total.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/tables/ConstTexts.h"
#include "engine/tables/SchoolTables.h"

namespace {

TEST(SchoolTables, SchoolIndexAndName) {
  // Codes do not follow the order of the indices, as 101 gives 17 and 13 gives 16. Zero, gaps and
  // negative codes give 0.
  const std::pair<int32_t, int> cases[] = {{25, 1}, {36, 2}, {101, 17}, {13, 16}, {0, 0}, {24, 0}, {-25, 0}, {281, 0}};
  for (const auto& [code, index] : cases) EXPECT_EQ(SchoolIndex(code), index) << code;
  EXPECT_EQ(SchoolName(10), "少林派");
  EXPECT_EQ(SchoolName(101), "江湖武学");
  EXPECT_EQ(SchoolName(24), "");
  EXPECT_EQ(SchoolName(0), "");
}

TEST(SchoolTables, LevelBandsAndRanges) {
  // Bands are a hundred levels wide and start at 1, not 0: 200 is still in band 2, and 201 opens
  // band 3. Levels outside 1 to 400 give band 0.
  const std::pair<int32_t, int> bands[] = {{0, 0}, {1, 1}, {100, 1}, {101, 2}, {200, 2}, {201, 3},
                                           {300, 3}, {301, 4}, {400, 4}, {401, 0}, {-5, 0}};
  for (const auto& [level, band] : bands) EXPECT_EQ(GetLevelBand(level), band) << level;
  EXPECT_FALSE(InRange1To9(0));
  EXPECT_TRUE(InRange1To9(1));
  EXPECT_TRUE(InRange1To9(9));
  EXPECT_FALSE(InRange1To9(10));
  // The top bit must not turn into a sign: 0xFFFF stays 65535 rather than -1.
  EXPECT_EQ(WordToInt(0xFFFF), 65535);
}

TEST(SchoolTables, SynthesisTable) {
  const std::pair<uint16_t, uint16_t> cases[] = {
      {57862, 57198}, {57900, 57236}, {57857, 0}, {57861, 0}, {33553, 57237}, {33557, 57241}, {33558, 0},
      {33742, 57254}, {57737, 57169}, {57804, 57002}, {57840, 57179}, {57854, 57193}, {57700, 0}, {57901, 0},
      {0, 0}, {65535, 0}};
  for (const auto& [item, book] : cases) EXPECT_EQ(GetSynthesisResult(item), book) << item;
  EXPECT_EQ(SynthesisEntryCount(), 242);
  // No two entries lead to the same book.
  std::set<uint16_t> books;
  int listed = 0;
  // The counter is an int because a 16-bit one would wrap from 65535 to 0 and the loop would not
  // end.
  for (int n = 0; n < 65536; ++n)
    if (const uint16_t b = GetSynthesisResult(static_cast<uint16_t>(n))) {
      ++listed;
      books.insert(b);
    }
  EXPECT_EQ(listed, 242);
  EXPECT_EQ(books.size(), 242u);
}

TEST(SchoolTables, ExchangeExclusions) {
  EXPECT_FALSE(IsExchangeExcluded(57036));
  EXPECT_TRUE(IsExchangeExcluded(57037));
  EXPECT_TRUE(IsExchangeExcluded(57003));
  EXPECT_TRUE(IsExchangeExcluded(57163));
  int count = 0;
  // Adds 1 for each excluded number, so the total also catches exclusions that the single cases
  // above miss.
  for (int n = 0; n < 65536; ++n) count += IsExchangeExcluded(static_cast<uint16_t>(n));
  EXPECT_EQ(count, 27);
}

TEST(ConstTexts, ArraysKeepTheirBounds) {
  EXPECT_STREQ(SpecialOptionOnLabels[1], "切磋叫战 开");
  EXPECT_STREQ(SpecialOptionOnLabels[23], "全萤幕模式");
  EXPECT_STREQ(SpecialOptionOnLabels[32], "总坛光影 开");
  EXPECT_STREQ(SpecialOptionOffLabels[23], "视窗模式");
  EXPECT_STREQ(SpecialOptionOffLabels[31], "损益效果 字");
  // Each array keeps its own first index: option labels run from 1 to 32, page titles and channel
  // names start at 0, and UpperLetters is indexed by the lower-case letter itself. An index
  // outside the range throws.
  EXPECT_THROW((void)SpecialOptionOnLabels[0], std::out_of_range);
  EXPECT_THROW((void)SpecialOptionOffLabels[33], std::out_of_range);
  EXPECT_STREQ(HelpPageTitles[0], "注意事项");
  EXPECT_STREQ(HelpPageTitles[13], "拜师创派");
  EXPECT_STREQ(ChatChannelNames[0], "千里传音");
  EXPECT_STREQ(ChatChannelNames[7], "客服中心");
  EXPECT_THROW((void)ChatChannelNames[8], std::out_of_range);
  for (char c = 'a'; c <= 'z'; ++c) EXPECT_EQ(UpperLetters[c][0], c - 'a' + 'A');
  EXPECT_THROW((void)UpperLetters['A'], std::out_of_range);
  // GBK bytes: 开 is BF AA.
  EXPECT_EQ(std::string(SpecialOptionOnLabels[2]), "\xBD\xD3\xCA\xDC\xB2\xCE\xD5\xBD\x20\xBF\xAA");
}

TEST(ConstTexts, PassCodes) {
  std::set<std::string> distinct;
  for (int row = 1; row <= 100; ++row)
    for (int col = 1; col <= 100; ++col) {
      const std::string& code = PassCodeAt(row, col);
      ASSERT_EQ(code.size(), 4u);
      // The cast matters because isalnum is undefined for negative char values.
      for (char c : code) ASSERT_TRUE(std::isalnum(static_cast<unsigned char>(c)));
      distinct.insert(code);
    }
  // Of the 10000 codes a few may repeat, but fewer than a hundred.
  EXPECT_GT(distinct.size(), 9900u);
  // Reading a cell again must give the same code.
  EXPECT_EQ(PassCodeAt(3, 7), PassCodeAt(3, 7));
  EXPECT_THROW(PassCodeAt(0, 1), std::out_of_range);
  EXPECT_THROW(PassCodeAt(1, 101), std::out_of_range);
}

}  // namespace
