#pragma once
// What the lantern and flower windows and the name prompt compute apart from their
// widgets: the texts made from memo lines, the lines echoed into the own chat log,
// the prompt's place, and the rows of the friend list the name prompt offers.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TFriendListEntry;

namespace lantern_rules {

// Blanks and control bytes off both ends of a line.
std::string TrimLine(std::string_view Line);
// The flower message: each line trimmed and followed by one blank, so a memo with
// text ends in a blank and an empty memo (one empty line) gives " ".
std::string FlowerMessage(const std::vector<std::string>& Lines);
// The lantern wish: the trimmed lines joined by single blanks, trimmed at both ends.
std::string LanternWish(const std::vector<std::string>& Lines);

// A player id as the chat notes carry it in front of their text: 4 bytes, low first.
std::string IdBytes(int32_t Id);

// "<情>" own name ": " recipient "," message; the recipient trimmed.
std::string FlowerEcho(const std::string& OwnName, const std::string& Receiver, const std::string& Message);
// "<愿>" own name ": " recipient "," wish; with no wish the silent line, to oneself
// when the recipient is the own character.
std::string LanternEcho(const std::string& OwnName, const std::string& Receiver, const std::string& Wish,
                        bool ToSelf);

// The name prompt's left offset: centred in 4-pixel steps for a prompt shorter than
// 20 bytes, else 18.
int32_t PromptLeft(size_t PromptBytes);

// The first Bytes of a text, cut before a double-byte character that would not fit.
std::string CutText(std::string_view Text, size_t Bytes);

// A row of the name prompt's list: the name and its second column.
struct TNameRow {
  std::string Name;
  std::string Second;
  bool operator==(const TNameRow&) const = default;
};
inline constexpr std::string_view kOnLineMark = "[上线中]";
// The friends as the name prompt lists them: a name the player directory does not
// know goes plain, a known player above id 300 with the on-line mark, the game's own
// characters (ids up to 300) not at all. KnownId gives -1 for an unknown name.
std::vector<TNameRow> FriendRows(const std::vector<TFriendListEntry>& Friends,
                                 const std::function<int32_t(const std::string&)>& KnownId);

}  // namespace lantern_rules
