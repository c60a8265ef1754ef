#pragma once
// The names of the client's requests, for the server's log: the request builder
// method that makes a message, looked up by its code and, where a family shares a
// code, its sub-code bytes (the longest known prefix of the message wins). Codes that
// several builders share without a sub-code give all their names, joined by " / ".
#include <cstddef>
#include <string>
#include <string_view>

// Where the event number starts in an event request.
inline constexpr size_t kEventAt = 11;

// The name of the request, or "" when no builder is known to send it.
std::string_view RequestName(std::string_view message);
// The name, or "unnamed request" with its code in hex.
std::string RequestLabel(std::string_view message);
