/*
 * Checks how DGL_DirtyWord finds and masks listed words, filled either by Add or from a scrambled
 * file, and which bytes the scrambling fixture refuses. List order matters, because Filter masks
 * one word only.
 */
#include "fixtures/ScrambledLines.h"
#include "TextTestSupport.h"
#include "text/DirtyWord.h"

namespace {

class DirtyWordTest : public TTextTest {};

TEST_F(DirtyWordTest, FilterMasksOnlyTheFirstListedWordThatOccurs) {
  DGL_DirtyWord words;
  words.Add("X");
  words.Add("Y");
  // A hit becomes two asterisks whatever the word's length, so this text grows from 6 to 8 bytes.
  // Y stays because X, listed earlier, was found.
  EXPECT_EQ(words.Filter("aXbXcY"), "a**b**cY");
  EXPECT_TRUE(words.Contains("aXbXcY"));
  EXPECT_EQ(words.Filter("cY"), "c**");
  EXPECT_EQ(words.Filter("none"), "none");
  EXPECT_FALSE(words.Contains("none"));
}

TEST_F(DirtyWordTest, MatchesAreBytewiseAndDoNotOverlap) {
  DGL_DirtyWord words;
  words.Add("aa");
  EXPECT_EQ(words.Filter("aaa"), "**a");
  // A word may match across two double-byte characters: trail of one, lead of the next.
  DGL_DirtyWord cross;
  cross.Add(Bytes({0xFA, 0xD6}));
  const std::string text = Bytes({0xB9, 0xFA, 0xD6, 0xD0});  // 国中
  EXPECT_TRUE(cross.Contains(text));
  EXPECT_EQ(cross.Filter(text), Bytes({0xB9, '*', '*', 0xD0}));
}

TEST_F(DirtyWordTest, LoadsScrambledFileWithEmptyLine) {
  ASSERT_TRUE(fixtures::WriteScrambledLines(Folder.Real("Dat/DirtyWord.Dat"), {"坏蛋", "", "bad"}));
  DGL_DirtyWord words;
  words.LoadFromFile(Folder.Client("Dat\\DirtyWord.Dat"));
  // The empty line still takes a slot, so word numbers follow the lines of the file.
  ASSERT_EQ(words.Count(), 3u);
  EXPECT_EQ(words.Word(0), "坏蛋");
  EXPECT_EQ(words.Word(1), "");
  EXPECT_FALSE(words.Contains("clean text"));  // the empty word never matches
  EXPECT_EQ(words.Filter("你这个坏蛋!"), "你这个**!");
}

TEST_F(DirtyWordTest, MissingFileLeavesListEmpty) {
  DGL_DirtyWord words;
  words.LoadFromFile(Folder.Client("Dat\\DirtyWord.Dat"));
  EXPECT_EQ(words.Count(), 0u);
  EXPECT_FALSE(words.Contains("anything"));
  EXPECT_TRUE(Log.empty());
}

TEST(ScrambledLinesTest, RefusesBytesThatBecomeLineBreaks) {
  // 'A' (0x41) is stored as 0x2C, a flip by 0x6D, so 'g' (0x67) would turn into 0x0A and split the
  // line.
  EXPECT_THROW(fixtures::BuildScrambledLines({"egg"}), std::invalid_argument);
  EXPECT_EQ(fixtures::BuildScrambledLines({"A"}), std::string("\x2C\r\n"));
}

}  // namespace
