// The organisation windows' lines and records: a long rule splits without cutting a
// double-byte character, the editor's memo lines, the rules message both ways, the
// rank list's captions and labels, and the invitation's record.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "features/orgs/OrgRuleLines.h"

namespace {

struct TSplitCase {
  const char* Name;
  std::string Text;  // rule 1's text: its line is "1." + text
  std::vector<std::string> Lines;
};

// The limit counts the rule's number too: "1." takes two bytes, so 47 letters fill a line of 49
// and a 48th starts the second line. After 46 letters the wide character's first byte is byte 49
// and its second is byte 50, so the first line grows to 50 rather than parting them.
TEST(OrgRuleLines, LongRulesSplitAfterByte49OrAfterTheDoubleByteCharacterThere) {
  const std::string a47(47, 'a');
  const std::string a46(46, 'a');
  const std::string a45(45, 'a');
  const std::string wide = "\xB9\xE6";  // one double-byte character
  const std::vector<TSplitCase> cases = {
      {"49 bytes stay whole", a47, {"1." + a47}},
      {"50 bytes split after 49", a47 + "b", {"1." + a47, "b"}},
      {"a double-byte character at byte 49 goes whole to the first line", a46 + wide + "d",
       {"1." + a46 + wide, "d"}},
      {"one ending at byte 49 stays there", a45 + wide + "e", {"1." + a45 + wide, "e"}},
      {"the second line holds 50 bytes at most", a47 + std::string(60, 'z'), {"1." + a47, std::string(50, 'z')}},
  };
  for (const TSplitCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::array<std::string, 15> rules;
    rules[0] = c.Text;
    const std::vector<std::string> lines = OrgRuleDisplayLines(rules);
    ASSERT_GE(lines.size(), c.Lines.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + c.Lines.size()), c.Lines);
    // The other fourteen numbers show without text.
    EXPECT_EQ(lines.size(), c.Lines.size() + 14);
    // In the last case 50 of the 60 letters show; the other ten make no third line, as the count
    // of 2 + 14 lines proves.
    EXPECT_EQ(lines.back(), "15.");
  }
}

std::string RuleCounted(const std::string& t) { return std::string(1, static_cast<char>(t.size())) + t; }
std::string RankEntry(const std::string& Caption, int Rank) { return RuleCounted(Caption) + std::string(1, static_cast<char>(Rank)) + RuleCounted("h"); }
const std::string kRankHeader(12, '\0');

TEST(OrgRankLines, CaptionsAreCentredByWholeBlanksNoneFromEighteenBytes) {
  struct TCase {
    size_t Bytes;
    size_t Blanks;
  };
  // (140 - 8L) / 2 pixels, then whole blanks of 8.
  for (const TCase& c : {TCase{1, 8}, TCase{4, 6}, TCase{10, 3}, TCase{15, 1}, TCase{16, 0}, TCase{17, 0}, TCase{18, 0},
                         TCase{30, 0}}) {
    const std::string caption(c.Bytes, 'c');
    EXPECT_EQ(CentredRankCaption(caption), std::string(c.Blanks, ' ') + caption) << c.Bytes << " bytes";
  }
}

TEST(OrgRankLines, EntriesFillTheirGroupsInOrderAndTheSixteenthIsNotRead) {
  std::string payload = kRankHeader;
  for (int rank : {4, 3, 2, 1, 4, 4, 3, 2, 3, 3, 4, 4, 4, 4, 4}) payload += RankEntry("m", rank);
  payload += RankEntry("sixteenth", 1);
  const std::optional<TRankList> list = ReadRankList(payload);
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->Entries.size(), 15u);
  EXPECT_FALSE(list->Cut);
  // Rank 1 owns place 0, rank 2 places 1 and 2, rank 3 places 3 to 6 and rank 4 places 7 to 14.
  // The first entry has rank 4 and takes 7; the fifth, rank 4 again, takes 8.
  EXPECT_EQ(PlaceRankEntries(list->Entries), (std::vector<int32_t>{7, 3, 1, 0, 8, 9, 4, 2, 5, 6, 10, 11, 12, 13, 14}));

  // A third of rank 2, a rank outside 1-4 and an empty caption go nowhere.
  const std::vector<TRankEntry> odd = {{"a", 2, ""}, {"b", 2, ""}, {"c", 2, ""}, {"d", 0, ""}, {"e", 5, ""}, {"", 1, ""}, {"f", 1, ""}};
  // The empty caption of rank 1 does not use up place 0, so "f" behind it still gets it, while the
  // third rank 2 finds places 1 and 2 taken.
  EXPECT_EQ(PlaceRankEntries(odd), (std::vector<int32_t>{1, 2, -1, -1, -1, -1, 0}));
}

TEST(OrgRankLines, AListCutInsideAnEntryKeepsTheEntriesBeforeAndAShortHeaderNone) {
  const std::string whole = kRankHeader + RankEntry("first", 1) + RankEntry("second", 2);
  for (size_t n = 0; n < whole.size(); ++n) {
    const std::optional<TRankList> list = ReadRankList(whole.substr(0, n));
    if (n < 12) {
      EXPECT_FALSE(list.has_value()) << n;
      continue;
    }
    ASSERT_TRUE(list.has_value());
    // The entry "first" takes 1 + 5 bytes for its caption, one for the rank and two for the hint,
    // so it ends at byte 21. A list that ends there, or right after the header, counts as
    // complete.
    const size_t firstEnd = 12 + RankEntry("first", 1).size();
    EXPECT_EQ(list->Entries.size(), n < firstEnd ? 0u : 1u) << n;
    EXPECT_EQ(list->Cut, n != 12 && n != firstEnd) << n;
  }
}

TEST(OrgRuleLines, TheRulesMessageReplacesIgnoresAndStopsWhereARecordIsCut) {
  const std::string payload = "\x04" + RuleCounted("old") + "\x10" + RuleCounted("sixteen") + "\x04" + RuleCounted("new") + std::string(1, '\0') +
                              RuleCounted("zero") + "\x09" + RuleCounted("cut short");
  // Without its last three bytes rule 9 promises nine letters and has six. The records numbered 16
  // and 0 are skipped together with their texts, which keeps the reading in step up to this one.
  const TOrgRulesPayload rules = ReadOrgRules(payload.substr(0, payload.size() - 3));
  EXPECT_EQ(rules.Rules[3], std::optional<std::string>("new"));
  EXPECT_EQ(rules.Ignored, 2);
  EXPECT_TRUE(rules.Cut);
  EXPECT_FALSE(rules.Rules[8].has_value());
  const std::array<TRuleLines, kOrgRules> book = OrgRuleBook(rules);
  EXPECT_EQ(book[3].First, "4.new");
  EXPECT_EQ(book[0].First, "1.");
  // Back as the request: every rule, the empty ones with length 0.
  std::string want;
  for (int n = 1; n <= 15; ++n) want += std::string(1, static_cast<char>(n)) + (n == 4 ? RuleCounted("new") : std::string(1, '\0'));
  EXPECT_EQ(OrgRulesRecords(book), want);
}

TEST(OrgRuleLines, TheEditorCutsLinesOf29Or30BytesAndHandsBackAHundred) {
  const std::string wide = "\xB9\xE6";
  struct TCase {
    const char* Name;
    std::string Text;
    std::vector<size_t> Sizes;
  };
  // A text of 30 bytes stays whole, but a remainder of 30 does not: from 59 letters 29 come off,
  // and the 30 left are cut once more into 29 and 1.
  const std::vector<TCase> cases = {
      {"30 bytes stay one line", std::string(30, 'a'), {30}},
      {"31 cut after 29", std::string(31, 'a'), {29, 2}},
      {"a character at byte 29 stays whole", std::string(28, 'a') + wide + "b", {30, 1}},
      {"30 left after a cut are cut again", std::string(59, 'a'), {29, 29, 1}},
      {"an even cut leaves an empty last line", std::string(29, 'a') + std::string(29, 'b') + "cc", {29, 29, 2}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<size_t> sizes;
    std::string joined;
    for (const std::string& l : RuleMemoLines(c.Text)) {
      sizes.push_back(l.size());
      joined += l;
    }
    EXPECT_EQ(sizes, c.Sizes);
    EXPECT_EQ(joined, c.Text);
  }
  // Each line is trimmed by itself before they are joined; trimming the joined text would leave
  // the blank between "a" and "b".
  EXPECT_EQ(RuleEditorResult("12", {" a ", "b  "}), "12.ab");
  // The hundred bytes include "12.", so 97 of the 120 letters come back.
  EXPECT_EQ(RuleEditorResult("12", {std::string(60, 'x'), std::string(60, 'y')}).size(), 100u);
  // The leading 2 is the caption's length after trimming. It is what tells the caption from the
  // value, as nothing separates the two.
  EXPECT_EQ(RankEditorResult(" ab ", " 3"), "2@#@ab3");
  for (const char* bad : {"0.x", "16.x", "x", ".x", "1a.x"}) EXPECT_EQ(EditedRuleNumber(bad), 0) << bad;
  EXPECT_EQ(EditedRuleNumber("15.x"), 15);
}

TEST(OrgRecord, ShortRecordsReadZeroFilledAndLengthBytesStayInTheirFields) {
  // The record has a fixed layout: the name in 1 + 20 bytes, 15 positions of 1 + 16 from byte 21,
  // four 4-byte values from 276, and 15 rules of 1 + 100 from 292, which ends it at 1807. A length
  // byte larger than its field is cut to the field, so the next field still starts at its own
  // offset.
  std::string record(kOrgRecordSize, '\0');
  record[0] = static_cast<char>(30);  // a name of 30 bytes in a field of 20
  record.replace(1, 20, std::string(20, 'n'));
  record[21] = static_cast<char>(200);  // position 1: 16 bytes at most
  record.replace(22, 16, std::string(16, 'p'));
  record[38] = static_cast<char>(3);  // position 2 starts after position 1's 17 bytes
  record.replace(39, 3, "two");
  record[276] = static_cast<char>(0xFF);
  record[277] = static_cast<char>(0xFF);
  record[278] = static_cast<char>(0xFF);
  record[279] = static_cast<char>(0xFF);
  record[292 + 101 * 14] = static_cast<char>(255);  // rule 15: 100 bytes at most, the record's end
  record.replace(292 + 101 * 14 + 1, 100, std::string(100, 'r'));
  const TOrgRecord r = ReadOrgRecord(record + "more bytes");
  EXPECT_EQ(r.Name, std::string(20, 'n'));
  EXPECT_EQ(r.Positions[0], std::string(16, 'p'));
  EXPECT_EQ(r.Positions[1], "two");
  EXPECT_EQ(r.Value1, -1);
  EXPECT_EQ(r.Rules[14], std::string(100, 'r'));
  // Cut inside position 2: its missing bytes read as zeros, the rest empty.
  const TOrgRecord cut = ReadOrgRecord(record.substr(0, 40));
  // The length is given because a plain literal would end at its first zero byte. Bytes 38 and 39,
  // the length 3 and the "t", are the last ones the cut record has.
  EXPECT_EQ(cut.Positions[1], std::string("t\0\0", 3));
  EXPECT_EQ(cut.Value1, 0);
  EXPECT_EQ(cut.Rules[14], "");
  EXPECT_EQ(ReadOrgRecord("").Name, "");
}

}  // namespace
