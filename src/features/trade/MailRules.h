#pragma once
// The rules of the mail windows that do not need a window: what a letter sends (its
// title, body, text and recipients), the rows of the mailbox list, the reply title,
// the sender names made readable at their edges and the recipient list of the friend
// picker.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mail {

// The kinds of letter one compose window serves.
enum class TMailKind : uint8_t { Player = 1, Org = 2, Sect = 3, Confession = 4 };

inline constexpr size_t kTitleBytes = 30;
// GBK, as every text the client keeps.
inline constexpr const char* kDefaultTitle = "无标题";
inline constexpr const char* kConfessionTitle = "情人节告白信";
inline constexpr const char* kServiceCentre = "客服中心";

// The title as sent and saved: the line's text, or the default title when it is
// empty, padded with spaces to 30 bytes.
std::string TitleToSend(const std::string& Line);
// The memo's lines joined, each without its last byte (the line marker).
std::string BodyFromLines(const std::vector<std::string>& Lines);
// Filtered title + body + " ", then two spaces, the date and one space.
std::string LetterText(const std::string& Title, const std::string& Body, const std::string& Date);
// One name (the line as it is), or, picked from the friend list, the pieces before
// each comma (empty ones too); text after the last comma is no name.
std::vector<std::string> Recipients(const std::string& Line, bool FromList);
// A count byte, then per name a length byte and the name.
std::string RecipientBytes(const std::vector<std::string>& Names);
// "Re:" and the first 27 bytes of the title.
std::string ReplyTitle(const std::string& Title);
// The opened mail's title begins with the confession title.
bool IsConfessionTitle(const std::string& Title);
// A confession letter's title that answers one ("Re:" and the confession title).
bool IsConfessionReply(const std::string& Title);
// The mailbox list's row: " " + read state + " " + filtered first 22 title bytes +
// "   " + filtered first 20 sender bytes.
std::string ListRowText(const std::string& Sender, const std::string& Title, uint8_t Read);
// The word filter, or the text itself before the word list is loaded.
std::string Filtered(std::string_view Text);

// Kind 1: the byte is 0 or a space; kind 2: the pair is a code that shows as nothing;
// other kinds: false.
bool IsBlankCode(int Kind, uint8_t First, uint8_t Second);
// A sender name whose first or last character would show as nothing: a blank
// double-byte code there becomes A1 B7, a blank byte a line feed. A lone lead byte
// gives an empty name.
std::string MakeNameEdgesVisible(const std::string& Name);

// The list without its first entry equal to Name, and that entry's comma.
std::string RemoveName(const std::string& List, const std::string& Name);

}  // namespace mail
