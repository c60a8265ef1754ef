/*
 * Turns sect payloads into structs and back, and holds the rules and text layout for the sect's
 * windows. Readers take fields at fixed offsets through helpers that give zero or an empty string
 * past the end, so a short payload yields blanks instead of a failure. Writers use the same
 * little-endian numbers and field order as the readers, so both sides must change together. Text
 * is measured in bytes, and a byte of 0x80 or more counts as the start of a two-byte character,
 * which the cutting helpers keep whole.
 */
#include "features/sects/SectBooks.h"

#include <algorithm>

#include "engine/util/StrUtils.h"

namespace {

uint8_t SectByteAt(std::string_view b, size_t at) { return at < b.size() ? static_cast<uint8_t>(b[at]) : 0; }
uint32_t SectU32At(std::string_view b, size_t at) {
  return SectByteAt(b, at) | SectByteAt(b, at + 1) << 8 | SectByteAt(b, at + 2) << 16 |
         static_cast<uint32_t>(SectByteAt(b, at + 3)) << 24;
}
// Writes the low n bytes, least significant first: 300 in two bytes becomes 0x2C, 0x01.
std::string SectLe(uint32_t v, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += static_cast<char>(v >> (8 * i) & 0xFF);
  return out;
}
// A length byte and up to Limit bytes inside a field that starts at At; nothing past
// the payload.
std::string SectCounted(std::string_view b, size_t At, size_t Limit) {
  if (At >= b.size()) return {};
  const size_t length = std::min<size_t>(SectByteAt(b, At), Limit);
  return std::string(b.substr(At + 1, length));
}
// Bytes are compared unsigned; with a signed char, those from 0x80 up would be negative, count as
// blanks and be stripped from Chinese text.
std::string SectTrim(std::string_view t) {
  while (!t.empty() && static_cast<uint8_t>(t.front()) <= ' ') t.remove_prefix(1);
  while (!t.empty() && static_cast<uint8_t>(t.back()) <= ' ') t.remove_suffix(1);
  return std::string(t);
}
// Only widens: text already at or over Width comes back uncut, so callers that need a fixed column
// cut it first.
std::string SectPadded(const std::string& Text, size_t Width) {
  return Text.size() >= Width ? Text : Text + std::string(Width - Text.size(), ' ');
}
// Cuts lines of Line bytes (one more when a double-byte character starts at the last
// byte) from the front while more than Keep bytes remain; the rest is the last line.
std::vector<std::string> SectCutLines(const std::string& Text, size_t Line, size_t Keep) {
  // Keep must be at least Line: the loop runs only while more than Keep bytes remain, which keeps
  // every byte the inner scan reads inside the text.
  std::vector<std::string> out;
  size_t at = 0;
  while (Text.size() - at > Keep) {
    size_t i = 0;
    while (i < Line) i += static_cast<uint8_t>(Text[at + i]) >= 0x80 ? 2 : 1;
    i = std::min(i, Text.size() - at);
    out.push_back(Text.substr(at, i));
    at += i;
  }
  out.push_back(Text.substr(at));
  return out;
}

constexpr const char* kSectDuties[] = {"位阶封号", "门派发信", "门派特赦", "物品管理"};
constexpr const char* kSectFeatureNames[] = {"毒", "医", "刀", "剑", "拳掌", "鞭", "棍", "刺术", "暗器", "枪"};

// One row per preset 1 to 12, one column per feature in the order of kSectFeatureNames: preset 7
// gives feature 2 a value of 20.
constexpr int16_t kSectPresets[12][10] = {
    {-50, -50, 0, 0, 0, 0, 0, -30, -30, -30},         {-50, -50, 0, 0, 0, -30, -30, 0, 0, 0},
    {-50, -50, 0, 0, 0, -30, -30, 0, -30, -30},       {-50, -50, -30, 0, 0, -30, -30, 0, -30, -30},
    {-50, -50, -30, 0, 0, -30, -30, -30, -30, -30},   {-30, -50, -30, 0, 0, 0, -30, -30, 0, -30},
    {-50, 20, -30, -30, -30, -30, -30, -30, -30, -30}, {-50, -50, 0, -30, 0, -30, -30, -30, -30, -30},
    {20, -50, -30, -30, -30, -30, -30, -30, -30, -30}, {-50, -50, 0, -30, 0, -30, 0, -30, 0, -30},
    {-50, -50, 0, 0, 0, -30, -30, -30, 0, -30},       {-50, -50, 0, 0, 0, 0, 0, 0, 0, 0},
};
constexpr uint8_t kSectPresetPoints = 10;

}  // namespace

// ---- The rule book ----

TSectRuleBook ReadSectRuleBook(std::string_view Payload) {
  TSectRuleBook book;
  const std::string_view b = Payload.substr(0, std::min(Payload.size(), kSectRuleBookSize));
  for (size_t n = 0; n < kSectRuleCount; ++n) book.Rules[n] = SectCounted(b, n * 101, kSectRuleBytes);
  for (size_t r = 0; r < kSectPunishRows; ++r) {
    // The rows follow the rules: 15 fields of 101 bytes (a length byte and 100 of text) end at
    // 1515. A row is 1 + 4 + 4 + 1 + 1 = 11 bytes, so the second starts at 1526.
    const size_t at = 1515 + 11 * r;
    TSectPunishRow& row = book.Rows[r];
    row.Ticked = SectByteAt(b, at) == 1 ? 1 : 0;
    row.Low = static_cast<int32_t>(SectU32At(b, at + 1));
    row.High = static_cast<int32_t>(SectU32At(b, at + 5));
    row.Kind = SectByteAt(b, at + 9);
    row.Minutes = SectByteAt(b, at + 10);
  }
  return book;
}

// Mirrors the 11-byte row that ReadSectRuleBook takes apart: tick, low, high, kind, minutes.
std::string SectPunishRowBytes(const TSectPunishRow& Row) {
  return std::string(1, static_cast<char>(Row.Ticked)) + SectLe(static_cast<uint32_t>(Row.Low), 4) +
         SectLe(static_cast<uint32_t>(Row.High), 4) + static_cast<char>(Row.Kind) + static_cast<char>(Row.Minutes);
}

TSectRuleLines SectRuleLines(int32_t Number, const std::string& Text) {
  TSectRuleLines lines;
  if (Text.size() < 50) {
    lines.First = Text;
  } else {
    // Here i is a position counted from 1, so the first line gets i - 1 bytes. Single-byte text
    // stops at 50 and gives 49 bytes; text of two-byte characters goes from 49 to 51 and gives 50,
    // splitting none.
    size_t i = 1;
    while (i < 50) i += static_cast<uint8_t>(Text[i - 1]) >= 0x80 ? 2 : 1;
    i = std::min(i - 1, Text.size());
    lines.First = Text.substr(0, i);
    // The rest, up to 51 bytes of a 100-byte rule: none of it is lost to the page.
    lines.Second = Text.substr(i);
  }
  lines.First = std::to_string(Number) + "." + lines.First;
  return lines;
}

std::string SectPunishText(uint8_t Kind) {
  switch (Kind) {
    case 1: return "1.关监狱";
    case 2: return "2.无法学习武功";
    case 3: return "3.无法使用门频";
    default: return {};
  }
}

int32_t SectPunishMaxMinutes(uint8_t Kind) { return Kind == 1 ? 10 : Kind == 2 || Kind == 3 ? 120 : 0; }

std::string SectPunishPrompt(uint8_t Kind) {
  const std::string text = SectPunishText(Kind);
  // Drops the leading number and dot, such as "1.", from the punishment's name; the min keeps
  // substr in range when the kind has no name.
  return "请输入处罚" + text.substr(std::min<size_t>(2, text.size())) + (Kind == 1 ? "(最长10分钟)" : "(最长120分钟)");
}

// Blank text, a lone minus or any other character gives 0, so 0 alone does not prove that a number
// was typed. Large input stops at INT32_MAX instead of overflowing: "-99999999999" gives
// -2147483647.
int32_t SectBoundValue(const std::string& Text) {
  const std::string t = SectTrim(Text);
  size_t i = !t.empty() && t[0] == '-' ? 1 : 0;
  if (i == t.size()) return 0;
  int64_t v = 0;
  for (; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return 0;
    v = std::min<int64_t>(v * 10 + (t[i] - '0'), INT32_MAX);
  }
  return static_cast<int32_t>(t[0] == '-' ? -v : v);
}

// Returns the first fault found, with the editor it belongs to or -1 when it concerns none, so the
// order of the tests decides which message is seen. Unticked rows are skipped throughout.
TSectPunishFault ValidateSectPunishments(const TSectPunishEdit& e) {
  // Editors: 0, 1 row 1; 2, 3 row 4; 4, 5 row 5.
  const auto ticked = [&](size_t row) { return e.Ticked[row - 1]; };
  const auto value = [&](int32_t editor) { return SectBoundValue(e.Bounds[static_cast<size_t>(editor)]); };
  const auto signedDigits = [](const std::string& text) {
    const std::string t = SectTrim(text);
    const size_t from = !t.empty() && t[0] == '-' ? 1 : 0;
    return from < t.size() && std::all_of(t.begin() + static_cast<std::ptrdiff_t>(from), t.end(),
                                          [](char c) { return c >= '0' && c <= '9'; });
  };
  // Must come before the range tests, because SectBoundValue would read a mistyped bound as 0,
  // which is a valid value for this row. A blank bound is caught here too.
  if (ticked(5))
    for (int32_t editor : {4, 5})
      if (!signedDigits(e.Bounds[static_cast<size_t>(editor)])) return {"善恶数值不对", editor};
  // Testing the right bound is enough, since the left must be smaller: 251 to 250 passes here but
  // is refused below at editor 0.
  if (ticked(1) && value(1) > 250) return {"PK值不能大于250", 1};
  if (ticked(4) && value(3) > 1'000'000) return {"煞气数值不能大于1百万", 3};
  if (ticked(5))
    for (int32_t editor : {4, 5})
      if (value(editor) < -1000 || value(editor) > 1000) return {"善恶值范围在-1000与1000之间", editor};
  for (size_t row : {1, 4, 5}) {
    if (!ticked(row)) continue;
    const int32_t low = row == 1 ? 0 : row == 4 ? 2 : 4;
    if (SectTrim(e.Bounds[static_cast<size_t>(low)]).empty()) return {"处罚范围不能空白", low};
    if (SectTrim(e.Bounds[static_cast<size_t>(low + 1)]).empty()) return {"处罚范围不能空白", low + 1};
    if (value(low) >= value(low + 1)) return {"左边的范围数值不能大于或等于右边数值", low};
  }
  for (size_t row = 1; row <= kSectPunishRows; ++row)
    if (ticked(row) && e.Kind[row - 1] == 0) return {"请选择处罚的项目", -1};
  return {};
}

// ---- The status reply ----

TSectStatusReply ReadSectStatusReply(std::string_view Payload) {
  TSectStatusReply reply;
  if (Payload.size() >= TSectStatusBlock::kSize) {
    reply.Block = ReadSectStatusBlock(std::string(Payload.substr(0, TSectStatusBlock::kSize)));
  } else {
    // A short block keeps what arrived; the rest reads as zeros.
    std::string block(Payload);
    block.resize(TSectStatusBlock::kSize, '\0');
    reply.Block = ReadSectStatusBlock(block);
  }
  // The eight holder names are read from the payload itself, 17 bytes each from 104, and end at
  // 240, where the member count begins.
  for (size_t slot = 0; slot < reply.Holders.size(); ++slot) reply.Holders[slot] = SectCounted(Payload, 104 + 17 * slot, 16);
  reply.DeclaredMembers = static_cast<uint16_t>(SectByteAt(Payload, 240) | SectByteAt(Payload, 241) << 8);
  for (size_t i = 0; i < reply.DeclaredMembers; ++i) {
    const size_t at = 242 + 27 * i;
    // A record cut off by the end of the payload is dropped with all after it, so Members can be
    // shorter than DeclaredMembers. Records take 27 bytes: name 17, title 9, formal flag 1; the
    // second starts at 269.
    if (at + 27 > Payload.size()) break;
    TSectMemberEntry m;
    m.Name = SectCounted(Payload, at, 16);
    m.Title = SectCounted(Payload, at + 17, 8);
    m.Formal = SectByteAt(Payload, at + 26);
    reply.Members.push_back(std::move(m));
  }
  return reply;
}

const char* SectDutyName(int32_t Duty) { return Duty >= 1 && Duty <= 4 ? kSectDuties[Duty - 1] : ""; }

// Each duty has two rows and only the even one carries its name: rows 2 and 3 both belong to duty
// 2. SectDutyRowHolder depends on the name column being 12 bytes wide.
std::string SectDutyRow(int32_t Row, const std::string& Holder) {
  const std::string head = Row % 2 == 0 ? SectDutyName(Row / 2 + 1) : "";
  return SectPadded(head, 12) + SectPadded(SectCutText(Holder, 16), 16);
}

std::string SectDutyRowHolder(const std::string& Row) {
  return Row.size() > 12 ? FilterChatText(std::string_view(Row).substr(12, 16)) : std::string();
}

std::string SectMemberRow(const TSectMemberEntry& m) {
  return SectPadded(m.Name, 16) + m.Title + (m.Formal == 1 ? "" : "(见习生)");
}

// Slots pair up as 0 and 1, 2 and 3 and so on, and Slot ^ 1 is the other place of the same duty.
// Someone holding 0, 2 and 4 is refused slot 6, but may be named for 4 again, since only two other
// places then count.
std::string SectDutyRefusal(const std::array<int32_t, 8>& Ids, int32_t Slot, int32_t Id, bool Trainee) {
  if (Slot < 0 || Slot > 7) return {};
  if (Ids[static_cast<size_t>(Slot ^ 1)] == Id) return "同一指令不能同一个人";
  // The place being given does not count against him: naming the same holder again
  // is no fourth place.
  int32_t held = 0;
  for (size_t s = 0; s < Ids.size(); ++s)
    if (static_cast<int32_t>(s) != Slot && Ids[s] == Id) ++held;
  if (held >= 3) return "一人最多只能有三项指令";
  if (Trainee) return "不能设定见习生";
  return {};
}

// Zero gets a plus as well; a negative number gets nothing because it brings its own minus sign.
std::string SectFeatureMark(int16_t Value) { return Value >= 0 ? "+" : ""; }

// ---- The features ----

const char* SectFeatureName(size_t Feature) {
  return Feature >= 1 && Feature <= kSectFeatures ? kSectFeatureNames[Feature - 1] : "";
}

bool TSectFeaturePoints::FromPreset(int32_t Preset) {
  if (Preset < 1 || Preset > 12) return false;
  Initial = Remaining = kSectPresetPoints;
  for (size_t f = 0; f < kSectFeatures; ++f) Received[f] = Edited[f] = kSectPresets[Preset - 1][f];
  return true;
}

// Byte 0 holds the points to spend, followed by ten signed 16-bit values, low byte first: 0xCE,
// 0xFF reads as -50.
void TSectFeaturePoints::FromPayload(std::string_view Payload) {
  Initial = Remaining = SectByteAt(Payload, 0);
  for (size_t f = 0; f < kSectFeatures; ++f)
    Received[f] = Edited[f] = static_cast<int16_t>(SectByteAt(Payload, 1 + 2 * f) | SectByteAt(Payload, 2 + 2 * f) << 8);
}

// Features count from 1 here, though the arrays start at 0. Each raise costs one point and Lower
// gives it back, so points left plus points spent stay constant while editing.
bool TSectFeaturePoints::Raise(size_t f) {
  if (f < 1 || f > kSectFeatures || Remaining == 0 || Edited[f - 1] == INT16_MAX) return false;
  ++Edited[f - 1];
  --Remaining;
  return true;
}

bool TSectFeaturePoints::Lower(size_t f) {
  if (!CanLower(f)) return false;
  --Edited[f - 1];
  ++Remaining;
  return true;
}

// A value goes down only to what was received, so lowering can take back raises but never earn
// extra points: received -30 and edited -28 allows two steps.
bool TSectFeaturePoints::CanLower(size_t f) const { return f >= 1 && f <= kSectFeatures && Edited[f - 1] > Received[f - 1]; }

void TSectFeaturePoints::Reset() {
  Remaining = Initial;
  Edited = Received;
}

// Makes the edited values the new floor for CanLower, so raises made before this can no longer be
// taken back.
void TSectFeaturePoints::Commit() { Received = Edited; }

// Same layout as FromPayload reads, with the points left over in the first byte.
std::string TSectFeaturePoints::Bytes() const {
  std::string out(1, static_cast<char>(Remaining));
  for (int16_t v : Edited) out += SectLe(static_cast<uint16_t>(v), 2);
  return out;
}

// ---- The notes ----

std::array<TSectNote, kSectNotes> ReadSectNotes(std::string_view Payload) {
  std::array<TSectNote, kSectNotes> notes;
  for (size_t i = 0; i < kSectNotes; ++i) {
    const std::string record = SectCounted(Payload, kSectNoteRecord * i, kSectNoteRecord - 1);
    const std::string title = SectTrim(std::string_view(record).substr(0, std::min(record.size(), kSectNoteTitle)));
    // A blank title marks an empty slot: it gets the placeholder title and any content in the
    // record is ignored. SectNotesSaveBytes relies on that placeholder to recognise deleted notes.
    if (title.empty()) {
      notes[i] = {kSectNewNote, {}};
    } else {
      notes[i] = {title, record.size() > kSectNoteTitle ? record.substr(kSectNoteTitle) : std::string()};
    }
  }
  return notes;
}

std::vector<std::string> SectNoteDisplayLines(const std::string& Content) {
  // Up to 32 bytes stay on one line. From 33 on, lines take 31 bytes, or 32 to finish a two-byte
  // character: 33 single-byte characters give lines of 31 and 2.
  if (Content.size() < 33) return {Content};
  return SectCutLines(Content, 31, 31);
}

std::vector<std::string> SectNoteMemoLines(const std::string& Content) {
  if (Content.size() < 31) return {Content};
  return SectCutLines(Content, 29, 29);
}

// Stops before a character that would cross Limit: three two-byte characters with a limit of 5
// keep 4 bytes. The min covers text ending in half a character, where i steps past the end.
std::string SectCutText(const std::string& Text, size_t Limit) {
  size_t i = 0;
  while (i < Text.size()) {
    const size_t step = static_cast<uint8_t>(Text[i]) >= 0x80 ? 2 : 1;
    if (i + step > Limit) break;
    i += step;
  }
  return Text.substr(0, std::min(i, Text.size()));
}

std::string SectNoteFromMemo(const std::vector<std::string>& Lines) {
  std::string text;
  // Lines are joined without a separator, so the memo's line breaks are not stored, and blanks at
  // either end of a line are lost.
  for (const std::string& line : Lines) text += SectTrim(line);
  return SectCutText(text, kSectNoteContent);
}

// Writes only the slots that differ, each as slot number from 1, length byte and text; no change
// gives an empty string.
std::string SectNotesSaveBytes(const std::array<TSectNote, kSectNotes>& Received,
                               const std::array<TSectNote, kSectNotes>& Now) {
  std::string out;
  for (size_t i = 0; i < kSectNotes; ++i) {
    const TSectNote& was = Received[i];
    const TSectNote& is = Now[i];
    if (is.Title == was.Title && is.Content == was.Content) continue;
    std::string s;
    if (is.Title == kSectNewNote) {
      // Deleted since it came: the server is told the slot is empty.
      if (was.Title == kSectNewNote) continue;
      s = std::string(kSectNoteTitle, ' ');
    } else {
      // The title is cut and then padded to its full width, because ReadSectNotes expects the
      // content to start right behind that fixed column.
      s = SectPadded(SectCutText(is.Title, kSectNoteTitle), kSectNoteTitle) + SectCutText(is.Content, kSectNoteContent);
    }
    out += static_cast<char>(i + 1);
    out += static_cast<char>(s.size());
    out += s;
  }
  return out;
}
