#pragma once
// The server list "server.ini" of the program folder: one server a line, its name, a
// separator byte ("*") and its address, then further fields. The game-master prison
// log and the screenshots name the server the client is connected to from it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The list holds at most this many lines; the lines after them are ignored.
inline constexpr size_t kServerListMaxLines = 10'001;

// The file in the program folder.
std::string ServerListFileName();
// The lines of the file, at most kServerListMaxLines; a missing or unreadable file
// gives no lines.
std::vector<std::string> ReadServerList(const std::string& fileName);

// By fields: the name (the text before the first "*") of the first line whose
// address (the text after that "*" up to the next "*") equals Address exactly. A line
// without "*" has an empty name and the whole line as its address. Empty when no line
// matches.
std::string ServerNameOfAddress(const std::vector<std::string>& lines, std::string_view address);
// By position: in the first line that contains Address anywhere, the text in front of
// the separator byte before it. Empty when no line contains it, when Address is empty,
// or when it stands at the start of its line or right behind one byte (no room for a
// name and its separator).
std::string ServerNameBeforeAddress(const std::vector<std::string>& lines, std::string_view address);
// The server rows the cross-server ranking offers: per line, the name (the text before
// its first "*", empty when it has none) cut to the 5 bytes of a server tag.
std::vector<std::string> ServerTagsOf(const std::vector<std::string>& lines);
