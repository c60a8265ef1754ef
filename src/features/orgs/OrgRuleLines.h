#pragma once
// The display lines and the wire records of the organisation windows: the rules and
// the rule editor's memo lines, the rank list's entries and their labels, the rank
// titles, and the organisation record an invitation carries.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kOrgRules = 15;
inline constexpr size_t kOrgSlots = 15;

// Blanks and control bytes off both ends.
std::string TrimOrgText(std::string_view Text);

// ---- Rules ----

// A rule as the rules window keeps it: "n." + its text over two lines.
struct TRuleLines {
  std::string First;
  std::string Second;
};

// A display text of 50 bytes or more takes two lines: the first ends after byte 49, or
// after byte 50 when a double-byte character starts at byte 49 (so it is not cut in
// two); the second holds the next 50 bytes at most, the rest is dropped.
TRuleLines SplitRuleDisplay(const std::string& Display);

// Rule n shows as "n." + its text, split as above; one line a display line.
std::vector<std::string> OrgRuleDisplayLines(const std::array<std::string, 15>& Rules);

// The rules message (89): records of a rule number, a length byte and the text. A
// later record of a number replaces the earlier one; a number outside 1-15 loses its
// record; a record cut short ends the reading and loses itself only.
struct TOrgRulesPayload {
  std::array<std::optional<std::string>, kOrgRules> Rules;
  int32_t Ignored = 0;  // records of a number outside 1-15
  bool Cut = false;     // the last record ended early
};
TOrgRulesPayload ReadOrgRules(std::string_view Payload);

// The fifteen rules as the window keeps them: a rule not given is its number and a
// point alone.
std::array<TRuleLines, kOrgRules> OrgRuleBook(const TOrgRulesPayload& Payload);

// The rules request's body (after its 'F'): for rules 1-15 the number, a length byte
// and the first line's text after its first "." trimmed, followed by the trimmed
// second line. Every rule goes, an empty one with length 0.
std::string OrgRulesRecords(const std::array<TRuleLines, kOrgRules>& Book);

// The rule editor's memo lines of a rule's text: a text over 30 bytes is cut from the
// front into lines of 29 or 30 bytes (never inside a double-byte character) while 30
// or more bytes are left; the rest, maybe empty, is the last line.
std::vector<std::string> RuleMemoLines(const std::string& Text);

// The rule editor's result: the number, ".", the trimmed memo lines joined, 100 bytes
// at most.
std::string RuleEditorResult(const std::string& Number, const std::vector<std::string>& MemoLines);

// The number before the first "." of an edited rule; 0 when it is not 1-15.
int32_t EditedRuleNumber(const std::string& Text);

// ---- Ranks ----

// One position of the rank list: its caption, its rank group and its hint.
struct TRankEntry {
  std::string Caption;
  uint8_t Rank = 0;
  std::string Hint;
};

// The rank list (88): three header numbers in 12 bytes, then at most fifteen entries
// of a counted caption, a rank byte and a counted hint. An entry cut short ends the
// list, the entries before it stay. Null when the header itself is short.
struct TRankList {
  uint16_t Head1 = 0;
  int64_t Head2 = 0;
  uint16_t Head3 = 0;
  std::vector<TRankEntry> Entries;
  bool Cut = false;
};
std::optional<TRankList> ReadRankList(std::string_view Payload);

// A caption centred in a 140-pixel label by leading blanks: (140 - 8L) / 2 pixels,
// whole blanks of 8; none from 18 bytes.
std::string CentredRankCaption(const std::string& Caption);

// The label (0-14) of each entry: rank 1 on label 0, rank 2 on the first free of 1-2,
// rank 3 of 3-6, rank 4 of 7-14. -1 for an entry without a caption, of a rank outside
// 1-4 or of a full group.
std::vector<int32_t> PlaceRankEntries(const std::vector<TRankEntry>& Entries);

// The rank editor's result: the trimmed name's byte length, "@#@", the trimmed name and
// the trimmed value.
std::string RankEditorResult(const std::string& Name, const std::string& Value);

// Title lines ("第" + rank + "位阶" + ...) ordered by the first digit of the rank only,
// so ranks 3, 12, 1 end as 12, 1, 3; lines of equal key keep an exchange sort's order.
void SortRankTitleLines(std::vector<std::string>& Lines);

// ---- The invitation's organisation record ----

inline constexpr size_t kOrgRecordSize = 1807;

struct TOrgRecord {
  std::string Name;
  std::array<std::string, kOrgSlots> Positions;
  int32_t Value1 = 0;
  int32_t Value2 = 0;
  int64_t Value3 = 0;
  std::array<std::string, kOrgRules> Rules;
};

// The record of 1,807 bytes: a short one reads as if zero-filled, a longer one is cut;
// each counted text keeps no more than its field (20, 16 and 100 bytes) whatever its
// length byte says.
TOrgRecord ReadOrgRecord(std::string_view Record);
