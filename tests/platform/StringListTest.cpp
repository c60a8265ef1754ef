/*
 * These tests pin down the string list: splitting text into lines, sorted insertion with its rules
 * for duplicates, lookup, name=value access and file storage. Comparison ignores case unless a
 * test turns that off. In a sorted list the order decides where a string goes, so inserting or
 * replacing by index is refused, and lookup depends on the order being kept. Objects are attached
 * to strings and must follow them when they move.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "support/TempFolder.h"
#include "platform/Streams.h"
#include "platform/StringList.h"
#include "platform/SysUtils.h"

namespace {

// Copies the list out so that a whole list can be compared at once.
std::vector<std::string> Lines(const TStringList& list) {
  std::vector<std::string> r;
  for (int i = 0; i < list.Count(); ++i) r.push_back(list[i]);
  return r;
}

TEST(StringList, LineSplitting) {
  using V = std::vector<std::string>;
  // A break ends a line rather than separating two, so "a\r\n" is one line and "\n" is one empty
  // line. In "a\r\r\nb" the first CR stands alone and the second pairs with the LF. Zero bytes are
  // ordinary characters, which is why that case gives its length.
  struct {
    std::string text;
    V lines;
  } cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\nb\r\n", {"a", "", "b"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR: two breaks
      {"a\r\r\nb", {"a", "", "b"}},
      {std::string("x\0y\n", 4), {std::string("x\0y", 3)}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitTextLines(c.text), c.lines);
    TStringList list;
    list.SetText(c.text);
    EXPECT_EQ(Lines(list), c.lines);
  }
}

TEST(StringList, SortedListAppliesTheDuplicatesRule) {
  TStringList list;
  list.SetSorted(true);
  EXPECT_EQ(list.Add("pear"), 0);
  // Goes in before "pear", so the index returned is a place at that moment, not a lasting handle.
  EXPECT_EQ(list.Add("Apple"), 0);
  EXPECT_EQ(list.Add("banana"), 1);
  EXPECT_EQ(list.Add("APPLE"), 0);  // dupIgnore: the existing one's index
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"Apple", "banana", "pear"}));

  list.SetDuplicates(dupError);
  EXPECT_THROW(list.Add("PEAR"), EStringListError);
  EXPECT_EQ(list.Count(), 3);
  // The three strings are in byte order as well, so the list is still properly sorted under the
  // new comparison.
  list.SetCaseSensitive(true);
  EXPECT_NO_THROW(list.Add("PEAR"));
  EXPECT_EQ(list.IndexOf("PEAR"), 1);  // byte order: "Apple" < "PEAR" < "banana"
  EXPECT_EQ(list.IndexOf("Pear"), -1);

  TStringList many;
  many.SetSorted(true);
  many.SetDuplicates(dupAccept);
  // The sorted order is a, three strings equal to b, then c.
  for (const char* s : {"b", "a", "B", "c", "b"}) many.AddObject(s, s[0]);
  EXPECT_EQ(many.Count(), 5);
  int index;
  EXPECT_TRUE(many.Find("B", index));
  EXPECT_EQ(index, 1);  // the first of the three equal ones
  EXPECT_FALSE(many.Find("bb", index));
  // When nothing matches, index is where the string would go: behind a and the three equal ones,
  // before c.
  EXPECT_EQ(index, 4);

  EXPECT_THROW(many.Insert(0, "x"), EStringListError);
  EXPECT_THROW(many.SetString(0, "x"), EStringListError);
}

TEST(StringList, SortedTextWithEqualNamesFailsLikeAnArchiveNameList) {
  TStringList names;
  names.SetSorted(true);
  names.SetDuplicates(dupError);
  // "B.bmp" and "b.BMP" differ only in case, so the third line collides with the second.
  EXPECT_THROW(names.SetText("a.bmp\r\nB.bmp\r\nb.BMP\r\n"), EStringListError);
}

TEST(StringList, BisectionFindsEveryStringOfALargeList) {
  std::vector<std::string> words;
  // 7919 has no factor in common with 1000, so the 500 remainders are all different and no word is
  // dropped as a duplicate.
  for (int i = 0; i < 500; ++i) words.push_back("w" + std::to_string(i * 7919 % 1000));
  // The fixed seed makes a failure repeatable.
  std::mt19937 rng(1);
  std::shuffle(words.begin(), words.end(), rng);
  TStringList list;
  list.SetSorted(true);
  for (const auto& w : words) list.Add(w);
  ASSERT_EQ(list.Count(), 500);
  // Strictly less also rules out equal neighbours. The order is that of text, so "w10" comes
  // before "w2".
  for (int i = 1; i < list.Count(); ++i) EXPECT_LT(CompareText(list[i - 1], list[i]), 0);
  for (const auto& w : words) EXPECT_EQ(list[list.IndexOf("W" + w.substr(1))], w);
  EXPECT_EQ(list.IndexOf("w1000"), -1);
  EXPECT_EQ(list.IndexOf(""), -1);
}

TEST(StringList, EditingAndBounds) {
  TStringList list;
  list.Add("b");
  list.Insert(0, "a");
  // An index equal to the count appends; one more than that throws, as checked below.
  list.Insert(2, "c");
  list.SetObject(1, 42);
  EXPECT_EQ(list.Objects(1), 42);
  EXPECT_EQ(list.IndexOf("B"), 1);
  list.Delete(0);
  EXPECT_EQ(Lines(list), (std::vector<std::string>{"b", "c"}));
  // The object 42 was set on "b" at index 1 and moves down with it.
  EXPECT_EQ(list.Objects(0), 42);
  EXPECT_THROW(list[2], EStringListError);
  EXPECT_THROW(list.Delete(-1), EStringListError);
  EXPECT_THROW(list.Insert(3, "x"), EStringListError);
  EXPECT_EQ(list.Text(), "b\r\nc\r\n");
}

TEST(StringList, NamesAndValues) {
  TStringList list;
  list.SetText("Width=800\r\nnovalue\r\nheight=600=x\r\nWIDTH=1\r\n");
  EXPECT_EQ(list.Names(0), "Width");
  EXPECT_EQ(list.Names(1), "");
  EXPECT_EQ(list.Values("width"), "800");  // first match
  // Only the first equals sign divides name from value.
  EXPECT_EQ(list.Values("Height"), "600=x");
  EXPECT_EQ(list.Values("depth"), "");
  list.SetValue("HEIGHT", "480");
  // The whole string is replaced in its place, so the name takes on the spelling of the call.
  EXPECT_EQ(list[2], "HEIGHT=480");
  list.SetValue("depth", "16");
  EXPECT_EQ(list[4], "depth=16");
  // Removes the first match, "Width=800", which uncovers "WIDTH=1" and brings the count from five
  // to four.
  list.SetValue("width", "");
  EXPECT_EQ(list.Values("width"), "1");
  EXPECT_EQ(list.Count(), 4);
}

TEST(StringList, ARefusedValueInASortedListKeepsTheOldString) {
  // Two strings equal without case, loaded before the list was sorted: a new value that
  // would duplicate the other one is refused, and nothing is lost.
  TStringList list;
  list.SetText("a=1\r\nA=3\r\nb=2\r\n");
  list.SetObject(0, 7);
  list.SetDuplicates(dupError);
  // Sorting comes last, so the loaded strings are ordered as they are.
  list.SetSorted(true);
  ASSERT_EQ(list[0], "a=1");
  // The new string "a=3" would equal "A=3". The check has to come before the old string is taken
  // out, or a refusal would lose it and its object.
  EXPECT_THROW(list.SetValue("a", "3"), EStringListError);
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list[0], "a=1");
  EXPECT_EQ(list.Objects(0), 7);
  list.SetValue("b", "5");  // accepted: moved to its place, with its object
  EXPECT_EQ(list.Values("b"), "5");
  EXPECT_EQ(list.Count(), 3);
}

TEST(StringList, Files) {
  TTempFolder tmp;
  TStringList list;
  EXPECT_THROW(list.LoadFromFile(tmp.Client("none.txt")), EFOpenError);
  list.SetText("one\ntwo");
  list.SaveToFile(tmp.Client("List.txt"));
  // Saving ends every line with CR LF, the last one too, whatever breaks the text came with.
  EXPECT_EQ(tmp.Get("List.txt"), "one\r\ntwo\r\n");
  TStringList back;
  back.LoadFromFile(tmp.Client("LIST.TXT"));
  EXPECT_EQ(Lines(back), Lines(list));
}

}  // namespace
