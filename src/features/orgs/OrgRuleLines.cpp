/*
 * Converts between the byte payloads of the organisation messages and the strings the windows show
 * and send back. Payloads of varying length are read through TOrgByteCursor, which refuses to step
 * past the end, while the fixed invitation record is padded to full size first and then read at
 * fixed offsets. Rule text is split by OrgCutPoint on its way to the screen and is joined again,
 * trimmed, on its way out. The functions keep no state between calls.
 */
#include "features/orgs/OrgRuleLines.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// The two cut limits are one below the line widths because OrgCutPoint may go one byte past its
// limit to keep a double-byte character whole: 49 yields at most 50 bytes, 29 at most 30.
constexpr size_t kRuleFirstCut = 49;
constexpr size_t kRuleSecondWidth = 50;
constexpr size_t kRuleMemoCut = 29;
constexpr size_t kRuleMemoWidth = 30;
constexpr size_t kRuleTextLimit = 100;
constexpr size_t kRankListHeader = 12;
constexpr int32_t kRankLabelWidth = 140, kRankCellWidth = 8;

bool IsOrgLeadByte(char c) { return static_cast<unsigned char>(c) >= 0x80; }

// The end of the first piece of Text: the walk steps one byte, or two from a lead
// byte, while it stands before Limit, so a double-byte character at Limit - 1 stays
// whole and the piece is Limit or Limit + 1 bytes (never past the text).
size_t OrgCutPoint(std::string_view Text, size_t Limit) {
  size_t i = 0;
  while (i < Limit && i < Text.size()) i += IsOrgLeadByte(Text[i]) ? 2 : 1;
  // A lead byte at the very end of the text still steps two, so i can stand one past the size; the
  // minimum brings it back.
  return std::min(i, Text.size());
}

// Walks from the last byte to the first, so the first byte ends up lowest: bytes 34 12 (hex) give
// 0x1234. Empty input gives 0.
uint64_t OrgLittleEndian(std::string_view Bytes) {
  uint64_t v = 0;
  for (size_t i = Bytes.size(); i-- > 0;) v = (v << 8) | static_cast<unsigned char>(Bytes[i]);
  return v;
}

// A counted text in a field of Width bytes (its length byte included): the count is
// cut to what the field holds.
std::string OrgFieldText(std::string_view Record, size_t Offset, size_t Limit) {
  // Limit counts text bytes without the length byte, so a 21-byte field passes 20. The byte at
  // Offset must exist; ReadOrgRecord ensures that by padding the record before it calls this.
  const size_t n = std::min<size_t>(static_cast<unsigned char>(Record[Offset]), Limit);
  return std::string(Record.substr(Offset + 1, n));
}

struct TOrgByteCursor {
  std::string_view Data;
  size_t Pos = 0;
  bool Take(size_t N, std::string_view& Out) {
    // Pos never exceeds Data.size(), so this subtraction cannot wrap. Comparing Pos + N instead
    // would lose nothing here, but the check must come before Pos moves, as a refused Take leaves
    // the cursor where it was.
    if (Data.size() - Pos < N) return false;
    Out = Data.substr(Pos, N);
    Pos += N;
    return true;
  }
  // When the text is short the length byte has already been consumed, so the cursor no longer
  // stands at a record start. Callers therefore stop reading after a failure instead of trying
  // again. Out is changed only on success.
  bool Counted(std::string& Out) {
    std::string_view n, text;
    if (!Take(1, n) || !Take(static_cast<unsigned char>(n[0]), text)) return false;
    Out.assign(text);
    return true;
  }
};
}  // namespace

// The bytes are compared as unsigned: with a signed char, the bytes of double-byte characters
// would be negative, count as below a blank and be trimmed away. A text of blanks alone becomes
// empty.
std::string TrimOrgText(std::string_view Text) {
  size_t b = 0, e = Text.size();
  while (b < e && static_cast<unsigned char>(Text[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(Text[e - 1]) <= ' ') --e;
  return std::string(Text.substr(b, e - b));
}

// ---- Rules ----

TRuleLines SplitRuleDisplay(const std::string& Display) {
  if (Display.size() < kRuleFirstCut + 1) return {Display, {}};
  const size_t cut = OrgCutPoint(Display, kRuleFirstCut);
  // The cut may equal the size, when a 50-byte text ends in a double-byte character that starts at
  // byte 49; substr at the size then gives an empty second line.
  return {Display.substr(0, cut), Display.substr(cut, kRuleSecondWidth)};
}

std::vector<std::string> OrgRuleDisplayLines(const std::array<std::string, 15>& Rules) {
  std::vector<std::string> lines;
  for (size_t n = 0; n < Rules.size(); ++n) {
    // The number and point count towards the first line's bytes, so rules 10 to 15 have one byte
    // less for their text there than rules 1 to 9.
    TRuleLines l = SplitRuleDisplay(std::to_string(n + 1) + "." + Rules[n]);
    lines.push_back(std::move(l.First));
    // Empty second lines are left out, so an index into the result is not a rule number.
    if (!l.Second.empty()) lines.push_back(std::move(l.Second));
  }
  return lines;
}

TOrgRulesPayload ReadOrgRules(std::string_view Payload) {
  TOrgRulesPayload out;
  TOrgByteCursor c{Payload};
  while (c.Pos < Payload.size()) {
    std::string_view number;
    std::string text;
    if (!c.Take(1, number) || !c.Counted(text)) {
      out.Cut = true;
      break;
    }
    const uint8_t g = static_cast<uint8_t>(number[0]);
    // The text has been consumed by now, so skipping a bad number leaves the cursor at the next
    // record. The check also keeps g - 1 inside the array.
    if (g < 1 || g > kOrgRules) {
      ++out.Ignored;
      continue;
    }
    out.Rules[g - 1u] = std::move(text);
  }
  return out;
}

std::array<TRuleLines, kOrgRules> OrgRuleBook(const TOrgRulesPayload& Payload) {
  std::array<TRuleLines, kOrgRules> book;
  for (size_t n = 0; n < kOrgRules; ++n)
    book[n] = SplitRuleDisplay(std::to_string(n + 1) + "." + Payload.Rules[n].value_or(std::string()));
  return book;
}

std::string OrgRulesRecords(const std::array<TRuleLines, kOrgRules>& Book) {
  std::string out;
  for (size_t n = 0; n < kOrgRules; ++n) {
    const std::string& first = Book[n].First;
    // The search stops at the first point, the one after the number, so points inside the rule's
    // own text survive. A first line without a point contributes nothing, but its second line is
    // still sent.
    const size_t dot = first.find('.');
    std::string text = TrimOrgText(dot == std::string::npos ? std::string_view() : std::string_view(first).substr(dot + 1)) +
                       TrimOrgText(Book[n].Second);
    // Two lines hold 100 bytes; a length byte cannot say more than 255.
    if (text.size() > 255) text.resize(255);
    // Same layout that ReadOrgRules takes: number, length byte, text. The number is the position
    // in the book, not what the display text says.
    out += static_cast<char>(n + 1);
    out += static_cast<char>(text.size());
    out += text;
  }
  return out;
}

std::vector<std::string> RuleMemoLines(const std::string& Text) {
  if (Text.size() <= kRuleMemoWidth) return {Text};
  std::vector<std::string> lines;
  std::string_view rest = Text;
  // At least 30 bytes are left at each cut, so a cut of 29 or 30 stays inside the text and the
  // loop ends. For example, 60 single-byte characters give lines of 29, 29 and 2 bytes, while 30
  // double-byte characters give 30, 30 and an empty last line.
  while (rest.size() >= kRuleMemoWidth) {
    const size_t cut = OrgCutPoint(rest, kRuleMemoCut);
    lines.emplace_back(rest.substr(0, cut));
    rest.remove_prefix(cut);
  }
  lines.emplace_back(rest);
  return lines;
}

std::string RuleEditorResult(const std::string& Number, const std::vector<std::string>& MemoLines) {
  std::string text = Number + ".";
  for (const std::string& line : MemoLines) text += TrimOrgText(line);
  // The limit covers the number and point too: with "12." in front, 97 bytes of rule text remain.
  if (text.size() > kRuleTextLimit) text.resize(kRuleTextLimit);
  return text;
}

// The point must follow one or two digits, which also keeps n below 100. "12.abc" gives 12 and
// "07.x" gives 7, while "16.x", ".x" and "123.x" give 0.
int32_t EditedRuleNumber(const std::string& Text) {
  const size_t dot = Text.find('.');
  if (dot == std::string::npos || dot == 0 || dot > 2) return 0;
  int32_t n = 0;
  for (size_t i = 0; i < dot; ++i) {
    if (Text[i] < '0' || Text[i] > '9') return 0;
    n = n * 10 + (Text[i] - '0');
  }
  return n >= 1 && n <= static_cast<int32_t>(kOrgRules) ? n : 0;
}

// ---- Ranks ----

std::optional<TRankList> ReadRankList(std::string_view Payload) {
  if (Payload.size() < kRankListHeader) return std::nullopt;
  TRankList list;
  list.Head1 = static_cast<uint16_t>(OrgLittleEndian(Payload.substr(0, 2)));
  list.Head2 = static_cast<int64_t>(OrgLittleEndian(Payload.substr(2, 8)));
  list.Head3 = static_cast<uint16_t>(OrgLittleEndian(Payload.substr(10, 2)));
  TOrgByteCursor c{Payload.substr(kRankListHeader)};
  // Reading stops after fifteen entries; bytes after those are ignored and do not set Cut.
  while (c.Pos < c.Data.size() && list.Entries.size() < kOrgSlots) {
    TRankEntry e;
    std::string_view rank;
    if (!c.Counted(e.Caption) || !c.Take(1, rank) || !c.Counted(e.Hint)) {
      list.Cut = true;
      break;
    }
    e.Rank = static_cast<uint8_t>(rank[0]);
    e.Caption = CentredRankCaption(e.Caption);
    list.Entries.push_back(std::move(e));
  }
  return list;
}

std::string CentredRankCaption(const std::string& Caption) {
  // The length is capped before the cast so that the product stays small; at 1000 bytes the text
  // is far wider than the label, so the result is unaffected.
  const int32_t width = kRankCellWidth * static_cast<int32_t>(std::min<size_t>(Caption.size(), 1000));
  // A 4-byte caption is 32 pixels wide, its offset is (140 - 32) / 2 = 54, and 54 / 8 gives 6
  // leading blanks.
  const int32_t offset = width < kRankLabelWidth ? (kRankLabelWidth - width) / 2 : 0;
  return std::string(static_cast<size_t>(offset / kRankCellWidth), ' ') + Caption;
}

std::vector<int32_t> PlaceRankEntries(const std::vector<TRankEntry>& Entries) {
  // The label groups of ranks 1-4: first label and size.
  constexpr std::array<std::pair<int32_t, int32_t>, 4> kGroups = {{{0, 1}, {1, 2}, {3, 4}, {7, 8}}};
  // The four groups together cover labels 0 to 14 without overlap, which matches the size of this
  // array.
  std::array<bool, kOrgSlots> taken{};
  std::vector<int32_t> labels;
  for (const TRankEntry& e : Entries) {
    int32_t label = -1;
    if (!e.Caption.empty() && e.Rank >= 1 && e.Rank <= 4) {
      const auto [first, size] = kGroups[e.Rank - 1u];
      for (int32_t l = first; l < first + size; ++l)
        if (!taken[static_cast<size_t>(l)]) {
          label = l;
          taken[static_cast<size_t>(l)] = true;
          break;
        }
    }
    // An unplaced entry still adds its -1, so the result runs parallel to Entries. Three entries
    // of rank 2 get 1, 2 and -1.
    labels.push_back(label);
  }
  return labels;
}

// The length in front covers the name only, which marks where the name ends and the value begins,
// as nothing separates them: "abc" and "5" give "3@#@abc5".
std::string RankEditorResult(const std::string& Name, const std::string& Value) {
  const std::string name = TrimOrgText(Name);
  return std::to_string(name.size()) + "@#@" + name + TrimOrgText(Value);
}

// Lines of equal key can change places, so a library sort would not give the same order: "第3a",
// "第3b", "第1" ends as "第1", "第3b", "第3a", since the first and last are exchanged. Lines under
// three bytes have key 0 and come first.
void SortRankTitleLines(std::vector<std::string>& Lines) {
  // "第" takes two bytes: the rank's first digit is the line's third byte.
  const auto key = [](const std::string& line) { return line.size() > 2 ? static_cast<unsigned char>(line[2]) : 0; };
  for (size_t i = 0; i < Lines.size(); ++i)
    for (size_t j = i + 1; j < Lines.size(); ++j)
      if (key(Lines[j]) < key(Lines[i])) std::swap(Lines[i], Lines[j]);
}

// ---- The invitation's organisation record ----

TOrgRecord ReadOrgRecord(std::string_view Record) {
  std::string whole(Record.substr(0, kOrgRecordSize));
  // Padding to the full size makes the fixed offsets below valid for a short record, whose absent
  // fields read as empty texts and zeros.
  whole.resize(kOrgRecordSize, '\0');
  const std::string_view r = whole;
  TOrgRecord out;
  out.Name = OrgFieldText(r, 0, 20);
  // The offsets follow from the field sizes: the name takes 21 bytes, fifteen positions of 17 end
  // at 276, the three values take 16 up to 292, and fifteen rules of 101 end at 1807. Changing one
  // field moves those after it.
  for (size_t i = 0; i < kOrgSlots; ++i) out.Positions[i] = OrgFieldText(r, 21 + 17 * i, 16);
  out.Value1 = static_cast<int32_t>(static_cast<uint32_t>(OrgLittleEndian(r.substr(276, 4))));
  out.Value2 = static_cast<int32_t>(static_cast<uint32_t>(OrgLittleEndian(r.substr(280, 4))));
  out.Value3 = static_cast<int64_t>(OrgLittleEndian(r.substr(284, 8)));
  for (size_t i = 0; i < kOrgRules; ++i) out.Rules[i] = OrgFieldText(r, 292 + 101 * i, 100);
  return out;
}
