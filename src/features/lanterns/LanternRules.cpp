/*
 * Pure text and list computations on byte strings, where a character may take two bytes. TrimLine
 * is the base of the message, wish and flower echo builders. Nothing here keeps state or touches a
 * window, so results depend on the arguments alone.
 */
#include "features/lanterns/LanternRules.h"

#include "world/CharacterLists.h"

namespace lantern_rules {

namespace {
// The cast matters: with a signed char, bytes from 0x80 up would be negative and pass as blanks,
// eating double-byte characters.
bool LanternBlankByte(char c) { return static_cast<uint8_t>(c) <= 0x20; }
}  // namespace

// The second loop stops at from, so a line of blanks only gives an empty string.
std::string TrimLine(std::string_view Line) {
  size_t from = 0, to = Line.size();
  while (from < to && LanternBlankByte(Line[from])) ++from;
  while (to > from && LanternBlankByte(Line[to - 1])) --to;
  return std::string(Line.substr(from, to - from));
}

// The lines " a " and "b" give "a b "; no lines at all give an empty string.
std::string FlowerMessage(const std::vector<std::string>& Lines) {
  std::string message;
  for (const std::string& line : Lines) message += TrimLine(line) + " ";
  return message;
}

std::string LanternWish(const std::vector<std::string>& Lines) {
  std::string wish;
  for (size_t i = 0; i < Lines.size(); ++i) {
    if (i > 0) wish += ' ';
    wish += TrimLine(Lines[i]);
  }
  // Empty lines at either end leave stray blanks that this trim removes. An empty line in the
  // middle leaves two blanks: "a", "", "b" gives "a  b".
  return TrimLine(wish);
}

// Id 300 is 0x12C and gives the bytes 2C 01 00 00. Zero bytes are kept, so the result is 4 bytes
// long for any id and must not be handled as a C string.
std::string IdBytes(int32_t Id) {
  const auto v = static_cast<uint32_t>(Id);
  return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                     static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
}

std::string FlowerEcho(const std::string& OwnName, const std::string& Receiver, const std::string& Message) {
  return "<情>" + OwnName + ": " + TrimLine(Receiver) + "," + Message;
}

std::string LanternEcho(const std::string& OwnName, const std::string& Receiver, const std::string& Wish,
                        bool ToSelf) {
  // A wish takes this form even when sent to oneself; ToSelf counts only for the silent line.
  if (!Wish.empty()) return "<愿>" + OwnName + ": " + Receiver + "," + Wish;
  if (ToSelf) return "<愿>你默然不语地送了一个天灯给自己";
  return "<愿>你默然不语地送了一个天灯给" + Receiver;
}

// A 12-byte prompt gives 18 + 8 * 4 = 50. The comparison comes first because 20 - PromptBytes is
// unsigned and would wrap for longer prompts.
int32_t PromptLeft(size_t PromptBytes) {
  return PromptBytes < 20 ? 18 + static_cast<int32_t>(20 - PromptBytes) * 4 : 18;
}

// Walks from the start because a second byte can look like a first one. Two double-byte characters
// cut at 3 bytes leave 2. A first byte at the very end of the text counts as one byte.
std::string CutText(std::string_view Text, size_t Bytes) {
  size_t at = 0;
  while (at < Text.size()) {
    const size_t step = static_cast<uint8_t>(Text[at]) >= 0x81 && at + 1 < Text.size() ? 2 : 1;
    if (at + step > Bytes) break;
    at += step;
  }
  return std::string(Text.substr(0, at));
}

// Empty and overlong names are dropped before the lookup. Id 0 counts as known and is left out
// like the others up to 300; without a KnownId function every remaining name is listed plain.
std::vector<TNameRow> FriendRows(const std::vector<TFriendListEntry>& Friends,
                                 const std::function<int32_t(const std::string&)>& KnownId) {
  std::vector<TNameRow> rows;
  for (const TFriendListEntry& f : Friends) {
    if (f.Name.empty() || f.Name.size() > kListNameBytes) continue;
    const int32_t id = KnownId ? KnownId(f.Name) : -1;
    if (id < 0) rows.push_back({f.Name, std::string()});
    else if (id > kHighestServiceId) rows.push_back({f.Name, std::string(kOnLineMark)});
  }
  return rows;
}

}  // namespace lantern_rules
