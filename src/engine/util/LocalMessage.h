#pragma once
// Message boxes for the system's own places (a table that cannot be read at start-up,
// the window caption). The text shows as the locale wants it: the text layer, which
// owns the character tables, installs its converter when the locale is read; until
// then a text shows as it is.
#include <string>

using TLocalTextConverter = std::string (*)(const std::string&);

void SetLocalTextConverter(TLocalTextConverter converter);
// The text as the system's own places show it.
std::string LocalTextZ(const std::string& text);
void ShowLocalMessage(const std::string& text);
