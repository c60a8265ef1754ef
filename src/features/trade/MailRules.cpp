/*
 * Turns mail texts into the forms that are sent or shown, without touching a window. Most
 * functions are plain conversions of their arguments; the word filter is the one outside object
 * they consult. All lengths count bytes, not characters, so a double-byte character uses two.
 * Picked names travel as a list with a comma after each name, which Recipients splits and
 * RemoveName shortens.
 */
#include "features/trade/MailRules.h"

#include <algorithm>
#include <array>

#include "text/DirtyWord.h"

namespace mail {

namespace {

// The reply limit of 27 and the three bytes of "Re:" together fill the 30 bytes of a title.
constexpr size_t kRowTitleBytes = 22, kRowSenderBytes = 20, kReplyTitleBytes = 27;

// Double-byte codes whose glyphs show as nothing.
constexpr std::array<uint16_t, 60> kMailBlankCodes = {
    0xA0FF, 0xA140, 0xA144, 0xA14E, 0xA14F, 0xA152, 0xA1A3, 0xA1AB, 0xA1C6, 0xA1C8, 0xA1C9, 0xA1DF,
    0xA207, 0xA209, 0xA20A, 0xA220, 0xA258, 0xA3BB, 0xA3BC, 0xA3DE, 0xA3F8, 0xC6BF, 0xC6D9, 0xC73E,
    0xC73F, 0xC761, 0xC77B, 0xC803, 0xC81D, 0xF9FF, 0xFA40, 0xFA44, 0xFA4E, 0xFA4F, 0xFA52, 0xFAA3,
    0xFAAB, 0xFAC6, 0xFAC8, 0xFAC9, 0xFADF, 0xFB07, 0xFB09, 0xFB0A, 0xFB20, 0xFB58, 0xFCBB, 0xFCBC,
    0xFCDE, 0xFCF8, 0xFD1F, 0xFD39, 0xFFC4, 0xFFF9, 0xFFFA, 0xFFFF, 0xC858, 0xFD74, 0xFCAB, 0xFC61,
};

std::string Head(const std::string& Text, size_t Bytes) { return Text.substr(0, std::min(Text.size(), Bytes)); }

}  // namespace

std::string Filtered(std::string_view Text) { return wb_DirtyWord ? wb_DirtyWord->Filter(Text) : std::string(Text); }

// Only pads and does not cut: a title of 5 bytes gets 25 spaces, one of 30 or more goes out as it
// is.
std::string TitleToSend(const std::string& Line) {
  std::string title = Line.empty() ? std::string(kDefaultTitle) : Line;
  if (title.size() < kTitleBytes) title.append(kTitleBytes - title.size(), ' ');
  return title;
}

// The last byte is dropped whatever it is, so a line without its marker would lose a character.
std::string BodyFromLines(const std::vector<std::string>& Lines) {
  std::string body;
  for (const std::string& line : Lines)
    if (!line.empty()) body.append(line, 0, line.size() - 1);
  return body;
}

// Title and body are filtered as one text; the date is added afterwards and stays unfiltered.
std::string LetterText(const std::string& Title, const std::string& Body, const std::string& Date) {
  return Filtered(Title + Body + " ") + "  " + Date + " ";
}

// From the list, "A,B," gives A and B, but "A,B" gives only A. An empty line gives no names from
// the list, and one empty name otherwise.
std::vector<std::string> Recipients(const std::string& Line, bool FromList) {
  if (!FromList) return {Line};
  std::vector<std::string> names;
  size_t from = 0;
  for (size_t comma = Line.find(','); comma != std::string::npos; comma = Line.find(',', from)) {
    names.push_back(Line.substr(from, comma - from));
    from = comma + 1;
  }
  return names;
}

// The count byte and the loop must stop at the same 255, or the count would not match the names
// that follow. "Li" and "Wang" give 2, 2, Li, 4, Wang.
std::string RecipientBytes(const std::vector<std::string>& Names) {
  // A name is at most a recipient line long; the count byte holds what a line can list.
  std::string out(1, static_cast<char>(std::min<size_t>(Names.size(), 255)));
  for (size_t i = 0; i < Names.size() && i < 255; ++i) {
    const std::string name = Head(Names[i], 255);
    out += static_cast<char>(name.size());
    out += name;
  }
  return out;
}

std::string ReplyTitle(const std::string& Title) { return "Re:" + Head(Title, kReplyTitleBytes); }

bool IsConfessionTitle(const std::string& Title) { return Title.starts_with(kConfessionTitle); }

bool IsConfessionReply(const std::string& Title) { return Title.starts_with(std::string("Re:") + kConfessionTitle); }

std::string ListRowText(const std::string& Sender, const std::string& Title, uint8_t Read) {
  // A title shorter than its column (the server may pad with zeros) keeps the column.
  std::string title = Head(Title, kRowTitleBytes);
  // The title is already at most 22 bytes, so this only adds spaces. The sender ends the row and
  // needs no padding.
  title.resize(kRowTitleBytes, ' ');
  return std::string(" ") + (Read != 0 ? "已读" : "未读") + " " + Filtered(title) + "   " +
         Filtered(Head(Sender, kRowSenderBytes));
}

bool IsBlankCode(int Kind, uint8_t First, uint8_t Second) {
  if (Kind == 1) return First == 0 || First == ' ';
  if (Kind != 2) return false;
  // A1 and 40 combine to 0xA140. The table is not sorted, so the search has to be linear.
  const auto code = static_cast<uint16_t>(First << 8 | Second);
  return std::find(kMailBlankCodes.begin(), kMailBlankCodes.end(), code) != kMailBlankCodes.end();
}

// Walks by character, so the second byte of a pair is not taken for a character of its own. Only
// the edges change: " Li" begins with a line feed afterwards, while a blank inside the name stays.
// An empty name skips the loop and comes back empty.
std::string MakeNameEdgesVisible(const std::string& Name) {
  if (Name.size() == 1 && static_cast<uint8_t>(Name[0]) > 0x7F) return {};
  std::string out = Name;
  const size_t last = Name.size() - 1;
  for (size_t i = 0; i < Name.size();) {
    const auto b = static_cast<uint8_t>(Name[i]);
    if (b > 0x7F && i + 1 < Name.size()) {
      const bool edge = i == 0 || i + 1 == last;
      if (edge && IsBlankCode(2, b, static_cast<uint8_t>(Name[i + 1]))) {
        out[i] = static_cast<char>(0xA1);
        out[i + 1] = static_cast<char>(0xB7);
      }
      i += 2;
      continue;
    }
    if ((i == 0 || i == last) && IsBlankCode(1, b, 0)) out[i] = '\n';
    ++i;
  }
  return out;
}

// Compares whole entries, so removing "A" leaves "AB" alone. Removing B from "A,B,C," joins "A,"
// and "C,".
std::string RemoveName(const std::string& List, const std::string& Name) {
  size_t from = 0;
  for (size_t comma = List.find(','); comma != std::string::npos; comma = List.find(',', from)) {
    if (List.compare(from, comma - from, Name) == 0) return List.substr(0, from) + List.substr(comma + 1);
    from = comma + 1;
  }
  return List;
}

}  // namespace mail
