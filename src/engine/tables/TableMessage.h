#pragma once
// The message box through which the table loaders tell the player about a missing
// or unreadable file (the application's box when it exists, else the host's).
#include <string>

void ShowTableMessage(const std::string& text);
